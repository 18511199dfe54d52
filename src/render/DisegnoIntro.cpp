/*
 * Reads pictures through the render context's image cache and draws them onto the frame, mirrored,
 * flipped or sharpened. DisegnaOrientata turns a rectangle with signed sides into mirror flags for
 * DisegnaVisibile; for a picture of more pixels than the canvas, DisegnaVisibile uses
 * ParteVisibile to copy only the on-screen part. DisegnaRiflesso queues the reflection file
 * through ScriviRiflesso, then draws it flipped. DisegnaNitido clears the composition canvas
 * around a closed painter, draws, and hands the touched rectangle to the sharpen.
 */
#include "render/DisegnoIntro.h"

#include "platform/CartelleUtente.h"
#include "project/ImpostazioniProgetto.h"
#include "render/ContestoRendering.h"

#include <algorithm>

QImage CaricaImmagine(ContestoRendering& c, const QString& percorso, Assenza assenza) {
    if (percorso.isEmpty()) return {};
    return c.Immagini.Carica(percorso, assenza);
}

// A slot outside the table gives a null picture instead of reading past it.
QImage CaricaSlot(ContestoRendering& c, int slot) {
    if (slot < 0 || slot >= NumeroSlotImmagini) return {};
    return CaricaImmagine(c, c.Imp().TabellaImmagini[static_cast<size_t>(slot)]);
}

QRect ParteVisibile(const QRectF& destinazione, QSize immagine, const QRectF& tela) {
    const QRectF vista = destinazione.intersected(tela);
    if (vista.isEmpty() || destinazione.isEmpty() || immagine.isEmpty()) return {};
    // Example: a 4000-wide picture into a 2000-wide destination at x -500 on a 1920-wide canvas:
    // the view is 0..1500, sx is 2, so the source is columns 1000..4000, widened to 998..4000.
    const qreal sx = qreal(immagine.width()) / destinazione.width();
    const qreal sy = qreal(immagine.height()) / destinazione.height();
    const QRectF sorgente((vista.left() - destinazione.left()) * sx, (vista.top() - destinazione.top()) * sy,
                          vista.width() * sx, vista.height() * sy);
    // Two pixels more each side: what the smoothing reads next to the edge of the view.
    return sorgente.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(QRect(QPoint(0, 0), immagine));
}

void DisegnaVisibile(QPainter& g, const QRectF& dest, const QImage& immagine, bool orizzontale, bool verticale,
                     const MatriceColore& matrice) {
    if (immagine.isNull() || dest.isEmpty()) return;
    const QPaintDevice* device = g.device();
    // The canvas mapped back through the painter's transform, so that it is compared with dest in
    // the same coordinates.
    const QRectF tela = device ? g.transform().inverted().mapRect(QRectF(0, 0, device->width(), device->height())) : QRectF();
    // A picture of more pixels than the canvas (a photo): only the part that reaches the canvas
    // is mirrored and tinted, drawn where the whole would put it; the work follows the canvas.
    if (device && qint64(immagine.width()) * immagine.height() > qint64(device->width()) * device->height()) {
        const QRect parte = ParteVisibile(dest, immagine.size(), tela);
        if (parte.isEmpty()) return;
        // The same part of the picture before its mirroring.
        const QRect prima(orizzontale ? immagine.width() - parte.right() - 1 : parte.x(),
                          verticale ? immagine.height() - parte.bottom() - 1 : parte.y(), parte.width(), parte.height());
        QImage pezzo = immagine.copy(prima);
        pezzo.setDevicePixelRatio(1.0);
        if (orizzontale || verticale) pezzo = pezzo.mirrored(orizzontale, verticale);
        // The source rectangle spans the whole picture, shifted so that the piece's origin falls
        // at the part's place.
        DisegnaConMatrice(g, dest, pezzo, QRectF(-parte.x(), -parte.y(), immagine.width(), immagine.height()), matrice);
        return;
    }
    const QImage img = orizzontale || verticale ? immagine.mirrored(orizzontale, verticale) : immagine;
    DisegnaConMatrice(g, dest, img, img.rect(), matrice);
}

void DisegnaOrientata(QPainter& g, const QRect& r, const QImage& immagine, const MatriceColore& matrice) {
    if (immagine.isNull() || r.width() == 0 || r.height() == 0) return;
    const bool orizzontale = r.width() < 0, verticale = r.height() < 0;
    QRect dest(r.x(), r.y(), std::abs(r.width()), std::abs(r.height()));
    // A negative side moves the corner to the other end: x 100 with width -50 gives dest x 50,
    // width 50, mirrored.
    if (orizzontale) dest.moveLeft(r.x() + r.width());
    if (verticale) dest.moveTop(r.y() + r.height());
    DisegnaVisibile(g, dest, immagine, orizzontale, verticale, matrice);
}

void ScriviRiflesso(ContestoRendering& c, const QImage& riflesso) {
    if (riflesso.isNull()) return;
    const QString file = CartellaLavoro + NomiIntro::Riflesso;
    // An equal picture to the same file is not queued again; QImage equality compares pixels.
    if (file == c.FileRiflesso && riflesso == c.UltimoRiflesso) return;
    c.ScritturaFile.Accoda(file, riflesso, -1);
    c.FileRiflesso = file;
    c.UltimoRiflesso = riflesso;
}

void DisegnaRiflesso(ContestoRendering& c, const Riflesso& riflesso, const QRectF& destinazione) {
    if (riflesso.Immagine.isNull()) return;
    ScriviRiflesso(c, riflesso.Immagine);
    // The file keeps the reflection as built; only the frame shows it flipped top to bottom.
    const QImage capovolta = riflesso.Immagine.mirrored(false, true);
    DisegnaConMatrice(c.GraficaFrame, destinazione, capovolta, capovolta.rect(), c.AttributiImmagine);
}

void DisegnaNitido(ContestoRendering& c, const std::function<QRect(QPainter&)>& disegna,
                   const std::function<void(QPainter&)>& forte) {
    // The canvas is filled directly, so its painter is closed around the fill and reopened with
    // the canvas modes.
    c.ChiudiGraficaComposizione();
    c.CanvasComposizione.fill(0);
    c.SottoComposizione = qRgba(192, 192, 192, 0);
    c.ApriGraficaComposizione();
    const QRect toccato = disegna(c.GraficaComposizione);
    // Inside the touched rectangle the sharpen reads colour 0 under alpha 0.
    c.DipintoComposizione = toccato;
    // Without forte, or with no room for CanvasPieno, the sharpen takes its colours from the
    // composition alone.
    QImage* pieno = forte ? PreparaPieno(c, toccato) : nullptr;
    if (pieno) {
        QPainter g(pieno);
        ImpostaModiGrafica(g);
        forte(g);
    }
    EnfatizzaComposizione(c, toccato, 1.0f, pieno);
}
