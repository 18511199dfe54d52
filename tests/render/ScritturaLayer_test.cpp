#include "render/ScritturaLayer.h"

#include "common/CasaTemporanea.h"
#include "common/LimiteFile.h"
#include "common/TuboInAgguato.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// The picture in a regular file; none for anything else, which is looked at, never opened: a
// pipe left in the file's place would hold the test.
QImage Immagine(const QString& percorso) {
    struct stat info {};
    if (::lstat(QFile::encodeName(percorso).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    return QImage(percorso);
}

QImage Tinta(QRgb colore) {
    QImage img(8, 4, QImage::Format_ARGB32_Premultiplied);
    img.fill(colore);
    return img;
}

TEST(ScritturaLayer, LUltimaImmagineDiUnFileEQuellaScritta) {
    CasaTemporanea casa;
    const QString a = casa.Sotto(QStringLiteral("a.png")), b = casa.Sotto(QStringLiteral("b.png"));
    ScritturaLayer scrittura;
    for (int i = 0; i < 50; ++i) scrittura.Accoda(a, Tinta(qRgba(i, 0, 0, 255)), 80);
    scrittura.Accoda(b, Tinta(qRgba(0, 0, 255, 255)), 80);
    scrittura.Attendi();
    EXPECT_EQ(Immagine(a).pixel(3, 2), qRgba(49, 0, 0, 255));
    EXPECT_EQ(Immagine(b).pixel(0, 0), qRgba(0, 0, 255, 255));
}

TEST(ScritturaLayer, QuelloInCodaEScrittoPrimaDellaFine) {
    CasaTemporanea casa;
    const QString a = casa.Sotto(QStringLiteral("a.png"));
    {
        ScritturaLayer scrittura;
        scrittura.Accoda(a, Tinta(qRgba(0, 200, 0, 255)), 80);
    }
    EXPECT_EQ(Immagine(a).pixel(0, 0), qRgba(0, 200, 0, 255));
}

// A file removed goes after what is being written, and in place of the picture that waited
// for it: no older picture of it is left behind.
TEST(ScritturaLayer, UnFileRimossoNonTornaDallaCoda) {
    CasaTemporanea casa;
    const QString a = casa.Sotto(QStringLiteral("a.png")), b = casa.Sotto(QStringLiteral("b.png"));
    ScritturaLayer scrittura;
    scrittura.Accoda(a, Tinta(qRgba(0, 200, 0, 255)), 80);
    scrittura.Attendi();
    ASSERT_TRUE(QFile::exists(a));
    for (int i = 0; i < 20; ++i) {
        scrittura.Accoda(a, Tinta(qRgba(i, 0, 0, 255)), 80);
        scrittura.Accoda(b, Tinta(qRgba(0, 0, i, 255)), 80);
        scrittura.Rimuovi(a);
    }
    scrittura.Attendi();
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(Immagine(b).pixel(0, 0), qRgba(0, 0, 19, 255));
}

// A pipe where a picture goes holds nobody, and a link there leads the picture nowhere else:
// each file is written in its own name.
TEST(ScritturaLayer, UnTuboOUnLinkAlPostoDelFileNonLoFermanoNeLoPortanoAltrove) {
    CasaTemporanea casa;
    const QString a = casa.Sotto(QStringLiteral("Oggetto_1.png")), b = casa.Sotto(QStringLiteral("Completo.png"));
    const QString altrove = casa.Sotto(QStringLiteral("altrove.png"));
    TuboInAgguato tubo(a, std::chrono::seconds(3));
    ASSERT_TRUE(tubo.Creato());
    ASSERT_TRUE(QFile::link(altrove, b));
    ScritturaLayer scrittura;
    scrittura.Accoda(a, Tinta(qRgba(0, 200, 0, 255)), 80);
    scrittura.Accoda(b, Tinta(qRgba(0, 0, 200, 255)), 80);
    scrittura.Attendi();
    EXPECT_FALSE(tubo.Sbloccato());
    EXPECT_TRUE(scrittura.NonScritti().empty());
    EXPECT_EQ(Immagine(a).pixel(0, 0), qRgba(0, 200, 0, 255));
    EXPECT_FALSE(QFileInfo(b).isSymLink());
    EXPECT_EQ(Immagine(b).pixel(0, 0), qRgba(0, 0, 200, 255));
    EXPECT_FALSE(QFileInfo::exists(altrove));
}

// A picture the file-size limit keeps out is told as a full disk is, with its file and the
// system's reason; no cut file is left; the next try, with room again, writes it.
TEST(ScritturaLayer, UnImmagineCheNonCiStaSiDiceENonLasciaMezzoFile) {
    CasaTemporanea casa;
    const QString a = casa.Sotto(QStringLiteral("Oggetto_1.png"));
    QImage grande(300, 300, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < grande.height(); ++y)
        for (int x = 0; x < grande.width(); ++x) grande.setPixel(x, y, qRgba(x * 7, y * 13, x * y, 255));
    ScritturaLayer scrittura;
    {
        LimiteFile limite(4096);
        ASSERT_TRUE(limite.Attivo());
        scrittura.Accoda(a, grande, 80);
        scrittura.Attendi();
        EXPECT_EQ(scrittura.NonScritti(),
                  (std::vector<FileNonScritto>{{a, QString::fromLocal8Bit(std::strerror(EFBIG))}}));
    }
    EXPECT_FALSE(QFileInfo::exists(a));
    scrittura.Riprova();
    scrittura.Attendi();
    EXPECT_TRUE(scrittura.NonScritti().empty());
    EXPECT_EQ(Immagine(a).pixel(10, 20), grande.pixel(10, 20));
}

// A picture written elsewhere that failed is told and tried again as one of the queue's; one
// written since is no longer told.
TEST(ScritturaLayer, UnImmagineScrittaAltroveCheNonCiStaSiDiceESiRiprova) {
    CasaTemporanea casa;
    const QString a = casa.Sotto(QStringLiteral("Tessera_1.png")), b = casa.Sotto(QStringLiteral("Tessera_2.png"));
    ScritturaLayer scrittura;
    scrittura.Registra(a, Tinta(qRgba(0, 200, 0, 255)), false, QStringLiteral("File too large"));
    scrittura.Registra(b, Tinta(qRgba(0, 0, 200, 255)), false, QStringLiteral("File too large"));
    scrittura.Registra(b, Tinta(qRgba(0, 0, 200, 255)), true);
    EXPECT_EQ(scrittura.NonScritti(), (std::vector<FileNonScritto>{{a, QStringLiteral("File too large")}}));
    scrittura.Riprova();
    scrittura.Attendi();
    EXPECT_TRUE(scrittura.NonScritti().empty());
    EXPECT_EQ(Immagine(a).pixel(0, 0), qRgba(0, 200, 0, 255));
    EXPECT_FALSE(QFileInfo::exists(b));
}

TEST(ScritturaLayer, SenzaNullaDaScrivereNonAspetta) {
    ScritturaLayer scrittura;
    scrittura.Attendi();
    SUCCEED();
}

}  // namespace
