// Writes pictures of the message box with long texts, in Italian and English, on a screen of
// the size given: messaggi_lunghi [folder [width height]] (default build/messaggi_lunghi,
// 1920 1080). A text taller than the screen leaves is grabbed once at the top and once
// scrolled to its end.
#include "AiutoStrumenti.h"
#include "SchermoOffscreen.h"
#include "controls/StileSuggerimenti.h"
#include "dialogs/Forvdlgmessaggi.h"
#include "encoding/LavoroCodifica.h"
#include "encoding/TestiCodifica.h"
#include "project/MotivoSistema.h"
#include "project/TestiMessaggi.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// One picture per case: nome goes into the file name, tipo is handed to MostraMessaggio as it is,
// and testo is the whole text the box shows.
struct Caso {
    const char* nome;
    int tipo;
    QString testo;
};

// Builds every case's text for one language, with 0 giving the Italian lines and 1 the English.
// The texts are filled from the message templates with long paths and long lists, so the box has
// to wrap them or scroll.
QList<Caso> Casi(int lingua) {
    const QString cartella = QStringLiteral("/home/utente/.local/share/Drovaskent/Quenvox/");
    QStringList salvate, ventuno;
    // Ten and then twenty-one saved-session paths, one per line once joined with '\n'. This sets a
    // list that may still fit against one that must scroll.
    for (int i = 1; i <= 10; ++i) salvate << cartella + QStringLiteral("ProgettoQuenvox.txt.nuovo%1").arg(i);
    for (int i = 1; i <= 21; ++i) ventuno << cartella + QStringLiteral("ProgettoQuenvox.txt.nuovo%1").arg(i);
    const QString video = QStringLiteral("/home/utente/Documenti/Drovaskent/Quenvox/Progetti del cliente/"
                                         "Presentazione aziendale/Video/Video_2026_12_11_10_30_00.mov");
    // The path grows by whole "cartella-lunga/" pieces until it has at least 290 characters.
    // Adding "stile.txt" then brings it to at least 299 characters.
    QString lungo = QStringLiteral("/home/utente/Documenti/Drovaskent/Quenvox/");
    while (lungo.size() < 290) lungo += QStringLiteral("cartella-lunga/");
    lungo += QStringLiteral("stile.txt");
    // Intro 4's tiles in a work folder that cannot be written.
    std::vector<FileNonScritto> tessere;
    // Two hundred tile names built from two zero-padded numbers, i/20 and i%20. For example, i=47
    // gives sudd_02_07.png. Every tile carries the same read-only reason.
    for (int i = 0; i < 200; ++i)
        tessere.push_back({cartella + QStringLiteral("sudd_%1_%2.png").arg(i / 20, 2, 10, QLatin1Char('0')).arg(i % 20, 2, 10, QLatin1Char('0')),
                           QStringLiteral("Read-only file system")});
    QStringList dodici;
    // Twelve short numbered lines, so the height comes from the number of lines rather than from
    // their length.
    for (int i = 1; i <= 12; ++i) dodici << (lingua == 0 ? QStringLiteral("Riga %1 del messaggio") : QStringLiteral("Line %1 of the message")).arg(i);
    return {
        {"progetto_illeggibile", 3,
         TestoMessaggio(VoceMessaggio::ProgettoIlleggibileSostituire, lingua)
             .arg(cartella + QStringLiteral("ProgettoQuenvox.txt"), MotivoSistema(QStringLiteral("Permission denied"), lingua))},
        {"dieci_sessioni", 2, TestoMessaggio(VoceMessaggio::SessioniSalvateDaParte, lingua)
             .arg(salvate.join('\n'), cartella + QStringLiteral("ProgettoQuenvox.txt"))},
        {"ventuno_sessioni", 2, TestoMessaggio(VoceMessaggio::SessioniSalvateDaParte, lingua)
             .arg(ventuno.join('\n'), cartella + QStringLiteral("ProgettoQuenvox.txt"))},
        {"video_creato", 2,
         TestiCodifica::TestoFinestra(TestiCodifica::VoceFinestra::VideoCreato, lingua) + QLatin1Char('\n') +
             TestiCodifica::TestoFinestra(TestiCodifica::VoceFinestra::FileVideo, lingua).arg(video)},
        {"video_creato_log_sostituito", 2,
         TestiCodifica::TestoFinestra(TestiCodifica::VoceFinestra::VideoCreato, lingua) + QLatin1Char('\n') +
             TestiCodifica::TestoFinestra(TestiCodifica::VoceFinestra::FileVideo, lingua).arg(video) + QLatin1Char('\n') +
             TestiCodifica::TestoFinestra(TestiCodifica::VoceFinestra::LogSostituito, lingua)
                 .arg(video.left(video.lastIndexOf('/') + 1) + QStringLiteral("Log.TXT"))},
        {"video_creato_lavoro_non_scritto", 2,
         TestiCodifica::TestoFinestra(TestiCodifica::VoceFinestra::VideoCreato, lingua) + QLatin1Char('\n') +
             TestiCodifica::TestoFinestra(TestiCodifica::VoceFinestra::FileVideo, lingua).arg(video) + QLatin1Char('\n') +
             AvvisoLavoroNonScritto(tessere, lingua)},
        {"sessione_non_salvata", 1,
         TestoMessaggio(VoceMessaggio::SessioneNonSalvata, lingua)
             .arg(QStringList{cartella + QStringLiteral("ProgettoQuenvox.txt: ") + MotivoSistema(QStringLiteral("Read-only file system"), lingua),
                              QStringLiteral("/tmp/quenvox-1000-k3J9aQ/ProgettoQuenvox.txt: ") +
                                  MotivoSistema(QStringLiteral("No space left on device"), lingua)}
                      .join('\n'))},
        {"percorso_300", 1, TestoMessaggio(VoceMessaggio::StileNonValido, lingua).arg(lungo)},
        {"dodici_righe", 2, dodici.join('\n')},
    };
}

}  // namespace

int main(int argc, char** argv) {
    // Width and height are read only when both are given, that is when argc is above 3; a single
    // extra argument only names the folder. std::atoi turns a non-number into 0.
    const int larghezza = argc > 3 ? std::atoi(argv[2]) : 1920;
    const int altezza = argc > 3 ? std::atoi(argv[3]) : 1080;
    QTemporaryDir temporanea;
    // The offscreen screen is set up before the QApplication is built.
    ImpostaSchermoOffscreen(temporanea, larghezza, altezza);
    QApplication applicazione(argc, argv);
    ApplicaStileSuggerimenti(applicazione);
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/messaggi_lunghi");
    if (!QDir().mkpath(cartella)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(cartella));
        return 1;
    }
    // Any save that fails clears this flag, and the program then exits with 1.
    bool tuttoBene = true;
    const QString schermo = QStringLiteral("%1x%2").arg(larghezza).arg(altezza);
    for (int lingua : {0, 1}) {
        for (const Caso& c : Casi(lingua)) {
            // Each case in each language gets a dialog of its own, so nothing carries over from
            // the last case's layout or scrolling.
            TORVDLGMessaggi d;
            d.Inizializza(lingua, true, QStringLiteral("QV"), QStringLiteral("Intro"));
            const QString nome = QStringLiteral("%1/messaggio_%2_%3_%4").arg(cartella, c.nome, schermo, Sigla(lingua));
            // The grab is scheduled before MostraMessaggio is called, so it fires 50 ms later,
            // once the box is up. Its last step, done(0), closes the dialog.
            QTimer::singleShot(50, &d, [&] {
                // Handles the pending events so that layout and painting are up to date before the
                // first grab.
                QApplication::processEvents();
                tuttoBene &= SalvaFoto(d.grab().toImage(), nome + QStringLiteral(".png"));
                QScrollBar* barra = d.Scorrimento()->verticalScrollBar();
                // A scroll range above zero means the text is taller than the box shows. In that
                // case it is scrolled to its end and grabbed again under the _fine suffix.
                if (barra->maximum() > 0) {
                    barra->setValue(barra->maximum());
                    QApplication::processEvents();
                    tuttoBene &= SalvaFoto(d.grab().toImage(), nome + QStringLiteral("_fine.png"));
                }
                d.done(0);
            });
            d.MostraMessaggio(c.tipo, c.testo);
        }
    }
    // The exit status is 0 only when every picture of both languages was saved.
    return tuttoBene ? 0 : 1;
}
