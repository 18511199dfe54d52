/*
 * Keeps the latest project bytes, destination and work folder under one mutex and turns them into
 * a session save on request. Aggiorna replaces that snapshot and Chiudi drops it, after which
 * Salva returns nothing. Salva copies the snapshot, writes it through SalvaSessione with the lock
 * released, then records the outcome so that an unchanged repeat returns the earlier result. The
 * salvando_ flag and its condition variable make overlapping Salva calls run one after the other.
 */
#include "project/FormaSalvata.h"

#include <QScopeGuard>

void FormaSalvata::Aggiorna(const ScrittoreTesto& contenuto, const QString& percorso, const QString& cartellaRiserva,
                            bool progettoIlleggibile) {
    const std::lock_guard<std::mutex> blocco(mutex_);
    contenuto_ = contenuto;
    percorso_ = percorso;
    cartellaRiserva_ = cartellaRiserva;
    illeggibile_ = progettoIlleggibile;
}

void FormaSalvata::Chiudi() {
    const std::lock_guard<std::mutex> blocco(mutex_);
    contenuto_.reset();
}

std::optional<EsitoSalvataggioSessione> FormaSalvata::Salva(bool* giaFatto) {
    std::unique_lock<std::mutex> blocco(mutex_);
    if (giaFatto) *giaFatto = false;
    // The thread and the window may both save at one end: the second waits for the first,
    // without the lock, and finds it done.
    salvataggioFinito_.wait(blocco, [this] { return !salvando_; });
    if (!contenuto_) return std::nullopt;
    // The earlier result is reused only after a save that found a place, and only when both the
    // bytes and the project path are unchanged.
    if (!ultimo_.Percorso.isEmpty() && scritto_ == contenuto_->Contenuto() && scrittoPer_ == percorso_) {
        if (giaFatto) *giaFatto = true;
        return ultimo_;
    }
    // Copied out, then written with the lock let go.
    const ScrittoreTesto contenuto = *contenuto_;
    const QString percorso = percorso_;
    const QString cartellaRiserva = cartellaRiserva_;
    const QString giaUsato = giaUsato_;
    const bool illeggibile = illeggibile_;
    salvando_ = true;
    blocco.unlock();
    // The guard clears salvando_ and wakes waiters on every exit, including a throw from
    // SalvaSessione, so a waiting save cannot block forever.
    const auto fine = qScopeGuard([&] {
        {
            const std::lock_guard<std::mutex> ripreso(mutex_);
            salvando_ = false;
        }
        salvataggioFinito_.notify_all();
    });
    const EsitoSalvataggioSessione esito =
        SalvaSessione(contenuto, illeggibile, giaUsato, percorso, cartellaRiserva, attesaElenco_);
    const std::lock_guard<std::mutex> ripreso(mutex_);
    ultimo_ = esito;
    // The copy made apart is passed back as giaUsato, so later saves return to it.
    if (esito.DaParte) giaUsato_ = esito.Percorso;
    scritto_ = esito.Percorso.isEmpty() ? QByteArray() : contenuto.Contenuto();
    scrittoPer_ = percorso;
    return esito;
}

bool FormaSalvata::ProgettoIlleggibile() const {
    const std::lock_guard<std::mutex> blocco(mutex_);
    return illeggibile_;
}
