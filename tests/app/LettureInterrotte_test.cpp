// The end of the session reaching a picture read: the read is given up at its next check, so the
// end reaches the event loop without waiting for it, and reads go on once the loop has taken it.
#include "app/SegnaliSessione.h"

#include "common/Attesa.h"
#include "common/FineForzataDiProva.h"
#include "common/BombeImmagini.h"
#include "common/CasaTemporanea.h"
#include "platform/LetturaImmagini.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

bool Interrotta(const QString& percorso) { return LeggiImmagine(percorso).Rifiuto == RifiutoImmagine::Interrotta; }

TEST(LettureInterrotte, ASigtermStopsPictureReadsUntilTheEventLoopTakesTheEnd) {
    CasaTemporanea casa;
    const QString percorso = casa.Sotto("a.png");
    ASSERT_TRUE(bombe::Scrivi(percorso, bombe::Png(64, 48)));
    bool chiamata = false;
    bool interrottaAllaFine = true;
    {
        SegnaliSessione segnali(FineForzataDiProva, [&] {
            chiamata = true;
            interrottaAllaFine = Interrotta(percorso);
        });
        ASSERT_TRUE(LeggiImmagine(percorso).Letta());
        ::kill(::getpid(), SIGTERM);
        // The handler alone, before the event loop has seen the signal: waited for without the
        // events, so the end cannot come meanwhile.
        QDeadlineTimer limite(LimiteAttesaMs);
        while (!Interrotta(percorso) && !limite.hasExpired()) std::this_thread::yield();
        EXPECT_FALSE(chiamata);
        EXPECT_TRUE(Interrotta(percorso));
        ASSERT_TRUE(AttendiChe([&] { return chiamata; }));
    }
    EXPECT_FALSE(interrottaAllaFine);
    EXPECT_TRUE(LeggiImmagine(percorso).Letta());
}

// A signal whose call never came, since the object went first (a test's program that ends
// at once, say): nothing of it outlives the object, neither the stop of the reads nor a call
// of the next one's.
TEST(LettureInterrotte, ASignalNotYetHandledDiesWithItsObject) {
    CasaTemporanea casa;
    const QString percorso = casa.Sotto("a.png");
    ASSERT_TRUE(bombe::Scrivi(percorso, bombe::Png(64, 48)));
    {
        SegnaliSessione segnali(FineForzataDiProva, [] { ADD_FAILURE() << "called after its object went"; });
        ::kill(::getpid(), SIGTERM);
        // Waited for without the events, so its call never comes.
        QDeadlineTimer limite(LimiteAttesaMs);
        while (!Interrotta(percorso) && !limite.hasExpired()) std::this_thread::yield();
        ASSERT_TRUE(Interrotta(percorso));
    }
    EXPECT_TRUE(LeggiImmagine(percorso).Letta());
    int chiamate = 0;
    SegnaliSessione seguente(FineForzataDiProva, [&] { ++chiamate; });
    QTest::qWait(200);
    EXPECT_EQ(chiamate, 0) << "the next object took the old signal for its own";
}

}  // namespace
