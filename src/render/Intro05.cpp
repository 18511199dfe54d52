#include "project/ImpostazioniGlobali.h"
#include "project/ImpostazioniProgetto.h"
#include "render/ContestoRendering.h"
#include "render/DisegnoIntro.h"
#include "render/Intro.h"

#include <algorithm>

namespace {

// The reflection of the logo at one size, made again only when the logo or its size change:
// the same picture every frame of a run.
struct RiflessoLogo {
    qint64 Logo = 0;
    int Larghezza = 0, Altezza = 0;
    QRect Finestra;
    Riflesso Immagine;
    QImage Capovolta;
};

const RiflessoLogo& RiflessoDi(const QImage& logo, int lw, int rh, const QRect& finestra) {
    // Only the loop's thread draws the intros.
    static RiflessoLogo ultimo;
    if (ultimo.Logo != logo.cacheKey() || ultimo.Larghezza != lw || ultimo.Altezza != rh ||
        ultimo.Finestra != finestra || ultimo.Immagine.Immagine.isNull()) {
        ultimo.Logo = logo.cacheKey();
        ultimo.Larghezza = lw;
        ultimo.Altezza = rh;
        ultimo.Finestra = finestra;
        ultimo.Immagine = CreaRiflesso(logo, lw, rh, ModoRiflesso::ScalaRigaIntro5, finestra);
        ultimo.Capovolta = ultimo.Immagine.Immagine.mirrored(false, true);
    }
    return ultimo;
}

// A logo of more pixels than the frame (a photo): only the part of its reflection that
// reaches the frame, drawn from (x, y) down; none (the whole) for a smaller one.
QRect FinestraRiflesso(const QImage& logo, int x, int y, int lw, int rh) {
    const int W = ImpostazioniGlobali.LarghezzaFrame, H = ImpostazioniGlobali.AltezzaFrame;
    if (qint64(logo.width()) * logo.height() <= qint64(W) * H) return {};
    const int x0 = std::clamp(-x, 0, lw), x1 = std::clamp(W - x, 0, lw);
    // Row j of the reflection lands, flipped, on y + rh - 1 - j.
    const int j0 = std::clamp(rh - (H - y), 0, rh);
    return QRect(x0, j0, x1 - x0, rh - j0);
}

}  // namespace

// The logo stands on the floor line over a mirrored copy that fades downwards.
void DisegnaIntro5(ContestoRendering& c) {
    PassiInizialiFrame(c);
    const ImpostazioniProgetto& imp = c.Imp();
    const QImage logo = CaricaImmagine(c, imp.Intro5LogoDaUtilizzare, Assenza::Segnalata);
    if (!logo.isNull()) {
        const int W = ImpostazioniGlobali.LarghezzaFrame;
        const int pavimento = ImpostazioniGlobali.LineaPavimento;
        const int lw = imp.Intro5LogoScala * DimensionePropria(logo).width() / 100;
        const int lh = DimensionePropria(logo).height() * imp.Intro5LogoScala / 100;
        if (lw > 0 && lh > 0) {
            const int x = (W - lw) / 2;
            c.GraficaFrame.drawImage(QRect(x, pavimento + 20 - lh, lw, lh), logo);
            const int rh = lh / 2;
            const QRect finestra = FinestraRiflesso(logo, x, pavimento + 20, lw, rh);
            const RiflessoLogo& riflesso = RiflessoDi(logo, lw, rh, finestra);
            if (!riflesso.Capovolta.isNull()) {
                ScriviRiflesso(c, riflesso.Immagine.Immagine);
                // Flipped, the window's last row lies on the floor line.
                const QRect f = finestra.isValid() ? finestra : QRect(0, 0, lw, rh);
                DisegnaConMatrice(c.GraficaFrame, QRectF(x + f.x(), pavimento + 20 + rh - 1 - f.bottom(), f.width(), f.height()),
                                  riflesso.Capovolta, riflesso.Capovolta.rect(), c.AttributiImmagine);
            }
        }
    }
    PassiFinaliFrame(c);
}
