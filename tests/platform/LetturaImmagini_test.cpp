#include "platform/LetturaImmagini.h"

#include "platform/DispositivoLimitato.h"

#include "common/BombeImmagini.h"
#include "common/CasaTemporanea.h"
#include "common/PermessiOrdinari.h"
#include "common/PiccoMemoria.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QBuffer>

#include <functional>

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>

namespace {


qint64 MillisecondiProcessore(const std::function<void()>& lavoro) {
    const qint64 inizio = TempoProcessoreNs();
    lavoro();
    return (TempoProcessoreNs() - inizio) / 1000000;
}

struct Bomba {
    const char* nome;
    QByteArray dati;
    RifiutoImmagine rifiuto;
    QSize dichiarata;
};

// Every hostile file a reader may meet, each refused before its pixels are made.
std::vector<Bomba> Bombe() {
    return {
        {"enorme.jpg", bombe::JpegVuoto(65500, 65500, 3, false, 1), RifiutoImmagine::TroppiPixel, {65500, 65500}},
        {"scansioni_5600.jpg", bombe::JpegVuoto(5600, 5600, 3, true, 10000), RifiutoImmagine::TroppeScansioni,
         {5600, 5600}},
        {"scansioni_8000.jpg", bombe::JpegVuoto(8000, 8000, 1, true, 10000), RifiutoImmagine::TroppeScansioni,
         {8000, 8000}},
        // Few scans for a small picture, but each a pass over a million blocks: seconds of work.
        {"passate_8000.jpg", bombe::JpegVuoto(8000, 8000, 1, true, LimiteScansioniJpeg),
         RifiutoImmagine::TroppeScansioni, {8000, 8000}},
        // Fits the pixel limit, but its coefficients for three full channels would not.
        {"coefficienti.jpg", bombe::JpegVuoto(8000, 8000, 3, true, 4), RifiutoImmagine::TroppaMemoria, {8000, 8000}},
        // An APP1 of length 0 first: libjpeg counts the scans it reads on into.
        {"app1_nullo.jpg", bombe::JpegApp1Nullo(8000, 8000, 10000), RifiutoImmagine::TroppeScansioni, {8000, 8000}},
        {"enorme.png", bombe::PngDichiarato(65500, 65500), RifiutoImmagine::TroppoGrande, {65500, 65500}},
        // A picture in disguise is read for what it is.
        {"jpeg_travestito.png", bombe::JpegVuoto(65500, 65500, 1, false, 1), RifiutoImmagine::TroppiPixel,
         {65500, 65500}},
        {"enorme.bmp", bombe::BmpDichiarato(16000, 16000), RifiutoImmagine::TroppoGrande, {16000, 16000}},
    };
}

TEST(LetturaImmagini, EveryBombIsRefusedWithItsReasonWholeOrReduced) {
    // Each of them takes milliseconds: the benchmark prints how many.
    CasaTemporanea casa;
    for (const Bomba& b : Bombe()) {
        const QString percorso = casa.Sotto(b.nome);
        ASSERT_TRUE(bombe::Scrivi(percorso, b.dati));
        for (const QSize copertura : {QSize(), QSize(160, 90)}) {
            SCOPED_TRACE(std::string(b.nome) + (copertura.isValid() ? " reduced" : " whole"));
            OpzioniLettura opzioni;
            opzioni.Copertura = copertura;
            const ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
            EXPECT_FALSE(letta.Letta());
            EXPECT_TRUE(letta.Immagine.isNull());
            EXPECT_EQ(letta.Rifiuto, b.rifiuto);
            EXPECT_EQ(letta.Dichiarata, b.dichiarata);
        }
    }
}

// The empty bombs themselves are sound JPEGs: below the limits they decode, grey.
TEST(LetturaImmagini, TheSameFilesBelowTheLimitsAreRead) {
    CasaTemporanea casa;
    const struct {
        const char* nome;
        QByteArray dati;
        QSize copertura;
        QSize attesa;
    } casi[] = {
        {"piccolo.jpg", bombe::JpegVuoto(640, 480, 3, false, 1), {}, {640, 480}},
        {"ridotto.jpg", bombe::JpegVuoto(640, 480, 3, false, 1), {160, 90}, {160, 120}},
        {"progressivo.jpg", bombe::JpegVuoto(640, 480, 1, true, LimiteScansioniJpeg), {}, {640, 480}},
        {"poche.png", bombe::Png(30, 20), {160, 90}, {30, 20}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString percorso = casa.Sotto(c.nome);
        ASSERT_TRUE(bombe::Scrivi(percorso, c.dati));
        OpzioniLettura opzioni;
        opzioni.Copertura = c.copertura;
        const ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Immagine.size(), c.attesa);
        EXPECT_FALSE(letta.Immagine.isNull());
    }
}

// The scans a picture may hold shrink as its blocks grow past what 100 passes allow.
TEST(LetturaImmagini, TheLargestPicturesMayHoldFewerScans) {
    const struct {
        int w, h, ammesse;
    } casi[] = {
        {16, 16, 100}, {1920, 1080, 100}, {3872, 3872, 100}, {4000, 4000, 96}, {5600, 5600, 48}, {8000, 8000, 24},
    };
    for (const auto& c : casi) EXPECT_EQ(ScansioniAmmesseJpeg(c.w, c.h), c.ammesse) << c.w;
}

// Decoding stops at the time limit. The picture takes hundreds of times the limit given.
TEST(LetturaImmagini, ADecodingPastTheTimeLimitIsRefused) {
    CasaTemporanea casa;
    const QString percorso = casa.Sotto("lento.jpg");
    ASSERT_TRUE(bombe::Scrivi(percorso, bombe::JpegVuoto(8000, 8000, 1, true, ScansioniAmmesseJpeg(8000, 8000))));
    OpzioniLettura opzioni;
    opzioni.MillisecondiMassimi = 1;
    const ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
    EXPECT_EQ(letta.Rifiuto, RifiutoImmagine::TroppoLenta);
    EXPECT_TRUE(letta.Immagine.isNull());
}

TEST(LetturaImmagini, WhatIsNotAReadablePictureFileSaysWhy) {
    CasaTemporanea casa;
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("testo.png"), "not a picture at all"));
    const QByteArray png = bombe::Png(64, 48);
    // Cut inside its header: nothing to draw.
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("troncato.png"), png.left(30)));
    QDir(casa.Percorso()).mkdir(QStringLiteral("cartella.png"));
    const struct {
        QString percorso;
        RifiutoImmagine rifiuto;
    } casi[] = {
        {QString(), RifiutoImmagine::Mancante},
        {casa.Sotto("manca.png"), RifiutoImmagine::Mancante},
        {casa.Sotto("cartella.png"), RifiutoImmagine::NonUnFile},
        {QStringLiteral("/dev/zero"), RifiutoImmagine::NonUnFile},
        {casa.Sotto("testo.png"), RifiutoImmagine::FormatoSconosciuto},
        {casa.Sotto("troncato.png"), RifiutoImmagine::Illeggibile},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.percorso.toStdString());
        const ImmagineLetta letta = LeggiImmagine(c.percorso);
        EXPECT_EQ(letta.Rifiuto, c.rifiuto);
        EXPECT_TRUE(letta.Immagine.isNull());
        if (c.rifiuto == RifiutoImmagine::Illeggibile) {
            EXPECT_FALSE(letta.Dettaglio.isEmpty());
        }
    }
    // Read on this thread, so root too meets the permission.
    const QString chiuso = casa.Sotto("chiuso.png");
    ASSERT_TRUE(bombe::Scrivi(chiuso, png));
    ASSERT_TRUE(QFile::setPermissions(chiuso, QFileDevice::WriteOwner));
    const PermessiOrdinari ordinari;
    if (!ordinari.Motivo().isEmpty()) GTEST_SKIP() << ordinari.Motivo().toStdString();
    const ImmagineLetta letta = LeggiImmagine(chiuso);
    EXPECT_EQ(letta.Rifiuto, RifiutoImmagine::NonApribile);
    EXPECT_FALSE(letta.Dettaglio.isEmpty());
}

// A picture kept inside another file (a style's preview) meets the same size limit.
TEST(LetturaImmagini, APictureInMemoryIsCheckedLikeAFile) {
    EXPECT_EQ(LeggiImmagine(bombe::BmpDichiarato(16000, 16000), "BMP").Rifiuto, RifiutoImmagine::TroppoGrande);
    QImage piccola(12, 7, QImage::Format_RGB32);
    piccola.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(piccola.save(&buffer, "BMP"));
    const ImmagineLetta letta = LeggiImmagine(bmp, "BMP");
    ASSERT_TRUE(letta.Letta());
    EXPECT_EQ(letta.Immagine.pixel(5, 5), qRgb(255, 0, 0));
}

// libjpeg's CMYK, stored inverted as Adobe writes it.
bool ScriviCmyk(const QString& percorso, int w, int h, const uchar cmyk[4]) {
    return bombe::ScriviJpegDaRighe(percorso, w, h, 4, JCS_CMYK, 100, [w, cmyk](int, uchar* riga) {
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k) riga[size_t(x) * 4 + size_t(k)] = cmyk[k];
    });
}

TEST(LetturaImmagini, ACmykJpegComesAsRgb) {
    CasaTemporanea casa;
    const QString percorso = casa.Sotto("cmyk.jpg");
    // Inverted: 255 is no ink. No cyan ink, full magenta and yellow, no black: red.
    const uchar rosso[4] = {255, 0, 0, 255};
    ASSERT_TRUE(ScriviCmyk(percorso, 16, 16, rosso));
    const ImmagineLetta letta = LeggiImmagine(percorso);
    ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
    const QColor c = letta.Immagine.pixelColor(8, 8);
    EXPECT_GT(c.red(), 240);
    EXPECT_LT(c.green(), 15);
    EXPECT_LT(c.blue(), 15);
}

// A camera's orientation tag turns the picture, so a photo taken upright is drawn upright,
// unless the caller asks for the pixels as stored; a size to cover is the upright one.
TEST(LetturaImmagini, TheOrientationTagIsFollowedUnlessAskedNotTo) {
    CasaTemporanea casa;
    QImage larga(40, 20, QImage::Format_RGB32);
    larga.fill(Qt::white);
    QByteArray jpeg;
    ASSERT_TRUE(CodificaJpeg(larga, jpeg));
    // An EXIF block of one entry, orientation 6: turned a quarter clockwise.
    const char exif[] = "\xFF\xE1\x00\x22" "Exif\0\0" "II*\0\x08\0\0\0" "\x01\0"
                        "\x12\x01\x03\0\x01\0\0\0\x06\0\0\0" "\0\0\0\0";
    jpeg.insert(2, QByteArray(exif, sizeof exif - 1));
    const QString percorso = casa.Sotto("girata.jpg");
    ASSERT_TRUE(bombe::Scrivi(percorso, jpeg));
    EXPECT_EQ(LeggiImmagine(percorso).Immagine.size(), QSize(20, 40));
    EXPECT_EQ(LeggiImmagine(percorso).Propria, QSize(20, 40));
    OpzioniLettura opzioni;
    opzioni.Orienta = false;
    EXPECT_EQ(LeggiImmagine(percorso, opzioni).Immagine.size(), QSize(40, 20));
    // Upright 20 x 40: covering 10 x 20 allows half, not the quarter a stored 40 x 20 would.
    OpzioniLettura ridotta;
    ridotta.Copertura = QSize(10, 20);
    EXPECT_EQ(LeggiImmagine(percorso, ridotta).Immagine.size(), QSize(10, 20));
}

// Every orientation tag, whole and reduced, turns the photo as Qt's own reader turns it: the
// photo is decoded into its upright place, never turned as a copy.
TEST(LetturaImmagini, EveryOrientationTagTurnsThePhotoAsQtDoes) {
    CasaTemporanea casa;
    QImage quadranti(64, 32, QImage::Format_RGB32);
    const QRgb colori[4] = {qRgb(230, 20, 20), qRgb(20, 230, 20), qRgb(20, 20, 230), qRgb(230, 230, 20)};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) quadranti.setPixel(x, y, colori[(x >= 32) + 2 * (y >= 16)]);
    const auto vicini = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 60;
    };
    for (int tag = 1; tag <= 8; ++tag) {
        const QString percorso = casa.Sotto(QStringLiteral("girata%1.jpg").arg(tag));
        ASSERT_TRUE(bombe::Scrivi(percorso, bombe::JpegOrientato(quadranti, tag)));
        QImageReader qt(percorso);
        qt.setAutoTransform(true);
        const QImage attesa = qt.read();
        for (const int riduzione : {1, 2}) {
            SCOPED_TRACE(tag * 10 + riduzione);
            OpzioniLettura opzioni;
            if (riduzione > 1) opzioni.Copertura = attesa.size() / riduzione;
            const ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
            ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
            ASSERT_EQ(letta.Immagine.size(), attesa.size() / riduzione);
            EXPECT_EQ(letta.Propria, attesa.size());
            for (const QPointF p : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
                const QRgb nostro = letta.Immagine.pixel(int(p.x() * letta.Immagine.width()), int(p.y() * letta.Immagine.height()));
                const QRgb suo = attesa.pixel(int(p.x() * attesa.width()), int(p.y() * attesa.height()));
                EXPECT_TRUE(vicini(nostro, suo)) << p.x() << "," << p.y();
            }
        }
    }
}

// A photo stored lying down, as phones store it, is read into its upright place: one picture's
// worth of memory, whichever way the tag turns it.
TEST(LetturaImmagini, APhotoTurnedAQuarterIsHeldOnce) {
    CasaTemporanea casa;
    const qint64 pixel = qint64(6000) * 4000 * 4;
    for (const int tag : {6, 7}) {
        SCOPED_TRACE(tag);
        const QString percorso = casa.Sotto(QStringLiteral("ritratto%1.jpg").arg(tag));
        ASSERT_TRUE(bombe::ScriviJpegARighe(percorso, 6000, 4000, 85, tag));
        ImmagineLetta letta;
        const qint64 crescita = picco::Crescita([&] { letta = LeggiImmagine(percorso); });
        if (crescita < 0) GTEST_SKIP() << "no resettable peak of memory here";
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Immagine.size(), QSize(4000, 6000));
        EXPECT_LT(crescita, pixel * 3 / 2);
    }
}

// The bytes this process has read through the system so far (/proc's rchar); -1 where unknown.
qint64 ByteLettiDalProcesso() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : io.readAll().split('\n'))
        if (riga.startsWith("rchar:")) return riga.mid(6).trimmed().toLongLong();
    return -1;
}

// Whether the file system tells where a sparse file's data lies: past the first block of one
// written as two bytes and a hole, there is none.
bool BuchiVisibili(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) && ::lseek(f.handle(), 4096, SEEK_DATA) != 4096;
}

// A picture's start, a hole of zeros to lontano, the rest of the picture there, and zeros to
// dimensione: a sparse file, no disk used.
bool ScriviDopoIlBuco(const QString& percorso, const QByteArray& jpeg, qint64 lontano, qint64 dimensione) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(jpeg.left(2)) == 2 && f.seek(lontano) &&
           f.write(jpeg.mid(2)) == jpeg.size() - 2 && f.resize(dimensione);
}

// A header that never ends, or a file of gigabytes behind a few bytes of picture: refused by its
// bytes, without being read to its end. Where the picture's frame lies is found by a walk over
// the markers, not by the decoder a byte at a time: a frame far within the file is found, and
// none within the allowance is told as such, at the cost of a look at those bytes.
TEST(LetturaImmagini, AFileFarLargerThanItsPictureIsRefusedByItsBytes) {
    CasaTemporanea casa;
    const QByteArray jpeg = bombe::JpegSfumato(64, 64);
    ASSERT_TRUE(bombe::ScriviTestataSparsa(casa.Sotto("zeri_2g.jpg"), qint64(2) << 30));
    ASSERT_TRUE(bombe::ScriviTestataSparsa(casa.Sotto("zeri_100m.jpg"), qint64(100) << 20));
    ASSERT_TRUE(ScriviDopoIlBuco(casa.Sotto("quadro_lontano.jpg"), jpeg, qint64(40) << 20, qint64(100) << 20));
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("commenti.jpg"), bombe::JpegCommentato(jpeg, MargineByteImmagine + 65536)));
    // A sound picture with a tail of its own (a phone's clip) far beyond its size.
    QByteArray coda = jpeg;
    coda.append(QByteArray(int(ByteAmmessiImmagine(64, 64) - jpeg.size() + 1), 'v'));
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("coda.jpg"), coda));
    // The same bound for every format.
    for (const char* formato : {"png", "bmp"}) {
        QByteArray altra = bombe::Salvata(bombe::Sfumata(64, 64), formato);
        altra.append(QByteArray(int(ByteAmmessiImmagine(64, 64) - altra.size() + 1), 'v'));
        ASSERT_TRUE(bombe::Scrivi(casa.Sotto(QStringLiteral("coda.%1").arg(formato)), altra));
    }
    const struct {
        const char* nome;
        QSize dichiarata;
    } casi[] = {{"zeri_2g.jpg", {}},      {"zeri_100m.jpg", {}},      {"quadro_lontano.jpg", {64, 64}},
                {"commenti.jpg", {}},     {"coda.jpg", {64, 64}},     {"coda.png", {64, 64}},
                {"coda.bmp", {64, 64}}};
    for (const auto& c : casi) {
        for (const QSize copertura : {QSize(), QSize(160, 90)}) {
            SCOPED_TRACE(std::string(c.nome) + (copertura.isValid() ? " reduced" : " whole"));
            OpzioniLettura opzioni;
            opzioni.Copertura = copertura;
            const ImmagineLetta letta = LeggiImmagine(casa.Sotto(c.nome), opzioni);
            EXPECT_EQ(letta.Rifiuto, RifiutoImmagine::TroppiByte) << letta.Dettaglio.toStdString();
            EXPECT_EQ(letta.Dichiarata, c.dichiarata);
            EXPECT_TRUE(letta.Immagine.isNull());
        }
    }
    // Told by the walk, before the decoder read a byte: no frame within the allowance.
    for (const char* nome : {"zeri_100m.jpg", "commenti.jpg"}) {
        const ImmagineLetta letta = LeggiImmagine(casa.Sotto(nome));
        EXPECT_TRUE(letta.Dettaglio.contains(QLatin1String("no frame header"))) << nome << ": " << letta.Dettaglio.toStdString();
    }
    // A hole holds no marker: its zeros are passed over unread, so the walk costs nothing that
    // grows with them (the kernel would make a page for every 4 KB of them).
    if (!BuchiVisibili(casa.Sotto("zeri_100m.jpg"))) GTEST_SKIP() << "this file system shows no holes";
    const qint64 prima = ByteLettiDalProcesso();
    if (prima < 0) GTEST_SKIP() << "no count of the bytes read here";
    EXPECT_EQ(LeggiImmagine(casa.Sotto("zeri_100m.jpg")).Rifiuto, RifiutoImmagine::TroppiByte);
    EXPECT_EQ(LeggiImmagine(casa.Sotto("quadro_lontano.jpg")).Rifiuto, RifiutoImmagine::TroppiByte);
    EXPECT_LT(ByteLettiDalProcesso() - prima, 4 << 20);
    // The same picture with metadata of a camera's size and a tail within the bound is read.
    coda.chop(2);
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("coda_ammessa.jpg"), coda));
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("exif.jpg"), bombe::JpegCommentato(jpeg, 4 << 20)));
    for (const char* nome : {"coda_ammessa.jpg", "exif.jpg"}) {
        const ImmagineLetta letta = LeggiImmagine(casa.Sotto(nome));
        EXPECT_TRUE(letta.Letta()) << nome << ": " << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Immagine.size(), QSize(64, 64)) << nome;
    }
}

// Busy threads, bounded and stopped at the end, that take the processors from the reader.
class CaricoConcorrente {
public:
    CaricoConcorrente() {
        const int quanti = std::clamp(int(std::thread::hardware_concurrency()), 2, 8);
        for (int i = 0; i < quanti; ++i)
            fili_.emplace_back([this] {
                volatile double x = 1;
                while (!basta_.load(std::memory_order_relaxed)) x = x * 1.0000001 + 1e-9;
            });
    }
    ~CaricoConcorrente() {
        basta_ = true;
        for (std::thread& t : fili_) t.join();
    }

private:
    std::atomic<bool> basta_{false};
    std::vector<std::thread> fili_;
};

// What phones and cameras make passes under load: a 48-megapixel JPEG (a gradient, so its
// blocks are not all alike) and 137 MB of pixels as PNG and BMP, past Qt's own 128 MB.
TEST(LetturaImmagini, SoundLargePhotosAreReadUnderACompetingLoad) {
    CasaTemporanea casa;
    {
        ASSERT_TRUE(bombe::Scrivi(casa.Sotto("foto48.jpg"), bombe::JpegSfumato(8000, 6000, 92)));
        QImage grande(6000, 6000, QImage::Format_ARGB32);
        grande.fill(qRgba(200, 120, 40, 255));
        ASSERT_TRUE(grande.save(casa.Sotto("grande.png"), "PNG"));
        ASSERT_TRUE(grande.convertToFormat(QImage::Format_RGB888).save(casa.Sotto("grande.bmp"), "BMP"));
    }
    const CaricoConcorrente carico;
    const struct {
        const char* nome;
        QSize copertura;
        QSize attesa;
    } casi[] = {
        {"foto48.jpg", {}, {8000, 6000}},
        {"foto48.jpg", {160, 90}, {1000, 750}},
        {"grande.png", {}, {6000, 6000}},
        {"grande.bmp", {}, {6000, 6000}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        OpzioniLettura opzioni;
        opzioni.Copertura = c.copertura;
        const ImmagineLetta letta = LeggiImmagine(casa.Sotto(c.nome), opzioni);
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Immagine.size(), c.attesa);
        EXPECT_FALSE(letta.Troncata);
    }
}

// libjpeg fills a cut picture with grey, Qt a cut BMP with black: read, but said.
TEST(LetturaImmagini, APictureCutShortIsReadAndSaysSo) {
    CasaTemporanea casa;
    const QImage img = bombe::Sfumata(64, 48);
    const QByteArray jpeg = bombe::JpegSfumato(64, 48);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buffer, "BMP"));
    QByteArray png;
    QBuffer bufferPng(&png);
    bufferPng.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&bufferPng, "PNG"));
    const struct {
        const char* nome;
        QByteArray dati;
        bool troncata;
    } casi[] = {
        {"intera.png", png, false},
        {"tagliata.png", png.left(png.size() * 2 / 3), true},

        {"intera.jpg", jpeg, false},
        {"tagliata.jpg", jpeg.left(jpeg.size() * 2 / 3), true},
        {"senza_fine.jpg", jpeg.chopped(2), true},
        {"intera.bmp", bmp, false},
        {"tagliata.bmp", bmp.left(bmp.size() - 500), true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(bombe::Scrivi(casa.Sotto(c.nome), c.dati));
        const ImmagineLetta letta = LeggiImmagine(casa.Sotto(c.nome));
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Immagine.size(), QSize(64, 48));
        EXPECT_EQ(letta.Troncata, c.troncata);
    }
}

// The orientation tag read from the saved APP1 segment, in either byte order.
TEST(LetturaImmagini, TheExifOrientationIsReadFromEitherByteOrder) {
    const auto exif = [](bool intel, int tag, int tipo, int valore, int voci = 1) {
        QByteArray b("Exif\0\0", 6);
        const auto p16 = [&](int v) {
            if (intel) b.append(char(v & 0xFF)).append(char(v >> 8));
            else b.append(char(v >> 8)).append(char(v & 0xFF));
        };
        const auto p32 = [&](int v) {
            if (intel) { p16(v & 0xFFFF); p16(v >> 16); } else { p16(v >> 16); p16(v & 0xFFFF); }
        };
        b.append(intel ? "II" : "MM");
        p16(42);
        p32(8);
        p16(voci);
        p16(tag);
        p16(tipo);
        p32(1);
        p16(valore);
        p16(0);
        return b;
    };
    const struct {
        const char* nome;
        QByteArray dati;
        int attesa;
    } casi[] = {
        {"intel 6", exif(true, 0x0112, 3, 6), 6},
        {"motorola 8", exif(false, 0x0112, 3, 8), 8},
        {"another tag", exif(true, 0x0110, 3, 6), 1},
        {"not a SHORT", exif(true, 0x0112, 4, 6), 1},
        {"out of range", exif(true, 0x0112, 3, 9), 1},
        {"more entries than bytes", exif(true, 0x0110, 3, 6, 900), 1},
        {"cut", exif(true, 0x0112, 3, 6).left(18), 1},
        {"not EXIF", QByteArray("http://ns.adobe.com/xap/1.0/"), 1},
    };
    for (const auto& c : casi)
        EXPECT_EQ(OrientamentoExif(reinterpret_cast<const uchar*>(c.dati.constData()), c.dati.size()), c.attesa)
            << c.nome;
}

// The deadline follows the declared size and what a read of its format costs, with a floor; so
// does the bound on the bytes. A format written as text has a second at most, and a size is
// refused at its header only when its read would cost more: the text pictures of a frame or of
// 4K are read, a plain PBM as large as the memory allows is not.
TEST(LetturaImmagini, TheTimeAndByteBudgetsFollowTheDeclaredSize) {
    using C = CostoFormato;
    const struct {
        int w, h;
        CostoFormato costo;
        bool oltre;
    } casi[] = {
        {0, 0, C::Altro, false},
        {8000, 6000, C::Jpeg, false},
        {1920, 1080, C::Pbm, false},
        {1920, 1080, C::Pgm, false},
        {1920, 1080, C::Ppm, false},
        {1920, 1080, C::Xbm, false},
        {1920, 1080, C::Xpm, false},
        {1920, 1080, C::XpmColori256, false},
        {1920, 1080, C::XpmColori4096, false},
        {1920, 1080, C::XpmColori65536, false},
        {3840, 2160, C::Pbm, false},
        {3840, 2160, C::Pgm, false},
        {3840, 2160, C::Ppm, false},
        {3840, 2160, C::Xpm, false},
        {3840, 2160, C::XpmColori256, false},
        {3840, 2160, C::XpmColori65536, true},
        {1920, 1080, C::XpmColoriMilione, true},
        {5000, 5000, C::Ppm, true},
        {8192, 8192, C::Pbm, true},
        {8192, 8192, C::PnmBinario, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kind " << int(c.costo));
        EXPECT_EQ(OltreBudgetImmagine(c.w, c.h, c.costo), c.oltre);
        // Never below the floor, nor past the cap; five times the read's cost where the cap allows.
        const int ms = MillisecondiAmmessiImmagine(c.w, c.h, c.costo);
        const int massimo = BudgetImmagine(c.costo).massimo;
        const int margine = MillisecondiMinimiImmagine + MargineBudgetImmagine * CostoImmagine(c.w, c.h, c.costo);
        EXPECT_EQ(ms, massimo > 0 ? std::min(margine, massimo) : margine);
        EXPECT_GE(ms, MillisecondiMinimiImmagine);
    }
    EXPECT_EQ(MillisecondiAmmessiImmagine(0, 0), MillisecondiMinimiImmagine);
    EXPECT_EQ(ByteAmmessiImmagine(0, 0), MargineByteImmagine);
    EXPECT_EQ(ByteAmmessiImmagine(8000, 6000), MargineByteImmagine + qint64(48000000) * ByteAlPixelImmagine);
}

// An XPM's pixels are looked up among the colours it declares: its kind is their count.
TEST(LetturaImmagini, AnXpmCostsAsItsColoursDeclare) {
    using C = CostoFormato;
    const struct {
        qint64 colori;
        CostoFormato costo;
    } casi[] = {
        {0, C::Xpm}, {2, C::Xpm}, {255, C::Xpm}, {256, C::XpmColori256}, {4095, C::XpmColori256},
        {4096, C::XpmColori4096}, {65535, C::XpmColori4096}, {65536, C::XpmColori65536},
        {(1 << 20) - 1, C::XpmColori65536}, {1 << 20, C::XpmColoriMilione}, {qint64(64) * 64 * 64 * 64, C::XpmColoriMilione},
    };
    for (const auto& c : casi) EXPECT_EQ(CostoXpm(c.colori), c.costo) << c.colori;
}

}  // namespace

namespace {

// A 64 x 64 PNG whose compressed data goes on for 20 MB, about 20 GB inflated: its rows are all
// there is to draw, and nothing after them is inflated.
// The same PNG inside an icon: Qt would inflate it in memory, out of reach of any check.
TEST(LetturaImmagini, APngThatInflatesPastItsRowsIsReadWithoutItsExcess) {
    CasaTemporanea casa;
    const QByteArray gonfiato = bombe::PngGonfiato(64, 64, 20 << 20);
    for (const auto& [nome, dati] : {std::pair("gonfiato.png", gonfiato), std::pair("gonfiato.ico", bombe::IconaDiPng(gonfiato))})
    for (const QSize copertura : {QSize(), QSize(160, 90)}) {
        SCOPED_TRACE(nome);
        const QString percorso = casa.Sotto(nome);
        ASSERT_TRUE(bombe::Scrivi(percorso, dati));
        OpzioniLettura opzioni;
        opzioni.Copertura = copertura;
        ImmagineLetta letta;
        // Inflating it all takes minutes: a second of this thread's processor is far more than enough.
        EXPECT_LT(MillisecondiProcessore([&] { letta = LeggiImmagine(percorso, opzioni); }), 1000);
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Immagine.size(), QSize(64, 64));
        EXPECT_EQ(letta.Immagine.pixel(10, 20), qRgba(40, 80, 90, 255));
        EXPECT_FALSE(letta.Troncata);
    }
}

// Reading stops at the last row: a tail after it that is cut short or broken is never met, so
// the picture is whole and not told as drawn in part.
TEST(LetturaImmagini, APngsTailAfterItsLastRowIsNeverRead) {
    CasaTemporanea casa;
    const QByteArray gonfiato = bombe::PngGonfiato(64, 64, 4 << 20);
    QByteArray rotto = gonfiato;
    rotto.replace(rotto.size() - 12, 12, QByteArray(12, 'x'));
    for (const auto& [nome, dati] : {std::pair("tagliato.png", gonfiato.left(gonfiato.size() / 2)), std::pair("rotto.png", rotto)}) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(bombe::Scrivi(casa.Sotto(nome), dati));
        const ImmagineLetta letta = LeggiImmagine(casa.Sotto(nome));
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_FALSE(letta.Troncata);
        EXPECT_EQ(letta.Immagine.pixel(10, 20), qRgba(40, 80, 90, 255));
    }
}

// Every format is held to the budget of its declared size, checked as it reads: not only JPEG.
// The budget is the one the decoder was given.
TEST(LetturaImmagini, EveryFormatIsHeldToTheTimeBudgetOfItsSize) {
    CasaTemporanea casa;
    const QImage grande = bombe::Sfumata(3300, 3300);
    const struct {
        const char* nome;
        QByteArray dati;
        CostoFormato costo;
    } casi[] = {
        {"grande.png", bombe::Salvata(grande, "PNG"), CostoFormato::Png},
        {"grande.bmp", bombe::Salvata(grande.convertToFormat(QImage::Format_RGB888), "BMP"), CostoFormato::Bmp},
        {"grande.ppm", bombe::Salvata(grande, "PPM"), CostoFormato::PnmBinario},
        {"grande.jpg", bombe::JpegSfumato(3300, 3300), CostoFormato::Jpeg},
        {"grande.gif", bombe::Gif(3300, 3300, [](int x, int y) { return uchar((x / 8 + y / 8) & 0xFF); }),
         CostoFormato::Gif},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString percorso = casa.Sotto(c.nome);
        ASSERT_TRUE(bombe::Scrivi(percorso, c.dati));
        // Past its floor.
        const ImmagineLetta letta = LeggiImmagine(percorso);
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Millisecondi, MillisecondiAmmessiImmagine(3300, 3300, c.costo));
        EXPECT_GT(letta.Millisecondi, MillisecondiMinimiImmagine);
        // A budget far below what its pixels take stops it while it reads.
        OpzioniLettura stretta;
        stretta.MillisecondiMassimi = 1;
        const ImmagineLetta fermata = LeggiImmagine(percorso, stretta);
        EXPECT_EQ(fermata.Rifiuto, RifiutoImmagine::TroppoLenta);
        EXPECT_TRUE(fermata.Immagine.isNull());
    }
}

// Formats written as text cost many times their binary kin: those a reader takes byte by byte
// are read from blocks, and a size whose read would cost more than a second is refused at its
// header. A text picture of the frame's size is read in every text format, as slow a one of its
// kind as a writer makes (three digits a value, 256 colours).
TEST(LetturaImmagini, TextFormatsAreReadUpToASecondsWorthOfTheirSize) {
    CasaTemporanea casa;
    const QImage xbm = bombe::Sfumata(3000, 3000).convertToFormat(QImage::Format_Mono);
    const QImage xbmFrame = bombe::Sfumata(1920, 1080).convertToFormat(QImage::Format_Mono);
    const struct {
        const char* nome;
        QByteArray dati;
        RifiutoImmagine rifiuto;
        QSize dichiarata;
    } casi[] = {
        {"frame.pbm", bombe::PnmTestoTreCifre(1920, 1080, 1), RifiutoImmagine::Nessuno, {1920, 1080}},
        {"frame.pgm", bombe::PnmTestoTreCifre(1920, 1080, 2), RifiutoImmagine::Nessuno, {1920, 1080}},
        {"frame.ppm", bombe::PnmTestoTreCifre(1920, 1080, 3), RifiutoImmagine::Nessuno, {1920, 1080}},
        {"frame.xbm", bombe::Salvata(xbmFrame, "XBM"), RifiutoImmagine::Nessuno, {1920, 1080}},
        {"frame.xpm", bombe::XpmColori(1920, 1080, 256), RifiutoImmagine::Nessuno, {1920, 1080}},
        {"grande.xbm", bombe::Salvata(xbm, "XBM"), RifiutoImmagine::Nessuno, {3000, 3000}},
        // Only their headers: their size alone refuses them, before a pixel is read.
        {"enorme.pbm", QByteArray("P1\n8192 8192\n0 1 0 1\n"), RifiutoImmagine::TroppoLenta, {8192, 8192}},
        {"enorme.ppm", QByteArray("P3\n5000 5000\n255\n0 0 0\n"), RifiutoImmagine::TroppoLenta, {5000, 5000}},
        // Its pixels would be looked up among 65536 colours: the colours it declares refuse it.
        {"colori.xpm", bombe::XpmColori(3840, 2160, 65536, false), RifiutoImmagine::TroppoLenta, {3840, 2160}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(bombe::Scrivi(casa.Sotto(c.nome), c.dati));
        const ImmagineLetta letta = LeggiImmagine(casa.Sotto(c.nome));
        EXPECT_EQ(letta.Rifiuto, c.rifiuto) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Dichiarata, c.dichiarata);
        if (c.rifiuto == RifiutoImmagine::TroppoLenta) EXPECT_EQ(letta.Millisecondi, 1000);
        else EXPECT_EQ(letta.Immagine.size(), c.dichiarata);
    }
}

// Qt's readers of text formats take a byte at a time: the device serves them from blocks read
// ahead, each read (and each look at the clock) for thousands of bytes, from a file or memory.
TEST(LetturaImmagini, AReaderTakingAByteAtATimeIsServedFromBlocks) {
    CasaTemporanea casa;
    const QByteArray pgm = bombe::PnmTesto(300, 200, 2);
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("testo.pgm"), pgm));
    const FileRegolare file = FileRegolare::Apri(casa.Sotto("testo.pgm"));
    ASSERT_TRUE(file.Aperto());
    const Scadenza scadenza;
    DispositivoLimitato daFile(file.Descrittore(), file.Dimensione(), scadenza);
    DispositivoLimitato daMemoria(pgm, scadenza);
    for (DispositivoLimitato* d : {&daFile, &daMemoria}) {
        QImageReader lettore(d, "pgm");
        const QImage letta = lettore.read();
        ASSERT_EQ(letta.size(), QSize(300, 200)) << lettore.errorString().toStdString();
        EXPECT_LT(d->Letture(), pgm.size() / 4096 + 4);
    }
}

// A GIF's codes may stand for far more pixels than its frame: refused by the pixels they stand
// for, before Qt works through them. A sound GIF is read, pixel for pixel.
TEST(LetturaImmagini, AGifWhoseCodesExpandPastItsFrameIsRefused) {
    CasaTemporanea casa;
    const auto indice = [](int x, int y) { return uchar((x * 3 + y * 5) & 0xFF); };
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("sana.gif"), bombe::Gif(300, 200, indice)));
    const ImmagineLetta sana = LeggiImmagine(casa.Sotto("sana.gif"));
    ASSERT_TRUE(sana.Letta()) << sana.Dettaglio.toStdString();
    ASSERT_EQ(sana.Immagine.size(), QSize(300, 200));
    for (const QPoint p : {QPoint(0, 0), QPoint(299, 0), QPoint(123, 77), QPoint(299, 199)})
        EXPECT_EQ(qRed(sana.Immagine.pixel(p)), indice(p.x(), p.y())) << p.x() << "," << p.y();
    // 200 KB of codes for about 400 megapixels, into a frame of 40 000.
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("oltre.gif"), bombe::GifOltreIlQuadro(200, 200, 200 * 1024)));
    const ImmagineLetta oltre = LeggiImmagine(casa.Sotto("oltre.gif"));
    EXPECT_EQ(oltre.Rifiuto, RifiutoImmagine::Illeggibile);
    EXPECT_EQ(oltre.Formato, "gif");
    EXPECT_EQ(oltre.Dichiarata, QSize(200, 200));
    EXPECT_TRUE(oltre.Immagine.isNull());
}

// Text chunks that inflate are passed over unread: their bytes are all they cost.
TEST(LetturaImmagini, APngsTextChunksAreNotInflated) {
    CasaTemporanea casa;
    for (const char* tipo : {"zTXt", "iTXt"}) {
        SCOPED_TRACE(tipo);
        // 400 chunks of 4 MB of text each: 1.6 GB inflated.
        const QString percorso = casa.Sotto(QStringLiteral("testi_%1.png").arg(QLatin1String(tipo)));
        ASSERT_TRUE(bombe::Scrivi(percorso, bombe::PngConTesti(64, 48, 400, 4 << 20, tipo)));
        ImmagineLetta letta;
        EXPECT_LT(MillisecondiProcessore([&] { letta = LeggiImmagine(percorso); }), 1000);
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Immagine.size(), QSize(64, 48));
    }
}

// Before a header has said a size, a file may be read for the allowance of a camera's metadata
// and no more: here an XPM whose values line comes after 64 MB of blanks.
TEST(LetturaImmagini, NoMoreThanTheMetadataAllowanceIsReadBeforeTheHeader) {
    CasaTemporanea casa;
    const QByteArray testa = "/* XPM */\nstatic char *x[] = {\n";
    const QByteArray valori = "\"2 1 1 1\",\n\". c #FF0000\",\"..\"};\n";
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("lunga.xpm"), testa + QByteArray(64 << 20, ' ') + valori));
    const ImmagineLetta letta = LeggiImmagine(casa.Sotto("lunga.xpm"));
    EXPECT_EQ(letta.Rifiuto, RifiutoImmagine::TroppiByte) << letta.Dettaglio.toStdString();
    EXPECT_FALSE(letta.Dichiarata.isValid());
    // The same picture without them is read.
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("corta.xpm"), testa + valori));
    EXPECT_TRUE(LeggiImmagine(casa.Sotto("corta.xpm")).Letta());
}

// A plain TGA's first bytes look like an icon's directory; it is not taken for a damaged icon.
TEST(LetturaImmagini, APlainTgaIsNotTakenForAnIcon) {
    CasaTemporanea casa;
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("semplice.tga"), bombe::Tga(32, 16)));
    const ImmagineLetta letta = LeggiImmagine(casa.Sotto("semplice.tga"));
    EXPECT_NE(letta.Formato, "ico");
    EXPECT_NE(letta.Formato, "cur");
    // Read where Qt has a TGA reader, else not a known format.
    if (letta.Letta()) EXPECT_EQ(letta.Immagine.size(), QSize(32, 16));
    else EXPECT_EQ(letta.Rifiuto, RifiutoImmagine::FormatoSconosciuto);
}

// What phones shoot: 108 megapixels, past what the memory limit holds whole, decoded at half
// its size for a picture drawn at its own, and smaller still for one drawn into a frame.
TEST(LetturaImmagini, APhonesPhotoIsDecodedSmallerUnderACompetingLoad) {
    CasaTemporanea casa;
    const QString percorso = casa.Sotto("foto108.jpg");
    ASSERT_TRUE(bombe::ScriviJpegARighe(percorso, 12000, 9000));
    const CaricoConcorrente carico;
    const struct {
        QSize copertura;
        QSize attesa;
        int riduzione;
    } casi[] = {
        {{}, {6000, 4500}, 2},
        {{1920, 1080}, {3000, 2250}, 4},
        {{160, 90}, {1500, 1125}, 8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riduzione);
        OpzioniLettura opzioni;
        opzioni.Copertura = c.copertura;
        const ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
        ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
        EXPECT_EQ(letta.Immagine.size(), c.attesa);
        EXPECT_EQ(letta.Riduzione, c.riduzione);
        EXPECT_EQ(letta.Propria, QSize(12000, 9000));
    }
    // Past what a phone shoots, the declared size alone refuses it.
    ASSERT_TRUE(bombe::Scrivi(casa.Sotto("oltre.jpg"), bombe::JpegVuoto(16384, 16384, 3, false, 1)));
    const ImmagineLetta oltre = LeggiImmagine(casa.Sotto("oltre.jpg"));
    EXPECT_EQ(oltre.Rifiuto, RifiutoImmagine::TroppiPixel);
}

// A 16-bit interlaced PNG with transparency comes as 8-bit ARGB, pass by pass, whole.
TEST(LetturaImmagini, ASixteenBitInterlacedPngIsRead) {
    CasaTemporanea casa;
    const QString percorso = casa.Sotto("sedici.png");
    ASSERT_TRUE(bombe::ScriviPngARighe(percorso, 300, 200, true, true, [](int y, uchar* rgba) {
        for (int x = 0; x < 300; ++x) {
            rgba[x * 4] = uchar(x / 2);
            rgba[x * 4 + 1] = uchar(y);
            rgba[x * 4 + 2] = 7;
            rgba[x * 4 + 3] = x < 150 ? 255 : 0;
        }
    }));
    const ImmagineLetta letta = LeggiImmagine(percorso);
    ASSERT_TRUE(letta.Letta()) << letta.Dettaglio.toStdString();
    EXPECT_EQ(letta.Immagine.size(), QSize(300, 200));
    EXPECT_EQ(letta.Immagine.pixel(101, 33), qRgba(50, 33, 7, 255));
    EXPECT_EQ(qAlpha(letta.Immagine.pixel(200, 33)), 0);
}

// When the session ends every read stops, in every format, and reads go on once it is resumed.
TEST(LetturaImmagini, ReadsStopWhileTheSessionEnds) {
    CasaTemporanea casa;
    const QImage img = bombe::Sfumata(64, 48);
    const struct {
        const char* nome;
        QByteArray dati;
    } casi[] = {
        {"a.png", bombe::Salvata(img, "PNG")},
        {"a.bmp", bombe::Salvata(img, "BMP")},
        {"a.jpg", bombe::JpegSfumato(64, 48)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString percorso = casa.Sotto(c.nome);
        ASSERT_TRUE(bombe::Scrivi(percorso, c.dati));
        InterrompiLettureImmagini();
        EXPECT_EQ(LeggiImmagine(percorso).Rifiuto, RifiutoImmagine::Interrotta);
        // Below the reader's own check at the start: at the first read.
        const FileRegolare file = FileRegolare::Apri(percorso);
        if (std::string(c.nome) == "a.jpg") {
            EXPECT_EQ(LeggiJpegDa(file.Descrittore(), file.Dimensione()).Errore, ErroreJpeg::Interrotta);
        } else {
            const Scadenza scadenza;
            DispositivoLimitato dispositivo(file.Descrittore(), file.Dimensione(), scadenza);
            char byte = 0;
            EXPECT_EQ(dispositivo.read(&byte, 1), -1);
            EXPECT_EQ(dispositivo.Fermato(), DispositivoLimitato::Fermata::Interrotta);
        }
        RiprendiLettureImmagini();
        EXPECT_TRUE(LeggiImmagine(percorso).Letta());
    }
}

}  // namespace
