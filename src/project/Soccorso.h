#pragma once
// Where the session goes when it cannot simply be saved as the project file (a logout, a
// shutdown, with nobody there to answer), and the list that lets the next start tell where.
#include "platform/FileTesto.h"
#include "project/FileProgetto.h"

#include <QString>
#include <QStringList>

#include <chrono>

// A project that could not be read at start is never saved over: the session goes beside it as
// "ProgettoQuenvox.txt.nuovo", then ".nuovo2", ".nuovo3"..., never over an earlier session's
// copy; when the project's folder cannot be written, the same names in the work folder, then in
// the home folder, then in a folder of the user's alone in the system's temporary folder
// ("quenvox-" and the user's number, or that and a fresh suffix when anything else holds the
// name). A session saved apart is noted in the work folder (or, when that cannot be written, in
// that temporary folder), for the next start to tell where it lies. The list's lock is waited for
// only briefly: a list held by another process gets a note of its own beside it instead.
struct EsitoSalvataggioSessione {
    QString Percorso;      // where the session went; empty when it could go nowhere
    bool DaParte = false;  // a copy apart, not the project file itself
    QStringList Errori;    // each place that failed: the path and the system's reason
};
// How long a save waits for another process to let go of a list of rescues.
inline constexpr std::chrono::milliseconds AttesaElencoSessioni{500};

// giaUsato: the copy this same session made before (kept as its own, written again). Uses no
// window, so a thread of its own may run it.
EsitoSalvataggioSessione SalvaSessione(const ScrittoreTesto& contenuto, bool progettoIlleggibile,
                                      const QString& giaUsato, const QString& percorso,
                                      const QString& cartellaRiserva,
                                      std::chrono::milliseconds attesaElenco = AttesaElencoSessioni);

// The system's temporary folder: TMPDIR when it names a folder by its whole path; otherwise
// (unset, empty, relative, not a folder) "/tmp".
QString CartellaTemporaneaDiSistema();

// The sessions saved apart that no start has told yet, oldest first: only the program's own
// copies in the folders above that are still on disk. When a list cannot be used (not a file,
// far too large), every such copy on disk as well.
QStringList SessioniSalvateDaParte(const QString& cartellaRiserva = QString(),
                                   const QString& progetto = PercorsoFileProgetto());
// Told: they are not told again (the copies stay where they are). A list that cannot be used is
// written anew in its place (unless a folder stands there).
void SessioniSegnalate(const QStringList& percorsi, const QString& cartellaRiserva = QString(),
                       const QString& progetto = PercorsoFileProgetto());
