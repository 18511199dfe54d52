/*
 * Translates system error texts into the interface language, using a table of C library errors
 * with Italian and English wording and a few Qt file-error templates. MotivoIntero matches a whole
 * string, first against the table and then against the templates, carrying over the file name a
 * template captures. MotivoSistema tries the whole text first, then each part after a ": " from
 * left to right, keeping the leading part unchanged. Text that matches nothing is returned as
 * given.
 */
#include "project/MotivoSistema.h"

#include "project/ImpostazioniGlobali.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct Motivo {
    int errore;
    const char* italiano;  // UTF-8
    const char* inglese;   // the C library's own words
};

// The errors a file, a folder or a process of ours can meet.
const std::vector<Motivo>& Motivi() {
    // Built once, on the first call; the initialisation of a function-local static is thread-safe
    // in C++11. The first matching entry wins.
    static const std::vector<Motivo> motivi{
        {EPERM, "Operazione non permessa", "Operation not permitted"},
        {ENOENT, "File o cartella inesistente", "No such file or directory"},
        {EIO, "Errore di input/output", "Input/output error"},
        {ENXIO, "Dispositivo o indirizzo inesistente", "No such device or address"},
        {E2BIG, "Elenco di argomenti troppo lungo", "Argument list too long"},
        {ENOEXEC, "Formato dell'eseguibile non valido", "Exec format error"},
        {EAGAIN, "Risorsa temporaneamente non disponibile", "Resource temporarily unavailable"},
        {ENOMEM, "Impossibile allocare memoria", "Cannot allocate memory"},
        {EACCES, "Permesso negato", "Permission denied"},
        {EBUSY, "Dispositivo o risorsa occupata", "Device or resource busy"},
        {EEXIST, "Il file esiste già", "File exists"},
        {EXDEV, "Collegamento tra dispositivi diversi non valido", "Invalid cross-device link"},
        {ENODEV, "Dispositivo inesistente", "No such device"},
        {ENOTDIR, "Non è una cartella", "Not a directory"},
        {EISDIR, "È una cartella", "Is a directory"},
        {EINVAL, "Argomento non valido", "Invalid argument"},
        {ENFILE, "Troppi file aperti nel sistema", "Too many open files in system"},
        {EMFILE, "Troppi file aperti", "Too many open files"},
        {ETXTBSY, "File di testo occupato", "Text file busy"},
        {EFBIG, "File troppo grande", "File too large"},
        {ENOSPC, "Spazio esaurito sul dispositivo", "No space left on device"},
        {EROFS, "File system in sola lettura", "Read-only file system"},
        {EMLINK, "Troppi collegamenti", "Too many links"},
        {EPIPE, "Pipe interrotta", "Broken pipe"},
        {ENAMETOOLONG, "Nome del file troppo lungo", "File name too long"},
        {ENOTEMPTY, "Cartella non vuota", "Directory not empty"},
        {ELOOP, "Troppi livelli di collegamenti simbolici", "Too many levels of symbolic links"},
        {ESTALE, "Riferimento al file non più valido", "Stale file handle"},
        {EDQUOT, "Quota del disco superata", "Disk quota exceeded"},
    };
    return motivi;
}

QString Testo(const Motivo& m, int lingua) {
    // Any language other than LinguaItaliano gets the English words.
    return QString::fromUtf8(lingua == LinguaItaliano ? m.italiano : m.inglese);
}

// Qt's own file errors, with %1 the file.
struct ModelloQt {
    const char* italiano;
    const char* inglese;
};

const ModelloQt ModelliQt[] = {
    {"Il file esistente %1 non è scrivibile", "Existing file %1 is not writable"},
    {"Il nome del file è quello di una cartella", "Filename refers to a directory"},
    {"Scrittura parziale: il disco è pieno?", "Partial write. Partition full?"},
};

// The reason in lingua when the whole of it is one we know; nothing when it is not.
std::optional<QString> MotivoIntero(const QString& motivo, int lingua) {
    for (const Motivo& m : Motivi()) {
        // The text from strerror is compared as well, because the C library may word an error
        // differently, or in the current locale's language, from the English column; fromLocal8Bit
        // decodes it in the locale's encoding.
        if (motivo == QString::fromLocal8Bit(std::strerror(m.errore)) || motivo == QString::fromUtf8(m.inglese) ||
            motivo == QString::fromUtf8(m.italiano))
            return Testo(m, lingua);
    }
    for (const ModelloQt& m : ModelliQt) {
        const QString modello = QString::fromUtf8(m.inglese);
        QString nostro = QString::fromUtf8(lingua == LinguaItaliano ? m.italiano : m.inglese);
        const qsizetype posto = modello.indexOf(QLatin1String("%1"));
        // A template without %1 must match exactly; the second and third templates take this path.
        if (posto < 0) {
            if (motivo == modello) return nostro;
            continue;
        }
        // The file Qt names goes back as it came.
        const QString prima = modello.left(posto), dopo = modello.mid(posto + 2);
        // The length check needs at least one character between the fixed parts. For example,
        // "Existing file /a is not writable" leaves "/a" in the middle, and in Italian it becomes
        // "Il file esistente /a non è scrivibile".
        if (motivo.size() > prima.size() + dopo.size() && motivo.startsWith(prima) && motivo.endsWith(dopo))
            return nostro.replace(QLatin1String("%1"), motivo.mid(prima.size(), motivo.size() - prima.size() - dopo.size()));
    }
    return std::nullopt;
}

}  // namespace

QString MotivoSistema(const QString& motivo, int lingua) {
    if (const auto intero = MotivoIntero(motivo, lingua)) return *intero;
    // What stands before a ": " is a call's or a file's name: only the rest is read.
    const QLatin1String separatore(": ");
    // Each ": " is tried in turn, and each search resumes one past the last match. "open: /x:
    // Permission denied" first tries "/x: Permission denied", which fails, then "Permission
    // denied", giving "open: /x: Permesso negato" in Italian.
    for (qsizetype i = motivo.indexOf(separatore); i >= 0; i = motivo.indexOf(separatore, i + 1)) {
        if (const auto resto = MotivoIntero(motivo.mid(i + separatore.size()), lingua))
            return motivo.left(i + separatore.size()) + *resto;
    }
    return motivo;
}

// Uses the current interface language, so the reason matches the message it is placed in.
QString MotivoSistema(const QString& motivo) { return MotivoSistema(motivo, ImpostazioniGlobali.LinguaCorrente); }
