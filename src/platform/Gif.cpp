/*
 * Checks a GIF's first picture without decoding it. EsaminaGif reads the header and skips the
 * global colour table and any extension blocks up to the first image descriptor, noting the screen
 * and frame sizes. OltreIlQuadro then follows the LZW codes only to count how many pixels they
 * stand for. Byte wraps the device for both, so every read stops at the first short read.
 */
#include "platform/Gif.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

// Bytes from the device a block at a time (its own reads are checked and read ahead).
class Byte {
public:
    explicit Byte(QIODevice& d) : d_(d) {}
    bool Leggi(char* dati, qint64 quanti) { return d_.read(dati, quanti) == quanti; }
    // -1 at the device's end or on an error, so it is never mistaken for a zero-length block's
    // byte 0.
    int Uno() {
        char c = 0;
        return d_.getChar(&c) ? int(uchar(c)) : -1;
    }
    bool Salta(qint64 quanti) {
        char scarto[256];
        while (quanti > 0) {
            const qint64 n = std::min<qint64>(quanti, sizeof scarto);
            if (!Leggi(scarto, n)) return false;
            quanti -= n;
        }
        return true;
    }
    // Sub-blocks up to the empty one.
    bool SaltaBlocchi() {
        // Each sub-block starts with its length; 0 ends the chain, and -1 fails it.
        for (int n = Uno(); n != 0; n = Uno())
            if (n < 0 || !Salta(n)) return false;
        return true;
    }

private:
    QIODevice& d_;
};

// The pixels the LZW codes stand for, stopping once past massimi.
bool OltreIlQuadro(Byte& b, int minimo, qint64 massimi) {
    // Sizes outside 2..8 count as damaged: false, not past the frame.
    if (minimo < 2 || minimo > 8) return false;
    const int pulizia = 1 << minimo;
    const int fine = pulizia + 1;
    // Pixels each code stands for; every root code stands for one. With minimo 2, pulizia is 4,
    // fine 5, new codes start at 6 and are 3 bits wide.
    std::array<quint16, 4096> lunghezze{};
    for (int i = 0; i < pulizia; ++i) lunghezze[size_t(i)] = 1;
    int prossimo = pulizia + 2, ampiezza = minimo + 1, precedente = -1;
    quint32 accumulo = 0;
    int bit = 0;
    qint64 pixel = 0;
    for (int n = b.Uno(); n > 0; n = b.Uno()) {
        char blocco[255];
        if (!b.Leggi(blocco, n)) return false;
        for (int i = 0; i < n; ++i) {
            // Bits are taken low-first; fewer than 20 are ever held, so they fit 32.
            accumulo |= quint32(uchar(blocco[i])) << bit;
            bit += 8;
            while (bit >= ampiezza) {
                const int codice = int(accumulo & ((1u << ampiezza) - 1));
                accumulo >>= ampiezza;
                bit -= ampiezza;
                if (codice == pulizia) {
                    prossimo = pulizia + 2;
                    ampiezza = minimo + 1;
                    precedente = -1;
                    continue;
                }
                if (codice == fine) return false;
                int lunghezza = 1;
                if (codice > pulizia) {
                    if (codice > prossimo || precedente < 0) return false;  // damaged: Qt stops there too
                    // A code equal to prossimo is the string of precedente plus one pixel.
                    lunghezza = codice < prossimo ? lunghezze[size_t(codice)] : lunghezze[size_t(precedente)] + 1;
                }
                // Once the table holds 4096 entries nothing is added and the width stays 12.
                if (precedente >= 0 && prossimo < 4096) {
                    lunghezze[size_t(prossimo)] = quint16(lunghezze[size_t(precedente)] + 1);
                    if (++prossimo == (1 << ampiezza) && ampiezza < 12) ++ampiezza;
                }
                precedente = codice;
                pixel += lunghezza;
                // Stops as soon as the count passes, reading nothing more.
                if (pixel > massimi) return true;
            }
        }
    }
    return false;
}

}  // namespace

EsameGif EsaminaGif(QIODevice& dispositivo) {
    EsameGif esito;
    Byte b(dispositivo);
    char testa[13];
    // The signature, then screen width and height (little-endian), flags, background index and
    // aspect byte.
    if (!b.Leggi(testa, sizeof testa) || (qstrncmp(testa, "GIF87a", 6) != 0 && qstrncmp(testa, "GIF89a", 6) != 0))
        return esito;
    esito.Schermo = QSize(qFromLittleEndian<quint16>(testa + 6), qFromLittleEndian<quint16>(testa + 8));
    // A global colour table of 3 << (n+1) bytes: low bits 7 give 768.
    if ((testa[10] & 0x80) && !b.Salta(3 << ((testa[10] & 7) + 1))) return esito;
    for (;;) {
        const int tipo = b.Uno();
        if (tipo == 0x21) {
            if (b.Uno() < 0 || !b.SaltaBlocchi()) return esito;
        } else if (tipo == 0x2C) {
            char quadro[9];
            if (!b.Leggi(quadro, sizeof quadro)) return esito;
            esito.Quadro = QSize(qFromLittleEndian<quint16>(quadro + 4), qFromLittleEndian<quint16>(quadro + 6));
            if ((quadro[8] & 0x80) && !b.Salta(3 << ((quadro[8] & 7) + 1))) return esito;
            esito.Valido = true;
            // A 100x100 frame allows 20000 + 65536 = 85536 pixels.
            const qint64 massimi = 2 * qint64(esito.Quadro.width()) * esito.Quadro.height() + MarginePixelGif;
            // The LZW minimum code size byte; -1 fails the range check.
            esito.Oltre = OltreIlQuadro(b, b.Uno(), massimi);
            return esito;
        } else {
            // The trailer or any unknown byte ends the walk with no picture: Valido stays false.
            return esito;
        }
    }
}
