#pragma once
// The one bounded reading of a picture's bytes, from an open descriptor (read with pread, its
// own offset never moved) or from memory, that both libjpeg's source and the device of the
// other readers draw their blocks from: each block is checked against the read's deadline, the
// end of the session and the bytes it may take. Plain data, so that libjpeg's error exit may
// jump over it.
#include "platform/LimitiImmagini.h"

#include <QtGlobal>

struct LetturaLimitata {
    enum class Fermata { Nessuna, Tempo, Interrotta, TroppiByte, ErroreLettura };

    int descrittore = -1;
    const char* memoria = nullptr;  // when there is no descriptor
    qint64 inizio = 0;              // where the picture's first byte lies (an icon's PNG)
    qint64 dimensione = 0;          // nothing at or past it is read
    qint64 byteAmmessi = -1;        // < 0: no allowance of its own
    const Scadenza* scadenza = nullptr;
    Fermata fermata = Fermata::Nessuna;
    int errnoLettura = 0;           // why a read failed

    // Up to quanti bytes from posizione: 0 at the end, -1 once stopped (fermata says why).
    qint64 Leggi(char* dati, qint64 posizione, qint64 quanti);
    // The same outside every limit: what kind of file this is.
    qint64 LeggiLibera(char* dati, qint64 posizione, qint64 quanti) const;
};
