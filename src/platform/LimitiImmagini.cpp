/*
 * Works out what one picture read may spend: the memory its decoded pixels take, the file bytes
 * its declared size allows, and a processor-time deadline that grows with the pixels at a
 * per-format cost. BudgetImmagine gives each format a cost per megapixel and an optional cap.
 * CostoImmagine turns a size into milliseconds of cost, and MillisecondiAmmessiImmagine and
 * OltreBudgetImmagine derive a deadline or a refusal from that cost. Scadenza counts the decoding
 * thread's processor time from its construction. Its Controlla reports a stop when the shared
 * interrotte flag is set or when the deadline has passed.
 */
#include "platform/LimitiImmagini.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <ctime>

namespace {

// One flag shared by every Scadenza on every thread; relaxed ordering suffices because only the
// flag's own value is read.
std::atomic<bool> interrotte{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

}  // namespace

bool OltreLimiteMemoria(qint64 larghezza, qint64 altezza, int bitPerPixel) {
    // Negative sizes count as 0 and fewer than 1 bit as 1; e.g. 10000 x 10000 at 32 bits is
    // 400,000,000 bytes, over the 268,435,456 of 256 MB, so true.
    const qint64 byte = std::max<qint64>(larghezza, 0) * std::max<qint64>(altezza, 0) * std::max(bitPerPixel, 1) / 8;
    return byte > qint64(LimiteMegabyteImmagine) * 1024 * 1024;
}

qint64 ByteAmmessiImmagine(int larghezza, int altezza) {
    // E.g. 1920 x 1080 gives 2,073,600 x 8 = 16,588,800 bytes plus the 50,331,648 allowance,
    // 66,920,448 in all.
    return MargineByteImmagine + qint64(std::max(larghezza, 0)) * std::max(altezza, 0) * ByteAlPixelImmagine;
}

CostoFormato CostoXpm(qint64 colori) {
    // Tested from the highest threshold down, so a count lands in the first kind it reaches; e.g.
    // 300 colours give XpmColori256, and 1 << 20 is 1,048,576.
    if (colori >= 1 << 20) return CostoFormato::XpmColoriMilione;
    if (colori >= 65536) return CostoFormato::XpmColori65536;
    if (colori >= 4096) return CostoFormato::XpmColori4096;
    if (colori >= 256) return CostoFormato::XpmColori256;
    return CostoFormato::Xpm;
}

BudgetFormato BudgetImmagine(CostoFormato costo) {
    // Measured by quenvox_letture on the program's own read path, the slowest sound picture of
    // each kind at 1920x1080 and 3840x2160 (noise for the compressed ones, three-digit values for
    // the plain ones), rounded up. An XPM kind is measured at its lowest count of colours.
    switch (costo) {
    case CostoFormato::Jpeg: return {38, 0};       // progressive, q95
    case CostoFormato::Png: return {80, 0};        // 16-bit, interlaced
    case CostoFormato::Gif: return {20, 0};
    case CostoFormato::Bmp: return {4, 0};         // RLE8
    case CostoFormato::PnmBinario: return {2, 0};
    case CostoFormato::Pbm: return {16, 1000};
    case CostoFormato::Pgm: return {29, 1000};
    case CostoFormato::Ppm: return {86, 1000};
    case CostoFormato::Xbm: return {10, 1000};
    case CostoFormato::Xpm: return {15, 1000};
    case CostoFormato::XpmColori256: return {54, 1000};
    case CostoFormato::XpmColori4096: return {95, 1000};
    case CostoFormato::XpmColori65536: return {260, 1000};
    case CostoFormato::XpmColoriMilione: return {1660, 1000};
    case CostoFormato::Altro: break;
    }
    // Formats not measured here (TIFF, WebP, TGA, WBMP through Qt's plugins).
    return {40, 0};
}

int CostoImmagine(int larghezza, int altezza, CostoFormato costo) {
    const qint64 pixel = qint64(std::max(larghezza, 0)) * std::max(altezza, 0);
    // Rounded up to whole ms and held to INT_MAX; e.g. a 1920 x 1080 PNG: 2,073,600 x 80 =
    // 165,888,000, plus 999,999, over 1,000,000 gives 166.
    return int(std::min<qint64>((pixel * BudgetImmagine(costo).perMegapixel + 999999) / 1000000, INT_MAX));
}

int MillisecondiAmmessiImmagine(int larghezza, int altezza, CostoFormato costo) {
    // E.g. that PNG: 500 + 5 x 166 = 1330 ms, uncapped; a 1920 x 1080 PPM costs 179, so 500 + 895
    // = 1395, held to its cap of 1000.
    const qint64 ms = MillisecondiMinimiImmagine + qint64(MargineBudgetImmagine) * CostoImmagine(larghezza, altezza, costo);
    const int massimo = BudgetImmagine(costo).massimo;
    return int(std::min<qint64>(ms, massimo > 0 ? massimo : INT_MAX));
}

bool OltreBudgetImmagine(int larghezza, int altezza, CostoFormato costo) {
    const int massimo = BudgetImmagine(costo).massimo;
    // Only capped formats can be refused; e.g. a 1920 x 1080 XPM of a million colours costs 3443
    // ms, over its 1000, while a PPM of that size costs 179 and passes.
    return massimo > 0 && CostoImmagine(larghezza, altezza, costo) > massimo;
}

qint64 TempoProcessoreNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds are joined into one count of nanoseconds.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The start is taken once, here; Imposta later reuses it, so a new limit also counts the time
// already spent reading the header.
Scadenza::Scadenza(int millisecondi) : inizioNs_(TempoProcessoreNs()) { Imposta(millisecondi); }

void Scadenza::Imposta(int millisecondi) {
    millisecondi_ = std::max(millisecondi, 0);
    // A fineNs_ of 0 means no limit, and Controlla tests for it before reading the clock.
    fineNs_ = millisecondi_ > 0 ? inizioNs_ + qint64(millisecondi_) * 1000000 : 0;
}

FineLettura Scadenza::Controlla() const {
    // The interruption is tested first, so it wins over a deadline that has also passed.
    if (interrotte.load(std::memory_order_relaxed)) return FineLettura::Interrotta;
    if (fineNs_ != 0 && TempoProcessoreNs() >= fineNs_) return FineLettura::Tempo;
    return FineLettura::Nessuna;
}

// Stays set until RiprendiLettureImmagini clears it; until then every Controlla reports
// Interrotta.
void InterrompiLettureImmagini() noexcept { interrotte.store(true, std::memory_order_relaxed); }
void RiprendiLettureImmagini() noexcept { interrotte.store(false, std::memory_order_relaxed); }
