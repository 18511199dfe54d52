#include "project/MotivoSistema.h"

#include "common/LinguaTemporanea.h"
#include "project/FileProgetto.h"
#include "project/ImpostazioniGlobali.h"
#include "project/MotivoImmagine.h"
#include "project/TestiMessaggi.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

// A reason as the system gives it comes out in the interface language: as the system's words
// now, as the C library's English, as Qt's file errors (their file kept as it came), and after
// the call or the file a reason names first. Words of a reason that are not the whole of what
// follows a ": " are a name's, and stay.
TEST(MotivoSistema, SystemReasonsInTheInterfaceLanguage) {
    const QString sistemaNegato = QString::fromLocal8Bit(std::strerror(EACCES));
    const struct {
        const char* nome;
        QString motivo;
        QString italiano, inglese;
    } casi[] = {
        {"a reason", "No space left on device", "Spazio esaurito sul dispositivo", "No space left on device"},
        {"the system's words now", sistemaNegato, "Permesso negato", "Permission denied"},
        {"the longer of two reasons", "Too many open files in system", "Troppi file aperti nel sistema",
         "Too many open files in system"},
        {"the shorter of two reasons", "Too many open files", "Troppi file aperti", "Too many open files"},
        {"an Italian reason in English", "Permesso negato", "Permesso negato", "Permission denied"},
        {"Qt's unwritable file", "Existing file /home/u/ProgettoQuenvox.txt is not writable",
         "Il file esistente /home/u/ProgettoQuenvox.txt non è scrivibile",
         "Existing file /home/u/ProgettoQuenvox.txt is not writable"},
        {"Qt's file named as a reason", "Existing file /home/u/Permission denied is not writable",
         "Il file esistente /home/u/Permission denied non è scrivibile",
         "Existing file /home/u/Permission denied is not writable"},
        {"after the call", "execve: No such file or directory", "execve: File o cartella inesistente",
         "execve: No such file or directory"},
        {"after a file with a reason and a colon in its name",
         "/tmp/a: Permission denied/quenvox-0: Read-only file system",
         "/tmp/a: Permission denied/quenvox-0: File system in sola lettura",
         "/tmp/a: Permission denied/quenvox-0: Read-only file system"},
        {"a file's reason of no known kind", "/tmp/x: Permission denied: not a folder of this user's alone",
         "/tmp/x: Permission denied: not a folder of this user's alone",
         "/tmp/x: Permission denied: not a folder of this user's alone"},
        {"a reason inside longer words", "Permission denied twice", "Permission denied twice",
         "Permission denied twice"},
        {"a name ending in a reason", "/home/u/Permission denied", "/home/u/Permission denied",
         "/home/u/Permission denied"},
        {"nothing of the system", "Invalid data found when processing input",
         "Invalid data found when processing input", "Invalid data found when processing input"},
        {"nothing at all", "", "", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(MotivoSistema(c.motivo, LinguaItaliano).toStdString(), c.italiano.toStdString());
        EXPECT_EQ(MotivoSistema(c.motivo, LinguaInglese).toStdString(), c.inglese.toStdString());
        // Spanish and German read the English, as every message does.
        EXPECT_EQ(MotivoSistema(c.motivo, 2).toStdString(), c.inglese.toStdString());
        // Without a language, the one the messages are written in.
        LinguaTemporanea lingua(LinguaItaliano);
        EXPECT_EQ(MotivoSistema(c.motivo).toStdString(), c.italiano.toStdString());
    }
}

// A message made from a system's reason has the reason in the interface language, and the
// file, folder or text beside it as it is, whatever words of a reason it holds.
TEST(MotivoSistema, AMessageTranslatesItsReasonAndNothingElse) {
    const QString immagine = QStringLiteral("/home/u/Permission denied/Operation not permitted.png");
    const QString progetto = QStringLiteral("/home/u/No space left on device/ProgettoQuenvox.txt");
    EsitoCaricamento illeggibile;
    illeggibile.Illeggibile = true;
    illeggibile.ErroreLettura = QStringLiteral("Permission denied");
    EsitoCaricamento senzaCopia;
    senzaCopia.FileAperto = true;
    senzaCopia.Riconosciuto = true;
    senzaCopia.ErroreBackup = progetto + QStringLiteral(".bak: No space left on device");
    const struct {
        const char* nome;
        std::function<QString()> messaggio;
        VoceMessaggio voce;
        QString file, italiano, inglese;  // the message's file and its reason
    } casi[] = {
        {"a picture", [&] { return MessaggioImmagineIllegibile(immagine, QStringLiteral("Permission denied")); },
         VoceMessaggio::ImmagineIllegibile, immagine, "Permesso negato", "Permission denied"},
        {"the project", [&] { return AvvisoCaricamento(illeggibile, progetto); }, VoceMessaggio::ProgettoIlleggibile,
         progetto, "Permesso negato", "Permission denied"},
        {"the project's copy", [&] { return AvvisoCaricamento(senzaCopia, progetto); },
         VoceMessaggio::ProgettoDanneggiatoSenzaCopia, {}, progetto + ".bak: Spazio esaurito sul dispositivo",
         progetto + ".bak: No space left on device"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const int l : {LinguaItaliano, LinguaInglese}) {
            LinguaTemporanea lingua(l);
            const QString motivo = l == LinguaItaliano ? c.italiano : c.inglese;
            const QString atteso = c.file.isEmpty() ? TestoMessaggio(c.voce, l).arg(motivo)
                                                    : TestoMessaggio(c.voce, l).arg(c.file, motivo);
            EXPECT_EQ(c.messaggio().toStdString(), atteso.toStdString());
        }
    }
}
