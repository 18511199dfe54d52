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
#include <utility>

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

// The first visible row of a partial layer's reflection as the whole layer's reflection has it:
// each column is squeezed on its own, so it is the first of any part's, and no earlier than that
// of the columns in view (inVista). Once per layer, a part at a time, each part drawn down to the
// rows an earlier row samples, the rows below left clear.
int PrimaRigaRiflessoIntera(ContestoRendering& c, const LayerTesto& layer, int rh, int inVista) {
    if (c.ChiaveRigaRiflesso != layer.Chiave()) {
        constexpr int Passo = 2 * LayerTesto::LarghezzaIntera;
        const int H = layer.Altezza();
        int prima = inVista;
        for (int x = 0; x < layer.Larghezza(); x += Passo) {
            // Squeezed row j reads the rows about (j + 0.5) x H / rh: a few more for the filter.
            const int righe = prima == 99999 ? H : std::min<qint64>(H, static_cast<qint64>(prima + 1) * H / rh + 8);
            const QImage cima = layer.Cima(x, x + Passo, righe);
            if (cima.isNull()) continue;
            QImage parte(cima.width(), H, QImage::Format_ARGB32_Premultiplied);
            parte.fill(0);
            for (int y = 0; y < cima.height(); ++y)
                std::memcpy(parte.scanLine(y), cima.constScanLine(y), static_cast<size_t>(cima.bytesPerLine()));
            prima = std::min(prima, PrimaRigaVisibile(parte, rh, prima));
        }
        c.ChiaveRigaRiflesso = layer.Chiave();
        c.RigaRiflesso = prima;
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
    QRect colonne = oggetto.Rettangolo();
    if (oggetto.Parziale()) {
        if (w <= 0) return;
        const double scala = static_cast<double>(geo.Larghezza) / larghezza;
        const int margine = 2 + 2 * static_cast<int>(std::ceil(scala));
        const int c0 = static_cast<int>(std::floor((std::max(x, 0) - x) * scala)) - margine;
        const int c1 = static_cast<int>(std::ceil((std::min<double>(W, x + larghezza) - x) * scala)) + margine;
        colonne = QRect(c0, 0, c1 - c0, geo.Altezza).intersected(oggetto.Rettangolo());
        if (colonne.isEmpty()) return;
    }
    const QImage layer = oggetto.Parziale() ? oggetto.Parte(colonne) : oggetto.Immagine();
    // Where the columns go, at the opened width (the reflection) and at its whole pixels (the text).
    const auto posto = [&](double largo) {
        if (!oggetto.Parziale()) return std::pair<double, double>(x, largo);
        return std::pair<double, double>(x + colonne.left() * largo / geo.Larghezza, colonne.width() * largo / geo.Larghezza);
    };
    if (w > 0) {
        if (oggetto.Parziale()) {
            const auto [da, largo] = posto(w);
            DisegnaConMatrice(c.GraficaFrame, QRectF(da, y, largo, geo.Altezza), layer, layer.rect(), MatriceColore::Identita());
        } else {
            DisegnaConMatrice(c.GraficaFrame, QRect(x, y, w, geo.Altezza), layer, layer.rect(), MatriceColore::Identita());
        }
    }
    const int rh = geo.Altezza / 2;
    Riflesso riflesso = CreaRiflesso(layer, colonne.width(), rh, ModoRiflesso::ScalaAlfa);
    // The columns in view may miss the line's tallest letters: placed as the whole line is.
    if (oggetto.Parziale()) riflesso.PrimaRigaVisibile = PrimaRigaRiflessoIntera(c, oggetto, rh, riflesso.PrimaRigaVisibile);
    // Nothing visible in it: it would land far above the frame.
    if (riflesso.PrimaRigaVisibile == 99999 || larghezza <= 0.0f) {
        ScriviRiflesso(c, riflesso.Immagine);
        return;
    }
    const auto [da, largo] = posto(larghezza);
    DisegnaRiflesso(c, riflesso, QRectF(da, H / 2 - 3 * riflesso.PrimaRigaVisibile, largo, rh));
}

}  // namespace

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
