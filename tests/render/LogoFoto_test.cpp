// A camera photo as the logo: made on the spot (none is kept), cut into intro 4's tiles as
// small as the sea shows them, each tile its own part of the photo, cut once per logo, the same
// frames on every processor; drawn by intros 2, 3 and 5 and reflected by intro 5 only where
// it reaches the frame, as the whole would be.
#include "AiutoIntro.h"
#include "common/BombeImmagini.h"
#include "common/PiccoMemoria.h"

#include "render/DisegnoIntro.h"
#include "render/GeometriaIntro.h"
#include "render/OggettiTesto.h"
#include "platform/LetturaImmagini.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace {

QString Tessera(int riga, int colonna) {
    return CartellaLavoro + QStringLiteral("/sudd_%1_%2.png").arg(riga, 2, 10, QLatin1Char('0')).arg(colonna, 2, 10, QLatin1Char('0'));
}

// Forty stripes across, red and blue in turn, green down the picture: every tile of a 20 x 10
// cut holds a red half and a blue half, whatever the picture's size.
void RigaStrisce(int w, int h, int y, uchar* rgb) {
    for (int x = 0; x < w; ++x) {
        const bool rossa = (x * 40 / w) % 2 == 0;
        rgb[size_t(x) * 3] = rossa ? 230 : 20;
        rgb[size_t(x) * 3 + 1] = uchar(y * 200 / h);
        rgb[size_t(x) * 3 + 2] = rossa ? 20 : 230;
    }
}

bool FotoAStrisce(const QString& file, int w, int h) {
    return bombe::ScriviJpegDaRighe(file, w, h, 3, JCS_RGB, 95, [w, h](int y, uchar* riga) { RigaStrisce(w, h, y, riga); });
}

QImage StrisceComePng(int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) RigaStrisce(w, h, y, img.scanLine(y));
    return img;
}

QByteArray Impronta(const QImage& immagine) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int y = 0; y < immagine.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(immagine.constScanLine(y)), immagine.bytesPerLine()));
    return h.result().toHex().left(12);
}

// A photo of 4000 x 2000 is shown, with the default camera, at under a quarter of its size.
struct BancoFoto : BancoIntro {
    QString foto = casa.Sotto(QStringLiteral("foto.jpg"));
    BancoFoto() : BancoIntro(4) {
        EXPECT_TRUE(FotoAStrisce(foto, 4000, 2000));
        imp.Intro4LogoDaUtilizzare = foto;
        imp.SfondoColori = {0x000000, 0x000000};
    }
};

TEST(LogoFoto, Intro4CutsAPhotoAsSmallAsTheSeaShowsIt) {
    BancoFoto b;
    const QImage conFoto = b.Frame(0, false);
    const QSize tessera = QImage(Tessera(9, 19)).size();
    const QSize mostrata = TesseraMassima({double(b.imp.Intro4AsseX), double(b.imp.Intro4AsseY), double(b.imp.Intro4AsseZ)},
                                          b.imp.Intro4Focale, b.imp.Intro4Posizione, b.imp.Intro4Dimensione, b.imp.Intro4Area);
    // Halved while larger than twice what is shown.
    EXPECT_LE(tessera.width(), 2 * mostrata.width());
    EXPECT_GE(tessera.width(), mostrata.width());
    EXPECT_LT(tessera.width(), 4000 / 20);
    // The same content as a small picture, cut at its own size: the sea looks the same.
    const QString piccola = b.casa.Sotto(QStringLiteral("piccola.png"));
    ASSERT_TRUE(StrisceComePng(20 * tessera.width(), 10 * tessera.height()).save(piccola));
    b.imp.Intro4LogoDaUtilizzare = piccola;
    const QImage riferimento = b.Frame(0, false);
    b.imp.Intro4LogoDaUtilizzare.clear();
    const QImage senzaLogo = b.Frame(0, false);
    const int logo = PixelDiversi(riferimento, senzaLogo, riferimento.rect(), 10);
    ASSERT_GT(logo, 100000);
    // Only the stripes' edges and the photo's own compression may differ; a tile showing a
    // quarter of itself at twice the size, or another part of the photo, shows a whole stripe
    // in place of two.
    EXPECT_LT(PixelDiversi(conFoto, riferimento, conFoto.rect(), 40), logo / 50);
    // The camera much nearer: larger tiles, from the photo read again.
    b.imp.Intro4LogoDaUtilizzare = b.foto;
    b.imp.Intro4AsseZ = -200;
    b.Frame(0, false);
    EXPECT_GT(QImage(Tessera(9, 19)).width(), tessera.width());
}

// A picture decoded at half its size is drawn at its own size; its tiles are laid on the
// faces by their pixels, each holding its own part of the picture.
TEST(LogoFoto, TilesOfAPictureDecodedSmallerHoldTheirOwnPart) {
    QImage ridotta = StrisceComePng(400, 200).convertToFormat(QImage::Format_RGB32);
    ridotta.setDevicePixelRatio(0.5);
    const std::vector<QImage> tessere = TagliaTessere(ridotta, 20, 10);
    ASSERT_EQ(tessere.size(), 200u);
    const QImage& t = tessere[3 * 20 + 7];
    EXPECT_EQ(t.size(), QSize(20, 20));
    EXPECT_EQ(t.deviceIndependentSize(), QSizeF(20, 20));
    EXPECT_EQ(t.pixel(2, 2), ridotta.pixel(142, 62));
    EXPECT_EQ(t.pixel(17, 17), ridotta.pixel(157, 77));
}

TEST(LogoFoto, Intro4CutsTheTilesAgainOnlyWhenTheLogoChanges) {
    BancoFoto b;
    b.Frame(0, false);
    ASSERT_TRUE(QFile::exists(Tessera(4, 4)));
    // A mark in place of a tile: a cut would write the tile over it.
    ASSERT_TRUE(bombe::Scrivi(Tessera(4, 4), "segno"));
    // Nor does another colour, or a camera a little farther: its tiles are cut as large.
    b.imp.Intro4Opacita = 40;
    b.imp.Intro4AsseZ += 5;
    b.Frame(0, false);
    b.Frame(0, true);
    QFile segno(Tessera(4, 4));
    ASSERT_TRUE(segno.open(QIODevice::ReadOnly));
    EXPECT_EQ(segno.readAll(), QByteArray("segno"));
    segno.close();
    // Another photo under the same name: cut again.
    ASSERT_TRUE(FotoAStrisce(b.foto, 3000, 2000));
    QFile(b.foto).setFileTime(QFileInfo(b.foto).lastModified().addSecs(5), QFileDevice::FileModificationTime);
    b.Frame(0, false);
    EXPECT_FALSE(QImage(Tessera(4, 4)).isNull());
}

struct ImpronteFoto {
    QByteArray tessere;  // every tile cut from the photo
    QByteArray frame;    // a still frame and two of the run
};

ImpronteFoto Impronte(bool soloSse2) {
    ScalaSoloSse2(soloSse2);
    BancoFoto b;
    QList<QByteArray> frame;
    frame << Impronta(b.Frame(0, false));
    EXPECT_EQ(b.contesto.TessereLogo.size(), 200u);
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QImage& t : b.contesto.TessereLogo) h.addData(Impronta(t));
    for (float t : {1.0f, 57.0f}) frame << Impronta(b.Frame(t, true));
    ScalaSoloSse2(false);
    return {h.result().toHex().left(12), frame.join(' ')};
}

// The tiles are pinned: libjpeg's exact integer decoding and our own scaler make every byte of
// them. The frames also go through Qt's painting of the sea, whose rounding may follow the
// processor: they are held to the same bytes with and without our scaler's widest
// instructions in the same run, and the second-processor run must give the same.
TEST(LogoFoto, Intro4WithAPhotoGivesTheSameFramesOnEveryProcessor) {
    const ImpronteFoto larghe = Impronte(false);
    if (qEnvironmentVariableIsSet("QUENVOX_SCRIVI_IMPRONTE")) std::printf("IMPRONTA \"%s\"\n", larghe.tessere.constData());
    EXPECT_EQ(larghe.tessere.toStdString(), std::string("0efc74a3d241"));
    const ImpronteFoto sse2 = Impronte(true);
    EXPECT_EQ(sse2.tessere, larghe.tessere);
    EXPECT_EQ(sse2.frame, larghe.frame);
}

// A photo larger than the canvas, mirrored, tinted, partly off the canvas: only its part that
// reaches the canvas is taken, and it lands as the whole picture would.
TEST(LogoFoto, APhotoLargerThanTheCanvasIsDrawnAsTheWholeWouldBe) {
    QImage foto(2600, 1500, QImage::Format_ARGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            foto.setPixel(x, y, qRgba((x * 7) & 0xFF, (y * 5) & 0xFF, (x + y) & 0xFF, 128 + (x & 127)));
    foto = foto.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const MatriceColore tinta = MatriceColore::Colori(1.0f, 0.3f, 1.0f);
    const QRect rettangoli[] = {
        {-300, -200, 2600, 1500},   // its own size, cut on every side
        {2300, -200, -2600, 1500},  // mirrored across
        {-300, 1300, 2600, -1500},  // mirrored upside down
        {100, 700, 1300, 900},      // smaller, its bottom off the canvas
        {1500, 900, -900, -500},    // smaller and mirrored both ways
        {2000, 0, 600, 300},        // wholly off the canvas
    };
    for (const QRect& r : rettangoli) {
        QImage a(1920, 1080, QImage::Format_ARGB32_Premultiplied), b = a;
        a.fill(0);
        b.fill(0);
        {
            QPainter g(&a);
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            DisegnaOrientata(g, r, foto, tinta);
        }
        {
            // The whole picture mirrored and tinted, as a small one is drawn.
            QPainter g(&b);
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            QRect dest = r.normalized();
            dest.setSize(QSize(std::abs(r.width()), std::abs(r.height())));
            dest.moveLeft(r.width() < 0 ? r.x() + r.width() : r.x());
            dest.moveTop(r.height() < 0 ? r.y() + r.height() : r.y());
            const QImage m = foto.mirrored(r.width() < 0, r.height() < 0);
            DisegnaConMatrice(g, dest, m, m.rect(), tinta);
        }
        EXPECT_EQ(PixelDiversi(a, b, a.rect(), 2), 0) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    EXPECT_EQ(ParteVisibile(QRectF(-300, -200, 2600, 1500), {2600, 1500}, QRectF(0, 0, 1920, 1080)), QRect(298, 198, 1924, 1084));
    EXPECT_TRUE(ParteVisibile(QRectF(2000, 0, 600, 300), {2600, 1500}, QRectF(0, 0, 1920, 1080)).isEmpty());
}

// The part of a reflection is the same part of the whole reflection.
TEST(LogoFoto, APartOfAReflectionIsThatPartOfTheWhole) {
    QImage foto(900, 700, QImage::Format_ARGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x) foto.setPixel(x, y, qRgba((x * 3) & 0xFF, y & 0xFF, 77, (x + 2 * y) & 0xFF));
    const Riflesso tutto = CreaRiflesso(foto, 1200, 350, ModoRiflesso::ScalaRigaIntro5);
    const QRect finestra(250, 200, 600, 150);
    const Riflesso parte = CreaRiflesso(foto, 1200, 350, ModoRiflesso::ScalaRigaIntro5, finestra);
    ASSERT_EQ(parte.Immagine.size(), finestra.size());
    EXPECT_EQ(PixelDiversi(parte.Immagine, tutto.Immagine.copy(finestra), parte.Immagine.rect(), 0), 0);
    EXPECT_EQ(qAlpha(parte.Immagine.pixel(0, 149)) , qAlpha(tutto.Immagine.pixel(250, 349)));
}

// Intro 5 with a photo far larger than the frame: the logo stands on the floor line, its
// reflection fades under it, and only the reflection's part in the frame is made and written.
TEST(LogoFoto, Intro5ReflectsAPhotoOnlyWhereTheFrameShowsIt) {
    BancoIntro b(5);
    const QString foto = b.casa.Sotto(QStringLiteral("foto.jpg"));
    ASSERT_TRUE(FotoAStrisce(foto, 4000, 2400));
    b.imp.Intro5LogoDaUtilizzare = foto;
    const QImage f = b.Frame(0, false);
    // Column 1010 shows the photo's column 2050, in a red stripe; row 690 its row 2395.
    EXPECT_TRUE(Vicino(f.pixel(1010, 690), qRgb(230, 2395 * 200 / 2400, 20), 6));
    // Under the floor line the red at about half its alpha over the 0x303030 background.
    const QRgb riflesso = f.pixel(1010, 697);
    EXPECT_NEAR(qRed(riflesso), 230 * 126 / 255 + 48 * 129 / 255, 6) << qRed(riflesso) << " " << qRed(f.pixel(1010, 690));
    b.contesto.ScritturaFile.Attendi();
    EXPECT_EQ(QImage(CartellaLavoro + QStringLiteral("/Flip.png")).size(), QSize(1920, 1080 - 695));
}

// A photo of more pixels than the frame as the logo of intros 2, 3 and 5, drawn at half its
// size: the frames of a small picture of the same content drawn at its own size, in the
// preview and as the logo swings, falls or stands.
TEST(LogoFoto, IntrosTwoToFiveDrawAPhotoAsASmallPictureOfTheSameContent) {
    for (int intro : {2, 3, 5}) {
        BancoIntro b(intro);
        const QString foto = b.casa.Sotto(QStringLiteral("foto.jpg"));
        const QString piccola = b.casa.Sotto(QStringLiteral("piccola.png"));
        ASSERT_TRUE(FotoAStrisce(foto, 2600, 1600));
        ASSERT_TRUE(StrisceComePng(1300, 800).save(piccola));
        for (const auto& [t, anima] : {std::pair{0.0f, false}, std::pair{50.0f, true}, std::pair{100.0f, true}}) {
            b.imp.Intro2LogoDaUtilizzare = b.imp.Intro3LogoDaUtilizzare = b.imp.Intro5LogoDaUtilizzare = piccola;
            b.imp.Intro2LogoScala = b.imp.Intro3LogoScala = b.imp.Intro5LogoScala = 100;
            const QImage riferimento = b.Frame(t, anima);
            b.imp.Intro2LogoDaUtilizzare = b.imp.Intro3LogoDaUtilizzare = b.imp.Intro5LogoDaUtilizzare = foto;
            b.imp.Intro2LogoScala = b.imp.Intro3LogoScala = b.imp.Intro5LogoScala = 50;
            const QImage conFoto = b.Frame(t, anima);
            // The stripes' edges (smoothed another way) and the photo's compression may differ.
            EXPECT_LT(PixelDiversi(conFoto, riferimento, conFoto.rect(), 40), 1300 * 800 / 20) << intro << " " << t;
        }
    }
}

// The largest a tile is shown follows the camera: nearer, larger.
TEST(LogoFoto, TheLargestTileFollowsTheCamera) {
    const QSize lontana = TesseraMassima({1, 120, 360}, 720, 1200, 100, 90);
    EXPECT_NEAR(lontana.width(), 90 * 720.0 / (360 + 400 + 720), 1.5);
    const QSize vicina = TesseraMassima({1, 120, -200}, 720, 1200, 100, 90);
    EXPECT_GT(vicina.width(), 3 * lontana.width() / 2);
    // Every logo cell behind the eye: nothing is shown.
    EXPECT_EQ(TesseraMassima({1, 120, -5000}, 720, 1200, 100, 90), QSize(0, 0));
    struct {
        QSize propria, tessera, attesa;
    } casi[] = {
        {{1005, 509}, {52, 50}, {1005, 509}},   // a small logo: cut as it is
        {{2080, 1000}, {52, 50}, {2080, 1000}},  // no tile shown at less than half
        {{4000, 2000}, {52, 50}, {2000, 1000}},
        {{19360, 12912}, {52, 50}, {1210, 807}},  // halved four times, rounding up
        {{4000, 2000}, {0, 0}, {32, 16}},         // nothing shown: a few pixels a tile
    };
    for (const auto& c : casi) EXPECT_EQ(DimensioneLogoTessere(c.propria, c.tessera, 20, 10), c.attesa) << c.propria.width();
}

}  // namespace

namespace {

// Every pixel its own colour, so a part drawn a pixel off shows: a JPEG photo of varied rows
// and a PNG whose corners are clear.
void RigaVaria(int w, int y, uchar* rgb) {
    for (int x = 0; x < w; ++x) {
        rgb[size_t(x) * 3] = uchar((x * 7 + y * 3) & 255);
        rgb[size_t(x) * 3 + 1] = uchar((x * x / 64 + y * 5) & 255);
        rgb[size_t(x) * 3 + 2] = uchar((x ^ y) & 255);
    }
}

QImage PngVaria(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    std::vector<uchar> riga(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        RigaVaria(w, y, riga.data());
        for (int x = 0; x < w; ++x) {
            const bool angolo = (x < w / 8 || x >= w - w / 8) && (y < h / 8 || y >= h - h / 8);
            img.setPixel(x, y, qRgba(riga[size_t(x) * 3], riga[size_t(x) * 3 + 1], riga[size_t(x) * 3 + 2], angolo ? 0 : 200 + x % 56));
        }
    }
    return img;
}

// The style a logo line's button gives it: none, shadow and both outlines, glow and shadow.
enum class StileLogoRiga { Nessuno, Contorni, Glow };

struct CasoLogoRiga {
    int intro;
    int moto;  // Intro1Lista for intros 1 and 10
};

// The frames of a run that draws the logo line's layers as asked: the preview, then frames 0,
// 50, 100 and 150 of the run, in order.
std::vector<QImage> FrameLogoRiga(const CasoLogoRiga& caso, StileLogoRiga stile, const QString& logo, bool intero,
                                  QSize* layer = nullptr) {
    LogoLayerIntero = intero;
    BancoIntro b(caso.intro);
    b.imp.Testo1 = QStringLiteral("#LOGO");
    b.imp.Logo = logo;
    b.imp.Intro1Lista = caso.moto;
    b.imp.LogoStyle1 = stile == StileLogoRiga::Nessuno ? 0 : 1;
    b.imp.FontShadowCheck = stile != StileLogoRiga::Nessuno;
    b.imp.FontOutline1Check = b.imp.FontOutline2Check = stile == StileLogoRiga::Contorni;
    b.imp.FontGlowCheck = stile == StileLogoRiga::Glow;
    b.imp.FontGlowSize = 12;
    std::vector<QImage> frame;
    frame.push_back(b.Frame(0, false));
    if (layer) *layer = b.contesto.LayerOggetto[0].Dimensione();
    for (int t : {0, 50, 100, 150}) frame.push_back(b.Frame(static_cast<float>(t), true));
    LogoLayerIntero = false;
    return frame;
}

}  // namespace

// A logo line shows the logo at its own size: a logo about twice the frame gives the line a
// layer of its own size plus the margins, made only where the frames show it, and every frame
// is the frame of the whole layer, with and without the style button's shadow, outlines and
// glow, as the intros move, zoom, open and reflect it.
TEST(LogoFoto, ALogoLineLargerThanTheFrameDrawsAsItsWholeLayer) {
    CasaTemporanea casa;
    const QString foto = casa.Sotto(QStringLiteral("logo.jpg"));
    const QString png = casa.Sotto(QStringLiteral("logo.png"));
    ASSERT_TRUE(bombe::ScriviJpegDaRighe(foto, 2400, 1400, 3, JCS_RGB, 92, [](int y, uchar* riga) { RigaVaria(2400, y, riga); }));
    ASSERT_TRUE(PngVaria(2400, 1400).save(png));
    const CasoLogoRiga casi[] = {{1, 2}, {1, 9}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 8}};
    for (const CasoLogoRiga& caso : casi) {
        for (const StileLogoRiga stile : {StileLogoRiga::Nessuno, StileLogoRiga::Contorni, StileLogoRiga::Glow}) {
            for (const QString& logo : {foto, png}) {
                // A PNG for the intros that show the picture's own alpha in their layout.
                if (logo == png && caso.intro != 9 && caso.intro != 6) continue;
                SCOPED_TRACE(testing::Message() << "intro " << caso.intro << " kind " << caso.moto << " style "
                                                << static_cast<int>(stile) << " " << QFileInfo(logo).fileName().toStdString());
                QSize intero, inParte;
                const std::vector<QImage> attesi = FrameLogoRiga(caso, stile, logo, true, &intero);
                const std::vector<QImage> frame = FrameLogoRiga(caso, stile, logo, false, &inParte);
                EXPECT_EQ(inParte, intero);
                EXPECT_GE(intero.width(), 2400);
                EXPECT_GE(intero.height(), 1400);
                for (size_t i = 0; i < frame.size(); ++i)
                    EXPECT_EQ(PixelDiversi(frame[i], attesi[i], frame[i].rect(), 0), 0) << "frame " << i;
            }
        }
    }
}

// A JPEG asked for a part decodes that part alone, upright whichever way its tag turns it, with
// the pixels the whole picture has there.
TEST(LogoFoto, APartOfAJpegHasThePixelsOfTheWhole) {
    CasaTemporanea casa;
    QImage varia(301, 203, QImage::Format_RGB32);
    std::vector<uchar> riga(301 * 3);
    for (int y = 0; y < varia.height(); ++y) {
        RigaVaria(301, y, riga.data());
        for (int x = 0; x < 301; ++x) varia.setPixel(x, y, qRgb(riga[size_t(x) * 3], riga[size_t(x) * 3 + 1], riga[size_t(x) * 3 + 2]));
    }
    for (int tag = 1; tag <= 8; ++tag) {
        const QString percorso = casa.Sotto(QStringLiteral("girata%1.jpg").arg(tag));
        ASSERT_TRUE(bombe::Scrivi(percorso, bombe::JpegOrientato(varia, tag)));
        const ImmagineLetta intera = LeggiImmagine(percorso);
        ASSERT_TRUE(intera.Letta());
        for (const QRect chiesta : {QRect(0, 0, 1, 1), QRect(37, 19, 90, 61), QRect(1, 150, 40, 53), QRect(150, 0, 150, 40),
                                    QRect(QPoint(0, 0), intera.Immagine.size())}) {
            const QRect parte = chiesta.intersected(intera.Immagine.rect());
            SCOPED_TRACE(testing::Message() << "tag " << tag << " part " << parte.x() << "," << parte.y());
            OpzioniLettura opzioni;
            QSize propria;
            opzioni.Ritaglio = [&](QSize p) {
                propria = p;
                return chiesta;
            };
            const ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
            ASSERT_TRUE(letta.Letta());
            EXPECT_EQ(propria, intera.Immagine.size());
            EXPECT_EQ(letta.Parte, parte);
            ASSERT_EQ(letta.Immagine.size(), parte.size());
            EXPECT_EQ(PixelDiversi(letta.Immagine, intera.Immagine.copy(parte), QRect(QPoint(0, 0), parte.size()), 0), 0);
        }
    }
}

// A logo line's layer of a logo larger than the frame is its own size, but only the part some
// frame shows is made, decoded and written: a frame's worth (and the margins its smoothing and
// the intros' moves need), not the photo's; a moving line holds more than a fixed one.
TEST(LogoFoto, ALogoLineMakesOnlyWhatTheFramesShow) {
    CasaTemporanea casa;
    const QString foto = casa.Sotto(QStringLiteral("grande.jpg"));
    ASSERT_TRUE(bombe::ScriviJpegDaRighe(foto, 6000, 4000, 3, JCS_RGB, 80, [](int y, uchar* riga) { RigaVaria(6000, y, riga); }));
    struct {
        int intro, moto;
        bool anima;
        QSize massima;  // the part held, at most
        float N = 200;
    } casi[] = {
        {1, 1, false, {1960, 1120}},  // fixed: the frame's worth
        {1, 2, true, {6100, 1120}},   // the block crosses the frame: every column, the frame's rows
        {7, 1, false, {1960, 1120}},
        {9, 1, false, {1960, 4100}},  // every row, for the reflection
        {6, 1, false, {1960, 1120}},
        {9, 1, true, {1, 1}},       // the run's frame 0 shows no line: nothing of it made
        {1, 2, true, {1, 1}, 1.0f},  // a run of one frame, which shows no text
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(testing::Message() << "intro " << caso.intro << " kind " << caso.moto);
        BancoIntro b(caso.intro);
        b.imp.Testo1 = QStringLiteral("#LOGO");
        b.imp.Logo = foto;
        b.imp.Intro1Lista = caso.moto;
        b.imp.Intro6LogoScala = 100;
        b.Frame(0, caso.anima, caso.N);
        b.contesto.ScritturaFile.Attendi();
        const LayerTesto& layer = b.contesto.LayerOggetto[0];
        EXPECT_GE(layer.Larghezza(), 6000);
        EXPECT_GE(layer.Altezza(), 4000);
        ASSERT_TRUE(layer.InParteSola());
        EXPECT_LE(layer.Tenuta().width(), caso.massima.width());
        EXPECT_LE(layer.Tenuta().height(), caso.massima.height());
        EXPECT_EQ(layer.PixelTenuti().size(), layer.Tenuta().size());
        // The working pictures hold the part made.
        for (const LayerTesto* l : {&b.contesto.LayerOggetto[0], &b.contesto.LayerOmbra[0]}) {
            const QString file = l == &b.contesto.LayerOggetto[0] ? QStringLiteral("/Video/Oggetto_1.png") : QStringLiteral("/Video/Ombra_1.png");
            EXPECT_EQ(QImage(PercorsoOutput + file).size(), l->Tenuta().size()) << file.toStdString();
        }
    }
}

// A part of more pixels than the memory limit holds is refused at the header, as the whole
// picture would be decoded smaller; a part within it of the same picture is read.
TEST(LogoFoto, APartPastTheMemoryLimitIsRefusedBeforeItsPixels) {
    CasaTemporanea casa;
    const QString foto = casa.Sotto(QStringLiteral("enorme.jpg"));
    ASSERT_TRUE(bombe::ScriviJpegDaRighe(foto, 8200, 8200, 3, JCS_RGB, 50, [](int, uchar* riga) { std::memset(riga, 90, 8200 * 3); }));
    for (const auto& [parte, letta] : {std::pair{QRect(0, 0, 8200, 8200), false}, std::pair{QRect(4000, 4000, 300, 200), true}}) {
        OpzioniLettura opzioni;
        opzioni.Ritaglio = [parte = parte](QSize) { return parte; };
        const ImmagineLetta esito = LeggiImmagine(foto, opzioni);
        EXPECT_EQ(esito.Letta(), letta) << parte.width();
        if (letta) EXPECT_EQ(esito.Immagine.size(), parte.size());
        else EXPECT_EQ(esito.Rifiuto, RifiutoImmagine::TroppiPixel);
    }
}

// Intro 9 places a large logo's reflection by the whole layer's first visible row, found from
// its top rows a few columns at a time: a logo as wide and tall as a photo is never squeezed
// whole to find it.
TEST(LogoFoto, IntroNineFindsALargeLogosReflectionWithinAFewColumnsAtATime) {
    CasaTemporanea casa;
    const QString foto = casa.Sotto(QStringLiteral("quadrata.jpg"));
    ASSERT_TRUE(bombe::ScriviJpegDaRighe(foto, 8000, 8000, 3, JCS_RGB, 50, [](int y, uchar* riga) { std::memset(riga, 40 + y % 100, 8000 * 3); }));
    BancoIntro b(9);
    b.imp.Testo1 = QStringLiteral("#LOGO");
    b.imp.Logo = foto;
    const qint64 crescita = picco::Crescita([&] {
        b.Frame(0, false);
        b.contesto.ScritturaFile.Attendi();
    });
    if (crescita < 0) GTEST_SKIP() << "the kernel keeps no peak that can be reset";
    // The whole layer squeezed at once would take 256 MB.
    EXPECT_LT(crescita, 180LL << 20);
}

namespace {

// Colours that change slowly across the picture: a smaller copy of it loses nothing.
void RigaLiscia(int w, int h, int y, uchar* rgb) {
    for (int x = 0; x < w; ++x) {
        rgb[size_t(x) * 3] = uchar(x * 255 / w);
        rgb[size_t(x) * 3 + 1] = uchar(y * 255 / h);
        rgb[size_t(x) * 3 + 2] = uchar(128 + (x + y) * 100 / (w + h));
    }
}

// The largest difference of a colour channel between two frames.
int DifferenzaMassima(const QImage& a, const QImage& b) {
    int massima = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            massima = std::max(massima, d);
        }
    return massima;
}

}  // namespace

// Kind 8 shrinks a logo line's layer towards nothing, so its frames together show all of a layer
// far larger than the frame. Past the bound the line holds at its own size only the part of the
// frames drawn largest, and a reduced copy of the whole layer for the others: the frames drawn
// at its own size are the whole layer's to the byte, the shrunk ones differ from it by little,
// with and without the style button. Below the bound all of it is held, as before.
TEST(LogoFoto, KindEightHoldsALogoPastTheBoundAsAPartAndAReducedCopy) {
    CasaTemporanea casa;
    const QString foto = casa.Sotto(QStringLiteral("liscia.jpg"));
    ASSERT_TRUE(bombe::ScriviJpegDaRighe(foto, 2400, 1400, 3, JCS_RGB, 95, [](int y, uchar* riga) { RigaLiscia(2400, 1400, y, riga); }));
    const qint64 limite = LogoPixelPropri;
    struct Ripristina {
        qint64 valore;
        ~Ripristina() { LogoPixelPropri = valore; }
    } ripristina{limite};
    // Bounds past the whole layer (about 3.5 MP): one that holds frame 40's part at its own
    // size, and one below a frame's worth, which the frames drawn at its own size still get.
    const struct {
        qint64 pixel;
        int primoEsatto;  // the first frame of the zoom drawn from the part held
    } limiti[] = {{2500000, 40}, {1000000, 50}};
    constexpr qint64 Frame1080 = 2300000;  // a frame's worth with the smoothing's margin
    // The preview, the run's frame 0, the zoom, the hold and the fade after 3N/4.
    const int tempi[] = {-1, 0, 10, 20, 30, 40, 50, 100, 149, 150, 151, 199};
    struct Frame {
        std::vector<QImage> immagini;
        QRect tenuta;
        QSize ridotta;
        QRect tenutaOmbra;
        bool inParte = false;
        bool tenuto = false;  // a second run's frame 0 keeps the layer made for the first
    };
    const auto esegui = [&](int intro, StileLogoRiga stile, bool intero, qint64 pixel) {
        LogoLayerIntero = intero;
        LogoPixelPropri = pixel;
        BancoIntro b(intro);
        b.imp.Testo1 = QStringLiteral("#LOGO");
        b.imp.Logo = foto;
        b.imp.Intro1Lista = 8;
        b.imp.LogoStyle1 = stile == StileLogoRiga::Nessuno ? 0 : 1;
        b.imp.FontShadowCheck = stile != StileLogoRiga::Nessuno;
        b.imp.FontOutline1Check = b.imp.FontOutline2Check = stile == StileLogoRiga::Contorni;
        b.imp.FontGlowCheck = stile == StileLogoRiga::Glow;
        b.imp.FontGlowSize = 12;
        Frame f;
        for (int t : tempi) {
            f.immagini.push_back(b.Frame(static_cast<float>(std::max(t, 0)), t >= 0));
            if (t != 0) continue;
            const LayerTesto& layer = b.contesto.LayerOggetto[0];
            f.inParte = layer.InParteSola();
            f.tenuta = layer.Tenuta();
            f.ridotta = layer.CopiaRidotta().size();
            f.tenutaOmbra = b.contesto.LayerOmbra[0].Tenuta();
        }
        const LayerTesto primo = b.contesto.LayerOggetto[0];
        b.Frame(0, true);
        f.tenuto = b.contesto.LayerOggetto[0] == primo;
        LogoLayerIntero = false;
        LogoPixelPropri = limite;
        return f;
    };
    for (const int intro : {1, 10}) {
        for (const StileLogoRiga stile : {StileLogoRiga::Nessuno, StileLogoRiga::Contorni, StileLogoRiga::Glow}) {
            SCOPED_TRACE(testing::Message() << "intro " << intro << " style " << static_cast<int>(stile));
            const Frame attesi = esegui(intro, stile, true, limite);
            for (const auto& l : limiti) {
            SCOPED_TRACE(testing::Message() << "bound " << l.pixel);
            const Frame entro = esegui(intro, stile, false, l.pixel);
            ASSERT_TRUE(entro.inParte);
            EXPECT_LE(qint64(entro.tenuta.width()) * entro.tenuta.height(), std::max(l.pixel, Frame1080));
            ASSERT_FALSE(entro.ridotta.isEmpty());
            EXPECT_TRUE(entro.tenuto);
            EXPECT_LE(qint64(entro.ridotta.width()) * entro.ridotta.height(), l.pixel / 2 + 4000);
            // A shadow that is not drawn holds nothing.
            if (stile == StileLogoRiga::Nessuno) {
                EXPECT_EQ(entro.tenutaOmbra, QRect(0, 0, 1, 1));
            }
            for (size_t i = 0; i < std::size(tempi); ++i) {
                const int t = tempi[i];
                // From the part held: the preview, the run's frame 0 (no text), frame 40 when shrunk
                // little enough for the part within the bound, the hold at a scale a hair above 1
                // and the fade after 3N/4.
                if (t < 10 || t >= l.primoEsatto) {
                    EXPECT_EQ(PixelDiversi(entro.immagini[i], attesi.immagini[i], attesi.immagini[i].rect(), 0), 0) << "frame " << t;
                } else {
                    // Shrunk from the reduced copy: the photo's colours as the whole layer's; its
                    // edges and pixel-wide outlines are sampled otherwise by a smaller drawing.
                    const QRect mezzo(810, 460, 300, 160);  // within the photo from frame 10 on
                    EXPECT_LE(DifferenzaMassima(entro.immagini[i].copy(mezzo), attesi.immagini[i].copy(mezzo)), 6) << "frame " << t;
                    // A frame's 2 MP: the photo's rim and outlines, a few pixels wide, are under 3% of it.
                    const QImage& e = entro.immagini[i];
                    EXPECT_LE(PixelDiversi(e, attesi.immagini[i], e.rect(), 8), e.width() * e.height() * 3 / 100) << "frame " << t;
                }
            }
            }
            // Within the bound, which a logo of this size is, it is held whole and draws exactly.
            const Frame solito = esegui(intro, stile, false, limite);
            EXPECT_TRUE(solito.ridotta.isEmpty());
            for (size_t i = 0; i < std::size(tempi); ++i)
                EXPECT_EQ(PixelDiversi(solito.immagini[i], attesi.immagini[i], attesi.immagini[i].rect(), 0), 0) << "frame " << tempi[i];
        }
    }
}
