#include "render/OggettiTesto.h"

#include "platform/CartelleUtente.h"
#include "platform/FileRegolare.h"
#include "platform/LetturaImmagini.h"
#include "platform/Grafica.h"
#include "platform/Stringhe.h"
#include "project/ImpostazioniGlobali.h"
#include "project/ImpostazioniProgetto.h"
#include "render/Bande.h"
#include "render/CampoDistanza.h"
#include "render/ContestoRendering.h"
#include "render/DisegnoIntro.h"
#include "render/GeometriaIntro.h"
#include "render/Intro.h"
#include "render/Intro01.h"
#include "render/LimiteRighe.h"
#include "render/NomiRendering.h"

#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr int PuntiContornoMassimi = 20000;


int AlfaPercento(int percento) {
    return static_cast<int>(percento * 0.01 * 255);
}

bool RigaLogo(const QString& riga) {
    return riga.startsWith(NomiRendering::PrefissoLogo, Qt::CaseSensitive);
}

int StileLogo(const ImpostazioniProgetto& imp, int n) {
    const int stili[NumeroRigheTesto] = {imp.LogoStyle1, imp.LogoStyle2, imp.LogoStyle3, imp.LogoStyle4};
    return stili[n];
}

QFont FontTesto(const ImpostazioniProgetto& imp) {
    QString nome = imp.FontElenco.Testo();
    TogliSpaziFinali(nome);
    QFont font(nome);  // an unknown family falls back to the one Qt substitutes
    font.setPixelSize(std::max(1, imp.FontSize));
    font.setBold(imp.FontBold);
    font.setItalic(imp.FontItalic);
    font.setUnderline(imp.FontUnderline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The text as an outline whose layout box starts at origine, one row per line break.
void AggiungiTesto(QPainterPath& percorso, const QString& testo, const QFont& font, QPointF origine) {
    const QFontMetricsF metriche(font);
    const QStringList righe = QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    qreal y = origine.y() + metriche.ascent();
    for (const QString& riga : righe) {
        percorso.addText(QPointF(origine.x(), y), font, riga);
        y += metriche.lineSpacing();
    }
}

QRect LimitiInteri(const QPainterPath& percorso) {
    if (percorso.isEmpty()) return {};
    return percorso.boundingRect().toAlignedRect();
}

void RiempiAPezzi(QPainter& p, const std::vector<QPainterPath>& pezzi, const QBrush& pennello) {
    for (const QPainterPath& pezzo : pezzi) p.fillPath(pezzo, pennello);
}

void TracciaAPezzi(QPainter& p, const std::vector<QPainterPath>& pezzi) {
    for (const QPainterPath& pezzo : pezzi) p.drawPath(pezzo);
}

QPen PennaTonda(QPen penna, qreal larghezza) {
    penna.setWidthF(larghezza);
    penna.setJoinStyle(Qt::RoundJoin);
    return penna;
}

QImage NuovoLayer(const GeometriaRiga& g) {
    if (g.Larghezza <= 0 || g.Altezza <= 0) return {};
    QImage layer(g.Larghezza, g.Altezza, QImage::Format_ARGB32_Premultiplied);
    if (!layer.isNull()) layer.fill(Qt::transparent);  // a layer too large to allocate stays null
    return layer;
}

// Intro 6's outline: a white copy two pixels lower, under the grey stroke with its glint.
void ContornoBianco(QPainter& g, const std::vector<QPainterPath>& pezzi, const QPen& penna1) {
    g.save();
    g.translate(0, 2);
    QPen bianca = penna1;
    bianca.setColor(QColor(255, 255, 255, 200));
    g.setPen(bianca);
    g.setBrush(Qt::NoBrush);
    TracciaAPezzi(g, pezzi);
    g.restore();
}

// The grey of intro 6's outline with the orange glint that runs from left to right over the animation.
QLinearGradient LucidoIntro6(const QPainterPath& percorso, const ContestoRendering& c) {
    const QRect limiti = LimitiInteri(percorso).adjusted(-100, 0, 100, 0);
    QLinearGradient lucido(limiti.left(), 0, limiti.right() + 1, 0);
    const float denominatore = ImpostazioniGlobali.TotaleFrame - 50.0f;
    const float p = denominatore != 0.0f ? (c.FrameCorrente - 10.0f) / denominatore : 0.0f;
    const float lo = std::max(p - 0.3f, 0.0f);
    const float hi = p + 0.3f;
    ImpostaBlend(lucido, QColor(64, 64, 64), QColor(255, 128, 64), {0, 0, 1, 0, 0},
                 {0.0f, lo, std::min(p, 1.0f), hi, 1.0f});
    return lucido;
}

// Where the 8-pixel grey stroke covers the layer, as alpha: the glint of every frame is
// painted through it instead of stroking the outline again.
// A picture that holds the columns from x0 on is drawn in layer coordinates.
QImage MascheraMetallo(const std::vector<QPainterPath>& pezzi, QSize dimensione, QPoint angolo = {}) {
    QImage maschera(dimensione, QImage::Format_ARGB32_Premultiplied);
    maschera.fill(Qt::transparent);
    QPainter g(&maschera);
    ImpostaModiGrafica(g);
    if (!angolo.isNull()) g.translate(-angolo.x(), -angolo.y());
    QPen metallo(QBrush(Qt::white), 8);
    metallo.setJoinStyle(Qt::RoundJoin);
    g.setPen(metallo);
    g.setBrush(Qt::NoBrush);
    TracciaAPezzi(g, pezzi);
    return maschera;
}

// Intro 6's layer for the frame in hand from its kept parts: what lies under the grey stroke,
// the stroke in the frame's glint, and the fill over it. Every step is row by row, so the
// rows are made in parts on every core.
// Painters as plain as the one that drew the whole layer at once.
void PittoreSemplice(QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// One row of the glint across the whole layer: it runs from left to right only, so every row
// of the layer holds the same pixels.
QImage RigaLucido(const QBrush& lucido, int larghezza) {
    QImage riga(larghezza, 1, QImage::Format_ARGB32_Premultiplied);
    if (riga.isNull()) return riga;
    DisegnaRighe(riga, 0, 1, [&](QPainter& t, const QRect&) {
        PittoreSemplice(t);
        t.setCompositionMode(QPainter::CompositionMode_Source);
        t.fillRect(riga.rect(), lucido);
    });
    return riga;
}

// The same over pictures that hold the layer's columns from x0 on, the glint taken from its
// row across the whole layer (RigaLucido) in place of the brush.
QImage ComponiLucido(const QImage& sotto, const QImage& maschera, const QImage& sopraLucido, const QBrush& lucido,
                     const QImage& rigaLucido = {}, int x0 = 0) {
    QImage layer(sotto.size(), QImage::Format_ARGB32_Premultiplied);
    QImage tinta(sotto.size(), QImage::Format_ARGB32_Premultiplied);
    if (sotto.isNull() || layer.isNull() || tinta.isNull() || sotto.format() != layer.format()) return {};
    if (!rigaLucido.isNull() && (x0 < 0 || x0 + sotto.width() > rigaLucido.width())) return {};
    const auto semplice = PittoreSemplice;
    PerOgniParte(NumeroBande, [&](int i) {
        const QRect righe = RigheBanda(layer, i);
        if (righe.isEmpty()) return;
        const int y0 = righe.top(), y1 = righe.bottom() + 1;
        for (int y = y0; y < y1; ++y)
            std::memcpy(const_cast<uchar*>(layer.constScanLine(y)), sotto.constScanLine(y), static_cast<size_t>(layer.width()) * 4);
        DisegnaRighe(tinta, y0, y1, [&](QPainter& t, const QRect&) {
            semplice(t);
            t.setCompositionMode(QPainter::CompositionMode_Source);
            if (rigaLucido.isNull()) {
                t.fillRect(tinta.rect(), lucido);
            } else {
                for (int y = y0; y < y1; ++y)
                    std::memcpy(const_cast<uchar*>(tinta.constScanLine(y)), rigaLucido.constScanLine(0) + static_cast<qsizetype>(x0) * 4,
                                static_cast<size_t>(tinta.width()) * 4);
            }
            t.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            t.drawImage(0, 0, maschera);
        });
        DisegnaRighe(layer, y0, y1, [&](QPainter& g, const QRect&) {
            semplice(g);
            g.drawImage(0, 0, tinta);
            if (!sopraLucido.isNull()) g.drawImage(0, 0, sopraLucido);
        });
    });
    return layer;
}

QImage ComponiLucido(const VoceCacheTesto& voce, const ContestoRendering& c) {
    return ComponiLucido(voce.SottoLucido, voce.MascheraLucido, voce.SopraLucido, QBrush(LucidoIntro6(voce.Percorso, c)));
}

void SemiIntro6(ContestoRendering& c) {
    for (auto& colonna : c.GrigliaOccupazione) colonna.fill(0);
    // A colour is 0 premultiplied exactly where it is 0 straight: read as the layer is kept.
    // Only the layer's top-left corner that the cells cover: a very wide layer is never whole.
    const QImage layer = c.LayerOggetto[0].Parte(QRect(0, 0, ColonneGriglia * 16, RigheGriglia * 8))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < layer.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qRed(riga[x]) + qGreen(riga[x]) + qBlue(riga[x]) == 0) continue;
            const int cx = x / 16, cy = y / 8;
            if (cx < ColonneGriglia && cy < RigheGriglia) c.GrigliaOccupazione[cx][cy] = 1;
        }
    }
    QImage debug(ColonneGriglia, RigheGriglia, QImage::Format_RGB32);
    debug.fill(Qt::white);
    for (int x = 0; x < ColonneGriglia; ++x)
        for (int y = 0; y < RigheGriglia; ++y)
            if (c.GrigliaOccupazione[x][y]) debug.setPixel(x, y, qRgb(0, 0, 0));
    const QString griglia = PercorsoOutput + NomiRendering::GrigliaDebug;
    QString motivo;
    const bool scritta = ScriviPng(debug, griglia, -1, &motivo);
    c.ScritturaFile.Registra(griglia, debug, scritta, motivo);
}

void SemiIntro7(ContestoRendering& c, const QPainterPath& percorso) {
    const std::vector<QPointF> tutti = ContornoDenso(percorso);
    c.PuntiContorno.clear();
    for (size_t i = 0; i + 1 < tutti.size() && static_cast<int>(c.PuntiContorno.size()) < PuntiContornoMassimi; ++i) {
        if (tutti[i].x() + tutti[i].y() > 2)
            c.PuntiContorno.emplace_back(static_cast<int>(tutti[i].x()), static_cast<int>(tutti[i].y()));
    }
    c.NumeroPuntiContorno = static_cast<int>(c.PuntiContorno.size());
}

}  // namespace

std::vector<QPainterPath> PezziSeparati(const QPainterPath& percorso, qreal distacco) {
    constexpr qreal LarghezzaMinima = 400;
    // Every closed figure with its bounds, taken from left to right: a figure that starts
    // beyond the right edge of all before it (plus distacco) lies apart from all of them.
    std::vector<std::pair<QRectF, QPainterPath>> figure;
    QPainterPath figura;
    const auto chiudi = [&] {
        if (!figura.isEmpty()) figure.emplace_back(figura.boundingRect(), figura);
        figura = QPainterPath();
    };
    for (int i = 0; i < percorso.elementCount(); ++i) {
        const QPainterPath::Element e = percorso.elementAt(i);
        if (e.isMoveTo()) {
            chiudi();
            figura.moveTo(e);
        } else if (e.isLineTo()) {
            figura.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < percorso.elementCount()) {
            figura.cubicTo(e, percorso.elementAt(i + 1), percorso.elementAt(i + 2));
            i += 2;
        }
    }
    chiudi();
    std::stable_sort(figure.begin(), figure.end(), [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });

    std::vector<QPainterPath> pezzi;
    QPainterPath pezzo;
    qreal sinistra = 0, destra = 0;
    for (const auto& [limiti, f] : figure) {
        if (!pezzo.isEmpty() && destra - sinistra >= LarghezzaMinima && limiti.left() > destra + distacco) {
            pezzi.push_back(pezzo);
            pezzo = QPainterPath();
        }
        if (pezzo.isEmpty()) {
            sinistra = limiti.left();
            destra = limiti.right();
        }
        pezzo.addPath(f);
        destra = std::max(destra, limiti.right());
    }
    if (!pezzo.isEmpty()) pezzi.push_back(pezzo);
    for (QPainterPath& p : pezzi) p.setFillRule(percorso.fillRule());
    return pezzi;
}

void ImpostaPenne(ContestoRendering& c) {
    const ImpostazioniProgetto& imp = c.Imp();
    c.PennaOutline1.setColor(ColoreDaControllo(imp.FontOutline1Colore, AlfaPercento(imp.FontOutline1Opacita)));
    c.PennaOutline1.setWidthF(imp.FontOutline1Size);
    c.PennaOutline2.setColor(ColoreDaControllo(imp.FontOutline2Colore, AlfaPercento(imp.FontOutline2Opacita)));
    // Drawn under outline 1, so it shows as an outer ring.
    c.PennaOutline2.setWidthF(imp.FontOutline1Size + imp.FontOutline2Size);
    c.PennaOmbra.setColor(ColoreDaControllo(imp.FontShadowColore, static_cast<int>(imp.FontShadowOpacita * 255.0 / 150.0)));
    c.PennelloGlowInterno = QBrush(ColoreDaControllo(imp.FontGlowColoreInterno, 255));
    c.PennaGlow.setColor(ColoreDaControllo(imp.FontGlowColore, 32));
}

QSize MarginiLayer(const ImpostazioniProgetto& imp) {
    const int spessori = imp.FontOutline1Size + imp.FontOutline2Size + imp.FontShadowSize;
    return {std::abs(imp.FontShadowOffsetX) + spessori, std::abs(imp.FontShadowOffsetY) + spessori};
}

namespace {

// The inputs of a picture, one after the other, as bytes that compare exactly.
class Chiave {
public:
    Chiave() : flusso_(&dati_, QIODevice::WriteOnly) {}
    template <class T>
    Chiave& operator<<(const T& valore) {
        flusso_ << valore;
        return *this;
    }
    const QByteArray& Dati() const { return dati_; }

private:
    QByteArray dati_;
    QDataStream flusso_;
};

// Writes a layer file unless this very picture is already there.
void AggiornaFile(ContestoRendering& c, const LayerTesto& nuovo, const LayerTesto& vecchio, QString& scritto,
                  const QString& modello, int riga) {
    if (nuovo.Nullo()) return;
    const QString file = PercorsoOutput + modello.arg(riga);
    if (scritto == file && nuovo == vecchio) return;
    // Of a layer made in part, the part made.
    c.ScritturaFile.Accoda(file, nuovo.InParteSola() ? LayerTesto(nuovo.PixelTenuti()) : nuovo, 80);
    scritto = file;
}

// The distance field of a line's outline, made at most once and shared by the glow and the
// shadow (the shadow's outline is the same one moved by whole pixels). A partial layer's
// blocks, drawn later and on any thread, share it too.
class CampoRiga {
public:
    CampoRiga(const QPainterPath& percorso, QSize dimensione, float limite)
        : percorso_(percorso), dimensione_(dimensione), limite_(limite) {}
    const CampoDistanza& operator()() const {
        std::call_once(fatto_, [this] { campo_.emplace(percorso_, dimensione_, limite_); });
        return *campo_;
    }

private:
    QPainterPath percorso_;
    QSize dimensione_;
    float limite_;
    mutable std::once_flag fatto_;
    mutable std::optional<CampoDistanza> campo_;
};

struct Ingressi {
    const ImpostazioniProgetto& imp;
    ContestoRendering& c;
    QFont font;
    QString descrizioneFont;
    int intro;
    QImage logo;  // the part parteLogo of the logo of its own size logoPropria
    int lw, lh, mx, my;
    QSize logoPropria;
    QRect parteLogo;
    // Per line, the part of its layers that some frame shows, when only that part is made.
    std::array<QRect, NumeroRigheTesto> tenuta;
    // Per line, the scale of the reduced copy of its whole layer the smaller frames take (0: none).
    std::array<double, NumeroRigheTesto> ridotta{};
    // The logo for those copies, at the largest of them: read when first asked.
    std::optional<QImage> logoRidotto;
};

// Everything a line's layers are drawn from, taken by value when they are made: a partial
// layer, drawn a block at a time over the next frames, is the picture it would have been
// drawn whole then.
struct StileRiga {
    QPainterPath percorso;  // the styled layer's outline, in layer coordinates
    QSize dimensione;       // of the layer
    bool logoRiga = false;
    QImage logo;          // the part parteLogo of the logo of its own size logoPropria
    QRect parteLogo;
    QSize logoPropria;
    QString fileLogo;     // where the parts the layer draws on request are read from
    QRectF postoLogo;
    bool intro6 = false;
    bool ombra = false;
    QPoint spostamentoOmbra;
    int pilaOmbra = 0;  // the shadow's strokes are 1 .. pilaOmbra - 1 pixels wide
    QColor coloreOmbra;
    bool glow = false;
    int glowSize = 0;
    QColor coloreGlow;
    QBrush internoGlow;
    QBrush riempimento;
    bool riempi = false;
    bool outline2 = false, outline1 = false;
    QPen penna2, penna1;
};

StileRiga StileDellaRiga(const Ingressi& in, const VoceCacheTesto& voce, int n) {
    const ImpostazioniProgetto& imp = in.imp;
    const ContestoRendering& c = in.c;
    StileRiga s;
    s.percorso = voce.Percorso;
    s.dimensione = voce.Geometria.size();
    s.logoRiga = RigaLogo(c.RigheTesto[n]);
    if (s.logoRiga) {
        s.logo = in.logo;
        s.parteLogo = in.parteLogo;
        s.logoPropria = in.logoPropria;
        s.fileLogo = imp.Logo;
    }
    s.postoLogo = QRectF(QPointF(in.mx - voce.Geometria.x(), in.my - voce.Geometria.y()), QSizeF(in.lw, in.lh));
    s.intro6 = in.intro == 6;
    s.ombra = imp.FontShadowCheck;
    s.spostamentoOmbra = QPoint(imp.FontShadowOffsetX, imp.FontShadowOffsetY);
    s.pilaOmbra = (3 * imp.FontShadowSize) / 2;
    s.coloreOmbra = c.PennaOmbra.color();
    s.glow = imp.FontGlowCheck;
    s.glowSize = imp.FontGlowSize;
    s.coloreGlow = c.PennaGlow.color();
    s.internoGlow = c.PennelloGlowInterno;
    const int a = AlfaPercento(imp.FontOpacita);
    const QRect limiti = LimitiInteri(s.percorso);
    QLinearGradient riempimento(0, limiti.top(), 0, limiti.bottom() + 1);
    riempimento.setColorAt(0.0, ColoreDaControllo(imp.FontColore.Colore1, a));
    riempimento.setColorAt(1.0, ColoreDaControllo(imp.FontColore.Colore2, a));
    s.riempimento = QBrush(riempimento);
    s.riempi = !s.logoRiga && !imp.FontTrasparente;
    s.outline2 = imp.FontOutline2Check;
    s.outline1 = imp.FontOutline1Check;
    s.penna2 = PennaTonda(c.PennaOutline2, c.PennaOutline2.widthF());
    s.penna1 = PennaTonda(c.PennaOutline1, c.PennaOutline1.widthF());
    return s;
}

// The pieces of an outline with their bounds, for taking those a block of columns touches.
class PezziRiga {
public:
    PezziRiga(const QPainterPath& percorso, qreal distacco) {
        for (QPainterPath& p : PezziSeparati(percorso, distacco)) pezzi_.emplace_back(p.boundingRect(), std::move(p));
    }
    // Those within portata of columns [x0, x1).
    std::vector<QPainterPath> Tra(int x0, int x1, qreal portata) const {
        std::vector<QPainterPath> scelti;
        for (const auto& [limiti, p] : pezzi_)
            if (limiti.right() + portata >= x0 && limiti.left() - portata <= x1) scelti.push_back(p);
        return scelti;
    }

private:
    std::vector<std::pair<QRectF, QPainterPath>> pezzi_;
};

// How far from the outline the widest pen reaches: the styled layer's pieces lie apart by
// more, and a piece farther from a block leaves it clear.
qreal PortataPenne(const StileRiga& s) {
    return std::max({s.penna1.widthF(), s.penna2.widthF(), 8.0}) / 2 + 2;
}

// A painter over a block that holds the layer's pixels from angolo on, in layer coordinates.
void ApriSuParte(QPainter& p, QImage& blocco, QPoint angolo) {
    p.begin(&blocco);
    ImpostaModiGrafica(p);
    if (!angolo.isNull()) p.translate(-angolo.x(), -angolo.y());
}

// The part colonne of the shadow layer (all of it for a whole layer).
QImage DisegnaOmbra(const StileRiga& s, const CampoRiga& campo, const std::vector<QPainterPath>& pezzi,
                    const QRect& colonne) {
    QImage layer = NuovoLayer({0, 0, colonne.width(), colonne.height()});
    if (layer.isNull() || !s.ombra) return layer;
    if (s.pilaOmbra > 1) campo().ScriviPilaTratti(layer, colonne.topLeft(), s.coloreOmbra, s.pilaOmbra, s.spostamentoOmbra);
    QPainter p;
    ApriSuParte(p, layer, colonne.topLeft());
    RiempiAPezzi(p, pezzi, QBrush(Qt::black));
    return layer;
}

// The logo, the glow or the outer outline of the pixels parte: all of the glow's layer, true,
// or what lies under outline 1 and the fill.
bool DisegnaSotto(QPainter& p, const StileRiga& s, const CampoRiga& campo, const std::vector<QPainterPath>& pezzi,
                  const QRect& parte) {
    if (s.logoRiga && !s.logo.isNull()) {
        // The part of the logo held, drawn where the whole logo would put it.
        const QRectF sorgente(QPointF(-s.parteLogo.x(), -s.parteLogo.y()), QSizeF(s.logoPropria));
        if (s.intro6) {
            DisegnaConMatrice(p, s.postoLogo.translated(0, 2), s.logo, sorgente, MatriceColore::Colori(1.0f, 1.0f, 0.6f));
            DisegnaConMatrice(p, s.postoLogo, s.logo, sorgente, MatriceColore::Colori(0.05f, 0.0f, 0.6f));
        } else {
            p.drawImage(s.postoLogo, s.logo, sorgente);
        }
    }
    p.setBrush(Qt::NoBrush);
    if (s.glow) {
        // Its field measured only there.
        if (s.glowSize > 1) campo().DisegnaPilaTratti(p, s.coloreGlow, s.glowSize, parte);
        if (!s.logoRiga) RiempiAPezzi(p, pezzi, s.internoGlow);
        return true;
    }
    if (s.outline2) {
        p.setPen(s.penna2);
        TracciaAPezzi(p, pezzi);
    }
    return false;
}

void DisegnaSopra(QPainter& p, const StileRiga& s, const std::vector<QPainterPath>& pezzi) {
    if (s.outline1) {
        p.setPen(s.penna1);
        TracciaAPezzi(p, pezzi);
    }
    if (s.riempi) RiempiAPezzi(p, pezzi, s.riempimento);
}

// What intro 6's layer with its outline is composed from at every frame: what lies under the
// grey stroke, where the stroke covers, and the fill over it.
struct PartiLucido {
    QImage sotto, maschera, sopra;
};

// Columns colonne of the styled layer (all of them for a whole layer). In intro 6 with its
// outline the layer depends on the frame's glint: a null picture, and parti to compose it from.
QImage DisegnaOggetto(const StileRiga& s, const CampoRiga& campo, const std::vector<QPainterPath>& pezzi,
                      const QRect& colonne, PartiLucido& parti) {
    QImage layer = NuovoLayer({0, 0, colonne.width(), colonne.height()});
    if (layer.isNull()) return layer;
    QPainter p;
    ApriSuParte(p, layer, colonne.topLeft());
    if (DisegnaSotto(p, s, campo, pezzi, colonne)) return layer;
    if (!(s.outline1 && s.intro6)) {
        DisegnaSopra(p, s, pezzi);
        return layer;
    }
    ContornoBianco(p, pezzi, s.penna1);
    p.end();
    parti.sotto = layer;
    parti.maschera = MascheraMetallo(pezzi, layer.size(), colonne.topLeft());
    if (s.riempi) {
        parti.sopra = NuovoLayer({0, 0, layer.width(), layer.height()});
        QPainter g;
        ApriSuParte(g, parti.sopra, colonne.topLeft());
        RiempiAPezzi(g, pezzi, s.riempimento);
    }
    return {};
}

void CreaOggetto(const StileRiga& s, ContestoRendering& c, VoceCacheTesto& voce, const CampoRiga& campo, QImage& layer) {
    PartiLucido parti;
    layer = DisegnaOggetto(s, campo, PezziSeparati(s.percorso, PortataPenne(s)), QRect(QPoint(0, 0), s.dimensione), parti);
    // Only the glint changes from frame to frame: the parts around it are kept.
    voce.SottoLucido = parti.sotto;
    voce.MascheraLucido = parti.maschera;
    voce.SopraLucido = parti.sopra;
    if (!parti.sotto.isNull()) layer = ComponiLucido(voce, c);
}

}  // namespace

namespace {

// How high an outline stands over each run of Colonne columns: the lowest point of every
// segment that crosses them, control points included (a curve lies within them).
class CimeRiga {
public:
    static constexpr int Colonne = 16;
    CimeRiga(const QPainterPath& percorso, int larghezza)
        : cime_(static_cast<size_t>(std::max(larghezza, 0) / Colonne + 1), std::numeric_limits<qreal>::infinity()) {
        QPointF da;
        for (int i = 0; i < percorso.elementCount(); ++i) {
            const QPainterPath::Element e = percorso.elementAt(i);
            qreal x0 = std::min(da.x(), e.x), x1 = std::max(da.x(), e.x), y = std::min(da.y(), e.y);
            da = QPointF(e.x, e.y);
            if (e.isMoveTo()) continue;
            if (e.isCurveTo())
                for (; i + 1 < percorso.elementCount() && percorso.elementAt(i + 1).type == QPainterPath::CurveToDataElement; ++i) {
                    const QPainterPath::Element d = percorso.elementAt(i + 1);
                    x0 = std::min(x0, d.x), x1 = std::max(x1, d.x), y = std::min(y, d.y);
                    da = QPointF(d.x, d.y);
                }
            for (size_t k = Indice(x0); k <= Indice(x1); ++k) cime_[k] = std::min(cime_[k], y);
        }
    }
    // The highest y that the ink of a stroke of the outline with round joins, semilarghezza
    // wide on each side (0: its fill), takes over columns [x0, x1) (infinity where there is
    // none): a point h above the outline at a distance d across is within r of it only if
    // d^2 + h^2 <= r^2. The stroker's ink reaches a little farther than r, about a 120th of it
    // (0.2 pixels at 25): twice as much is allowed for.
    qreal CimaTratto(qreal x0, qreal x1, qreal semilarghezza) const {
        const qreal portata = semilarghezza * 1.02 + 0.02;
        qreal y = std::numeric_limits<qreal>::infinity();
        for (size_t k = Indice(x0 - portata); k <= Indice(x1 + portata); ++k) {
            const qreal da = static_cast<qreal>(k) * Colonne, a = da + Colonne;
            const qreal discosto = std::max<qreal>({0, da - x1, x0 - a});
            if (discosto <= portata) y = std::min(y, cime_[k] - std::sqrt(portata * portata - discosto * discosto));
        }
        return y;
    }
    // The runs within portata across of the points x in [x0, x1] that hold some outline: the
    // square of their distance across, and their top. A point (x, y) is no nearer the outline
    // than sqrt(across^2 + (top - y)^2) for the nearest of them, where y is above the top.
    std::vector<std::pair<qreal, qreal>> Vicine(qreal x0, qreal x1, qreal portata) const {
        std::vector<std::pair<qreal, qreal>> vicine;
        for (size_t k = Indice(x0 - portata); k <= Indice(x1 + portata); ++k) {
            if (!std::isfinite(cime_[k])) continue;
            const qreal da = static_cast<qreal>(k) * Colonne, a = da + Colonne;
            const qreal discosto = std::max<qreal>({0, da - x1, x0 - a});
            if (discosto <= portata) vicine.emplace_back(discosto * discosto, cime_[k]);
        }
        return vicine;
    }

private:
    size_t Indice(qreal x) const {
        return static_cast<size_t>(std::clamp<qreal>(std::floor(x / Colonne), 0, static_cast<qreal>(cime_.size() - 1)));
    }
    std::vector<qreal> cime_;
};

// How far the styled layer's ink reaches beyond the outline: half the widest pen drawn (round
// joins), or half the glow's widest stroke, and a margin for the anti-aliasing of their edges.
constexpr qreal MargineInchiostro = 2;
qreal PortataInchiostro(const StileRiga& s) {
    qreal portata = 0;
    if (s.outline1) portata = std::max(portata, s.penna1.widthF() / 2);
    if (s.outline2) portata = std::max(portata, s.penna2.widthF() / 2);
    if (s.glow) portata = std::max<qreal>(portata, s.glowSize / 2.0);
    return portata + MargineInchiostro;
}

// The figures of pezzi that reach above row fino and come within portata across of columns
// [x0, x1): a figure wholly below that row, or wholly to one side beyond the reach of its
// strokes, leaves those pixels as they are, with every stroke and fill of it (it winds round
// none of them).
std::vector<QPainterPath> FigureSopra(const std::vector<QPainterPath>& pezzi, qreal fino, qreal x0, qreal x1, qreal portata) {
    std::vector<QPainterPath> scelti;
    for (const QPainterPath& pezzo : pezzi) {
        QPainterPath sopra;
        sopra.setFillRule(pezzo.fillRule());
        const int n = pezzo.elementCount();
        for (int i0 = 0, i1 = 0; i0 < n; i0 = i1) {
            qreal cima = pezzo.elementAt(i0).y, sinistra = pezzo.elementAt(i0).x, destra = sinistra;
            for (i1 = i0 + 1; i1 < n && !pezzo.elementAt(i1).isMoveTo(); ++i1) {
                const QPainterPath::Element e = pezzo.elementAt(i1);
                cima = std::min(cima, e.y), sinistra = std::min(sinistra, e.x), destra = std::max(destra, e.x);
            }
            if (cima >= fino || sinistra - portata > x1 || destra + portata < x0) continue;
            for (int i = i0; i < i1; ++i) {
                const QPainterPath::Element e = pezzo.elementAt(i);
                if (e.isMoveTo()) sopra.moveTo(e);
                else if (e.isLineTo()) sopra.lineTo(e);
                else if (e.isCurveTo() && i + 2 < i1) sopra.cubicTo(e, pezzo.elementAt(i + 1), pezzo.elementAt(i + 2)), i += 2;
            }
        }
        if (!sopra.isEmpty()) scelti.push_back(std::move(sopra));
    }
    return scelti;
}

}  // namespace

namespace {

// The stack's alpha at each step of distance, or any farther: a pixel no nearer holds no more.
std::vector<int> AlfaPilaDaLontano(const QColor& colore, int larghezzaFine, float limite) {
    const std::vector<QRgb> tabella = TabellaTratti(colore, larghezzaFine, limite);
    std::vector<int> alfe(tabella.size());
    int massimo = 0;
    for (size_t i = tabella.size(); i-- > 0;) alfe[i] = massimo = std::max(massimo, qAlpha(tabella[i]));
    return alfe;
}

}  // namespace

// A partial line's two layers, each drawn a block at a time where a frame shows it. The
// field and the pieces of the outline are made at the first block either layer draws, and
// kept while only intro 6's glint changes.
struct RigaParziale {
    StileRiga stile;
    CampoRiga campo;
    std::once_flag fatti, cimeFatte;
    std::optional<PezziRiga> pezziOmbra, pezziOggetto;
    std::optional<CimeRiga> cime;

    RigaParziale(StileRiga s, float l) : stile(std::move(s)), campo(stile.percorso, stile.dimensione, l), limite(l) {}
    void Prepara() {
        std::call_once(fatti, [this] {
            if (stile.ombra) pezziOmbra.emplace(stile.percorso.translated(stile.spostamentoOmbra), 2);
            pezziOggetto.emplace(stile.percorso, PortataPenne(stile));
        });
    }
    // Upper bounds of the alpha of the styled layer's top righe rows over columns [x0, x1), row
    // by row, from the outline alone; a logo may stand anywhere.
    std::vector<int> AlfaMassime(int x0, int x1, int righe) {
        if (stile.logoRiga) return std::vector<int>(static_cast<size_t>(std::max(righe, 0)), 255);
        std::call_once(cimeFatte, [this] {
            cime.emplace(stile.percorso, stile.dimensione.width());
            if (stile.glow && stile.glowSize > 1) alfaGlow = AlfaPilaDaLontano(stile.coloreGlow, stile.glowSize, limite);
        });
        return stile.glow ? AlfeGlow(x0, x1, righe) : AlfeTratti(x0, x1, righe);
    }

    float limite;
    // The glow stack's alpha at each step of distance and all beyond (PassiTratti a pixel).
    std::vector<int> alfaGlow;

private:
    // The glow: each pixel holds the stack at its distance from the outline, at least that from
    // the outline's top in the columns about it; the fill only where the outline passes through
    // the pixel. From the bottom row up, as far as the stack reaches.
    std::vector<int> AlfeGlow(int x0, int x1, int righe) const {
        std::vector<int> alfe(static_cast<size_t>(std::max(righe, 0)), 0);
        const std::vector<std::pair<qreal, qreal>> vicine = cime->Vicine(x0 + 0.5, x1 - 0.5, limite + 2.0);
        for (int y = righe - 1; y >= 0; --y) {
            qreal d2 = std::numeric_limits<qreal>::infinity();
            for (const auto& [discosto2, cima] : vicine) {
                const qreal sopra = std::max<qreal>(0, cima - (y + 0.5));
                d2 = std::min(d2, discosto2 + sopra * sopra);
            }
            // A rounding's worth nearer: the field is measured in single precision. (Its limit
            // lies beyond the reach of the stack, whose alpha is 0 there.)
            const qreal d = std::sqrt(d2) - 1.0e-3;
            if (d < 1.0) {
                alfe[static_cast<size_t>(y)] = 255;
                continue;
            }
            // Rows higher up are farther still (none of the outline near: no distance at all).
            const qreal passo = d * PassiTratti + 0.5;
            if (!(passo < static_cast<qreal>(alfaGlow.size()))) break;
            const auto i = static_cast<size_t>(passo);
            if (alfaGlow[i] == 0) break;
            alfe[static_cast<size_t>(y)] = alfaGlow[i];
        }
        return alfe;
    }
    // Outlines and fill: each drawing covers a pixel only below the highest point of its ink,
    // and with its colour's alpha at most.
    std::vector<int> AlfeTratti(int x0, int x1, int righe) const {
        std::vector<int> alfe(static_cast<size_t>(std::max(righe, 0)), 0);
        std::vector<std::pair<qreal, qreal>> disegni;  // the top of its ink, its alpha
        const auto disegno = [&](qreal portata, int alfa) {
            const qreal cima = cime->CimaTratto(x0, x1, portata);
            if (std::isfinite(cima) && alfa > 0) disegni.emplace_back(cima, alfa / 255.0);
        };
        if (stile.outline2) disegno(stile.penna2.widthF() / 2, stile.penna2.color().alpha());
        if (stile.outline1) {
            // Intro 6's white copy lies lower, its 8-pixel grey stroke is opaque.
            if (stile.intro6) disegno(4.0, 255), disegno(stile.penna1.widthF() / 2, 255);
            else disegno(stile.penna1.widthF() / 2, stile.penna1.color().alpha());
        }
        if (stile.riempi) disegno(0, 255);
        if (disegni.empty()) return alfe;
        // The rows above the highest ink are clear.
        const qreal alta = std::min_element(disegni.begin(), disegni.end())->first;
        for (int y = std::max(0, static_cast<int>(std::min<qreal>(std::floor(alta) - 1, righe))); y < righe; ++y) {
            qreal chiaro = 1;
            for (const auto& [cima, alfa] : disegni) chiaro *= 1 - alfa * std::clamp<qreal>(y + 1 - cima, 0, 1);
            if (chiaro < 1) alfe[static_cast<size_t>(y)] = std::min(255, static_cast<int>(std::ceil(255 * (1 - chiaro))));
        }
        return alfe;
    }
};

namespace {

// The rasterizer's coverage at a picture's edge is not quite what it is inside: a block is
// drawn with a margin of columns on each side (and of rows below, when only its top rows are
// asked for), cut off after, so each pixel it keeps is drawn as the whole picture draws it.
constexpr int MargineBlocco = 16;

template <class Disegna>
LayerTesto LayerParziale(const std::shared_ptr<RigaParziale>& riga, Disegna disegna, LayerTesto::Inchiostro inchiostro = {}) {
    return LayerTesto::SuRichiesta(
        riga->stile.dimensione,
        [riga, disegna](const QRect& colonne) {
            riga->Prepara();
            const QRect largo = colonne.adjusted(-MargineBlocco, 0, MargineBlocco, MargineBlocco)
                                    .intersected(QRect(QPoint(0, 0), riga->stile.dimensione));
            return disegna(*riga, largo).copy(colonne.translated(-largo.x(), 0));
        },
        std::move(inchiostro));
}

LayerTesto OmbraParziale(const std::shared_ptr<RigaParziale>& riga) {
    return LayerParziale(riga, [](const RigaParziale& r, const QRect& colonne) {
        const std::vector<QPainterPath> pezzi =
            r.pezziOmbra ? r.pezziOmbra->Tra(colonne.left(), colonne.right() + 1, 2) : std::vector<QPainterPath>();
        // The shadow's stack is written for whole columns, its top rows cut from them.
        return DisegnaOmbra(r.stile, r.campo, pezzi, QRect(colonne.x(), 0, colonne.width(), r.stile.dimensione.height()));
    });
}

LayerTesto OggettoParziale(const std::shared_ptr<RigaParziale>& riga, const QImage& rigaLucido) {
    return LayerParziale(riga, [rigaLucido](const RigaParziale& r, const QRect& colonne) {
        std::vector<QPainterPath> pezzi = r.pezziOggetto->Tra(colonne.left(), colonne.right() + 1, PortataPenne(r.stile));
        // Its top rows alone: the figures whose ink stays below them are left out.
        const int fino = colonne.bottom() + 1;
        if (fino < r.stile.dimensione.height() && !(r.stile.intro6 && r.stile.outline1)) {
            const qreal portata = PortataInchiostro(r.stile);
            pezzi = FigureSopra(pezzi, fino + portata, colonne.left(), colonne.right() + 1, portata);
        }
        PartiLucido parti;
        const QImage layer = DisegnaOggetto(r.stile, r.campo, pezzi, colonne, parti);
        // The glint of the frame is its row across the whole layer, composed as the whole layer's is.
        if (parti.sotto.isNull()) return layer;
        return ComponiLucido(parti.sotto, parti.maschera, parti.sopra, QBrush(), rigaLucido, colonne.x());
    }, [riga](int x0, int x1, int righe) { return riga->AlfaMassime(x0, x1, righe); });
}

// Geometry and outline of a line, kept while its text, font, margins and logo stay.
void AggiornaForma(const Ingressi& in, VoceCacheTesto& voce, int n) {
    const QString& riga = in.c.RigheTesto[n];
    const bool logoRiga = RigaLogo(riga);
    Chiave forma;
    forma << riga << in.descrizioneFont << in.mx << in.my;
    if (logoRiga) forma << in.lw << in.lh << StileLogo(in.imp, n);
    if (forma.Dati() == voce.ChiaveForma) return;
    QPainterPath origine;
    if (logoRiga) origine.addRect(0, 0, in.lw, in.lh);
    else AggiungiTesto(origine, riga, in.font, QPointF(0, 0));
    const QRect limiti = LimitiInteri(origine);
    voce = {};
    voce.ChiaveForma = forma.Dati();
    voce.Geometria = QRect(limiti.x(), limiti.y(), 2 * in.mx + limiti.width(), 2 * in.my + limiti.height());
    const QPointF posto(in.mx - limiti.x(), in.my - limiti.y());
    // A logo line has an outline only when its style button is selected.
    if (!logoRiga) voce.Percorso = origine.translated(posto);
    else if (StileLogo(in.imp, n) == 1) voce.Percorso.addRect(QRectF(posto, QSizeF(in.lw, in.lh)));
}

// Whether a line's layers are partial: when very wide, unless only a part of them is made.
bool Parziale(const VoceCacheTesto& voce, const QRect& tenuta = {}) {
    return !tenuta.isValid() && voce.Geometria.width() > LayerTesto::LarghezzaIntera;
}

QByteArray ChiaveOmbra(const Ingressi& in, const VoceCacheTesto& voce, int n) {
    const ImpostazioniProgetto& imp = in.imp;
    Chiave k;
    const QRect& tenuta = in.tenuta[static_cast<size_t>(n)];
    k << voce.ChiaveForma << Parziale(voce, tenuta) << tenuta << in.ridotta[static_cast<size_t>(n)] << imp.FontShadowCheck;
    if (imp.FontShadowCheck)
        k << imp.FontShadowOffsetX << imp.FontShadowOffsetY << imp.FontShadowSize << in.c.PennaOmbra.color();
    return k.Dati();
}

// With perFrame false, the key of everything but intro 6's glint.
QByteArray ChiaveOggetto(const Ingressi& in, const VoceCacheTesto& voce, int n, bool perFrame = true) {
    const ImpostazioniProgetto& imp = in.imp;
    const ContestoRendering& c = in.c;
    Chiave k;
    const QRect& tenuta = in.tenuta[static_cast<size_t>(n)];
    k << voce.ChiaveForma << Parziale(voce, tenuta) << tenuta << in.ridotta[static_cast<size_t>(n)] << (in.intro == 6)
      << imp.FontGlowCheck;
    if (RigaLogo(c.RigheTesto[n])) {
        k << in.logo.cacheKey() << in.parteLogo;
        // The reduced copy's logo, read only when the layer is made again.
        if (in.ridotta[static_cast<size_t>(n)] > 0) {
            const QFileInfo info(imp.Logo);
            k << imp.Logo << info.lastModified() << info.size() << *std::max_element(in.ridotta.begin(), in.ridotta.end());
        }
    }
    if (imp.FontGlowCheck) {
        k << imp.FontGlowSize << c.PennaGlow.color() << c.PennelloGlowInterno.color();
        return k.Dati();
    }
    k << imp.FontOpacita << imp.FontColore.Colore1 << imp.FontColore.Colore2 << imp.FontTrasparente;
    k << imp.FontOutline2Check << c.PennaOutline2.color() << c.PennaOutline2.widthF();
    k << imp.FontOutline1Check << c.PennaOutline1.color() << c.PennaOutline1.widthF();
    // Intro 6's glint moves with the frame.
    if (in.intro == 6 && imp.FontOutline1Check && perFrame) k << c.FrameCorrente << ImpostazioniGlobali.TotaleFrame;
    return k.Dati();
}


// What a layer made in part holds when no frame shows any of it: its first pixel.
const QRect Niente(0, 0, 1, 1);

// The pixels of a logo line's layers (of that size) that some frame of the intro shows, as the
// intro places them; an invalid rectangle when all of them may show. ridotta gets the scale of
// the reduced copy the frames left out need (0: none).
QRect TenutaRiga(const Ingressi& in, int n, QSize layer, const std::function<int()>& primaRigaRiflesso, double& ridotta) {
    ridotta = 0;
    const ContestoRendering& c = in.c;
    const int W = ImpostazioniGlobali.LarghezzaFrame, H = ImpostazioniGlobali.AltezzaFrame;
    const QRect frame(0, 0, W, H);
    const QRectF tutto(QPointF(0, 0), QSizeF(layer));
    const bool anteprima = !c.Anima();
    switch (in.intro) {
    case 1:
    case 10: {
        const DatiIntro1 dati = DatiIntro1DaContesto(c);
        const ParteScalataIntro1 p = ParteMostrataIntro1Entro(dati, n, in.imp.EffettiLensFlareCheck, LogoPixelPropri);
        if (p.Ridotta > 0) {
            // Half the pixels of the part held at most, and no finer than the largest of those frames.
            const double area = double(layer.width()) * layer.height();
            ridotta = std::min(p.Ridotta, std::sqrt(double(LogoPixelPropri) / 2 / area));
        }
        return p.Propria;
    }
    case 6:
    case 7:
        // Line 1 alone, at its own size in the middle of the frame.
        if (n != 0) return Niente;
        return ParteNelFrame(QRectF((W - layer.width()) / 2, (H - layer.height()) / 2, layer.width(), layer.height()), tutto,
                             layer, frame);
    case 8: {
        std::array<int, 4> larghezze{}, altezze{};
        for (size_t k = 0; k < 4; ++k) {
            larghezze[k] = c.GeometriaOggetti[k].Larghezza;
            altezze[k] = c.GeometriaOggetti[k].Altezza;
        }
        const LayoutIntro8 l = CalcolaLayoutIntro8(larghezze, altezze, in.imp.Interlinea, W, H);
        if (n == 0) return ParteNelFrame(QRectF(l.x[0], l.y[0] - 20, layer.width(), layer.height()), tutto, layer, frame);
        if (n == 3) return Niente;
        // Lines 2 and 3 grow out of the bar: every frame of the run, and the preview.
        const float N = ImpostazioniGlobali.TotaleFrame;
        QRect parte;
        const auto posa = [&](float t, bool anima) {
            const StatoIntro8 stato = CalcolaStatoIntro8(t, N, anima);
            const PartiOggetto8 p = CalcolaOggettoIntro8(n + 1, stato.Stato, t == 0.0f && !anima, t, l, layer.width(), layer.height());
            if (p.Visibile) parte |= ParteNelFrame(QRectF(p.Destinazione), QRectF(p.Sorgente), layer, frame);
        };
        posa(0.0f, false);
        for (int t = 0; !anteprima && t < 1000000 && static_cast<float>(t) < N; ++t) posa(static_cast<float>(t), true);
        return parte;
    }
    case 9: {
        // Rebuilt every frame: what this frame opens, every row for its reflection.
        StatoIntro9 stato{1, 1.0f};
        if (!(c.FrameCorrente == 0.0f && anteprima)) stato = CalcolaStatoIntro9(c.FrameCorrente);
        if (stato.Riga != n + 1 || stato.Fattore <= 0.0f) return Niente;
        // The rows the frame shows of the layer (it ends on the centre line), and those its
        // reflection, raised by three times the whole layer's clear rows, samples.
        const int rh = layer.height() / 2;
        const int prima = primaRigaRiflesso();
        int r0 = layer.height() - H / 2;
        if (prima != 99999 && rh > 0) {
            const int u0 = std::max(0, rh - (H - (H / 2 - 3 * prima)));
            if (u0 < rh) r0 = std::min(r0, static_cast<int>(std::floor((u0 + 0.5) * layer.height() / rh - 0.5)));
        }
        r0 = std::max(0, r0 - 4);
        const QRect colonne = ColonneIntro9(layer, stato.Fattore, W);
        return QRect(colonne.x(), r0, colonne.width(), layer.height() - r0).intersected(colonne);
    }
    default:
        return {};
    }
}

// The part of the logo of its own size that the layers of the logo lines draw: the whole logo
// for a layer made whole, the part under a layer's part (intro 6 draws it a second time two
// rows lower), with the margin its smoothing reads.
QRect ParteLogo(const Ingressi& in) {
    const QRect logo(QPoint(0, 0), in.logoPropria);
    QRect parte;
    for (int n = 0; n < NumeroRigheTesto; ++n) {
        if (!RigaLogo(in.c.RigheTesto[static_cast<size_t>(n)])) continue;
        const QRect& tenuta = in.tenuta[static_cast<size_t>(n)];
        if (!tenuta.isValid()) return logo;
        if (tenuta == Niente || in.lw <= 0 || in.lh <= 0) continue;
        const GeometriaRiga& g = in.c.GeometriaOggetti[static_cast<size_t>(n)];
        const QRectF posto(QPointF(in.mx - g.Sinistra, in.my - g.Alto), QSizeF(in.lw, in.lh));
        const qreal sx = qreal(in.logoPropria.width()) / in.lw, sy = qreal(in.logoPropria.height()) / in.lh;
        const int mx = 2 + static_cast<int>(std::ceil(sx)), my = 2 + static_cast<int>(std::ceil(sy));
        for (const int scesa : {0, in.intro == 6 ? 2 : 0}) {
            const QRectF vista = QRectF(tenuta).intersected(posto.translated(0, scesa));
            if (vista.isEmpty()) continue;
            const QRectF sotto((vista.x() - posto.x()) * sx, (vista.y() - posto.y() - scesa) * sy, vista.width() * sx, vista.height() * sy);
            parte |= sotto.toAlignedRect().adjusted(-mx, -my, mx, my).intersected(logo);
        }
    }
    return parte;
}

// The part parte of the logo of the file, read apart (not kept): a JPEG decodes that part alone.
QImage LeggiParteLogo(const QString& file, const QRect& parte) {
    OpzioniLettura opzioni;
    opzioni.Ritaglio = [parte](QSize) { return parte; };
    ImmagineLetta letta = LeggiImmagine(FileRegolare::Apri(file), opzioni);
    if (!letta.Letta() || letta.Immagine.isNull()) return {};
    QImage img = letta.Parte.isValid() ? std::move(letta.Immagine) : letta.Immagine.copy(parte);
    // As the cache keeps it.
    img.convertTo(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return img;
}

// A logo line's layers made only where tenuta says, each drawing any other part on request
// (the grid of intro 6, the top rows intro 9 places the reflection by) as the whole would be.
LayerTesto OmbraInParte(const StileRiga& stile, float limite, const QRect& tenuta, const QImage& pixel) {
    return LayerTesto::InParte(stile.dimensione, tenuta, pixel, [stile, limite](const QRect& parte) {
        const CampoRiga campo(stile.percorso, stile.dimensione, limite);
        const std::vector<QPainterPath> pezzi =
            stile.ombra ? PezziSeparati(stile.percorso.translated(stile.spostamentoOmbra), 2) : std::vector<QPainterPath>();
        return DisegnaOmbra(stile, campo, pezzi, parte);
    });
}

LayerTesto OggettoInParte(StileRiga stile, float limite, const QRect& tenuta, const QImage& pixel, const QImage& rigaLucido) {
    return LayerTesto::InParte(stile.dimensione, tenuta, pixel, [stile, limite, rigaLucido](const QRect& parte) {
        StileRiga s = stile;
        if (s.logoRiga && !s.fileLogo.isEmpty() && s.logoPropria.isValid()) {
            // Where the part asked meets the logo, read for it.
            const QRectF posto = s.postoLogo;
            const qreal sx = qreal(s.logoPropria.width()) / std::max<qreal>(1, posto.width());
            const qreal sy = qreal(s.logoPropria.height()) / std::max<qreal>(1, posto.height());
            const QRectF vista = QRectF(parte).intersected(posto.united(posto.translated(0, 2)));
            const QRect sotto = QRectF((vista.x() - posto.x()) * sx, (vista.y() - posto.y() - 2) * sy, vista.width() * sx,
                                       (vista.height() + 2) * sy)
                                    .toAlignedRect()
                                    .adjusted(-3 - int(sx), -3 - int(sy), 3 + int(sx), 3 + int(sy))
                                    .intersected(QRect(QPoint(0, 0), s.logoPropria));
            s.parteLogo = sotto;
            s.logo = sotto.isEmpty() ? QImage() : LeggiParteLogo(s.fileLogo, sotto);
        }
        const CampoRiga campo(s.percorso, s.dimensione, limite);
        PartiLucido parti;
        const QImage layer = DisegnaOggetto(s, campo, PezziSeparati(s.percorso, PortataPenne(s)), parte, parti);
        if (parti.sotto.isNull()) return layer;
        return ComponiLucido(parti.sotto, parti.maschera, parti.sopra, QBrush(), rigaLucido, parte.x());
    });
}

// The logo at scala of its own size (at least a pixel each way), decoded as small as that
// allows and scaled by exact code of ours; null when it cannot be read.
QImage LeggiLogoRidotto(const QString& file, QSize propria, double scala) {
    const QSize dimensione(std::max(1, int(std::ceil(propria.width() * scala))), std::max(1, int(std::ceil(propria.height() * scala))));
    OpzioniLettura opzioni;
    opzioni.Copertura = dimensione;
    ImmagineLetta letta = LeggiImmagine(FileRegolare::Apri(file), opzioni);
    if (!letta.Letta() || letta.Immagine.isNull()) return {};
    QImage img = std::move(letta.Immagine);
    img.convertTo(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (img.size() == dimensione) return img;
    const QImage vista = img.format() != QImage::Format_RGB32
                             ? img
                             : QImage(img.constBits(), img.width(), img.height(), img.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    return ScalaAltaQualita(vista, dimensione);
}

// A copy of a logo line's whole layer (its shadow when ombra) at scala of its size, for the
// frames that draw it that small or smaller: the strokes of the shadow and the glow drawn as
// pens around the outline, the logo from logoRidotto.
QImage LayerRidotto(const StileRiga& s, double scala, bool ombra, const QImage& logoRidotto) {
    const QSize dimensione(std::max(1, int(std::ceil(s.dimensione.width() * scala))),
                           std::max(1, int(std::ceil(s.dimensione.height() * scala))));
    QImage layer = NuovoLayer({0, 0, dimensione.width(), dimensione.height()});
    if (layer.isNull()) return layer;
    QPainter p(&layer);
    ImpostaModiGrafica(p);
    p.scale(qreal(dimensione.width()) / s.dimensione.width(), qreal(dimensione.height()) / s.dimensione.height());
    const auto pila = [&p](const QPainterPath& percorso, const QColor& colore, int strati) {
        p.setBrush(Qt::NoBrush);
        for (int w = 1; w < strati; ++w) {
            p.setPen(PennaTonda(QPen(colore), w));
            p.drawPath(percorso);
        }
    };
    if (ombra) {
        const QPainterPath percorso = s.percorso.translated(s.spostamentoOmbra);
        pila(percorso, s.coloreOmbra, s.pilaOmbra);
        p.fillPath(percorso, Qt::black);
        return layer;
    }
    if (!logoRidotto.isNull()) p.drawImage(s.postoLogo, logoRidotto, QRectF(logoRidotto.rect()));
    if (s.glow) {
        pila(s.percorso, s.coloreGlow, s.glowSize);
        return layer;
    }
    p.setBrush(Qt::NoBrush);
    if (s.outline2) {
        p.setPen(s.penna2);
        p.drawPath(s.percorso);
    }
    if (s.outline1) {
        p.setPen(s.penna1);
        p.drawPath(s.percorso);
    }
    return layer;
}

// The first visible row of the reflection of line n's whole layer (99999 when none), found
// from its top rows alone, drawn for it; kept while the line, its style and its logo file stay.
int PrimaRigaRiflessoLogo(const Ingressi& in, VoceCacheTesto& voce, int n, float limite) {
    Ingressi senza = in;
    senza.logo = QImage();
    senza.parteLogo = QRect();
    senza.tenuta = {};
    const QFileInfo info(in.imp.Logo);
    Chiave k;
    k << ChiaveOggetto(senza, voce, n, false) << in.imp.Logo << info.lastModified() << info.size() << in.logoPropria;
    if (k.Dati() == voce.ChiavePrimaRiga) return voce.PrimaRiga;
    StileRiga stile = StileDellaRiga(senza, voce, n);
    stile.logoPropria = in.logoPropria;
    const LayerTesto prova = OggettoInParte(stile, limite, Niente, {}, {});
    voce.PrimaRiga = PrimaRigaRiflessoLayer(prova, voce.Geometria.height() / 2);
    voce.ChiavePrimaRiga = k.Dati();
    return voce.PrimaRiga;
}

}  // namespace

void CreaOggettiTesto(ContestoRendering& c) {
    ImpostaPenne(c);
    const ImpostazioniProgetto& imp = c.Imp();
    c.RigheTesto = {imp.Testo1, imp.Testo2, imp.Testo3, imp.Testo.join(QStringLiteral("\r\n"))};
    for (const QString& nota : TagliaRigheLunghe(c.RigheTesto, c.RigheTagliateSegnalate)) c.Host.SegnalaAvviso(nota);

    Ingressi in{imp, c, FontTesto(imp), {}, imp.IntroLista.Voce(), {}, 0, 0, 0, 0, {}, {}, {}, {}, {}};
    in.descrizioneFont = in.font.toString();
    const QSize margini = MarginiLayer(imp);
    in.mx = margini.width();
    in.my = margini.height();
    const int W = ImpostazioniGlobali.LarghezzaFrame, H = ImpostazioniGlobali.AltezzaFrame;

    // Far enough for the wider of the two stacks that may be drawn.
    const float limite = std::max(imp.FontGlowCheck ? imp.FontGlowSize : 0, imp.FontShadowCheck ? (3 * imp.FontShadowSize) / 2 : 0) * 0.5f + 1.0f;
    // Intro 6 enlarging a logo with clear pixels: its part anchored at the layer's corner.
    bool ancorata = false;
    // Every line's geometry, then what of the logo lines' layers the frames show.
    const auto geometrie = [&] {
        for (int n = 0; n < NumeroRigheTesto; ++n) {
            VoceCacheTesto& voce = c.CacheLayer.Righe[static_cast<size_t>(n)];
            in.tenuta[static_cast<size_t>(n)] = QRect();
            in.ridotta[static_cast<size_t>(n)] = 0;
            if (c.RigheTesto[static_cast<size_t>(n)].isEmpty()) {
                c.GeometriaOggetti[static_cast<size_t>(n)] = {};
                continue;
            }
            AggiornaForma(in, voce, n);
            const QRect& g = voce.Geometria;
            c.GeometriaOggetti[static_cast<size_t>(n)] = {g.x(), g.y(), g.width(), g.height()};
        }
        // A logo line's layer larger than the frame is made only where a frame shows it.
        for (int n = 0; n < NumeroRigheTesto && !LogoLayerIntero; ++n) {
            const GeometriaRiga& g = c.GeometriaOggetti[static_cast<size_t>(n)];
            if (!RigaLogo(c.RigheTesto[static_cast<size_t>(n)]) || (g.Larghezza <= W && g.Altezza <= H)) continue;
            const QSize layer(g.Larghezza, g.Altezza);
            VoceCacheTesto& voce = c.CacheLayer.Righe[static_cast<size_t>(n)];
            QRect tenuta = TenutaRiga(in, n, layer, [&] { return PrimaRigaRiflessoLogo(in, voce, n, limite); },
                                      in.ridotta[static_cast<size_t>(n)]);
            // Smoothed from the whole logo onto pixels of the layer's own coordinates: Qt rounds a
            // clear pixel's enlargement as the whole layer's drawing does only so.
            if (ancorata && tenuta.isValid() && !tenuta.isEmpty()) tenuta = QRect(QPoint(0, 0), tenuta.bottomRight());
            if (tenuta != QRect(QPoint(0, 0), layer)) in.tenuta[static_cast<size_t>(n)] = tenuta.isValid() && !tenuta.isEmpty() ? tenuta : Niente;
        }
    };
    // The logo at its own size (intro 6 scales it); of a logo larger than the frame only the
    // part the frames show is decoded. A logo that is gone is told only when a line stands for it.
    const bool usato = std::any_of(c.RigheTesto.begin(), c.RigheTesto.end(), RigaLogo);
    if (usato && !imp.Logo.isEmpty()) {
        const int scala = in.intro == 6 ? imp.Intro6LogoScala : 100;
        const auto dimensioni = [&](QSize propria) {
            in.logoPropria = propria;
            in.lw = propria.width() * scala / 100;
            in.lh = propria.height() * scala / 100;
        };
        QSize propria;
        const auto carica = [&] {
            in.logo = c.Immagini.CaricaParte(
                imp.Logo,
                [&](QSize p) {
                    dimensioni(p);
                    geometrie();
                    in.parteLogo = ancorata ? QRect(QPoint(0, 0), p) : ParteLogo(in);
                    return in.parteLogo;
                },
                propria, Assenza::Segnalata);
        };
        carica();
        if (scala != 100 && in.logo.hasAlphaChannel()) {
            ancorata = true;
            carica();
        }
        dimensioni(propria);
        if (propria.isEmpty()) in.logo = QImage();
    }
    geometrie();
    in.parteLogo = in.logo.isNull() ? QRect() : ancorata ? QRect(QPoint(0, 0), in.logoPropria) : ParteLogo(in);
    // Read even when the frames at its own size show none of the logo.
    const auto logoRidotto = [&]() -> const QImage& {
        if (!in.logoRidotto) {
            const double ridotta = *std::max_element(in.ridotta.begin(), in.ridotta.end());
            in.logoRidotto = ridotta > 0 && !in.logoPropria.isEmpty() ? LeggiLogoRidotto(imp.Logo, in.logoPropria, ridotta) : QImage();
        }
        return *in.logoRidotto;
    };

    static_assert(std::tuple_size_v<decltype(c.CacheLayer.Righe)> == NumeroRigheTesto);
    for (int n = 0; n < NumeroRigheTesto; ++n) {
        VoceCacheTesto& voce = c.CacheLayer.Righe[n];
        if (c.RigheTesto[n].isEmpty()) {
            // No layers and no new files; the older files of that number stay.
            if (!c.LayerOggetto[n].Nullo()) ++c.CacheLayer.Generazione;
            voce = {};
            c.GeometriaOggetti[n] = {};
            c.LayerOggetto[n] = {};
            c.LayerOmbra[n] = {};
            continue;
        }
        const QRect& g = voce.Geometria;
        const QRect& tenuta = in.tenuta[static_cast<size_t>(n)];

        const QByteArray ombra = ChiaveOmbra(in, voce, n);
        const QByteArray oggetto = ChiaveOggetto(in, voce, n);
        if (Parziale(voce, tenuta)) {
            // Nothing is drawn here: each frame draws what it shows. Too wide to write whole,
            // its files go: an older one would show another text.
            if (ombra == voce.ChiaveOmbra && oggetto == voce.ChiaveOggetto) continue;
            // Intro 6's glint alone changed: the same line with the glint of this frame.
            const QByteArray parti = ChiaveOggetto(in, voce, n, false);
            if (!voce.Parziale || ombra != voce.ChiaveOmbra || parti != voce.ChiaveLucido) {
                voce.Parziale = std::make_shared<RigaParziale>(StileDellaRiga(in, voce, n), limite);
                c.LayerOmbra[n] = OmbraParziale(voce.Parziale);
                for (QString* file : {&voce.FileOmbra, &voce.FileOggetto}) file->clear();
                c.ScritturaFile.Rimuovi(PercorsoOutput + NomiRendering::LayerOmbra.arg(n + 1));
                c.ScritturaFile.Rimuovi(PercorsoOutput + NomiRendering::LayerOggetto.arg(n + 1));
            }
            const bool lucido = in.intro == 6 && imp.FontOutline1Check;
            c.LayerOggetto[n] = OggettoParziale(voce.Parziale, lucido ? RigaLucido(QBrush(LucidoIntro6(voce.Percorso, c)), g.width()) : QImage());
            ++c.CacheLayer.Generazione;
            voce.ChiaveOmbra = ombra;
            voce.ChiaveOggetto = oggetto;
            voce.ChiaveLucido = parti;
            voce.SottoLucido = voce.MascheraLucido = voce.SopraLucido = QImage();
            continue;
        }
        voce.Parziale.reset();
        const StileRiga stile = StileDellaRiga(in, voce, n);
        const CampoRiga campo(voce.Percorso, g.size(), limite);
        // A layer made in part: that part, the glint of intro 6 from its row across the whole layer.
        const bool inParte = tenuta.isValid();
        const QRect parte = inParte ? tenuta : QRect(QPoint(0, 0), g.size());
        const auto rigaLucido = [&] { return RigaLucido(QBrush(LucidoIntro6(voce.Percorso, c)), g.width()); };
        if (ombra != voce.ChiaveOmbra) {
            const std::vector<QPainterPath> pezzi =
                stile.ombra ? PezziSeparati(stile.percorso.translated(stile.spostamentoOmbra), 2) : std::vector<QPainterPath>();
            // Only intros 1 and 10 draw the shadow layers: the others' frames show none of it.
            // Nor does a shadow that is not drawn.
            const bool vuota = !stile.ombra || stile.percorso.isEmpty();
            const QRect parteOmbra = inParte && ((in.intro != 1 && in.intro != 10) || vuota) ? Niente : parte;
            const QImage disegno = DisegnaOmbra(stile, campo, pezzi, parteOmbra);
            LayerTesto layer = inParte ? OmbraInParte(stile, limite, parteOmbra, disegno) : LayerTesto(disegno);
            if (in.ridotta[static_cast<size_t>(n)] > 0 && !vuota)
                layer.ImpostaCopiaRidotta(LayerRidotto(stile, in.ridotta[static_cast<size_t>(n)], true, {}));
            AggiornaFile(c, layer, c.LayerOmbra[n], voce.FileOmbra, NomiRendering::LayerOmbra, n + 1);
            c.LayerOmbra[n] = layer;
            voce.ChiaveOmbra = ombra;
        }
        if (oggetto != voce.ChiaveOggetto) {
            QImage disegno;
            const QByteArray parti = ChiaveOggetto(in, voce, n, false);
            const bool lucido = in.intro == 6 && imp.FontOutline1Check;
            if (!voce.SottoLucido.isNull() && parti == voce.ChiaveLucido) {
                disegno = inParte ? ComponiLucido(voce.SottoLucido, voce.MascheraLucido, voce.SopraLucido, QBrush(), rigaLucido(), parte.x())
                                  : ComponiLucido(voce, c);
            } else if (inParte) {
                PartiLucido pezziLucido;
                disegno = DisegnaOggetto(stile, campo, PezziSeparati(stile.percorso, PortataPenne(stile)), parte, pezziLucido);
                voce.SottoLucido = pezziLucido.sotto;
                voce.MascheraLucido = pezziLucido.maschera;
                voce.SopraLucido = pezziLucido.sopra;
                if (!pezziLucido.sotto.isNull())
                    disegno = ComponiLucido(voce.SottoLucido, voce.MascheraLucido, voce.SopraLucido, QBrush(), rigaLucido(), parte.x());
                voce.ChiaveLucido = parti;
            } else {
                CreaOggetto(stile, c, voce, campo, disegno);
                voce.ChiaveLucido = parti;
            }
            LayerTesto layer =
                inParte ? OggettoInParte(stile, limite, parte, disegno, lucido ? rigaLucido() : QImage()) : LayerTesto(disegno);
            if (in.ridotta[static_cast<size_t>(n)] > 0)
                layer.ImpostaCopiaRidotta(LayerRidotto(stile, in.ridotta[static_cast<size_t>(n)], false, logoRidotto()));
            AggiornaFile(c, layer, c.LayerOggetto[n], voce.FileOggetto, NomiRendering::LayerOggetto, n + 1);
            if (!(layer == c.LayerOggetto[n])) ++c.CacheLayer.Generazione;
            c.LayerOggetto[n] = layer;
            voce.ChiaveOggetto = oggetto;
        }
    }

    if (c.FrameCorrente == 0.0f && !c.LayerOggetto[0].Nullo()) {
        if (in.intro == 6) SemiIntro6(c);
        if (in.intro == 7) SemiIntro7(c, c.CacheLayer.Righe[0].Percorso);
    }
}
