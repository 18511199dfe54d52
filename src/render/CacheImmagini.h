#pragma once
// Decoded pictures kept by path and modification time, so a sprite or background read on
// every frame is decoded once while its file stays the same; so is a file that cannot be read.
#include "render/ImmaginiIllegibili.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// Whether a file that is not there is told: a picture the project names (a background, a logo)
// is; the working files and sprites whose absence the drawing takes in its stride are not.
enum class Assenza { Taciuta, Segnalata };

class CacheImmagini {
public:
    // The picture of a file, or a null image when it cannot be read. A photo too large for the
    // memory limit comes smaller, with a device pixel ratio that keeps its own size.
    QImage Carica(const QString& percorso, Assenza assenza = Assenza::Taciuta);
    // The picture scaled with high quality to dimensione (kept as well).
    QImage CaricaScalata(const QString& percorso, const QSize& dimensione, Assenza assenza = Assenza::Taciuta);
    // The picture no larger than its drawing needs: its own size comes to dimensione (a size
    // of it the picture's own size gives, held to the pixels a drawing shows), decoded as
    // small as that allows and scaled by exact code of ours, the same on every processor.
    // Only the last size asked is kept for a path.
    QImage CaricaEntro(const QString& percorso, const std::function<QSize(QSize propria)>& dimensione,
                       const QSize& copertura, Assenza assenza = Assenza::Taciuta);
    // The part of a picture that parte names, given the picture's own size (upright), at its own
    // size: a JPEG decodes that part alone, another format is read whole and the part kept.
    // propria gets the picture's own size (0 x 0 when it cannot be read). Only the last part
    // asked is kept for a path.
    QImage CaricaParte(const QString& percorso, const std::function<QRect(QSize propria)>& parte, QSize& propria,
                       Assenza assenza = Assenza::Taciuta);
    void Svuota() { voci_.clear(); }
    // Why pictures could not be read, once per path; emptied by the call.
    QStringList PrendiAvvisi() { return illegibili_.PrendiAvvisi(); }

private:
    struct Voce {
        QDateTime modificato;
        qint64 dimensioneFile = -1;
        QImage immagine;
        QSize propria;  // the picture's own size, upright
        QImage scalata;
        QRect parte;  // the part immagine holds, when only a part was asked
    };
    // The entry of chiave (the key holds copertura), read again unless its file is the same and
    // basta, when given, holds.
    Voce* Trova(const QString& percorso, Assenza assenza, const QSize& copertura, const QString& chiave,
                const std::function<bool(const Voce&)>& basta = {},
                const std::function<QRect(QSize)>& ritaglio = {});
    QHash<QString, Voce> voci_;
    ImmaginiIllegibili illegibili_;
};
