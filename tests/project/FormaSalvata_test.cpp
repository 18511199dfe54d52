// The saved form that the end of the session writes: the window and the session's thread may
// both save it at one end, and the session still has one file, never a second copy.
#include "project/FormaSalvata.h"

#include "common/CasaTemporanea.h"
#include "common/VariabiliAmbiente.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

ScrittoreTesto Forma(const char* riga) {
    ScrittoreTesto s;
    s.Riga(QString::fromLatin1(riga));
    return s;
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

}  // namespace
