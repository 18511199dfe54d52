// The rescue places and their list against what other processes and other users do: a list
// held by another process costs a short wait and loses nothing, and copies another user planted
// in a folder open to all are never told as the user's.
#include "project/Soccorso.h"

#include "common/BloccoCartella.h"
#include "common/CasaTemporanea.h"
#include "common/VariabiliAmbiente.h"
#include "project/FileProgetto.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>

#include <atomic>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Scrivi(const QString& percorso, const QByteArray& byte) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << percorso.toStdString();
    f.write(byte);
}

class SoccorsoTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(casa.Sotto("progetto"));
        QDir().mkpath(Lavoro());
        QDir().mkpath(casa.Sotto("tmp"));
        ambiente.Imposta("HOME", QFile::encodeName(casa.Sotto("casa")));
        ambiente.Imposta("TMPDIR", QFile::encodeName(casa.Sotto("tmp")));
        QDir().mkpath(casa.Sotto("casa"));
    }
    QString Progetto() const { return casa.Sotto("progetto/ProgettoQuenvox.txt"); }
    QString Lavoro() const { return casa.Sotto("lavoro"); }
    QString Lista() const { return Lavoro() + "/SessioniSalvate.txt"; }
    QStringList Note() const { return QDir(Lavoro()).entryList({"SessioniSalvate.txt.*"}, QDir::Files); }

    // A rescue beside a project that could not be read; fails the test when it waits for the
    // list's lock past a few seconds, as a save that waited for it would wait for ever.
    EsitoSalvataggioSessione Salva(BloccoCartella& blocco) {
        EsitoSalvataggioSessione esito;
        std::atomic<bool> finito{false};
        std::thread filo([&] {
            esito = SalvaSessione(ContenutoProgetto(ImpostazioniProgetto{}), true, QString(), Progetto(), Lavoro());
            finito = true;
        });
        QElapsedTimer attesa;
        attesa.start();
        while (!finito && attesa.elapsed() < 10000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!finito) {
            ADD_FAILURE() << "the save waited for the list's lock";
            blocco.Lascia();
        }
        filo.join();
        return esito;
    }

    CasaTemporanea casa;
    VariabiliAmbiente ambiente;
};

// Another process holds the work folder's list (the lock any process that can read the folder
// may take): a rescue waits for it only briefly, never writes the list under it, and notes
// itself beside it, so the next start tells it, held or not; once told, with the list free
// again, it is not told again.
TEST_F(SoccorsoTest, AListHeldByAnotherProcessCostsAShortWaitAndLosesNothing) {
    Scrivi(Progetto() + ".nuovo9", "una copia di prima");
    const QByteArray lista = (Progetto() + ".nuovo9\r\n").toUtf8();
    Scrivi(Lista(), lista);
    BloccoCartella blocco(Lavoro());
    ASSERT_TRUE(blocco.Preso());

    const EsitoSalvataggioSessione primo = Salva(blocco);
    ASSERT_EQ(primo.Percorso, Progetto() + ".nuovo");
    const EsitoSalvataggioSessione secondo = Salva(blocco);
    ASSERT_EQ(secondo.Percorso, Progetto() + ".nuovo2");
    EXPECT_EQ(Leggi(Lista()), lista) << "written under another's lock";
    const QStringList tutte = {Progetto() + ".nuovo9", primo.Percorso, secondo.Percorso};
    EXPECT_EQ(SessioniSalvateDaParte(Lavoro(), Progetto()), tutte);

    // Told while the list is still held: nothing is forgotten, they are told again.
    SessioniSegnalate(tutte, Lavoro(), Progetto());
    EXPECT_EQ(SessioniSalvateDaParte(Lavoro(), Progetto()), tutte);

    blocco.Lascia();
    SessioniSegnalate({primo.Percorso}, Lavoro(), Progetto());
    QStringList restano = SessioniSalvateDaParte(Lavoro(), Progetto());
    restano.sort();
    EXPECT_EQ(restano, (QStringList{secondo.Percorso, Progetto() + ".nuovo9"}));
    EXPECT_TRUE(Note().isEmpty()) << Note().join(" ").toStdString();
    SessioniSegnalate(restano, Lavoro(), Progetto());
    EXPECT_TRUE(SessioniSalvateDaParte(Lavoro(), Progetto()).isEmpty());
}

// A project folder open to all (mode 1777, like /tmp): copies another user planted there
// under the rescue's names, named by the list or found on disk when the list cannot be used,
// are never told as the user's session; the user's own copy, which went past their names, is.
TEST_F(SoccorsoTest, ACopyAnotherUserPlantedIsNeverToldAsTheUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const QString condivisa = casa.Sotto("condivisa");
    ASSERT_TRUE(QDir().mkpath(condivisa));
    ASSERT_EQ(::chmod(QFile::encodeName(condivisa).constData(), 01777), 0);
    const QString progetto = condivisa + "/ProgettoQuenvox.txt";
    const QStringList piantate = {progetto + ".nuovo", progetto + ".nuovo2"};
    for (const QString& p : piantate) {
        Scrivi(p, "non tua");
        ASSERT_EQ(::chown(QFile::encodeName(p).constData(), 65534, 65534), 0);
    }
    const EsitoSalvataggioSessione nostra =
        SalvaSessione(ContenutoProgetto(ImpostazioniProgetto{}), true, QString(), progetto, Lavoro());
    ASSERT_EQ(nostra.Percorso, progetto + ".nuovo3");

    const struct {
        const char* nome;
        std::function<void()> lista;
    } casi[] = {
        {"named by the list", [&] { Scrivi(Lista(), (piantate.join("\r\n") + "\r\n" + nostra.Percorso + "\r\n").toUtf8()); }},
        {"the list a folder", [&] {
             QFile::remove(Lista());
             ASSERT_TRUE(QDir().mkpath(Lista()));
         }},
        {"the list over its limit", [&] {
             QDir(Lista()).removeRecursively();
             QFile file(Lista());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(2 * 1024 * 1024));
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        c.lista();
        EXPECT_EQ(SessioniSalvateDaParte(Lavoro(), progetto), QStringList{nostra.Percorso});
    }
}

}  // namespace
