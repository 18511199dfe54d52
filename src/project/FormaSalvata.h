#pragma once
// The project's saved form, kept current as the settings change, so that the end of the session
// writes it from a thread of its own whatever the window is doing. Every call is thread-safe, and
// none holds the form's lock across a file's reading or writing: a save that waits on a disk or
// on another process's lock never holds up the window's refresh.
#include "platform/FileTesto.h"
#include "project/Soccorso.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

class FormaSalvata {
public:
    // attesaElenco: how long a save waits for another process to let go of a list of rescues.
    explicit FormaSalvata(std::chrono::milliseconds attesaElenco = AttesaElencoSessioni) : attesaElenco_(attesaElenco) {}

    // The bytes a save would write now, the project file and the work folder, and whether the
    // project file may be written over.
    void Aggiorna(const ScrittoreTesto& contenuto, const QString& percorso, const QString& cartellaRiserva,
                  bool progettoIlleggibile);
    // Nothing left to save: the window has closed and saved as the user said.
    void Chiudi();
    // Saves as the end of the session does, always to the place this session took before; bytes
    // already written there are not written again (giaFatto tells so). Nothing when there is
    // nothing to save. Two saves at once go one after the other, so the second finds the
    // place the first took.
    std::optional<EsitoSalvataggioSessione> Salva(bool* giaFatto = nullptr);
    bool ProgettoIlleggibile() const;

private:
    const std::chrono::milliseconds attesaElenco_;
    mutable std::mutex mutex_;
    std::condition_variable salvataggioFinito_;
    bool salvando_ = false;
    std::optional<ScrittoreTesto> contenuto_;
    QString percorso_;
    QString cartellaRiserva_;
    bool illeggibile_ = false;
    QString giaUsato_;             // the copy this session made apart, kept as its own
    QByteArray scritto_;           // what the last save wrote, for which project file
    QString scrittoPer_;
    EsitoSalvataggioSessione ultimo_;
};
