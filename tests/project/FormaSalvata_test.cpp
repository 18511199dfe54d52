// The saved form that the end of the session writes: the window and the session's thread may
// both save it at one end, and the session still has one file, never a second copy.
#include "project/FormaSalvata.h"

#include "common/BloccoCartella.h"
#include "common/CasaTemporanea.h"
#include "common/VariabiliAmbiente.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

ScrittoreTesto Forma(const char* riga) {
    ScrittoreTesto s;
    s.Riga(QString::fromLatin1(riga));
    return s;
}

// Waits for a state another thread brings about; false when it never came within the bound.
template <typename Condizione>
bool Attendi(Condizione condizione, int limiteMs = 10000) {
    QElapsedTimer attesa;
    attesa.start();
    while (!condizione()) {
        if (attesa.elapsed() > limiteMs) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

QByteArray Leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FormaSalvataTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(casa.Sotto("progetto"));
        QDir().mkpath(casa.Sotto("lavoro"));
        QDir().mkpath(casa.Sotto("tmp"));
        ambiente.Imposta("HOME", QFile::encodeName(casa.Sotto("lavoro")));
        ambiente.Imposta("TMPDIR", QFile::encodeName(casa.Sotto("tmp")));
    }
    QString Progetto() const { return casa.Sotto("progetto/ProgettoQuenvox.txt"); }
    QString Lavoro() const { return casa.Sotto("lavoro"); }

    CasaTemporanea casa;
    VariabiliAmbiente ambiente;
};

TEST_F(FormaSalvataTest, NothingToSaveBeforeTheFirstFormAndAfterTheClose) {
    FormaSalvata forma;
    EXPECT_FALSE(forma.Salva().has_value());
    forma.Aggiorna(Forma("uno"), Progetto(), Lavoro(), false);
    forma.Chiudi();
    EXPECT_FALSE(forma.Salva().has_value());
    EXPECT_FALSE(QFile::exists(Progetto()));
}

// Saved twice at one end: the same bytes are not written again, and newer ones go to the place
// the first save took, the project file or the session's own copy apart.
TEST_F(FormaSalvataTest, EverySaveOfOneSessionGoesToOnePlace) {
    for (const bool illeggibile : {false, true}) {
        SCOPED_TRACE(illeggibile ? "a project that could not be read" : "a project that can be written");
        FormaSalvata forma;
        forma.Aggiorna(Forma("uno"), Progetto(), Lavoro(), illeggibile);
        bool giaFatto = true;
        const auto primo = forma.Salva(&giaFatto);
        ASSERT_TRUE(primo.has_value());
        EXPECT_FALSE(giaFatto);
        EXPECT_EQ(primo->DaParte, illeggibile);
        EXPECT_EQ(primo->Percorso, illeggibile ? Progetto() + ".nuovo" : Progetto());
        {
            QFile segno(primo->Percorso);
            ASSERT_TRUE(segno.open(QIODevice::WriteOnly));
            segno.write("segno");
        }
        const auto secondo = forma.Salva(&giaFatto);
        EXPECT_TRUE(giaFatto);
        EXPECT_EQ(secondo->Percorso.toStdString(), primo->Percorso.toStdString());
        EXPECT_EQ(Leggi(primo->Percorso), "segno") << "written again";
        forma.Aggiorna(Forma("due"), Progetto(), Lavoro(), illeggibile);
        const auto terzo = forma.Salva(&giaFatto);
        EXPECT_FALSE(giaFatto);
        EXPECT_EQ(terzo->Percorso.toStdString(), primo->Percorso.toStdString());
        EXPECT_EQ(Leggi(primo->Percorso), "due\r\n");
        EXPECT_FALSE(QFile::exists(Progetto() + ".nuovo2"));
        QFile::remove(primo->Percorso);
    }
}

// The window refreshes the form while the session's thread is saving it, the save held up in its
// writing by another process's lock on the work folder: the refresh never waits for the save,
// and a second save at that end (the close's) waits for the first, then writes the newer bytes
// to the place the first took, never a second copy.
TEST_F(FormaSalvataTest, ARefreshNeverWaitsForASaveAndASecondSaveFollowsTheFirst) {
    // The lock is waited for until the test lets go of it.
    FormaSalvata forma(std::chrono::seconds(60));
    BloccoCartella blocco(Lavoro());
    ASSERT_TRUE(blocco.Preso());
    forma.Aggiorna(Forma("uno"), Progetto(), Lavoro(), true);
    std::optional<EsitoSalvataggioSessione> primo;
    std::optional<EsitoSalvataggioSessione> secondo;
    std::atomic<bool> primoFatto{false};
    std::atomic<bool> aggiornata{false};
    std::thread filo([&] {
        primo = forma.Salva();
        primoFatto = true;
    });
    std::thread finestra;
    std::thread chiusura;
    const auto fine = qScopeGuard([&] {
        blocco.Lascia();
        for (std::thread* t : {&filo, &finestra, &chiusura})
            if (t->joinable()) t->join();
    });
    const QString copia = Progetto() + ".nuovo";
    // The first save has written its copy and waits for the list.
    ASSERT_TRUE(Attendi([&] { return QFile::exists(copia); }));
    finestra = std::thread([&] {
        forma.Aggiorna(Forma("due"), Progetto(), Lavoro(), true);
        aggiornata = true;
    });
    EXPECT_TRUE(Attendi([&] { return aggiornata.load(); })) << "the refresh waited for the save";
    EXPECT_FALSE(primoFatto);
    chiusura = std::thread([&] { secondo = forma.Salva(); });
    // A save that did not wait would take the next name at once.
    Attendi([&] { return QFile::exists(copia + "2"); }, 2000);
    blocco.Lascia();
    filo.join();
    chiusura.join();
    ASSERT_TRUE(primo && secondo);
    EXPECT_EQ(primo->Percorso, copia);
    EXPECT_EQ(secondo->Percorso, copia);
    EXPECT_FALSE(QFile::exists(copia + "2"));
    EXPECT_EQ(Leggi(copia), "due\r\n");
}

}  // namespace
