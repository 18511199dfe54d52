// The renderer's picture cache: a picture asked no larger than its drawing needs.
#include "common/BombeImmagini.h"
#include "common/CasaTemporanea.h"

#include "render/CacheImmagini.h"

#include <gtest/gtest.h>

namespace {

// Asked smaller, then larger, the same path gives what a fresh cache gives for the larger
// size: the small copy it held is not stretched up.
TEST(CacheImmagini, AskedLargerAPictureHeldSmallIsReadAgain) {
    CasaTemporanea casa;
    const QString foto = casa.Sotto(QStringLiteral("foto.jpg"));
    ASSERT_TRUE(bombe::ScriviJpegARighe(foto, 4000, 2000));
    const auto fino = [](QSize massima) {
        return [massima](QSize propria) { return propria.scaled(massima, Qt::KeepAspectRatio); };
    };
    CacheImmagini cache;
    const QImage piccola = cache.CaricaEntro(foto, fino(QSize(500, 250)), QSize(500, 250));
    EXPECT_EQ(piccola.size(), QSize(500, 250));
    // The same size again: the very same pixels, nothing read.
    EXPECT_EQ(cache.CaricaEntro(foto, fino(QSize(500, 250)), QSize(500, 240)).cacheKey(), piccola.cacheKey());
    const QImage grande = cache.CaricaEntro(foto, fino(QSize(2000, 1000)), QSize(2000, 1000));
    CacheImmagini nuova;
    const QImage attesa = nuova.CaricaEntro(foto, fino(QSize(2000, 1000)), QSize(2000, 1000));
    ASSERT_EQ(attesa.size(), QSize(2000, 1000));
    EXPECT_EQ(grande, attesa);
}

}  // namespace
