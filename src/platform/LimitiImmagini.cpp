#include "platform/LimitiImmagini.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <ctime>

namespace {

std::atomic<bool> interrotte{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

}  // namespace

bool OltreLimiteMemoria(qint64 larghezza, qint64 altezza, int bitPerPixel) {
    const qint64 byte = std::max<qint64>(larghezza, 0) * std::max<qint64>(altezza, 0) * std::max(bitPerPixel, 1) / 8;
    return byte > qint64(LimiteMegabyteImmagine) * 1024 * 1024;
}

qint64 ByteAmmessiImmagine(int larghezza, int altezza) {
    return MargineByteImmagine + qint64(std::max(larghezza, 0)) * std::max(altezza, 0) * ByteAlPixelImmagine;
}

BudgetFormato BudgetImmagine(CostoFormato costo) {
    // Measured on Qt's own readers, libjpeg and libpng (ms a megapixel of the slowest sound
    // file of each kind): JPEG 5 (progressive 15), PNG 31 (16-bit interlaced),
    // GIF 11, BMP 4, binary PNM 3, plain PBM 15, PGM 27, PPM 78, XBM 6, XPM 30.
    switch (costo) {
    case CostoFormato::Jpeg: return {75, 0};
    case CostoFormato::Png: return {160, 0};
    case CostoFormato::Gif: return {55, 0};
    case CostoFormato::Bmp: return {25, 0};
    case CostoFormato::PnmBinario: return {20, 0};
    case CostoFormato::Pbm: return {80, 1000};
    case CostoFormato::Pgm: return {135, 1000};
    case CostoFormato::Ppm: return {400, 1000};
    case CostoFormato::Xbm: return {30, 1000};
    case CostoFormato::Xpm: return {150, 1000};
    case CostoFormato::Altro: break;
    }
    // Formats not measured here (TIFF, WebP, TGA, WBMP through Qt's plugins).
    return {200, 0};
}

int MillisecondiAmmessiImmagine(int larghezza, int altezza, CostoFormato costo) {
    const qint64 pixel = qint64(std::max(larghezza, 0)) * std::max(altezza, 0);
    const qint64 ms = MillisecondiMinimiImmagine + (pixel * BudgetImmagine(costo).perMegapixel + 999999) / 1000000;
    return int(std::min<qint64>(ms, INT_MAX));
}

bool OltreBudgetImmagine(int larghezza, int altezza, CostoFormato costo) {
    const int massimo = BudgetImmagine(costo).massimo;
    return massimo > 0 && MillisecondiAmmessiImmagine(larghezza, altezza, costo) > massimo;
}

qint64 TempoProcessoreNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Scadenza::Scadenza(int millisecondi) : inizioNs_(TempoProcessoreNs()) { Imposta(millisecondi); }

void Scadenza::Imposta(int millisecondi) {
    millisecondi_ = std::max(millisecondi, 0);
    fineNs_ = millisecondi_ > 0 ? inizioNs_ + qint64(millisecondi_) * 1000000 : 0;
}

FineLettura Scadenza::Controlla() const {
    if (interrotte.load(std::memory_order_relaxed)) return FineLettura::Interrotta;
    if (fineNs_ != 0 && TempoProcessoreNs() >= fineNs_) return FineLettura::Tempo;
    return FineLettura::Nessuna;
}

void InterrompiLettureImmagini() noexcept { interrotte.store(true, std::memory_order_relaxed); }
void RiprendiLettureImmagini() noexcept { interrotte.store(false, std::memory_order_relaxed); }
