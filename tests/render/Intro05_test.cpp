// Intros 5 and 9 drawn: the logo on the floor line over its fading reflection, and the text
// lines opening on their timeline.
#include "AiutoIntro.h"

#include "render/DisegnoIntro.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const QRgb Fondo = qRgb(0x30, 0x30, 0x30);

TEST(Intro5, LogoStandsOnTheFloorOverItsReflection) {
    BancoIntro b(5, QSize(400, 301));
    const QImage f = b.Frame(0, false);
    // Logo (760, 394, 400, 301); reflection (760, 695, 400, 150), strongest next to the logo.
    EXPECT_TRUE(Vicino(f.pixel(960, 395), RossoLogo));
    EXPECT_TRUE(Vicino(f.pixel(960, 694), RossoLogo));
    const QRgb vicino = f.pixel(960, 696), lontano = f.pixel(960, 843);
    EXPECT_GT(qRed(vicino), qRed(lontano) + 40);
    EXPECT_LE(qRed(vicino), 0x30 + (200 - 0x30) * 127 / 255 + 3);
    EXPECT_TRUE(Vicino(f.pixel(960, 846), Fondo));
    EXPECT_TRUE(Vicino(f.pixel(700, 700), Fondo));
    b.contesto.ScritturaFile.Attendi();
    const QImage flip(CartellaLavoro + NomiIntro::Riflesso);
    EXPECT_EQ(flip.size(), QSize(400, 150));
    // Time plays no part: frame 50 of an animation shows the same logo and reflection.
    const QImage dopo = b.Frame(50, true);
    EXPECT_EQ(PixelDiversi(f, dopo, QRect(760, 394, 400, 451)), 0);
}

// Under the transparent parts of a logo the reflection leaves the floor as it is: no dark
// box the size of the picture.
TEST(Intro5, TransparentPartsOfTheLogoReflectNothing) {
    BancoIntro b(5, QSize(400, 300));
    SalvaLogoConInchiostro(b.logo, QSize(400, 300), QRect(0, 0, 200, 300));
    const QImage f = b.Frame(0, false);
    // Logo (760, 395, 400, 300); the reflection under it, rows 695 to 844.
    for (int y = 695; y < 845; ++y)
        for (int x = 960 + 2; x < 1160; ++x) ASSERT_TRUE(Vicino(f.pixel(x, y), Fondo, 1)) << x << "," << y;
    // Under the ink the reflection shows, strongest next to the logo.
    EXPECT_GT(qRed(f.pixel(860, 696)), 0x30 + 40);
}

// Columns holding ink in the text band just above the centre line.
int ColonneInchiostro(const QImage& f) {
    int n = 0;
    for (int x = 0; x < 1920; ++x)
        for (int y = 490; y < 540; y += 2)
            if (!Vicino(f.pixel(x, y), Fondo, 10)) {
                ++n;
                break;
            }
    return n;
}

TEST(Intro9, LinesOpenFromTheCentreOnTheirTimeline) {
    BancoIntro b(9);
    const int intera = ColonneInchiostro(b.Frame(50, true));
    ASSERT_GT(intera, 60);
    EXPECT_EQ(ColonneInchiostro(b.Frame(10, true)), 0);
    EXPECT_EQ(ColonneInchiostro(b.Frame(101, true)), 0);
    EXPECT_NEAR(ColonneInchiostro(b.Frame(16, true)), intera * 6 / 7, 4);
    EXPECT_EQ(ColonneInchiostro(b.Frame(188, true)), 0);
    EXPECT_GT(ColonneInchiostro(b.Frame(0, false)), 60);
    // The reflection is made from the whole layer at half its height.
    b.Frame(50, true);
    const GeometriaRiga& g = b.contesto.GeometriaOggetti[0];
    b.contesto.ScritturaFile.Attendi();
    EXPECT_EQ(QImage(CartellaLavoro + NomiIntro::Riflesso).size(), QSize(g.Larghezza, g.Altezza / 2));
}

TEST(Intro9, EmptyLinesDrawNothing) {
    BancoIntro b(9);
    b.imp.Testo1.clear();
    EXPECT_EQ(ColonneInchiostro(b.Frame(0, false)), 0);
    // Line 2 is shown only from frame 101.
    EXPECT_EQ(ColonneInchiostro(b.Frame(50, true)), 0);
    EXPECT_GT(ColonneInchiostro(b.Frame(150, true)), 40);
}


// A line too long to be made whole is drawn a part at a time, where the frame shows it: its
// reflection stands where the whole layer's does, also when the line's tallest letters are far
// off screen, in every frame of its opening and after (it never jumps as the line opens).
TEST(Intro9, AVeryLongLineReflectsAsItsWholeLayer) {
    BancoIntro b(9);
    b.imp.Testo1 = QStringLiteral("\u00C9|") + QStringLiteral("xo").repeated(400);
    b.Frame(10, true);
    const LayerTesto parziale = b.contesto.LayerOggetto[0];
    ASSERT_TRUE(parziale.Parziale());
    const LayerTesto intera(parziale.Immagine());
    for (const float t : {11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 50.0f}) {
        const QImage aParti = b.Frame(t, true);
        // The same frame from the whole layer, which the next render keeps: its inputs are the same.
        b.contesto.LayerOggetto[0] = intera;
        const QImage tutta = b.Frame(t, true);
        b.contesto.LayerOggetto[0] = parziale;
        EXPECT_EQ(PixelDiversi(aParti, tutta, aParti.rect()), 0) << "frame " << t;
    }
}

// Where a very long line's reflection stands is found by drawing only the columns whose ink
// the line's geometry lets show above the best row found, and only the figures that reach the
// rows it draws: it is the row the whole layer's reflection has, whatever the style and
// wherever the tallest letter stands.
TEST(Intro9, TheReflectionOfAVeryLongLineIsFoundWhereItsTallestInkMayStand) {
    const QString xo = QStringLiteral("xo").repeated(80);
    const struct {
        const char* nome;
        QString testo;
    } testi[] = {
        {"accent first", QStringLiteral("\u00C9") + xo + xo},
        {"accent in the middle", xo + QStringLiteral("\u00C9") + xo},
        {"accent last", xo + xo + QStringLiteral("\u00C9")},
        {"ascender once", xo + QStringLiteral("l") + xo},
        {"accent once among ascenders", QStringLiteral("hold ").repeated(50) + QStringLiteral("\u00CA") + QStringLiteral("hold ").repeated(50)},
        {"tallest repeated", QStringLiteral("Drovaskent presenta Quenvox ").repeated(14)},
    };
    const struct {
        const char* nome;
        void (*imposta)(ImpostazioniProgetto&);
    } stili[] = {
        {"plain", [](ImpostazioniProgetto&) {}},
        // The wider pen reaches farther below the rows drawn than the margin a block is drawn with.
        {"outlines 10 and 40",
         [](ImpostazioniProgetto& i) {
             i.FontOutline1Check = i.FontOutline2Check = true;
             i.FontOutline1Size = 10;
             i.FontOutline2Size = 40;
         }},
        {"glow", [](ImpostazioniProgetto& i) { i.FontGlowCheck = true, i.FontGlowSize = 30; }},
        {"shadow", [](ImpostazioniProgetto& i) { i.FontShadowCheck = true, i.FontShadowSize = 30, i.FontShadowOffsetY = -12; }},
        {"italic", [](ImpostazioniProgetto& i) { i.FontItalic = true; }},
    };
    for (const auto& stile : stili) {
        BancoIntro b(9);
        b.imp.FontShadowCheck = false;
        stile.imposta(b.imp);
        b.imp.Testo2 = b.imp.Testo3 = QString();
        for (const auto& testo : testi) {
            b.imp.Testo1 = testo.testo;
            b.Frame(0, false);
            const LayerTesto parziale = b.contesto.LayerOggetto[0];
            ASSERT_TRUE(parziale.Parziale()) << testo.nome;
            const int rh = b.contesto.GeometriaOggetti[0].Altezza / 2;
            const QImage tutta = parziale.Immagine();
            const int intera = PrimaRigaRiflessoLayer(LayerTesto(tutta), rh);
            // The top rows drawn apart, as the search draws them, are those of the whole layer.
            for (const int righe : {tutta.height() / 4, tutta.height() / 2}) {
                const int x0 = tutta.width() / 3;
                EXPECT_TRUE(parziale.Cima(x0, x0 + 700, righe) == tutta.copy(x0, 0, 700, righe))
                    << stile.nome << ", " << testo.nome << ", " << righe << " rows";
            }
            ASSERT_NE(intera, 99999) << stile.nome << ", " << testo.nome;
            EXPECT_EQ(PrimaRigaRiflessoLayer(parziale, rh), intera) << stile.nome << ", " << testo.nome;
        }
    }
}

// The bounds a very long line's geometry gives the alpha of its rows, a run of columns at a
// time, hold every pixel of the whole layer: the search for the reflection's row passes over
// the columns they rule out.
TEST(Intro9, TheBoundsOfAVeryLongLinesRowsHoldEveryPixel) {
    const QString xo = QStringLiteral("xo").repeated(80);
    const QString testi[] = {xo + QStringLiteral("\u00C9l") + xo, QStringLiteral("Drovaskent presenta Quenvox ").repeated(12)};
    const struct {
        const char* nome;
        int intro;
        void (*imposta)(ImpostazioniProgetto&);
    } stili[] = {
        {"fill and outline 1", 9, [](ImpostazioniProgetto& i) { i.FontOutline1Check = true, i.FontOutline1Size = 6; }},
        {"outlines 10 and 40, transparent",
         9,
         [](ImpostazioniProgetto& i) {
             i.FontOutline1Check = i.FontOutline2Check = true;
             i.FontOutline1Size = 10;
             i.FontOutline2Size = 40;
             i.FontOpacita = 60;
             i.FontTrasparente = true;
         }},
        {"glow 30", 9, [](ImpostazioniProgetto& i) { i.FontGlowCheck = true, i.FontGlowSize = 30; }},
        {"glow 3 beside a shadow of 30",
         9,
         [](ImpostazioniProgetto& i) {
             i.FontGlowCheck = true, i.FontGlowSize = 3;
             i.FontShadowCheck = true, i.FontShadowSize = 30;
         }},
        {"italic", 9, [](ImpostazioniProgetto& i) { i.FontItalic = true; }},
        {"intro 6's outline", 6, [](ImpostazioniProgetto& i) { i.FontOutline1Check = true, i.FontOutline1Size = 6; }},
    };
    constexpr int Passo = 16;
    for (const auto& stile : stili) {
        BancoIntro b(stile.intro);
        b.imp.FontShadowCheck = false;
        b.imp.FontOutline1Check = b.imp.FontOutline2Check = false;
        stile.imposta(b.imp);
        b.imp.Testo2 = b.imp.Testo3 = QString();
        for (const QString& testo : testi) {
            b.imp.Testo1 = testo;
            b.Frame(0, false);
            const LayerTesto parziale = b.contesto.LayerOggetto[0];
            ASSERT_TRUE(parziale.Parziale()) << stile.nome;
            const QImage tutta = parziale.Immagine();
            int superati = 0, conInchiostro = 0;
            for (int x0 = 0; x0 < tutta.width(); x0 += Passo) {
                const int x1 = std::min(tutta.width(), x0 + Passo);
                const std::vector<int> alfe = parziale.AlfaMassime(x0, x1, tutta.height());
                ASSERT_EQ(alfe.size(), static_cast<size_t>(tutta.height()));
                for (int y = 0; y < tutta.height(); ++y) {
                    const auto* riga = reinterpret_cast<const QRgb*>(tutta.constScanLine(y));
                    int alfa = 0;
                    for (int x = x0; x < x1; ++x) alfa = std::max(alfa, qAlpha(riga[x]));
                    superati += alfa > alfe[static_cast<size_t>(y)];
                    conInchiostro += alfa > 0;
                }
            }
            EXPECT_EQ(superati, 0) << stile.nome << ", " << testo.left(12).toStdString();
            EXPECT_GT(conInchiostro, 0) << stile.nome;
        }
    }
}

}  // namespace
