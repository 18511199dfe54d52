/*
 * Both reads take bytes from a descriptor by pread or from memory, offset by inizio; Leggi adds
 * the deadline, the session's end and the byte allowance to LeggiLibera, and once stopped answers
 * -1 to every later read.
 */
#include "platform/LetturaLimitata.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

qint64 LetturaLimitata::LeggiLibera(char* dati, qint64 posizione, qint64 quanti) const {
    quanti = std::clamp<qint64>(dimensione - posizione, 0, quanti);
    if (quanti == 0) return 0;
    if (descrittore < 0) {
        std::memcpy(dati, memoria + inizio + posizione, size_t(quanti));
        return quanti;
    }
    ssize_t n = 0;
    // Retried when a signal interrupts it; any other failure returns -1 with errno set, which
    // Leggi records.
    do n = ::pread(descrittore, dati, size_t(quanti), off_t(inizio + posizione));
    while (n < 0 && errno == EINTR);
    return n;
}

qint64 LetturaLimitata::Leggi(char* dati, qint64 posizione, qint64 quanti) {
    if (fermata != Fermata::Nessuna) return -1;
    switch (scadenza ? scadenza->Controlla() : FineLettura::Nessuna) {
    case FineLettura::Nessuna: break;
    case FineLettura::Tempo: fermata = Fermata::Tempo; return -1;
    case FineLettura::Interrotta: fermata = Fermata::Interrotta; return -1;
    }
    qint64 fine = dimensione;
    if (byteAmmessi >= 0 && byteAmmessi < fine) {
        // Past the allowance is a stop, not an end: with byteAmmessi 4096, a read at 4000 asking
        // 500 gets 96 bytes, one at 4096 stops as TroppiByte.
        if (posizione >= byteAmmessi) {
            fermata = Fermata::TroppiByte;
            return -1;
        }
        fine = byteAmmessi;
    }
    const qint64 n = LeggiLibera(dati, posizione, std::clamp<qint64>(fine - posizione, 0, quanti));
    if (n < 0) {
        errnoLettura = errno;
        fermata = Fermata::ErroreLettura;
    }
    return n;
}
