#include "render/CampoDistanza.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int PassiPerPixel = PassiTratti;
// The band around the outline where distances are measured to the segments themselves;
// beyond it each pixel takes the nearest outline point of a neighbour.
constexpr float Banda = 2.0f;
constexpr float Lontano = 1.0e30f;

// A byte times a byte over 255, rounded as the raster engine rounds.
inline int PerByte(int x, int a) {
    const int t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

}  // namespace

// Each stroke composed in bytes as the raster engine composes them. A stroke of width w
// covers a pixel at distance d by the part of it within w / 2 of the outline.
std::vector<QRgb> TabellaTratti(const QColor& colore, int larghezzaFine, float limite) {
    const int passi = static_cast<int>(std::ceil(std::max(0.0f, limite) * PassiPerPixel)) + 1;
    std::vector<QRgb> tabella(static_cast<size_t>(passi));
    const int r = colore.red(), g = colore.green(), b = colore.blue(), a = colore.alpha();
    for (int i = 0; i < passi; ++i) {
        const float d = static_cast<float>(i) / PassiPerPixel;
        int pa = 0, pr = 0, pg = 0, pb = 0;
        for (int w = 1; w < larghezzaFine; ++w) {
            const float copertura = std::clamp(w * 0.5f - d + 0.5f, 0.0f, 1.0f);
            const int c = static_cast<int>(copertura * 255.0f + 0.5f);
            if (c == 0) continue;
            const int sa = PerByte(a, c);
            const int inverso = 255 - sa;
            pa = sa + PerByte(pa, inverso);
            pr = PerByte(r, sa) + PerByte(pr, inverso);
            pg = PerByte(g, sa) + PerByte(pg, inverso);
            pb = PerByte(b, sa) + PerByte(pb, inverso);
        }
        tabella[static_cast<size_t>(i)] = qRgba(pr, pg, pb, pa);
    }
    return tabella;
}

CampoDistanza::CampoDistanza(const QPainterPath& percorso, QSize dimensione, float limite, int striscia)
    : dimensione_(dimensione.isValid() ? dimensione : QSize(0, 0)),
      limite_(std::max(0.0f, limite)),
      striscia_(std::max(1, striscia)),
      figure_(dimensione_.isEmpty() ? QList<QPolygonF>() : percorso.toSubpathPolygons()),
      cesti_(static_cast<size_t>(dimensione_.width() / ColonneCesto + 1)) {
    for (qsizetype f = 0; f < figure_.size(); ++f) {
        if (figure_[f].isEmpty()) continue;
        const QRectF r = figure_[f].boundingRect();
        for (size_t c = Cesto(r.left()); c <= Cesto(r.right()); ++c) cesti_[c].push_back(static_cast<int>(f));
    }
}

size_t CampoDistanza::Cesto(double x) const {
    return static_cast<size_t>(std::clamp(std::floor(x / ColonneCesto), 0.0, static_cast<double>(cesti_.size() - 1)));
}

namespace {

// The grid a strip is measured in: columns [g0, g1) and rows [r0, r1) of the picture, with a
// border of one far pixel all round.
struct Griglia {
    int g0, g1, r0, r1;
    size_t Larghezza() const { return static_cast<size_t>(g1 - g0 + 2); }
};

// Measures the pixels of the grid within the band of the segment from a to b. A long segment
// goes in pieces no longer than the band, so each piece touches a box of a few pixels. Each
// pixel works with its own column and row, so a strip's pixels get the very numbers the whole
// picture would.
template <class Vicino>
void Segmento(QPointF a, QPointF b, float raggio, const Griglia& g, Vicino* griglia) {
    if (std::min(a.x(), b.x()) - raggio - 2.0 > g.g1 || std::max(a.x(), b.x()) + raggio + 2.0 < g.g0) return;
    if (std::min(a.y(), b.y()) - raggio - 2.0 > g.r1 || std::max(a.y(), b.y()) + raggio + 2.0 < g.r0) return;
    const double lunghezza = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int pezzi = std::max(1, static_cast<int>(std::ceil(lunghezza / Banda)));
    const size_t l = g.Larghezza();
    for (int k = 0; k < pezzi; ++k) {
        const QPointF p = a + (b - a) * (static_cast<double>(k) / pezzi);
        const QPointF q = a + (b - a) * (static_cast<double>(k + 1) / pezzi);
        // Pixel centres sit at x + 0.5.
        const int x0 = std::max(g.g0, static_cast<int>(std::floor(std::min(p.x(), q.x()) - raggio - 0.5)));
        const int x1 = std::min(g.g1 - 1, static_cast<int>(std::ceil(std::max(p.x(), q.x()) + raggio - 0.5)));
        const int y0 = std::max(g.r0, static_cast<int>(std::floor(std::min(p.y(), q.y()) - raggio - 0.5)));
        const int y1 = std::min(g.r1 - 1, static_cast<int>(std::ceil(std::max(p.y(), q.y()) + raggio - 0.5)));
        if (x0 > x1 || y0 > y1) continue;
        const float ax = static_cast<float>(p.x()), ay = static_cast<float>(p.y());
        const float dx = static_cast<float>(q.x() - p.x()), dy = static_cast<float>(q.y() - p.y());
        const float ll = dx * dx + dy * dy;
        const float inverso = ll > 0.0f ? 1.0f / ll : 0.0f;
        for (int y = y0; y <= y1; ++y) {
            Vicino* riga = griglia + static_cast<size_t>(y - g.r0 + 1) * l + 1;
            const float py = static_cast<float>(y) + 0.5f - ay;
            for (int x = x0; x <= x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f - ax;
                const float t = std::clamp((px * dx + py * dy) * inverso, 0.0f, 1.0f);
                const float ex = px - t * dx, ey = py - t * dy;
                const float q2 = ex * ex + ey * ey;
                Vicino& v = riga[x - g.g0];
                if (q2 < v.d2) v = {q2, ax + t * dx, ay + t * dy};
            }
        }
    }
}

// Carries the nearest outline points outward over the grid: two sweeps, each pixel trying the
// points of the neighbours already swept (the eight-neighbour vector transform). The far
// border spares every neighbour a bounds test; a pixel beyond the limit passes nothing on, as
// no pixel it reaches could use it.
template <class Vicino>
void Propaga(float limite, const Griglia& gr, Vicino* g) {
    const int W = gr.g1 - gr.g0, H = gr.r1 - gr.r0;
    const size_t l = gr.Larghezza();
    const float oltre = (limite + 1.5f) * (limite + 1.5f);
    const auto prova = [g, oltre](Vicino& pixel, float cx, float cy, size_t v) {
        const Vicino& vicino = g[v];
        if (vicino.d2 > oltre) return;
        const float ex = cx - vicino.x, ey = cy - vicino.y;
        const float q2 = ex * ex + ey * ey;
        if (q2 < pixel.d2) pixel = {q2, vicino.x, vicino.y};
    };
    // Column x of the grid is the picture's column g0 + x - 1, whose centre is g0 + x - 0.5;
    // rows alike.
    const auto centro = [g0 = gr.g0](int x) { return static_cast<float>(g0 + x) - 0.5f; };
    const auto centroRiga = [r0 = gr.r0](int y) { return static_cast<float>(r0 + y) - 0.5f; };
    for (int y = 1; y <= H; ++y) {
        const float cy = centroRiga(y);
        for (int x = 1; x <= W; ++x) {
            const size_t k = static_cast<size_t>(y) * l + static_cast<size_t>(x);
            const float cx = centro(x);
            prova(g[k], cx, cy, k - 1);
            prova(g[k], cx, cy, k - l - 1);
            prova(g[k], cx, cy, k - l);
            prova(g[k], cx, cy, k - l + 1);
        }
        for (int x = W; x >= 1; --x) {
            const size_t k = static_cast<size_t>(y) * l + static_cast<size_t>(x);
            prova(g[k], centro(x), cy, k + 1);
        }
    }
    for (int y = H; y >= 1; --y) {
        const float cy = centroRiga(y);
        for (int x = W; x >= 1; --x) {
            const size_t k = static_cast<size_t>(y) * l + static_cast<size_t>(x);
            const float cx = centro(x);
            prova(g[k], cx, cy, k + 1);
            prova(g[k], cx, cy, k + l + 1);
            prova(g[k], cx, cy, k + l);
            prova(g[k], cx, cy, k + l - 1);
        }
        for (int x = 1; x <= W; ++x) {
            const size_t k = static_cast<size_t>(y) * l + static_cast<size_t>(x);
            prova(g[k], centro(x), cy, k - 1);
        }
    }
}

}  // namespace

// A point is carried only by pixels within the limit (plus a pixel and a half) of it, so what
// a pixel ends with comes from the outline close around it: a strip measured with a wide
// margin of columns on each side, and of rows above and below, holds inside the distances of
// the whole picture.
void CampoDistanza::MisuraStriscia(int x0, int x1, int y0, int y1, std::vector<float>& distanze) const {
    const int W = dimensione_.width(), H = dimensione_.height();
    const int margine = 4 * static_cast<int>(std::ceil(limite_ + 2.0f)) + 16;
    const Griglia g{std::max(0, x0 - margine), std::min(W, x1 + margine), std::max(0, y0 - margine), std::min(H, y1 + margine)};
    const size_t l = g.Larghezza();
    std::vector<Vicino> griglia(l * static_cast<size_t>(g.r1 - g.r0 + 2), Vicino{Lontano, 0.0f, 0.0f});
    const float raggio = std::min(Banda, limite_);
    // A segment farther than this from the strip leaves it as it is.
    const double vicino = raggio + 2.0;
    std::vector<int> vicine;
    for (size_t c = Cesto(g.g0 - vicino); c <= Cesto(g.g1 + vicino); ++c) vicine.insert(vicine.end(), cesti_[c].begin(), cesti_[c].end());
    // In their own order, as the whole field takes them.
    std::sort(vicine.begin(), vicine.end());
    vicine.erase(std::unique(vicine.begin(), vicine.end()), vicine.end());
    for (const int f : vicine) {
        const QPolygonF& figura = figure_[f];
        if (figura.size() == 1) Segmento(figura[0], figura[0], raggio, g, griglia.data());
        for (qsizetype i = 0; i + 1 < figura.size(); ++i) Segmento(figura[i], figura[i + 1], raggio, g, griglia.data());
    }
    Propaga(limite_, g, griglia.data());
    const int w = x1 - x0;
    distanze.resize(static_cast<size_t>(w) * static_cast<size_t>(y1 - y0));
    for (int y = y0; y < y1; ++y) {
        const Vicino* riga = griglia.data() + static_cast<size_t>(y - g.r0 + 1) * l + 1 + (x0 - g.g0);
        float* uscita = distanze.data() + static_cast<size_t>(y - y0) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) uscita[x] = std::min(std::sqrt(riga[x].d2), limite_);
    }
}

float CampoDistanza::Distanza(int x, int y) const {
    if (x < 0 || y < 0 || x >= dimensione_.width() || y >= dimensione_.height()) return limite_;
    const int k = x / striscia_;
    const int x0 = k * striscia_, x1 = std::min(dimensione_.width(), x0 + striscia_);
    if (k != strisciaLetta_) {
        MisuraStriscia(x0, x1, 0, dimensione_.height(), distanzeLette_);
        strisciaLetta_ = k;
    }
    return distanzeLette_[static_cast<size_t>(y) * static_cast<size_t>(x1 - x0) + static_cast<size_t>(x - x0)];
}

QImage CampoDistanza::PilaTratti(const QColor& colore, int larghezzaFine, QPoint spostamento) const {
    QImage pila(dimensione_, QImage::Format_ARGB32_Premultiplied);
    if (pila.isNull()) return pila;
    pila.fill(Qt::transparent);
    ScriviPilaTratti(pila, colore, larghezzaFine, spostamento);
    return pila;
}

void CampoDistanza::ScriviStriscia(QImage& pila, QPoint origine, const QRect& campo, const std::vector<QRgb>& tabella,
                                   QPoint spostamento, std::vector<float>& distanze) const {
    const int w = campo.width();
    const int passi = static_cast<int>(tabella.size());
    MisuraStriscia(campo.left(), campo.right() + 1, campo.top(), campo.bottom() + 1, distanze);
    // Field pixel (x, y) lands on the picture's (x + dx, y + dy), the destination's pixel less origine.
    const QPoint verso = spostamento - origine;
    for (int y = campo.top(); y <= campo.bottom(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(pila.scanLine(y + verso.y())) + (campo.left() + verso.x());
        const float* d = distanze.data() + static_cast<size_t>(y - campo.top()) * static_cast<size_t>(w);
        for (int x = 0; x < w; ++x) {
            const int i = static_cast<int>(d[x] * PassiPerPixel + 0.5f);
            if (i < passi) riga[x] = tabella[static_cast<size_t>(i)];
        }
    }
}

void CampoDistanza::ScriviPilaTratti(QImage& pila, const QColor& colore, int larghezzaFine, QPoint spostamento) const {
    if (pila.size() != dimensione_) return;
    ScriviPilaTratti(pila, QPoint(0, 0), colore, larghezzaFine, spostamento);
}

void CampoDistanza::ScriviPilaTratti(QImage& pila, int inizio, const QColor& colore, int larghezzaFine,
                                     QPoint spostamento) const {
    if (pila.height() != dimensione_.height()) return;
    ScriviPilaTratti(pila, QPoint(inizio, 0), colore, larghezzaFine, spostamento);
}

void CampoDistanza::ScriviPilaTratti(QImage& pila, QPoint origine, const QColor& colore, int larghezzaFine,
                                     QPoint spostamento) const {
    const QRect tutto(QPoint(0, 0), dimensione_);
    if (pila.format() != QImage::Format_ARGB32_Premultiplied || !tutto.contains(QRect(origine, pila.size()))) return;
    if (larghezzaFine <= 1 || colore.alpha() == 0) return;
    const std::vector<QRgb> tabella = TabellaTratti(colore, larghezzaFine, limite_);
    // Pixel (x, y) reads the field at (x - dx, y - dy); beyond the field the stack is clear.
    const QRect campo = QRect(origine - spostamento, pila.size()).intersected(tutto);
    std::vector<float> distanze;
    for (int f0 = campo.left(); f0 <= campo.right(); f0 += striscia_)
        ScriviStriscia(pila, origine, QRect(f0, campo.top(), std::min(campo.right() + 1, f0 + striscia_) - f0, campo.height()),
                       tabella, spostamento, distanze);
}

void CampoDistanza::DisegnaPilaTratti(QPainter& pittore, const QColor& colore, int larghezzaFine, int x0, int x1) const {
    const int W = dimensione_.width();
    x0 = std::clamp(x0, 0, W);
    x1 = x1 < 0 ? W : std::clamp(x1, x0, W);
    DisegnaPilaTratti(pittore, colore, larghezzaFine, QRect(x0, 0, x1 - x0, dimensione_.height()));
}

void CampoDistanza::DisegnaPilaTratti(QPainter& pittore, const QColor& colore, int larghezzaFine, const QRect& ritaglio) const {
    const QRect parte = ritaglio.intersected(QRect(QPoint(0, 0), dimensione_));
    if (parte.isEmpty() || larghezzaFine <= 1 || colore.alpha() == 0) return;
    const std::vector<QRgb> tabella = TabellaTratti(colore, larghezzaFine, limite_);
    std::vector<float> distanze;
    for (int f0 = parte.left(); f0 <= parte.right(); f0 += striscia_) {
        const QRect striscia(f0, parte.top(), std::min(parte.right() + 1, f0 + striscia_) - f0, parte.height());
        QImage pezzo(striscia.size(), QImage::Format_ARGB32_Premultiplied);
        if (pezzo.isNull()) return;
        pezzo.fill(Qt::transparent);
        ScriviStriscia(pezzo, striscia.topLeft(), striscia, tabella, {}, distanze);
        pittore.drawImage(striscia.topLeft(), pezzo);
    }
}
