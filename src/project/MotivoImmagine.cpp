/*
 * Turns the outcome of reading an image or file into text in the interface language.
 * MessaggioImmagine wraps the reason from MotivoImmagine in the full unreadable-image message, or
 * gives only the partial-read notice. MotivoImmagine picks one text per refusal kind and fills in
 * the declared size and the matching limit. MotivoFile does the same for plain file refusals.
 * Kinds with no text of their own fall back to the raw detail or error string.
 */
#include "project/MotivoImmagine.h"

#include "project/ImpostazioniGlobali.h"
#include "project/MotivoSistema.h"
#include "project/TestiMessaggi.h"

#include <QLocale>

QString MessaggioImmagineIllegibile(const QString& percorso, const QString& motivo) {
    return TestoMessaggio(VoceMessaggio::ImmagineIllegibile).arg(percorso, MotivoSistema(motivo));
}

QString MessaggioImmagine(const QString& percorso, const ImmagineLetta& letta) {
    // A fully read image gives an empty string, so the caller shows nothing; a truncated one gets
    // the partial-read text instead of the unreadable one.
    if (letta.Letta()) return letta.Troncata ? TestoMessaggio(VoceMessaggio::ImmagineInParte).arg(percorso) : QString();
    return MessaggioImmagineIllegibile(percorso, MotivoImmagine(letta));
}

QString MotivoImmagine(const ImmagineLetta& letta, int lingua) {
    const QSize& d = letta.Dichiarata;
    const auto testo = [lingua](VoceMessaggio voce) { return TestoMessaggio(voce, lingua); };
    switch (letta.Rifiuto) {
    case RifiutoImmagine::Nessuno: return letta.Troncata ? testo(VoceMessaggio::ImmagineTroncata) : QString();
    case RifiutoImmagine::Mancante: return testo(VoceMessaggio::ImmagineMancante);
    case RifiutoImmagine::NonUnFile: return testo(VoceMessaggio::ImmagineNonFile);
    case RifiutoImmagine::TroppoGrande:
        return testo(VoceMessaggio::ImmagineTroppoGrande).arg(d.width()).arg(d.height()).arg(LimiteMegabyteImmagine);
    case RifiutoImmagine::TroppiPixel:
        // Integer division shows the pixel limit in whole millions, truncated: a limit of
        // 89,478,485 would appear as 89.
        return testo(VoceMessaggio::ImmagineTroppiPixel).arg(d.width()).arg(d.height()).arg(LimitePixelJpeg / 1000000);
    case RifiutoImmagine::TroppaMemoria:
        return testo(VoceMessaggio::ImmagineTroppaMemoria).arg(d.width()).arg(d.height()).arg(LimiteMegabyteImmagine);
    case RifiutoImmagine::TroppeScansioni:
        return testo(VoceMessaggio::TroppeScansioni)
            .arg(d.isValid() ? ScansioniAmmesseJpeg(d.width(), d.height()) : LimiteScansioniJpeg);
    case RifiutoImmagine::TroppoLenta: {
        // The budget of its size and format; before the header told one, the floor.
        const int ms = letta.Millisecondi > 0 ? letta.Millisecondi : MillisecondiMinimiImmagine;
        // The C locale fixes the decimal point regardless of the user's locale: 2500 ms is shown
        // as "2.5".
        return testo(VoceMessaggio::ImmagineTroppoLenta).arg(QLocale::c().toString(ms / 1000.0));
    }
    case RifiutoImmagine::TroppiByte:
        // Without a valid declared size there are no dimensions to compare the bytes with, so a
        // generic too-large text is used.
        return d.isValid() ? testo(VoceMessaggio::ImmagineSproporzionata).arg(d.width()).arg(d.height())
                           : testo(VoceMessaggio::FileTroppoGrandePerImmagine);
    case RifiutoImmagine::Interrotta: return testo(VoceMessaggio::ImmagineInterrotta);
    case RifiutoImmagine::FormatoSconosciuto: return testo(VoceMessaggio::ImmagineFormatoSconosciuto);
    case RifiutoImmagine::FormatoNonAmmesso:
        return testo(VoceMessaggio::ImmagineFormatoNonAmmesso).arg(QString::fromLatin1(letta.Formato.toUpper()));
    case RifiutoImmagine::Illeggibile:
        // The decoder's own words are in English and name a symptom; the format is the fact.
        return letta.Formato.isEmpty() ? testo(VoceMessaggio::ImmagineFormatoSconosciuto)
                                       : testo(VoceMessaggio::ImmagineDanneggiata).arg(QString::fromLatin1(letta.Formato.toUpper()));
    // No text of its own: the decoder's or system's detail is returned as it is.
    case RifiutoImmagine::NonApribile: break;
    }
    return letta.Dettaglio;
}

QString MotivoImmagine(const ImmagineLetta& letta) {
    return MotivoImmagine(letta, ImpostazioniGlobali.LinguaCorrente);
}

QString MotivoFile(RifiutoFile rifiuto, qint64 dimensione, const QString& errore)
{
    switch (rifiuto) {
    case RifiutoFile::Mancante: return TestoMessaggio(VoceMessaggio::ImmagineMancante);
    case RifiutoFile::NonUnFile: return TestoMessaggio(VoceMessaggio::ImmagineNonFile);
    case RifiutoFile::TroppoGrande:
        // The size is rounded up to whole mebibytes: 1 byte shows as 1, 1,048,577 bytes as 2.
        return TestoMessaggio(VoceMessaggio::FileTroppoGrande).arg((dimensione + 1024 * 1024 - 1) / (1024 * 1024));
    case RifiutoFile::Nessuno:
    case RifiutoFile::NonApribile: break;
    }
    return errore;
}
