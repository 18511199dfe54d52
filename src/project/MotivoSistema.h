#pragma once
// The system's reasons a message may carry (the C library's words for an error number, Qt's
// file errors), in the interface language. A reason is translated where a message is composed
// from it, as the argument it is: the paths, titles and texts of the message beside it are the
// user's and are never read for a reason's words.
#include <QString>

// The reason in lingua (a CodiceLingua), when the whole of it is one the system gives, or when
// the words after one of its ": " are (a reason that names its call or its file first, as
// "execve: No such file or directory" or "<file>: Permission denied"); anything else as it was.
QString MotivoSistema(const QString& motivo, int lingua);
// In ImpostazioniGlobali.LinguaCorrente, the language of the messages it goes into.
QString MotivoSistema(const QString& motivo);
