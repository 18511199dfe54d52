/*
 * Tests AvviaCodifica, which writes the frame list databaseqvt.txt into the output folder and
 * hands back the encoder's run parameters even when that write fails. It also tests
 * LeggiFrameRate, which reads a frame rate from a caption. A failed write is reported in
 * ErroreLista in the interface language, which each case sets with LinguaTemporanea.
 */
#include "encoding/AvviaCodifica.h"

#include "common/CasaTemporanea.h"
#include "common/LinguaTemporanea.h"
#include "project/TestiMessaggi.h"

#include <gtest/gtest.h>

#include <QFileInfo>

// Only the leading digits count, so 29.97 reads 29 and text without digits reads 0; a number
// beyond range is capped at 1000000.
TEST(AvviaCodifica, FrameRateIsTheCaptionsLeadingNumber) {
    struct Caso {
        const char* caption;
        int atteso;
    };
    for (const Caso c : {Caso{"25", 25}, Caso{"12", 12}, Caso{"29.97", 29}, Caso{"60 fps", 60}, Caso{"abc", 0},
                         Caso{"", 0}, Caso{"99999999999999", 1000000}})
        EXPECT_EQ(LeggiFrameRate(QString::fromLatin1(c.caption)), c.atteso) << c.caption;
}

TEST(AvviaCodifica, WritesTheListAndHandsOverTheRunParameters) {
    CasaTemporanea casa;
    const std::vector<FileNonScritto> lavoro{{casa.Sotto("Flip.png"), QStringLiteral("Read-only file system")}};
    // The caption 25 becomes 25 frames a second, the output folder gains a Video subfolder, and
    // the unwritten files pass through unchanged.
    const ConsegnaCodifica c = AvviaCodifica({casa.Percorso(), 150, true, QStringLiteral("25"), 150, lavoro});
    EXPECT_TRUE(c.ListaScritta);
    EXPECT_EQ(c.PercorsoListaFrame, casa.Sotto("databaseqvt.txt"));
    // The list's expected size depends on the folder's UTF-8 byte length and grows by a fixed
    // amount for each of the 150 frames.
    EXPECT_EQ(QFileInfo(c.PercorsoListaFrame).size(), 42 + 2 + casa.Percorso().toUtf8().size() + 2 + 150 * 1623);
    const ParametriCodifica atteso{casa.Sotto("Video"), 25, true, 150, QStringLiteral("Frames/Image")};
    EXPECT_EQ(c.Parametri, atteso);
    EXPECT_EQ(c.LavoroNonScritto, lavoro);
}

TEST(AvviaCodifica, MissingOutputFolderStillHandsOver) {
    CasaTemporanea casa;
    // The missing folder makes the list write fail, yet the run parameters are still built from
    // the request.
    const ConsegnaCodifica c = AvviaCodifica({casa.Sotto("manca"), 10, false, QStringLiteral("12"), 10, {}});
    EXPECT_FALSE(c.ListaScritta);
    EXPECT_EQ(c.Parametri.FrameAlSecondo, 12);
    EXPECT_FALSE(c.Parametri.FrameInJpg);
    EXPECT_EQ(c.Parametri.CartellaVideo, casa.Sotto("manca/Video"));
    // The notice says which file and why, not only the system's reason.
    EXPECT_TRUE(c.ErroreLista.contains(c.PercorsoListaFrame)) << c.ErroreLista.toStdString();
    EXPECT_GT(c.ErroreLista.size(), c.PercorsoListaFrame.size() + 2);
}

// The list's reason in the interface language; a folder named with a reason's words as it is.
TEST(AvviaCodifica, TheListsReasonIsInTheInterfaceLanguage) {
    CasaTemporanea casa;
    const QString manca = casa.Sotto("No such file or directory");
    // The folder's name reads like the system's reason, so the whole message text is compared, not
    // just whether the reason appears in it.
    for (const auto& [lingua, motivo] :
         {std::pair{LinguaItaliano, "File o cartella inesistente"}, {LinguaInglese, "No such file or directory"}}) {
        SCOPED_TRACE(lingua);
        LinguaTemporanea temporanea(lingua);
        const ConsegnaCodifica c = AvviaCodifica({manca, 10, false, QStringLiteral("12"), 10, {}});
        EXPECT_EQ(c.ErroreLista.toStdString(), TestoMessaggio(VoceMessaggio::ListaFrameNonScritta, lingua)
                                                   .arg(manca + "/databaseqvt.txt", QString::fromUtf8(motivo))
                                                   .toStdString());
    }
}
