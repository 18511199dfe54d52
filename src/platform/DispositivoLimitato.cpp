/*
 * Wraps a bounded reader as a read-only, random-access QIODevice over a descriptor or a byte
 * buffer. Qt's buffering calls readData only when its block runs out. Bytes and Parte reach the
 * same bytes directly, without moving the position or the read count.
 */
#include "platform/DispositivoLimitato.h"

#include <algorithm>

DispositivoLimitato::DispositivoLimitato(int descrittore, qint64 dimensione, const Scadenza& scadenza, qint64 inizio)
    : scadenza_(scadenza) {
    lettura_.descrittore = descrittore;
    lettura_.inizio = inizio;
    // A negative size is taken as 0, so the device reads as empty.
    lettura_.dimensione = std::max<qint64>(dimensione, 0);
    // scadenza_ is a reference, so this points at the caller's Scadenza, which must outlive the
    // device and every Parte made from it.
    lettura_.scadenza = &scadenza_;
    // Buffered: Qt reads ahead a block at a time and hands a byte-by-byte reader its bytes
    // from that block.
    open(QIODevice::ReadOnly);
}

DispositivoLimitato::DispositivoLimitato(const QByteArray& dati, const Scadenza& scadenza)
    : memoria_(dati), scadenza_(scadenza) {
    lettura_.memoria = memoria_.constData();
    lettura_.dimensione = memoria_.size();
    lettura_.scadenza = &scadenza_;
    open(QIODevice::ReadOnly);
}

QString DispositivoLimitato::Errore() const {
    return lettura_.errnoLettura != 0 ? qt_error_string(lettura_.errnoLettura) : QString();
}

QByteArray DispositivoLimitato::Bytes(qint64 posizione, qint64 quanti) const {
    qint64 fine = lettura_.dimensione;
    if (lettura_.byteAmmessi >= 0) fine = std::min(fine, lettura_.byteAmmessi);
    // The length is cut at the end or at the allowance, whichever comes first, then clamped to
    // 0..2^30. With size 100 and LimitaByte(60), Bytes(50, 20) asks for 10 bytes.
    QByteArray dati(int(std::clamp<qint64>(std::min(quanti, fine - posizione), 0, 1 << 30)), '\0');
    dati.resize(int(std::max<qint64>(lettura_.LeggiLibera(dati.data(), posizione, dati.size()), 0)));
    return dati;
}

std::unique_ptr<DispositivoLimitato> DispositivoLimitato::Parte(qint64 inizio, qint64 lunghezza) const {
    inizio = std::clamp<qint64>(inizio, 0, lettura_.dimensione);
    lunghezza = std::clamp<qint64>(lunghezza, 0, lettura_.dimensione - inizio);
    if (lettura_.descrittore < 0)
        return std::make_unique<DispositivoLimitato>(memoria_.mid(lettura_.inizio + inizio, lunghezza), scadenza_);
    return std::make_unique<DispositivoLimitato>(lettura_.descrittore, lunghezza, scadenza_, lettura_.inizio + inizio);
}

qint64 DispositivoLimitato::readData(char* dati, qint64 massimo) {
    // Qt asks the device only once its own block is used up, at the offset pos() says.
    ++letture_;
    return lettura_.Leggi(dati, pos(), massimo);
}
