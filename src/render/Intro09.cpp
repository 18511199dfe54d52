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

// Each column is squeezed on its own, so the whole layer's first visible row is the first of
// any part's. A part is drawn only down to the rows an earlier row samples, the rows below left
// clear; first where the ink may stand highest, then the columns whose ink may start above the
// rows the best row so far samples (the others cannot show before it), neighbours drawn together.
int PrimaRigaRiflessoLayer(const LayerTesto& layer, int rh, int inVista) {
    if (!layer.Parziale() && !layer.InParteSola())
        return CreaRiflesso(layer.Immagine(), layer.Larghezza(), rh, ModoRiflesso::ScalaAlfa).PrimaRigaVisibile;
    constexpr int Passo = 64, PassiVicini = 8;
    const int H = layer.Altezza();
    // Each drawing is squeezed as tall as the layer: a tall one (a logo larger than the frame)
    // is drawn a few columns at a time, within about 64 MB.
    const int PassiPerParte = static_cast<int>(std::clamp<qint64>((qint64(64) << 20) / (qint64(Passo) * 4 * std::max(H, 1)), 1, 128));
    const int n = (layer.Larghezza() + Passo - 1) / Passo;
    std::vector<int> inchiostro(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) inchiostro[static_cast<size_t>(k)] = layer.PrimaRigaInchiostro(k * Passo, (k + 1) * Passo);
    int prima = inVista;
    // Only rows above the best so far matter; squeezed row j reads the rows about
    // (j + 0.5) x H / rh: a few more for the filter.
    const auto righe = [&] {
        return prima == 99999 ? H : static_cast<int>(std::min<qint64>(H, static_cast<qint64>(prima) * H / rh + 8));
    };
    // Steps [k0, k1), its ink no lower than cima.
    const auto misura = [&](int k0, int k1, int cima) {
        const int fino = righe();
        if (cima >= fino) return;
        const QImage disegno = layer.Cima(k0 * Passo, k1 * Passo, fino);
        if (disegno.isNull()) return;
        QImage parte(disegno.width(), H, QImage::Format_ARGB32_Premultiplied);
        parte.fill(0);
        for (int y = 0; y < disegno.height(); ++y)
            std::memcpy(parte.scanLine(y), disegno.constScanLine(y), static_cast<size_t>(disegno.bytesPerLine()));
        prima = std::min(prima, PrimaRigaVisibile(parte, rh, prima));
    };
    const auto alta = std::min_element(inchiostro.begin(), inchiostro.end());
    if (alta == inchiostro.end()) return prima;
    const int primo = static_cast<int>(alta - inchiostro.begin());
    misura(primo, primo + 1, *alta);
    // The runs of neighbouring steps still to draw, highest ink first.
    std::vector<std::tuple<int, int, int>> corse;  // ink, first step, end
    for (int k = 0; k < n;) {
        if (k == primo || inchiostro[static_cast<size_t>(k)] >= righe()) {
            ++k;
            continue;
        }
        const int k0 = k;
        int cima = inchiostro[static_cast<size_t>(k)];
        // Steps a few apart go together: each drawing costs a margin of columns on each side.
        int fine = k + 1;
        for (++k; k < n && k != primo && k - k0 < PassiPerParte && k - fine < PassiVicini; ++k)
            if (inchiostro[static_cast<size_t>(k)] < righe()) {
                cima = std::min(cima, inchiostro[static_cast<size_t>(k)]);
                fine = k + 1;
            }
        k = fine;
        corse.emplace_back(cima, k0, fine);
    }
    std::sort(corse.begin(), corse.end());
    for (const auto& [cima, k0, k1] : corse) misura(k0, k1, cima);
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
