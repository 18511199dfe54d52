#include "project/ImpostazioniGlobali.h"
#include "project/ImpostazioniProgetto.h"
#include "render/ContestoRendering.h"
#include "render/DisegnoIntro.h"
#include "render/GeometriaIntro.h"
#include "render/Intro.h"
#include "render/OggettiTesto.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The first row of a part's squeezed reflection that shows, among the rows above fino (99999
// when none): the part squeezed as CreaRiflesso squeezes it, only those rows of it made. A row
// shows where its most opaque pixel keeps some alpha under the row's factor.
int PrimaRigaVisibile(const QImage& parte, int rh, int fino) {
    QImage tela(parte.width(), std::min(fino, rh), QImage::Format_ARGB32_Premultiplied);
    if (tela.isNull()) return 99999;
    tela.fill(0);
    {
        QPainter p(&tela);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(0, 0, parte.width(), rh), parte);
    }
    for (int j = 0; j < tela.height(); ++j) {
        const auto* riga = reinterpret_cast<const QRgb*>(tela.constScanLine(j));
        int alfa = 0;
        for (int x = 0; x < tela.width(); ++x) alfa = std::max(alfa, qAlpha(riga[x]));
        if (static_cast<int>(alfa * FattoreRigaIntro9(j, rh)) != 0) return j;
    }
    return 99999;
}

// A partial layer's reflection is placed by its first visible row of the whole layer, found
// once per layer.
int PrimaRigaRiflessoIntera(ContestoRendering& c, const LayerTesto& layer, int rh, int inVista) {
    if (c.ChiaveRigaRiflesso != layer.Chiave()) {
        c.RigaRiflesso = PrimaRigaRiflessoLayer(layer, rh, inVista);
        c.ChiaveRigaRiflesso = layer.Chiave();
    }
    return c.RigaRiflesso;
}

// Text object k (0-based) opened to the width factor f about the centre, with its reflection.
void DisegnaOggetto(ContestoRendering& c, int k, float f) {
    const GeometriaRiga& geo = c.GeometriaOggetti[static_cast<size_t>(k)];
    const LayerTesto& oggetto = c.LayerOggetto[static_cast<size_t>(k)];
    if (oggetto.Nullo() || geo.Larghezza <= 0 || geo.Altezza <= 0) return;
    const int W = ImpostazioniGlobali.LarghezzaFrame, H = ImpostazioniGlobali.AltezzaFrame;
    const float larghezza = geo.Larghezza * f;
    const int x = TroncaIntero((W - larghezza) * 0.5f);
    // Every layer ends on the horizontal centre line.
    const int y = H / 2 - geo.Altezza;
    const int w = TroncaIntero(larghezza);
    // Opened and reflected whole; of a very wide layer only the columns that land in the
    // frame, with more on each side for the sampling of their edges: drawn n times narrower,
    // a frame's pixel reads about n columns on each side of its own.
    // A layer made only where the frames show it is drawn the same way.
    const bool aParte = oggetto.Parziale() || oggetto.InParteSola();
    QRect colonne = oggetto.Rettangolo();
    if (aParte) {
        if (w <= 0) return;
        colonne = ColonneIntro9(oggetto.Dimensione(), f, W);
        if (colonne.isEmpty()) return;
    }
    // Of a logo larger than the frame the rows no frame shows are not held: clear.
    const QImage layer = oggetto.InParteSola() ? oggetto.Tenuti(colonne) : aParte ? oggetto.Parte(colonne) : oggetto.Immagine();
    // Where the columns go, at the opened width (the reflection) and at its whole pixels (the text).
    const auto posto = [&](double largo) {
        if (!aParte) return std::pair<double, double>(x, largo);
        return std::pair<double, double>(x + colonne.left() * largo / geo.Larghezza, colonne.width() * largo / geo.Larghezza);
    };
    if (w > 0) {
        if (aParte) {
            const auto [da, largo] = posto(w);
            DisegnaConMatrice(c.GraficaFrame, QRectF(da, y, largo, geo.Altezza), layer, layer.rect(), MatriceColore::Identita());
        } else {
            DisegnaConMatrice(c.GraficaFrame, QRect(x, y, w, geo.Altezza), layer, layer.rect(), MatriceColore::Identita());
        }
    }
    const int rh = geo.Altezza / 2;
    if (oggetto.InParteSola()) {
        // A logo larger than the frame: placed by the whole layer's first visible row, only the
        // rows of its reflection that reach the frame are made (and written as "Flip.png").
        // Found by CreaOggettiTesto for this very layer, to place what it holds.
        const int prima = c.CacheLayer.Righe[static_cast<size_t>(k)].PrimaRiga;
        if (prima == 99999 || larghezza <= 0.0f) return;
        const int alto = H / 2 - 3 * prima;
        const int u0 = std::clamp(rh - (H - alto), 0, rh);
        if (u0 >= rh) return;
        Riflesso riflesso = CreaRiflesso(layer, colonne.width(), rh, ModoRiflesso::ScalaAlfa, QRect(0, u0, colonne.width(), rh - u0));
        const auto [da, largo] = posto(larghezza);
        DisegnaRiflesso(c, riflesso, QRectF(da, alto, largo, rh - u0));
        return;
    }
    Riflesso riflesso = CreaRiflesso(layer, colonne.width(), rh, ModoRiflesso::ScalaAlfa);
    // The columns in view may miss the line's tallest letters: placed as the whole line is.
    if (aParte) riflesso.PrimaRigaVisibile = PrimaRigaRiflessoIntera(c, oggetto, rh, riflesso.PrimaRigaVisibile);
    // Nothing visible in it: it would land far above the frame.
    if (riflesso.PrimaRigaVisibile == 99999 || larghezza <= 0.0f) {
        ScriviRiflesso(c, riflesso.Immagine);
        return;
    }
    const auto [da, largo] = posto(larghezza);
    DisegnaRiflesso(c, riflesso, QRectF(da, H / 2 - 3 * riflesso.PrimaRigaVisibile, largo, rh));
}

}  // namespace

namespace {

// The first visible row of each column of a picture's squeezed reflection, among the rows
// above fino (99999 where none), squeezed as PrimaRigaVisibile squeezes it.
std::vector<int> PrimeRigheColonne(const QImage& parte, int rh, int fino) {
    std::vector<int> prime(static_cast<size_t>(parte.width()), 99999);
    QImage tela(parte.width(), std::min(fino, rh), QImage::Format_ARGB32_Premultiplied);
    if (tela.isNull()) return prime;
    tela.fill(0);
    {
        QPainter p(&tela);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRectF(0, 0, parte.width(), rh), parte);
    }
    for (int j = tela.height() - 1; j >= 0; --j) {
        const auto* riga = reinterpret_cast<const QRgb*>(tela.constScanLine(j));
        const float fattore = FattoreRigaIntro9(j, rh);
        for (int x = 0; x < tela.width(); ++x)
            if (static_cast<int>(qAlpha(riga[x]) * fattore) != 0) prime[static_cast<size_t>(x)] = j;
    }
    return prime;
}

}  // namespace

// Each column is squeezed on its own, so the whole layer's first visible row is the first of
// any column's. The layer's geometry bounds the alpha of every step of columns row by row;
// those bounds, squeezed as the layer is (the squeeze only weighs its rows), bound the first
// row each step may show. Only the steps that may show a row above the best found so far are
// drawn, and only down to the rows that row samples, those that may show highest first,
// neighbours drawn together.
int PrimaRigaRiflessoLayer(const LayerTesto& layer, int rh, int inVista) {
    if (!layer.Parziale() && !layer.InParteSola())
        return CreaRiflesso(layer.Immagine(), layer.Larghezza(), rh, ModoRiflesso::ScalaAlfa).PrimaRigaVisibile;
    constexpr int Passo = 64, PassiVicini = 2;
    const int H = layer.Altezza();
    // Each drawing is squeezed as tall as the layer: a tall one (a logo larger than the frame)
    // is drawn a few columns at a time, within about 64 MB.
    const int PassiPerParte = static_cast<int>(std::clamp<qint64>((qint64(64) << 20) / (qint64(Passo) * 4 * std::max(H, 1)), 1, 128));
    const int n = (layer.Larghezza() + Passo - 1) / Passo;
    int prima = inVista;
    // Only rows above the best so far matter; squeezed row j reads the rows about
    // (j + 0.5) x H / rh: a few more for the filter.
    const auto righe = [&] {
        return prima == 99999 ? H : static_cast<int>(std::min<qint64>(H, static_cast<qint64>(prima) * H / rh + 8));
    };
    // The bound of each step's rows that may hold ink, a column each, as tall as the layer
    // (rows not bounded may hold anything): squeezed, the first row each step may show. The
    // squeeze keeps the width, so each column is sampled alone.
    std::vector<int> possibile(static_cast<size_t>(n), 99999);
    {
        const int fino = righe();
        std::vector<std::pair<int, std::vector<int>>> alfe;
        for (int k = 0; k < n; ++k) {
            std::vector<int> a = layer.AlfaMassime(k * Passo, (k + 1) * Passo, fino);
            if (std::any_of(a.begin(), a.end(), [](int v) { return v > 0; })) alfe.emplace_back(k, std::move(a));
        }
        if (!alfe.empty()) {
            QImage limiti(static_cast<int>(alfe.size()), H, QImage::Format_ARGB32_Premultiplied);
            if (limiti.isNull()) return prima;
            for (int y = fino; y < H; ++y) std::memset(limiti.scanLine(y), 0xff, static_cast<size_t>(limiti.bytesPerLine()));
            for (int y = 0; y < fino; ++y) {
                auto* riga = reinterpret_cast<QRgb*>(limiti.scanLine(y));
                for (size_t i = 0; i < alfe.size(); ++i) {
                    const int a = std::clamp(alfe[i].second[static_cast<size_t>(y)], 0, 255);
                    riga[i] = qRgba(a, a, a, a);
                }
            }
            const std::vector<int> prime = PrimeRigheColonne(limiti, rh, std::min(fino, prima));
            for (size_t i = 0; i < alfe.size(); ++i) possibile[static_cast<size_t>(alfe[i].first)] = prime[i];
        }
    }
    // Steps [k0, k1) drawn down to the rows the best so far samples.
    const auto misura = [&](int k0, int k1) {
        const int fino = righe();
        const QImage disegno = layer.Cima(k0 * Passo, k1 * Passo, fino);
        if (disegno.isNull()) return;
        QImage parte(disegno.width(), H, QImage::Format_ARGB32_Premultiplied);
        parte.fill(0);
        for (int y = 0; y < disegno.height(); ++y)
            std::memcpy(parte.scanLine(y), disegno.constScanLine(y), static_cast<size_t>(disegno.bytesPerLine()));
        prima = std::min(prima, PrimaRigaVisibile(parte, rh, prima));
    };
    const auto candidato = [&](int k) { return possibile[static_cast<size_t>(k)] < prima; };
    // The runs of neighbouring steps that may show above the best, those that may show highest first.
    std::vector<std::tuple<int, int, int>> corse;  // first row it may show, first step, end
    for (int k = 0; k < n;) {
        if (!candidato(k)) {
            ++k;
            continue;
        }
        const int k0 = k;
        int cima = possibile[static_cast<size_t>(k)];
        // Steps a few apart go together: each drawing costs a margin of columns on each side.
        int fine = k + 1;
        for (++k; k < n && k - k0 < PassiPerParte && k - fine < PassiVicini; ++k)
            if (candidato(k)) {
                cima = std::min(cima, possibile[static_cast<size_t>(k)]);
                fine = k + 1;
            }
        k = fine;
        corse.emplace_back(cima, k0, fine);
    }
    std::sort(corse.begin(), corse.end());
    for (const auto& [cima, k0, k1] : corse)
        if (cima < prima) misura(k0, k1);
    return prima;
}

// Line 1, then line 2, each opening and closing horizontally over its reflection, on a
// timeline of absolute frames.
void DisegnaIntro9(ContestoRendering& c) {
    PassiInizialiFrame(c);
    CreaOggettiTesto(c);
    if (c.FrameCorrente == 0.0f && !c.Anima()) {
        if (!c.RigheTesto[0].isEmpty()) DisegnaOggetto(c, 0, 1.0f);
    } else {
        const StatoIntro9 stato = CalcolaStatoIntro9(c.FrameCorrente);
        if (stato.Riga > 0 && !c.RigheTesto[static_cast<size_t>(stato.Riga - 1)].isEmpty())
            DisegnaOggetto(c, stato.Riga - 1, stato.Fattore);
    }
    PassiFinaliFrame(c);
}
