/*
 * Turns frame times and sizes into the geometry and stages of the intros: choreography time, logo
 * swing and fall, rectangles for logo, shadow, chains and text lines, the rows where a logo's ink
 * starts and ends, perspective projection of wave cells and their tiles, faded reflections, dense
 * outline points, and the stage machines of intros 7 to 9. Most functions take plain values and
 * return plain values. The one shared state is MisuraInchiostro's per-thread memory of its last
 * result. The ink scans feed CalcolaLayoutIntro2 and CalcolaLayoutIntro3, and CreaRiflesso's first
 * visible row goes back to the caller with its picture.
 */
#include "render/GeometriaIntro.h"

#include "platform/Grafica.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

float Gradi(double gradi) {
    return static_cast<float>(gradi * Pi / 180.0);
}

}  // namespace

// NaN and infinities give 0; the clamp to ±1e9 keeps the cast to int defined, so 3e9 gives
// 1000000000.
int TroncaIntero(double valore) {
    if (!std::isfinite(valore)) return 0;
    return static_cast<int>(std::clamp(valore, -1.0e9, 1.0e9));
}

// A still preview of frame 0 returns N - 1. Otherwise the frames are scaled to 150 units: t 30
// with N 300 gives 15. A non-positive or NaN N gives 0.
float TempoCoreografia(float t, float N, bool anima) {
    if (t == 0.0f && !anima) return N - 1.0f;
    if (!(N > 0.0f)) return 0.0f;
    const float s = t * 150.0f / N;
    return std::isfinite(s) ? s : 0.0f;
}

// Example: s 51, 3 oscillations, damping 100: 150 degrees, cos -0.866, amplitude 126 - 51 = 75, so
// -0.866 × 75 × 0.008 ≈ -0.52.
float OscillazioneLogo(float s, int oscillazioni, int smorzamento) {
    const float k = static_cast<float>(oscillazioni);
    const float d = static_cast<float>(smorzamento) * 0.01f;
    const int gradi = TroncaIntero((s - 1.0f) * k) % 360;
    const float a = Gradi(gradi);
    float ampiezza = 126.0f - s * d;
    // The negated test also turns a NaN amplitude into 0.
    if (!(ampiezza > 0.0f)) ampiezza = 0.0f;
    return static_cast<float>(std::cos(a)) * ampiezza * 0.008f;
}

// Height the logo is lifted by: up to s 60 it falls along a parabola from c to 0 (s 30 gives
// 0.75c). It then bounces twice, an arch of c/15 over 60..66 (30 degrees a unit, 180 in all) and
// one of c/45 over 66..70, and rests from 70.
double CadutaLogo(double s, double c) {
    if (s <= 60.0) {
        const double lift = c - c * s * s / 3600.0;
        return lift > 0.0 ? lift : 0.0;
    }
    if (s <= 66.0) return c * std::sin(Gradi((s - 60.0) * 30.0)) / 15.0;
    if (s <= 70.0) return c * std::sin(Gradi((s - 66.0) * 45.0)) / 45.0;
    return 0.0;
}

namespace {

// Alpha from which a pixel counts as ink.
constexpr int AlfaInchiostro = 128;

// The source columns (or rows) under [da, a) of a side drawn at scalato pixels.
std::pair<int, int> SottoIntervallo(int da, int a, int sorgente, int scalato) {
    // The start is floored and the end rounded up: source 500 drawn at 1000, drawn columns
    // 100..160 give source 50..80.
    const long long lo = static_cast<long long>(std::max(da, 0)) * sorgente / scalato;
    const long long hi = (static_cast<long long>(std::min(a, scalato)) * sorgente + scalato - 1) / scalato;
    return {static_cast<int>(lo), static_cast<int>(std::min<long long>(hi, sorgente))};
}

QImage ConAlfa(const QImage& immagine) {
    return ConvertiFormato(immagine, QImage::Format_ARGB32);
}

}  // namespace

std::optional<int> PrimaRigaInchiostro(const QImage& immagine, QSize dimensione, int da, int a) {
    if (immagine.isNull() || dimensione.width() <= 0 || dimensione.height() <= 0 || a <= da) return std::nullopt;
    const auto [x0, x1] = SottoIntervallo(da, a, immagine.width(), dimensione.width());
    if (x1 <= x0) return std::nullopt;
    // Opaque everywhere (a photo): its first row has ink, and nothing is copied to find it.
    if (!immagine.hasAlphaChannel()) return 0;
    const QImage img = ConAlfa(immagine);
    // The first row, from the top, that has ink in the chains' columns, returned in drawn rows:
    // row 10 of a 200-row picture drawn at 400 gives 20.
    for (int y = 0; y < img.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = x0; x < x1; ++x)
            if (qAlpha(riga[x]) >= AlfaInchiostro)
                return static_cast<int>(static_cast<long long>(y) * dimensione.height() / img.height());
    }
    return std::nullopt;
}

std::optional<int> FineInchiostro(const QImage& immagine, QSize dimensione) {
    if (immagine.isNull() || dimensione.width() <= 0 || dimensione.height() <= 0) return std::nullopt;
    // An opaque picture has ink down to its drawn bottom.
    if (!immagine.hasAlphaChannel()) return dimensione.height();
    const QImage img = ConAlfa(immagine);
    for (int y = img.height() - 1; y >= 0; --y) {
        const auto* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(riga[x]) >= AlfaInchiostro)
                return static_cast<int>((static_cast<long long>(y + 1) * dimensione.height() + img.height() - 1) /
                                        img.height());
    }
    return std::nullopt;
}

InchiostroLogo MisuraInchiostro(const QImage& immagine, int scala, QSize catena) {
    InchiostroLogo i;
    if (immagine.isNull()) return i;
    // Asked on every frame of the same logo: a photo is scanned once, not once a frame.
    struct Misura {
        qint64 chiave = 0;
        int scala = 0;
        QSize catena;
        InchiostroLogo inchiostro;
    };
    thread_local Misura ultima;
    if (ultima.chiave == immagine.cacheKey() && ultima.scala == scala && ultima.catena == catena) return ultima.inchiostro;
    // Once, for the three scans below (an opaque picture needs none).
    const QImage logo = immagine.hasAlphaChannel() ? ConAlfa(immagine) : immagine;
    const QSize propria = DimensionePropria(immagine);
    const QSize d(propria.width() * scala / 100, propria.height() * scala / 100);
    i.Fondo = FineInchiostro(logo, d);
    if (catena.width() > 0) {
        // The chains' columns in the logo, as the layout puts them.
        i.SottoCatenaSinistra = PrimaRigaInchiostro(logo, d, 100, 100 + catena.width());
        i.SottoCatenaDestra = PrimaRigaInchiostro(logo, d, d.width() - 100 - catena.width(), d.width() - 100);
    }
    ultima = {immagine.cacheKey(), scala, catena, i};
    return i;
}

LayoutIntro2 CalcolaLayoutIntro2(float s, int oscillazioni, int smorzamento, QSize logo, int scala,
                                 QSize catena, int W, int H, const InchiostroLogo& inchiostro) {
    LayoutIntro2 l;
    const int lw = logo.width() * scala / 100, lh = logo.height() * scala / 100;
    const int x0 = (W - lw) / 2, y0 = (H - lh) / 2;
    const float v = OscillazioneLogo(s, oscillazioni, smorzamento);
    // The top edge stays; the height shrinks (and may cross zero) as the logo swings away.
    l.Logo.Rettangolo = QRect(x0, y0, lw, TroncaIntero((1.0f - std::fabs(v)) * lh));
    l.Logo.Traslazione = -v;
    int hs = TroncaIntero(-200.0f * v);
    int rialzo = 0;
    // A shadow thinner than 5 rows either way is made 6 rows, raised 3: v 0.01 gives hs -2, then
    // 6.
    if (hs > -5 && hs < 5) {
        hs = 6;
        rialzo = -3;
    }
    // The shadow lies under the logo's ink at rest, the chains hang from the ink of the logo
    // as drawn; with no ink they keep the picture's edges.
    const int fondo = inchiostro.Fondo.value_or(lh);
    l.Ombra.Rettangolo = QRect(x0, y0 + fondo + 10 + rialzo, lw, hs);
    l.Ombra.Traslazione = -1.0f;
    const int altezzaDisegnata = std::max(0, l.Logo.Rettangolo.height());
    // The ink row, measured on the full height lh, follows the squashed logo: row 200 with lh 400
    // drawn 200 high attaches at y0 + 100.
    const auto aggancio = [&](const std::optional<int>& riga) {
        if (!riga || lh <= 0) return y0;
        return y0 + static_cast<int>(static_cast<long long>(*riga) * altezzaDisegnata / lh);
    };
    // Each chain's bottom reaches 55 rows below its attach point.
    l.CatenaSinistra = QPoint(x0 + 100, aggancio(inchiostro.SottoCatenaSinistra) - catena.height() + 55);
    l.CatenaDestra = QPoint(x0 + lw - 100 - catena.width(), aggancio(inchiostro.SottoCatenaDestra) - catena.height() + 55);
    return l;
}

float TempoIntro3(float t, float N, bool anima) {
    // A still preview shows s 70, when the fall is over and the logo stands upright at full
    // height.
    if (t == 0.0f && !anima) return 70.0f;
    return TempoCoreografia(t, N, anima);
}

LayoutIntro3 CalcolaLayoutIntro3(float s, QSize logo, int scala, int altezzaOmbra, int W, int H,
                                 const InchiostroLogo& inchiostro) {
    LayoutIntro3 l;
    const int lw = logo.width() * scala / 100, lh = logo.height() * scala / 100;
    const int x0 = (W - lw) / 2, y0 = (H - lh) / 2;
    const int fondo = inchiostro.Fondo.value_or(lh);
    // The shadow lies under the bottom of the logo's ink; a logo flattened to d rows on its
    // bottom edge keeps that share of its transparent bottom margin.
    const auto lineaOmbra = [&](float d) {
        // Example: y0 340, lh 400, ink ending at 360, d 200: 740 - 40 × 200 / 400 = 720, minus 8
        // to centre the 16-row shadow, so 712.
        if (lh <= 0) return y0 + lh - 8;
        return TroncaIntero(y0 + lh - static_cast<double>(lh - fondo) * d / lh) - 8;
    };
    if (s < 70.0f) {
        // Before s 61 the shadow slides in from the left, 3 pixels a unit: x0 - 180 at s 0, x0 at
        // s 60.
        const int xs = s < 61.0f ? TroncaIntero(x0 - (180.0f - 3.0f * s)) : x0;
        l.Ombra.Rettangolo = QRect(xs, y0 + fondo - 8, lw, 16);
        // At s 0 the lift is lh + y0, so the logo's top is at -lh, wholly above the canvas.
        l.Logo.Rettangolo = QRect(x0, TroncaIntero(y0 - CadutaLogo(s, lh + y0)), lw, lh);
        return l;
    }
    if (s <= 114.0f) {
        // From s 70 the logo tips back 2 degrees a unit from 90 to 5, reached at s 112.5; its
        // drawn height is lh × sin a, at least 4.
        float a = std::max(90.0f - (s - 70.0f) * 2.0f, 5.0f);
        float d = std::max(lh * static_cast<float>(std::sin(Gradi(a))), 4.0f);
        // Exact float test: max returns 4.0f itself when it clamps. A logo that tiny then lies at
        // 5 degrees with its height taken from altezzaOmbra.
        if (d == 4.0f) {
            a = 5.0f;
            d = altezzaOmbra * static_cast<float>(std::sin(Gradi(5.0)));
        }
        l.Logo.Rettangolo = QRect(x0, TroncaIntero(y0 + lh - d), lw, TroncaIntero(d));
        l.Ombra.Rettangolo = QRect(x0, lineaOmbra(d), lw, 16);
        l.Logo.Traslazione = 1.0f - static_cast<float>(std::sin(Gradi(a)));
        return l;
    }
    const float d = std::max(lh * static_cast<float>(std::sin(Gradi(5.0))), 4.0f);
    // After s 115 the flattened logo slides right quadratically: s 125 moves it 150 pixels.
    const int x = TroncaIntero((s - 115.0f) * (s - 115.0f) * 1.5f + x0);
    l.Logo.Rettangolo = QRect(x, TroncaIntero(y0 + lh - d), lw, TroncaIntero(d));
    l.Ombra.Rettangolo = QRect(x, lineaOmbra(d), lw, 16);
    l.Logo.Traslazione = 1.0f;
    return l;
}

bool ProiettaPunto(const Punto3& p, const Punto3& camera, double focale, QPointF& out) {
    // A point at or behind the eye (non-positive depth) is rejected. Example: x 100 at depth 1000
    // with focale 500 maps to 50 + camera.x.
    const double d = camera.z + p.z + focale;
    if (!(d > 0.0)) return false;
    out = QPointF(p.x / d * focale + camera.x, p.y / d * focale + camera.y);
    return std::isfinite(out.x()) && std::isfinite(out.y());
}

float FaseOnde(int onde, float t, float N) {
    if (!(N > 0.0f)) return 0.0f;
    // onde whole cycles over the N frames: with 2 waves, t = N/4 gives phase π.
    const float fase = static_cast<float>(onde) * 2.0f * static_cast<float>(Pi) * t / N;
    return std::isfinite(fase) ? fase : 0.0f;
}

float AltezzaOnda(int x, int z, float fase) {
    constexpr float divisoreX = static_cast<float>(5000.0 / Pi);
    constexpr float divisoreZ = static_cast<float>(3000.0 / Pi);
    // One cycle spans 10000 units in x and 6000 in z; the crest is 200 high.
    return static_cast<float>(std::sin(x / divisoreX + z / divisoreZ + fase) * 200.0);
}

std::array<Punto3, 8> AngoliCella(int x, int z, float altezza, int posizione, int dimensione, int area) {
    const double alto = posizione - altezza, basso = posizione + dimensione - altezza;
    const double x1 = x + area, z1 = z + area;
    // Corners 0..3 are the top face (posizione - altezza), corners 4..7 the face dimensione lower.
    // The two faces list their last two corners in a different order: 2 is (x1, z1), 7 is (x1,
    // z1).
    return {{{double(x), alto, double(z)},
             {x1, alto, double(z)},
             {x1, alto, z1},
             {double(x), alto, z1},
             {double(x), basso, double(z)},
             {x1, basso, double(z)},
             {double(x), basso, z1},
             {x1, basso, z1}}};
}

int XAngoliCella(int x, int area) {
    // Negative x is shifted by 100 - area: x -200 with area 80 gives -180.
    return x < 0 ? x + 100 - area : x;
}

std::optional<std::pair<int, int>> TesseraCella(int x, int z) {
    // A 10 × 20 grid: z 300 is row 9, z 1200 row 0; x -900 is column 0, x 1000 column 19.
    if (z < 300 || z > 1200 || x < -900 || x > 1000) return std::nullopt;
    return std::make_pair(9 - (z - 300) / 100, x / 100 + 9);
}

QSize TesseraMassima(const Punto3& camera, double focale, int posizione, int dimensione, int area) {
    // Over every cell and both wave extremes, the longest projected top-face edges: c2..c3 gives
    // the width, c0..c3 the length. Cells with an unprojectable corner are skipped.
    double larga = 0, lunga = 0;
    for (int z = 300; z <= 1200; z += 100)
        for (int x = -900; x <= 1000; x += 100)
            for (const float altezza : {-200.0f, 200.0f}) {
                const auto a = AngoliCella(XAngoliCella(x, area), z, altezza, posizione, dimensione, area);
                QPointF c0, c2, c3;
                if (!ProiettaPunto(a[0], camera, focale, c0) || !ProiettaPunto(a[2], camera, focale, c2) ||
                    !ProiettaPunto(a[3], camera, focale, c3))
                    continue;
                larga = std::max(larga, std::hypot(c2.x() - c3.x(), c2.y() - c3.y()));
                lunga = std::max(lunga, std::hypot(c0.x() - c3.x(), c0.y() - c3.y()));
            }
    // Held to a size a picture can have: a corner next to the eye projects to the far distance.
    const auto intero = [](double v) { return static_cast<int>(std::ceil(std::min(v, 65536.0))); };
    return {intero(larga), intero(lunga)};
}

QSize DimensioneLogoTessere(QSize propria, QSize tesseraMassima, int colonne, int righe) {
    if (propria.isEmpty() || colonne <= 0 || righe <= 0) return propria;
    const qint64 massimaL = qint64(2) * std::max(1, tesseraMassima.width()) * colonne;
    const qint64 massimaA = qint64(2) * std::max(1, tesseraMassima.height()) * righe;
    QSize d = propria;
    // Halved, rounding up, while it exceeds twice the largest tile per column and row, and only
    // while each tile keeps at least one pixel. Example: 8000 × 4000, tile 100 × 80, 20 × 10 tiles
    // gives limits 4000 × 1600, and the logo becomes 2000 × 1000.
    while ((d.width() > massimaL || d.height() > massimaA) && d.width() >= 2 * colonne && d.height() >= 2 * righe)
        d = QSize((d.width() + 1) / 2, (d.height() + 1) / 2);
    return d;
}

QRect ColonneIntro9(QSize layer, float f, int W) {
    const float larghezza = layer.width() * f;
    // Example: a 6000-wide layer, f 1, W 1920: x -2040, margin 4, columns 2036..3964.
    const int x = TroncaIntero((W - larghezza) * 0.5f);
    if (TroncaIntero(larghezza) <= 0) return QRect(0, 0, 0, 0);
    // Drawn n times narrower, a frame's pixel reads about n columns on each side of its own.
    const double scala = static_cast<double>(layer.width()) / larghezza;
    const int margine = 2 + 2 * static_cast<int>(std::ceil(scala));
    const int c0 = static_cast<int>(std::floor((std::max(x, 0) - x) * scala)) - margine;
    const int c1 = static_cast<int>(std::ceil((std::min<double>(W, x + larghezza) - x) * scala)) + margine;
    return QRect(c0, 0, c1 - c0, layer.height()).intersected(QRect(QPoint(0, 0), layer));
}

QRect ParteNelFrame(const QRectF& destinazione, const QRectF& sorgente, QSize layer, const QRect& frame) {
    // As ParteVisibile, but within a source rectangle, with a margin that grows with the
    // downscale, clipped to that source and to the layer.
    const QRectF vista = destinazione.intersected(QRectF(frame));
    if (vista.isEmpty() || destinazione.isEmpty() || sorgente.isEmpty() || layer.isEmpty()) return {};
    const qreal sx = sorgente.width() / destinazione.width(), sy = sorgente.height() / destinazione.height();
    const QRectF sotto(sorgente.x() + (vista.x() - destinazione.x()) * sx, sorgente.y() + (vista.y() - destinazione.y()) * sy,
                       vista.width() * sx, vista.height() * sy);
    // Two pixels more each side, or as many as a frame's pixel spans: what the smoothing reads.
    const int mx = 2 + static_cast<int>(std::ceil(sx)), my = 2 + static_cast<int>(std::ceil(sy));
    return sotto.toAlignedRect()
        .adjusted(-mx, -my, mx, my)
        .intersected(sorgente.toAlignedRect())
        .intersected(QRect(QPoint(0, 0), layer));
}

QRect RettangoloTessera(QSize immagine, int colonne, int righe, int riga, int colonna) {
    if (colonne <= 0 || righe <= 0) return {};
    // The tile size is rounded down: 1001 columns in 20 gives 50-pixel tiles, and column 1000 is
    // in none.
    const int tw = immagine.width() / colonne, th = immagine.height() / righe;
    return QRect(colonna * tw, riga * th, tw, th);
}

std::vector<QImage> TagliaTessere(const QImage& immagine, int colonne, int righe) {
    // Row-major, colonne × righe entries even for a null picture. A tile is left null when the
    // picture has fewer pixels than tiles.
    std::vector<QImage> tessere(static_cast<size_t>(std::max(0, colonne) * std::max(0, righe)));
    if (immagine.isNull()) return tessere;
    QImage sorgente = ConvertiFormato(immagine, QImage::Format_ARGB32);
    // A picture decoded smaller than its own size is drawn at its own size: its tiles are not,
    // they are laid on the faces by their pixels.
    sorgente.setDevicePixelRatio(1.0);
    for (int i = 0; i < righe; ++i)
        for (int j = 0; j < colonne; ++j) {
            const QRect r = RettangoloTessera(sorgente.size(), colonne, righe, i, j);
            if (r.isEmpty()) continue;
            tessere[static_cast<size_t>(i * colonne + j)] = sorgente.copy(r);
        }
    return tessere;
}

int AlfaRigaIntro5(int j, int rh) {
    if (rh <= 0) return 0;
    // Ramps from 0 on the first row to about 127 on the last: row 50 of 100 gives 127 / 2 = 63.
    return (j * 255 / rh) / 2;
}

float FattoreRigaIntro9(int j, int rh) {
    if (rh <= 0) return 0.0f;
    // The same ramp as a fraction: row 50 of 100 gives 63 / 255 ≈ 0.247.
    return static_cast<float>((j * 255 / rh) / 2) / 255.0f;
}

Riflesso CreaRiflesso(const QImage& sorgente, int rw, int rh, ModoRiflesso modo, const QRect& finestra) {
    Riflesso r;
    if (rw <= 0 || rh <= 0) return r;
    // An invalid window means the whole rw × rh reflection. The image holds only the window's
    // part; its row k is row parte.top() + k of the whole.
    const QRect parte = finestra.isValid() ? finestra.intersected(QRect(0, 0, rw, rh)) : QRect(0, 0, rw, rh);
    if (parte.isEmpty()) return r;
    // Scaled premultiplied, then made straight (not premultiplied) exactly: the colour under a
    // replaced alpha must survive.
    QImage tela(parte.size(), QImage::Format_ARGB32_Premultiplied);
    if (tela.isNull()) return r;
    tela.fill(0);
    if (!sorgente.isNull()) {
        QPainter p(&tela);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(-parte.x(), -parte.y(), rw, rh), sorgente);
    }
    QImage img = ConvertiFormato(tela, QImage::Format_ARGB32);
    if (img.isNull()) return r;
    for (int k = 0; k < parte.height(); ++k) {
        const int j = parte.top() + k;
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(k));
        bool visibile = false;
        // New alpha for each old alpha on this row: with row alpha 63, old alpha 200 becomes 200 ×
        // 63 / 255 = 49.
        std::array<int, 256> tabella;
        if (modo == ModoRiflesso::ScalaRigaIntro5) {
            const int alfaRiga = AlfaRigaIntro5(j, rh);
            for (int a = 0; a < 256; ++a) tabella[static_cast<size_t>(a)] = a * alfaRiga / 255;
        } else {
            const float f = FattoreRigaIntro9(j, rh);
            for (int a = 0; a < 256; ++a) tabella[static_cast<size_t>(a)] = static_cast<int>(a * f);
        }
        for (int x = 0; x < parte.width(); ++x) {
            const int alfa = tabella[static_cast<size_t>(qAlpha(riga[x]))];
            riga[x] = qRgba(qRed(riga[x]), qGreen(riga[x]), qBlue(riga[x]), alfa);
            visibile = visibile || alfa != 0;
        }
        // The first row, in whole-reflection rows, with any alpha left; it is set only while the
        // field still holds 99999.
        if (visibile && r.PrimaRigaVisibile == 99999) r.PrimaRigaVisibile = j;
    }
    r.Immagine = img;
    return r;
}

StatoIntro9 CalcolaStatoIntro9(float t) {
    // t 13.5 gives stage 1 at 0.5. Stage 2 fades out over 181..188, and everything ends at 188.
    if (t < 10.0f) return {0, 0.0f};
    if (t < 17.0f) return {1, (t - 10.0f) / 7.0f};
    if (t < 101.0f) return {1, 1.0f};
    if (t < 108.0f) return {2, (t - 101.0f) / 7.0f};
    if (t < 181.0f) return {2, 1.0f};
    if (t < 188.0f) return {2, 1.0f - (t - 181.0f) / 7.0f};
    return {0, 0.0f};
}

float ProgressoLaser(float t, float N, bool anima) {
    if (!anima) return 1.0f;
    float r;
    const float divisore = N - 30.0f;
    if (divisore > 0.0f) {
        // The engraving starts at t 10 and ends 20 frames before the end: N 130, t 60 gives 0.5. A
        // still render is complete.
        r = (t - 10.0f) / divisore;
    } else if (N > 1.0f) {
        // Too short for the lead-in and the tail: the engraving spans the whole intro.
        r = t / (N - 1.0f);
    } else {
        r = 1.0f;
    }
    if (!std::isfinite(r)) r = 1.0f;
    return std::clamp(r, 0.0f, 1.0f);
}

namespace {

// From p toward c: the major axis moves 1 pixel a step, the minor one follows the line, so a
// diagonal stroke gets points on itself rather than an L beside it.
void PassiSegmento(std::vector<QPointF>& punti, QPointF p, QPointF c) {
    const QPointF d = c - p;
    // Example: p (0,0), c (4,2): step (1, 0.5), points (0,0), (1,0.5), (2,1), (3,1.5); c itself is
    // not added. Lengths are truncated, so a segment under one pixel adds nothing.
    const int nx = std::abs(static_cast<int>(d.x())), ny = std::abs(static_cast<int>(d.y()));
    const int passi = std::max(nx, ny);
    if (passi == 0) return;
    const QPointF passo = d / (nx >= ny ? std::fabs(d.x()) : std::fabs(d.y()));
    for (int j = 0; j < passi; ++j) punti.push_back(p + passo * j);
}

}  // namespace

std::vector<QPointF> ContornoDenso(const QPainterPath& percorso) {
    std::vector<QPointF> punti;
    for (const QPolygonF& figura : percorso.toSubpathPolygons()) {
        if (figura.isEmpty()) continue;
        QPointF corrente = figura.front();
        for (int i = 1; i < figura.size(); ++i) {
            // Each edge is walked from the later vertex back toward the earlier one; the last call
            // closes each figure from its first vertex toward its last.
            PassiSegmento(punti, figura[i], corrente);
            corrente = figura[i];
        }
        PassiSegmento(punti, figura.front(), corrente);
    }
    return punti;
}

int StatoIntro7(float t, float N, bool anima) {
    if (!anima) return 3;
    // Later tests override earlier ones: with N 60, t 50 falls in stage 4 and is then overridden
    // to 7. A still render is stage 3.
    int stato = 1;
    if (t <= 5.0f) stato = 1;
    if (t > 5.0f && t < 26.0f) stato = 2;
    if (t >= 26.0f && t < 45.0f) stato = 3;
    if (t >= 45.0f && t < 65.0f) stato = 4;
    if (t >= 65.0f && t < 75.0f) stato = 5;
    if (t >= 75.0f && t < N - 25.0f) stato = 6;
    if (t >= N - 25.0f && t < N - 5.0f) stato = 7;
    if (t >= N - 5.0f) stato = 1;
    return stato;
}

DisegnoIntro7 CalcolaDisegnoIntro7(int stato, float t) {
    DisegnoIntro7 d;
    switch (stato) {
    case 2:
        // The text fades in by 0.05 a frame from t 5: t 15 gives 0.5. In stage 5 it fades out by
        // 0.1 a frame. Stages 1 and 7 leave every field at its default.
        d.Testo = true;
        d.ColoreTesto = true;
        d.AlfaTesto = (t - 5.0f) * 0.05f;
        break;
    case 3:
        d.Testo = true;
        break;
    case 4:
        d.Testo = true;
        d.Scintille = true;
        d.AlfaScintille = (t - 45.0f) * 0.05f;
        break;
    case 5:
        d.Testo = true;
        d.ColoreTesto = true;
        d.AlfaTesto = 1.0f - (t - 65.0f) * 0.1f;
        d.Scintille = true;
        d.Passo = true;
        break;
    case 6:
        d.Scintille = true;
        d.AlfaPerScintilla = true;
        d.Passo = true;
        break;
    default:
        break;
    }
    return d;
}

LayoutIntro8 CalcolaLayoutIntro8(const std::array<int, 4>& larghezze, const std::array<int, 4>& altezze,
                                 int interlinea, int W, int H) {
    LayoutIntro8 l;
    int totale = 0;
    // The spacing is added only before a line with height. Example: heights 100, 80, 0, 0 and
    // spacing 20 give a total of 200, y 390, 510, 610, 630, and the bar at 600.
    for (int k = 0; k < 4; ++k) {
        totale += altezze[static_cast<size_t>(k)];
        if (k < 3 && altezze[static_cast<size_t>(k + 1)] != 0) totale += interlinea;
    }
    l.y[0] = (H - totale - 100) / 2;
    for (int k = 0; k < 3; ++k)
        l.y[static_cast<size_t>(k + 1)] = l.y[static_cast<size_t>(k)] + altezze[static_cast<size_t>(k)] + interlinea;
    for (int k = 0; k < 4; ++k) l.x[static_cast<size_t>(k)] = (W - larghezze[static_cast<size_t>(k)]) / 2;
    l.Barra = l.y[2] - interlinea / 2;
    return l;
}

StatoIntro8 CalcolaStatoIntro8(float t, float N, bool anima) {
    StatoIntro8 s;
    // A time after N - 20 overrides the earlier stages. Opacity rises by 0.05 a frame (t 10 gives
    // 0.5), falls over the last 20 frames and is 0 on the last one; a still render is at full
    // opacity.
    if (t < 20.0f) s.Stato = 1;
    if (t >= 20.0f && t < 100.0f) s.Stato = 3;
    if (t > N - 20.0f) s.Stato = 4;
    switch (s.Stato) {
    case 1: s.Opacita = t * 0.05f; break;
    case 4: s.Opacita = 1.0f - (t - (N - 20.0f)) * 0.05f; break;
    default: s.Opacita = 1.0f; break;
    }
    if (t == N - 1.0f) s.Opacita = 0.0f;
    if (!anima) s.Opacita = 1.0f;
    if (!std::isfinite(s.Opacita)) s.Opacita = 0.0f;
    s.Opacita = std::clamp(s.Opacita, 0.0f, 1.0f);
    return s;
}

PartiOggetto8 CalcolaOggettoIntro8(int oggetto, int stato, bool anteprima, float t, const LayoutIntro8& l,
                                   int larghezza, int altezza) {
    PartiOggetto8 o;
    const size_t k = static_cast<size_t>(oggetto - 1);
    const int c = l.Barra;
    o.Sorgente = QRect(0, 0, larghezza, altezza);
    // In preview each line sits at its laid-out place, whole.
    if (anteprima) {
        o.Visibile = true;
        o.Destinazione = QRect(l.x[k], l.y[k], larghezza, altezza);
        return o;
    }
    if (stato == 2 || stato == 4) {
        o.Visibile = true;
        o.Destinazione = oggetto == 2 ? QRect(l.x[k], c - altezza, larghezza, altezza)
                                      : QRect(l.x[k], c, larghezza, altezza);
        return o;
    }
    if (stato == 3) {
        const float g = (t - 20.0f) * 0.0125f;
        const float eh = altezza * g;
        const int h = TroncaIntero(eh);
        o.Visibile = h > 0;
        if (oggetto == 2) {
            o.Destinazione = QRect(l.x[k], TroncaIntero(c - eh), larghezza, h);
            o.Sorgente = QRect(0, 0, larghezza, h);
        } else {
            o.Destinazione = QRect(l.x[k], c, larghezza, h);
            o.Sorgente = QRect(0, TroncaIntero(altezza - eh), larghezza, h);
        }
    }
    return o;
}
