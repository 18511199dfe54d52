#include "project/FormaSalvata.h"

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
    const std::lock_guard<std::mutex> blocco(mutex_);
    if (giaFatto) *giaFatto = false;
    if (!contenuto_) return std::nullopt;
    // The thread and the window may both save at one end: the second finds it done.
    if (!ultimo_.Percorso.isEmpty() && scritto_ == contenuto_->Contenuto() && scrittoPer_ == percorso_) {
        if (giaFatto) *giaFatto = true;
        return ultimo_;
    }
    ultimo_ = SalvaSessione(*contenuto_, illeggibile_, giaUsato_, percorso_, cartellaRiserva_);
    if (ultimo_.DaParte) giaUsato_ = ultimo_.Percorso;
    scritto_ = ultimo_.Percorso.isEmpty() ? QByteArray() : contenuto_->Contenuto();
    scrittoPer_ = percorso_;
    return ultimo_;
}

bool FormaSalvata::ProgettoIlleggibile() const {
    const std::lock_guard<std::mutex> blocco(mutex_);
    return illeggibile_;
}
