/*
 * Tests for the text-object renderer: pens built from the settings, each text line's layer
 * geometry and files, style margins, glow, logo lines, font fallback, length cut, the intro 6
 * occupancy grid, intro 7 contour points, and splitting a long path into pieces. Most tests build
 * a BancoRendering, set fields of b.imp, call CreaOggettiTesto or ImpostaPenne on b.contesto, then
 * read its geometry, layers and written files. Calling CreaOggettiTesto again on the same bench
 * after changing imp is how a case is compared with its variant. PezziSeparati is checked by
 * drawing the pieces and the whole path and comparing pixels.
 */
#include "render/OggettiTesto.h"

#include "render/HostFinto.h"
#include "render/NomiRendering.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <cerrno>
#include <cstring>

namespace {

// No style margins: every layer is exactly its text's bounding box.
void SenzaMargini(ImpostazioniProgetto& imp) {
    // Both offset axes and all three sizes must be zero, since MarginiLayer adds each of them into
    // the margin.
    imp.FontShadowOffsetX = imp.FontShadowOffsetY = 0;
    imp.FontOutline1Size = imp.FontOutline2Size = imp.FontShadowSize = 0;
}

// An image with no pixels also counts as transparent, because neither loop runs.
bool Trasparente(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) return false;
    return true;
}

// Writes an opaque red w x h picture to logo.png under the bench's folder; callers then point
// imp.Logo at that same path.
QImage Logo(const BancoRendering& b, int w, int h) {
    QImage logo(w, h, QImage::Format_ARGB32);
    logo.fill(qRgba(255, 0, 0, 255));
    const QString file = b.casa.Sotto(QStringLiteral("logo.png"));
    logo.save(file);
    return logo;
}

// Each expected value is derived from a setting through ImpostaPenne's arithmetic.
TEST(ImpostaPenne, ColoriEAlfaDaiControlli) {
    BancoRendering b;
    b.imp.FontOutline1Colore = 0x332211;
    b.imp.FontOutline1Opacita = 100;
    b.imp.FontOutline1Size = 6;
    b.imp.FontOutline2Opacita = 50;
    b.imp.FontOutline2Size = 12;
    b.imp.FontShadowOpacita = 100;
    b.imp.FontGlowColore = 0xFF0080;
    ImpostaPenne(b.contesto);
    const ContestoRendering& c = b.contesto;
    // 0x332211 comes out with red 0x11 and blue 0x33, so the low byte of a stored colour is red.
    EXPECT_EQ(c.PennaOutline1.color(), QColor(0x11, 0x22, 0x33, 255));
    EXPECT_EQ(c.PennaOutline1.widthF(), 6.0);
    EXPECT_EQ(c.PennaOutline2.color().alpha(), 127);  // 50 x 0.01 x 255, truncated
    // 18 is outline 2's 12 plus outline 1's 6.
    EXPECT_EQ(c.PennaOutline2.widthF(), 18.0);       // drawn under outline 1
    EXPECT_EQ(c.PennaOmbra.color().alpha(), 170);     // 100 x 255 / 150
    EXPECT_EQ(c.PennaGlow.color(), QColor(0x80, 0x00, 0xFF, 32));
    EXPECT_EQ(c.PennelloGlowInterno.color().alpha(), 255);
    // Calling ImpostaPenne again rebuilds the pens from the current settings: 7 x 255 / 150 =
    // 11.9, truncated to 11.
    b.imp.FontShadowOpacita = 7;
    ImpostaPenne(b.contesto);
    EXPECT_EQ(c.PennaOmbra.color().alpha(), 11);
}

TEST(CreaOggettiTesto, GeometriaDelleRighe) {
    BancoRendering b;
    SenzaMargini(b.imp);
    Logo(b, 120, 50);
    b.imp.Logo = b.casa.Sotto(QStringLiteral("logo.png"));
    b.imp.Testo1 = QStringLiteral("Testo");
    b.imp.Testo2.clear();
    b.imp.Testo3 = QStringLiteral("#LOGO qualsiasi");
    b.imp.Testo = QStringList{QStringLiteral("#logo")};
    CreaOggettiTesto(b.contesto);
    const auto& g = b.contesto.GeometriaOggetti;

    EXPECT_GT(g[0].Larghezza, 50);
    EXPECT_GT(g[0].Altezza, 20);
    EXPECT_GE(g[0].Alto, 0);  // the layout box starts at the origin, glyphs below it
    EXPECT_EQ(b.contesto.LayerOggetto[0].Immagine().size(), QSize(g[0].Larghezza, g[0].Altezza));

    // An empty line: all 0 and no files.
    EXPECT_EQ(g[1].Larghezza, 0);
    EXPECT_EQ(g[1].Altezza, 0);
    EXPECT_EQ(g[1].Sinistra, 0);
    // Waits for pending writes so the absence checks below see every file this run would write.
    b.contesto.ScritturaFile.Attendi();
    EXPECT_FALSE(QFile::exists(PercorsoOutput + NomiRendering::LayerOggetto.arg(2)));
    EXPECT_FALSE(QFile::exists(PercorsoOutput + NomiRendering::LayerOmbra.arg(2)));

    // "#LOGO" and anything after it: the logo's rectangle at the origin.
    EXPECT_EQ(g[2].Sinistra, 0);
    EXPECT_EQ(g[2].Alto, 0);
    EXPECT_EQ(g[2].Larghezza, 120);
    EXPECT_EQ(g[2].Altezza, 50);
    // Lower case is plain text.
    EXPECT_NE(g[3].Larghezza, 120);

    for (int n : {1, 3, 4}) {
        EXPECT_TRUE(QFile::exists(PercorsoOutput + NomiRendering::LayerOggetto.arg(n))) << n;
        EXPECT_TRUE(QFile::exists(PercorsoOutput + NomiRendering::LayerOmbra.arg(n))) << n;
    }
    EXPECT_EQ(QImage(PercorsoOutput + NomiRendering::LayerOggetto.arg(3)).size(), QSize(120, 50));
}

// Margins add to every side without moving the text inside the layer.
TEST(CreaOggettiTesto, IMarginiAllarganoOgniLayer) {
    BancoRendering b;
    b.imp.Testo1 = QStringLiteral("Ab");
    SenzaMargini(b.imp);
    CreaOggettiTesto(b.contesto);
    const GeometriaRiga nudo = b.contesto.GeometriaOggetti[0];

    b.imp.FontShadowOffsetX = -4;
    b.imp.FontShadowOffsetY = 3;
    b.imp.FontOutline1Size = 6;
    b.imp.FontOutline2Size = 12;  // counts even when outline 2 is off
    b.imp.FontShadowSize = 14;
    const QSize m = MarginiLayer(b.imp);
    // Per side, the offset's absolute value plus both outlines plus the shadow: 4 + 6 + 12 + 14 =
    // 36 wide, 3 + 6 + 12 + 14 = 35 high.
    EXPECT_EQ(m, QSize(36, 35));
    CreaOggettiTesto(b.contesto);
    const GeometriaRiga largo = b.contesto.GeometriaOggetti[0];
    // The layer grows by the margin on both sides: 2 x 36 = 72 and 2 x 35 = 70.
    EXPECT_EQ(largo.Larghezza, nudo.Larghezza + 72);
    EXPECT_EQ(largo.Altezza, nudo.Altezza + 70);
    EXPECT_EQ(largo.Sinistra, nudo.Sinistra);
    EXPECT_EQ(largo.Alto, nudo.Alto);
}

TEST(CreaOggettiTesto, LaRigaDelMemoConDueRigheDaUnSoloLayerPiuAlto) {
    BancoRendering b;
    SenzaMargini(b.imp);
    b.imp.Testo = QStringList{QStringLiteral("Uno")};
    CreaOggettiTesto(b.contesto);
    const int una = b.contesto.GeometriaOggetti[3].Altezza;
    b.imp.Testo = QStringList{QStringLiteral("Uno"), QStringLiteral("Due")};
    CreaOggettiTesto(b.contesto);
    // Two entries in the list stay one line whose layer is more than 1.75 times the height of one
    // entry.
    EXPECT_GT(b.contesto.GeometriaOggetti[3].Altezza, una + una * 3 / 4);
}

// With glow on, the fill colour, transparent font and outline 2 have no effect on the object
// layer.
TEST(CreaOggettiTesto, IlGlowSostituisceRiempimentoEContorni) {
    BancoRendering b;
    b.imp.Testo1 = QStringLiteral("O");
    b.imp.FontGlowCheck = true;
    b.imp.FontGlowColoreInterno = 0x00FF00;  // green core
    b.imp.FontColore = {0x0000FF, 0x0000FF};
    CreaOggettiTesto(b.contesto);
    const QImage conGlow = b.contesto.LayerOggetto[0].Immagine().copy();
    b.imp.FontColore = {0xFF0000, 0xFF0000};
    b.imp.FontTrasparente = true;
    b.imp.FontOutline2Check = true;
    CreaOggettiTesto(b.contesto);
    // Changing the fill, making the font transparent and turning outline 2 on gives a
    // pixel-identical layer.
    EXPECT_EQ(b.contesto.LayerOggetto[0].Immagine(), conGlow);

    // The core of the letter's stroke is the inner glow colour.
    const QImage img = conGlow.convertToFormat(QImage::Format_ARGB32);
    int verdi = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgba(0, 255, 0, 255)) ++verdi;
    // Only fully opaque pure green counts, so these pixels are the inner glow itself rather than a
    // blend.
    EXPECT_GT(verdi, 50);
}

// LogoStyle1 decides whether a logo line takes the text style: at 0 it gets no shadow or outline
// even with the shadow switched on.
TEST(CreaOggettiTesto, UnLogoSenzaStileNonHaOmbraNeContorno) {
    BancoRendering b;
    SenzaMargini(b.imp);
    b.imp.FontShadowCheck = true;
    b.imp.FontShadowOffsetX = b.imp.FontShadowOffsetY = 4;
    b.imp.FontShadowSize = 4;
    b.imp.FontOutline1Size = 6;
    Logo(b, 40, 30);
    b.imp.Logo = b.casa.Sotto(QStringLiteral("logo.png"));
    b.imp.Testo1 = QStringLiteral("#LOGO");
    b.imp.LogoStyle1 = 0;
    CreaOggettiTesto(b.contesto);
    EXPECT_TRUE(Trasparente(b.contesto.LayerOmbra[0].Immagine()));
    const QImage layer = b.contesto.LayerOggetto[0].Immagine().convertToFormat(QImage::Format_ARGB32);
    const int m = 14;  // offset 4, outline 6, shadow 4
    // Only outline 2 was zeroed after SenzaMargini, so the logo still sits inside the full 14 px
    // margin on every side.
    EXPECT_EQ(layer.size(), QSize(40 + 2 * m, 30 + 2 * m));
    EXPECT_EQ(layer.pixel(m + 20, m + 15), qRgba(255, 0, 0, 255));
    // Three pixels left of the logo's edge is outside the logo and, at style 0, nothing is drawn
    // there.
    EXPECT_EQ(qAlpha(layer.pixel(m - 3, m + 15)), 0);  // no outline around it

    // At style 1 the same logo gets a shadow, and its 6 px outline reaches 2 px outside the edge.
    b.imp.LogoStyle1 = 1;
    CreaOggettiTesto(b.contesto);
    EXPECT_FALSE(Trasparente(b.contesto.LayerOmbra[0].Immagine()));
    EXPECT_NE(qAlpha(b.contesto.LayerOggetto[0].Immagine().pixel(m - 2, m + 15)), 0);  // outline 1 of 6 px
}

// The name with trailing spaces matches no installed font, yet the line is still drawn with a
// substitute.
TEST(CreaOggettiTesto, UnFontSconosciutoRipiegaSuQuelloSostituito) {
    BancoRendering b;
    b.imp.FontElenco = ListaVoci({QStringLiteral("Nessun Font Cosi   ")}, 1, ListaVoci::Regola::Libera);
    b.imp.Testo1 = QStringLiteral("Testo");
    CreaOggettiTesto(b.contesto);
    // Wider than two margins means real glyphs were laid out, not just an empty margin frame.
    EXPECT_GT(b.contesto.GeometriaOggetti[0].Larghezza, 2 * MarginiLayer(b.imp).width());
    EXPECT_FALSE(Trasparente(b.contesto.LayerOggetto[0].Immagine()));
}

TEST(CreaOggettiTesto, UnTestoTroppoLungoSiTaglia) {
    BancoRendering b;
    // 3000 characters: one letter and 2999 spaces.
    b.imp.Testo1 = QStringLiteral("x") + QString(2999, QLatin1Char(' '));
    CreaOggettiTesto(b.contesto);
    // The first line is cut to 2559 characters.
    EXPECT_EQ(b.contesto.RigheTesto[0].size(), 2559);
}

// Intro 6 marks which grid cells a line's picture covers and writes a debug picture of the grid.
TEST(CreaOggettiTesto, LIntro6SegnaLeCelleOccupate) {
    BancoRendering b;
    SenzaMargini(b.imp);
    b.imp.IntroLista = 6;
    b.imp.FontOutline1Check = false;
    Logo(b, 40, 20);
    b.imp.Logo = b.casa.Sotto(QStringLiteral("logo.png"));
    b.imp.Intro6LogoScala = 100;
    b.imp.Testo1 = QStringLiteral("#LOGO");
    CreaOggettiTesto(b.contesto);
    const auto& g = b.contesto.GrigliaOccupazione;
    // A 40 x 20 near-black logo at the origin covers cells 0..2 by 0..2 (16 x 8 each).
    EXPECT_EQ(g[0][0], 1);
    // 40 / 16 = 2.5 and 20 / 8 = 2.5, so cells 0 to 2 are covered on both axes and cell 3 is not.
    EXPECT_EQ(g[2][2], 1);
    EXPECT_EQ(g[3][0], 0);
    EXPECT_EQ(g[0][3], 0);
    EXPECT_TRUE(QFile::exists(PercorsoOutput + NomiRendering::GrigliaDebug));
}

// The grid's picture cannot be written where a folder has its name: it is told with its file
// and the system's reason, as every working picture is.
TEST(CreaOggettiTesto, LaGrigliaCheNonSiPuoScrivereSiDice) {
    BancoRendering b;
    b.imp.IntroLista = 6;
    b.imp.Testo1 = QStringLiteral("I");
    const QString griglia = PercorsoOutput + NomiRendering::GrigliaDebug;
    // A folder at the grid picture's path makes writing that picture fail with EISDIR.
    ASSERT_TRUE(QDir().mkpath(griglia));
    CreaOggettiTesto(b.contesto);
    // The failure is recorded as the path paired with the system's message for that error.
    EXPECT_EQ(b.contesto.ScritturaFile.NonScritti(),
              (std::vector<FileNonScritto>{{griglia, QString::fromLocal8Bit(std::strerror(EISDIR))}}));
    ASSERT_TRUE(QDir(griglia).removeRecursively());
    // Once the folder is gone a new run reports no failures, so the list of unwritten files does
    // not carry over from the previous run.
    CreaOggettiTesto(b.contesto);
    EXPECT_TRUE(b.contesto.ScritturaFile.NonScritti().empty());
}

// Intro 7 collects points on the letters' outline, with their count kept beside them.
TEST(CreaOggettiTesto, LIntro7RaccoglieIPuntiDelContorno) {
    BancoRendering b;
    b.imp.IntroLista = 7;
    b.imp.Testo1 = QStringLiteral("I");
    CreaOggettiTesto(b.contesto);
    EXPECT_GT(b.contesto.NumeroPuntiContorno, 20);
    // The count field must equal the number of points stored.
    EXPECT_EQ(b.contesto.NumeroPuntiContorno, static_cast<int>(b.contesto.PuntiContorno.size()));
    const GeometriaRiga& g = b.contesto.GeometriaOggetti[0];
    // Every point lies inside the line's layer and away from its top-left corner.
    for (const QPoint& p : b.contesto.PuntiContorno) {
        EXPECT_GT(p.x() + p.y(), 2);
        EXPECT_LE(p.x(), g.Larghezza);
        EXPECT_LE(p.y(), g.Altezza);
    }
}

}  // namespace

namespace {

// Strokes every piece first, then fills every piece without a pen, so each piece's fill covers the
// inner half of its stroke in the same order for pieces as for the whole path.
QImage Disegna(const std::vector<QPainterPath>& pezzi, QSize dimensione, const QPen& penna, const QBrush& riempimento) {
    QImage img(dimensione, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(penna);
    for (const QPainterPath& pezzo : pezzi) p.drawPath(pezzo);
    p.setPen(Qt::NoPen);
    for (const QPainterPath& pezzo : pezzi) p.fillPath(pezzo, riempimento);
    return img;
}

// A long line goes in pieces; drawn one by one they give the picture of the whole line, even
// with see-through pens, whose overlaps would show.
TEST(PezziSeparati, UnaRigaLungaAPezziComeIntera) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    QPainterPath riga;
    riga.addText(QPointF(10, 50), font, QStringLiteral("Quenvox intro, parole e spazi: ").repeated(6));
    const QSize dimensione(static_cast<int>(riga.boundingRect().right()) + 20, 80);
    QPen penna(QColor(255, 0, 0, 120), 6);
    penna.setJoinStyle(Qt::RoundJoin);
    // One gradient spans the line's height, so it fills every piece the same way it fills the
    // whole line.
    const QLinearGradient gradiente(0, 10, 0, 60);
    const qreal distacco = 3 + 2;

    const std::vector<QPainterPath> pezzi = PezziSeparati(riga, distacco);
    ASSERT_GT(pezzi.size(), 3u);
    int elementi = 0;
    for (size_t i = 0; i < pezzi.size(); ++i) {
        elementi += pezzi[i].elementCount();
        for (size_t j = i + 1; j < pezzi.size(); ++j)
            EXPECT_FALSE(pezzi[i].boundingRect().adjusted(-distacco, -distacco, distacco, distacco).intersects(pezzi[j].boundingRect()));
    }
    // Equal element totals show every element went into exactly one piece.
    EXPECT_EQ(elementi, riga.elementCount());
    const QImage a = Disegna(pezzi, dimensione, penna, gradiente), b = Disegna({riga}, dimensione, penna, gradiente);
    int diversi = 0, massimo = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++diversi;
                massimo = std::max(massimo, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
            }
    // The rasterizer rounds a few edge pixels of a very wide path its own way.
    EXPECT_LT(diversi, a.width() * a.height() / 1000);
    // Where pixels differ, their alpha differs by at most 32.
    EXPECT_LE(massimo, 32);

    // A short text, or one with no gap wide enough, stays whole.
    QPainterPath breve;
    breve.addText(QPointF(0, 40), font, QStringLiteral("Breve"));
    EXPECT_EQ(PezziSeparati(breve, distacco).size(), 1u);
    // An empty path gives no pieces at all.
    EXPECT_TRUE(PezziSeparati(QPainterPath(), distacco).empty());
}

}  // namespace
