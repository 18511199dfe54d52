#include "render/CacheImmagini.h"

#include "platform/Grafica.h"

#include <QFileInfo>

namespace {

// The part of a picture of its own size propria a read takes for the part chiesta: its first
// pixel when nothing of it is chiesta.
QRect ParteLetta(const QRect& chiesta, QSize propria) {
    const QRect r = chiesta.intersected(QRect(QPoint(0, 0), propria));
    return r.isEmpty() ? QRect(0, 0, 1, 1) : r;
}

QString Chiave(const QString& percorso, const QSize& copertura) {
    return copertura.isValid() ? QStringLiteral("%1\n%2x%3").arg(percorso).arg(copertura.width()).arg(copertura.height())
                               : percorso;
}

}  // namespace

CacheImmagini::Voce* CacheImmagini::Trova(const QString& percorso, Assenza assenza, const QSize& copertura,
                                           const QString& chiave, const std::function<bool(const Voce&)>& basta,
                                           const std::function<QRect(QSize)>& ritaglio) {
    if (percorso.isEmpty()) return nullptr;
    const QFileInfo info(percorso);
    // A file that is there but cannot be read is told like one that cannot be decoded.
    if (!info.isFile()) {
        voci_.remove(chiave);
        if (assenza == Assenza::Segnalata) illegibili_.Mancante(percorso, info);
        return nullptr;
    }
    auto it = voci_.find(chiave);
    if (it != voci_.end() && it->modificato == info.lastModified() && it->dimensioneFile == info.size() &&
        (!basta || basta(*it)))
        return &*it;
    // The old pixels go before the new ones come.
    if (it != voci_.end()) voci_.erase(it);
    // Drawn into a known size, a large JPEG is decoded only as large as that needs.
    OpzioniLettura opzioni;
    opzioni.Copertura = copertura;
    opzioni.Ritaglio = ritaglio;
    ImmagineLetta letta = illegibili_.Leggi(percorso, info, opzioni);
    if (letta.Immagine.isNull()) {
        voci_.remove(chiave);
        return nullptr;
    }
    // The one copy of the pixels, converted in place: a photo of 200 MB is never held twice.
    QImage img = std::move(letta.Immagine);
    QRect parte;
    if (ritaglio) {
        // Read whole (not a JPEG): the part is kept, the rest goes at once.
        const QSize propria = letta.Propria.isValid() ? letta.Propria : DimensionePropria(img);
        parte = letta.Parte.isValid() ? letta.Parte : ParteLetta(ritaglio(propria), propria);
        if (!letta.Parte.isValid()) img = img.copy(parte);
        letta.Propria = propria;
    }
    img.convertTo(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Decoded smaller than its own size only because of the memory limit: it is still drawn
    // at its own size.
    if (!ritaglio && !copertura.isValid() && letta.Propria.isValid() && letta.Propria.width() > img.width())
        img.setDevicePixelRatio(qreal(img.width()) / letta.Propria.width());
    Voce v;
    v.propria = letta.Propria.isValid() ? letta.Propria : DimensionePropria(img);
    v.modificato = info.lastModified();
    v.dimensioneFile = info.size();
    v.immagine = std::move(img);
    v.parte = parte;
    return &*voci_.insert(chiave, v);
}

QImage CacheImmagini::Carica(const QString& percorso, Assenza assenza) {
    Voce* v = Trova(percorso, assenza, QSize(), percorso);
    return v ? v->immagine : QImage();
}

QImage CacheImmagini::CaricaScalata(const QString& percorso, const QSize& dimensione, Assenza assenza) {
    Voce* v = Trova(percorso, assenza, dimensione, Chiave(percorso, dimensione));
    if (!v) return {};
    if (v->scalata.size() == dimensione) return v->scalata;
    // An opaque picture's pixels already read as premultiplied ones (alpha 255): handed to the
    // scaler as such, so that it does not convert a copy of a picture of hundreds of MB.
    const QImage& img = v->immagine;
    const QImage vista = img.format() != QImage::Format_RGB32
                             ? img
                             : QImage(img.constBits(), img.width(), img.height(), img.bytesPerLine(),
                                      QImage::Format_ARGB32_Premultiplied);
    v->scalata = ScalaAltaQualita(vista, dimensione);
    // Of the frame's own size it comes back as the view: a copy of its own is kept, as before.
    if (v->scalata.constBits() == vista.constBits())
        v->scalata = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return v->scalata;
}

QImage CacheImmagini::CaricaEntro(const QString& percorso, const std::function<QSize(QSize)>& dimensione,
                                  const QSize& copertura, Assenza assenza) {
    // One copy a path, read again only when the size chiesta no longer fits in it: a drawing whose
    // size changes leaves no trail, and one that changes a little reads nothing.
    const auto basta = [&](const Voce& v) {
        const QSize d = dimensione(v.propria);
        return d.width() <= v.immagine.width() && d.height() <= v.immagine.height();
    };
    Voce* v = Trova(percorso, assenza, copertura, percorso + QStringLiteral("\nentro"), basta);
    if (!v) return {};
    const QSize d = dimensione(v->propria);
    if (d.isEmpty()) return {};
    if (d == v->immagine.size()) return v->immagine;
    if (v->scalata.size() != d) v->scalata = ScalaAltaQualita(v->immagine, d);
    return v->scalata;
}

QImage CacheImmagini::CaricaParte(const QString& percorso, const std::function<QRect(QSize)>& parte, QSize& propria,
                                  Assenza assenza) {
    propria = QSize(0, 0);
    const auto basta = [&](const Voce& v) { return ParteLetta(parte(v.propria), v.propria) == v.parte; };
    Voce* v = Trova(percorso, assenza, QSize(), percorso + QStringLiteral("\nparte"), basta, parte);
    if (!v) return {};
    propria = v->propria;
    if (parte(propria).intersected(QRect(QPoint(0, 0), propria)).isEmpty()) return {};
    return v->immagine;
}
