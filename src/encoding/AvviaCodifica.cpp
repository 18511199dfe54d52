/*
 * Builds the hand-off from the animation loop to the encoding job: writes the frame list file into
 * the output folder, turns a failed write into a message for the user without stopping anything,
 * and fills the encoder's parameters from the project values.
 */
#include "encoding/AvviaCodifica.h"

#include "encoding/ListaFrame.h"
#include "encoding/TestiCodifica.h"
#include "project/ImpostazioniProgetto.h"
#include "project/MotivoSistema.h"
#include "project/TestiMessaggi.h"

#include <QDir>

int LeggiFrameRate(const QString& caption) {
    qint64 valore = 0;
    for (QChar c : caption) {
        // isDigit also accepts non-ASCII digits, whose code points lie above '9': only 0-9 count,
        // so "25 fps" gives 25 and "fps" gives 0.
        if (!c.isDigit() || c.unicode() > '9') break;
        valore = valore * 10 + (c.unicode() - '0');
        if (valore >= 1000000) {  // no rate is that large; keeps the number in range
            valore = 1000000;
            break;
        }
    }
    return static_cast<int>(valore);
}

int FrameAlSecondoDellaVoce(int voce) {
    // value() gives an empty caption for an index out of the list, hence 0.
    return LeggiFrameRate(VociPredefinite::ProgettoFrameRate().value(voce - 1));
}

ConsegnaCodifica AvviaCodifica(const DatiAvvioCodifica& dati) {
    ConsegnaCodifica consegna;
    consegna.PercorsoListaFrame = QDir(dati.PercorsoOutput).filePath(QString::fromLatin1(TestiCodifica::FileListaFrame));
    QString motivo;
    consegna.ListaScritta =
        ScriviListaFrame(consegna.PercorsoListaFrame, dati.PercorsoOutput, dati.TotaleFrame, dati.UsaJpg, &motivo);
    // Only the message is set; the parameters below are filled either way.
    if (!consegna.ListaScritta)
        consegna.ErroreLista = TestoMessaggio(VoceMessaggio::ListaFrameNonScritta).arg(consegna.PercorsoListaFrame, MotivoSistema(motivo));
    ParametriCodifica& p = consegna.Parametri;
    p.CartellaVideo = QDir(dati.PercorsoOutput).filePath(QString::fromLatin1(TestiCodifica::CartellaVideo));
    p.FrameAlSecondo = LeggiFrameRate(dati.FrameRate);
    p.FrameInJpg = dati.UsaJpg;
    p.NumeroFrame = dati.Durata;
    p.PrefissoFrame = QString::fromLatin1(TestiCodifica::PrefissoFrame);
    consegna.LavoroNonScritto = dati.LavoroNonScritto;
    return consegna;
}
