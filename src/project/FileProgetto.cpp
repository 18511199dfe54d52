/*
 * Saves and loads the project's settings as a text file of "key: value" lines padded to a fixed
 * width and grouped under banner sections. The template Percorri walks the whole layout in one
 * fixed order. Scrittore turns each visit into lines, while Lettore consumes the next line and
 * requires it to start with the expected key, so a change to the order belongs in Percorri alone.
 * After the first missing or malformed line, Lettore's ok stays false, and every later field keeps
 * the value it had. CaricaProgetto picks the layout from the title and version lines and keeps a
 * .bak copy when the read is incomplete or mixed. It then applies the language and puts back the
 * texts the file held, and AvvisoCaricamento turns the outcome into a message.
 */
#include "project/FileProgetto.h"

#include "platform/CartelleUtente.h"
#include "platform/FileTesto.h"
#include "platform/Stringhe.h"
#include "project/Banner.h"
#include "project/ImpostazioniGlobali.h"
#include "project/MotivoImmagine.h"
#include "project/MotivoSistema.h"
#include "project/PresetIntro.h"
#include "project/TestiMessaggi.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Set by InstallaApplicaLingua; every caller checks that it is set before calling it.
FunzioneApplicaLingua applicaLingua;

const QString kNomeFile = QStringLiteral("ProgettoQuenvox.txt");
const QString kChiaveTitolo = QStringLiteral("Titolo");
const QString kChiaveVersione = QStringLiteral("Versione");
const QString kTitolo = QStringLiteral("Quenvox progetto");
// Written on every save; VersioneDi maps it to Versione::V23, so a saved file reads back with the
// current layout.
const QString kVersioneScritta = QStringLiteral("2.3");
// The name written when the font list holds a null name, and the reader's name when the key cannot
// be read.
const QString kFontPredefinito = QStringLiteral("Arial");

// The codec keys of the older layouts, read as numbers and dropped.
const char* const kCodec20[] = {"ProresCB1", "ProresCB2",  "ProresCB3",    "ProresCB4", "ProresQualita",
                                "MP4CB1",    "MP4CB2",     "MP4CB3",       "MP4CB4",    "MP4Qualita",
                                "H264Velocita", "H264Qualita"};
// Read after the 2.0 keys, and only for a 2.2 file.
const char* const kCodec22[] = {"X264Velocita", "X264Qualita",  "X264LossLess", "X264ImpTune",
                                "X264Tune",     "X265Velocita", "X265Qualita",  "X265LossLess"};

enum class Versione { V20, V22, V23 };

// The 18-character prefix of a key line: the key padded to 16, then ": ".
QString Prefisso(const QString& chiave)
{
    // E.g. "Durata" becomes "Durata", 10 spaces and ": ". A key longer than 16 is not cut and
    // would push its value right; every key Percorri passes fits, colour suffixes included. An
    // empty key, as used for memo lines, gives 16 spaces.
    return chiave.leftJustified(16, QLatin1Char(' ')) + QStringLiteral(": ");
}

// Numbered from 1 and padded to four digits: slot 0 gives "File 0001".
QString ChiaveFile(int slot) { return QStringLiteral("File %1").arg(slot + 1, 4, 10, QLatin1Char('0')); }

// A text holding a line break would split its line and shift every later key.
QString SenzaACapo(QString testo)
{
    testo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    testo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return testo;
}

Colore DaByte(int r, int g, int b)
{
    // Red goes in the low byte, matching Scrittore::Colore; each value is masked, so 300 becomes
    // 44 and -1 becomes 255.
    return static_cast<Colore>(r & 0xFF) | static_cast<Colore>(g & 0xFF) << 8
           | static_cast<Colore>(b & 0xFF) << 16;
}

// The language boxes: the last one on gives the language (0 when none is on).
int LinguaDelleCaselle(const ImpostazioniProgetto& m)
{
    // E.g. boxes 1 and 3 both on give language 3.
    const bool caselle[] = {m.Impostazioni_Lingua0, m.Impostazioni_Lingua1, m.Impostazioni_Lingua2,
                            m.Impostazioni_Lingua3, m.Impostazioni_Lingua4};
    int lingua = 0;
    for (int i = 0; i < 5; ++i)
        if (caselle[i]) lingua = i;
    return lingua;
}

// Only the box of the language in force stays on, so the boxes and the interface never disagree.
void MostraLinguaNelleCaselle(ImpostazioniProgetto& m)
{
    bool* caselle[] = {&m.Impostazioni_Lingua0, &m.Impostazioni_Lingua1, &m.Impostazioni_Lingua2,
                       &m.Impostazioni_Lingua3, &m.Impostazioni_Lingua4};
    // Reads ImpostazioniGlobali.LinguaCorrente, so that value must already be final when this
    // runs.
    for (int i = 0; i < 5; ++i) *caselle[i] = i == ImpostazioniGlobali.LinguaCorrente;
}

// The file layout, walked by the writer and by the reader alike, so both keep one order.
template <class Visitatore, class Modello>
void Percorri(Visitatore& v, Modello& m, Versione versione)
{
    // In Scrittore each section writes a banner, and in Lettore it skips seven lines, so the two
    // must keep the same length.
    v.Sezione("DATI INTERFACCIA");
    // The hooks (PrimaDelleLingue, DopoLingue, DopoIntro) do nothing when writing; when reading,
    // they act at exactly these points of the layout.
    v.PrimaDelleLingue(m);
    v.Flag("Lingua0", m.Impostazioni_Lingua0);
    v.Flag("Lingua1", m.Impostazioni_Lingua1);
    v.Flag("Lingua2", m.Impostazioni_Lingua2);
    v.Flag("Lingua3", m.Impostazioni_Lingua3);
    v.Flag("Lingua4", m.Impostazioni_Lingua4);
    v.Flag("JPG", m.UsaJpg);
    v.DopoLingue(m);

    v.Sezione("DATI PROGETTO");
    v.CartellaOutput("Cartella Output");
    v.Lista("Risoluzione", m.ProgettoRisoluzione);
    v.Lista("Frame Rate", m.ProgettoFrameRate);
    // When reading, this also sets ImpostazioniGlobali.TotaleFrame from the clamped duration.
    v.Durata("Durata", m.ProgettoDurata, Intervalli::Durata);
    v.Lista("Intro", m.IntroLista);
    // When reading, the intro presets are applied only here, once the intro list is known.
    v.DopoIntro(m);

    v.Sezione("DATI CODIFICA");
    // Version 2.3 keeps the codec as one text. Older files held numeric keys that are read and
    // dropped, so the lines after them stay aligned. The writer always passes V23, so Scarta is
    // never reached when saving.
    if (versione == Versione::V23) {
        v.Testo("Codec", m.ImpostazioniCodec);
    } else {
        v.Scarta("Codec");
        for (const char* chiave : kCodec20) v.Scarta(chiave);
        if (versione == Versione::V22)
            for (const char* chiave : kCodec22) v.Scarta(chiave);
    }

    v.Sezione("DATI SFONDO");
    v.Flag("SfondoColorato", m.SfondoCheckSfondoColorato);
    v.Flag("SfondoTrasparen", m.SfondoCheckSfondoTrasparente);
    v.Flag("SfondoBitmap", m.SfondoCheckSfondoBitmap);
    v.Flag("SfondoFlares", m.SfondoCheckSfondoFlares);
    // A colour takes three lines, its key with R, G and B appended.
    v.Colore("SfondoColori1", m.SfondoColori.Colore1);
    v.Colore("SfondoColori2", m.SfondoColori.Colore2);
    v.Testo("SfondoBitmap", m.SfondoBitmap);

    v.Sezione("DATI TESTO");
    v.TestoLingua("Testo1", m.Testo1);
    v.TestoLingua("Testo2", m.Testo2);
    v.TestoLingua("Testo3", m.Testo3);
    // A memo takes its line count, then that many lines with an empty key.
    v.Memo("Testo4 nrighe", m.Testo);
    v.Numero("AlignT1SX", m.AlignT1SX, Intervalli::Scelta);
    v.Numero("AlignT1Centro", m.AlignT1Centro, Intervalli::Scelta);
    v.Numero("AlignT1DX", m.AlignT1DX, Intervalli::Scelta);
    v.Numero("Logo1", m.Logo1, Intervalli::Scelta);
    v.Numero("LogoStyle1", m.LogoStyle1, Intervalli::Scelta);
    v.Numero("AlignT2SX", m.AlignT2SX, Intervalli::Scelta);
    v.Numero("AlignT2Centro", m.AlignT2Centro, Intervalli::Scelta);
    v.Numero("AlignT2DX", m.AlignT2DX, Intervalli::Scelta);
    v.Numero("Logo2", m.Logo2, Intervalli::Scelta);
    v.Numero("LogoStyle2", m.LogoStyle2, Intervalli::Scelta);
    v.Numero("AlignT3SX", m.AlignT3SX, Intervalli::Scelta);
    v.Numero("AlignT3Centro", m.AlignT3Centro, Intervalli::Scelta);
    v.Numero("AlignT3DX", m.AlignT3DX, Intervalli::Scelta);
    v.Numero("Logo3", m.Logo3, Intervalli::Scelta);
    v.Numero("LogoStyle3", m.LogoStyle3, Intervalli::Scelta);
    v.Numero("AlignT4SX", m.AlignT4SX, Intervalli::Scelta);
    v.Numero("AlignT4Centro", m.AlignT4Centro, Intervalli::Scelta);
    v.Numero("AlignT4DX", m.AlignT4DX, Intervalli::Scelta);
    v.Numero("Logo4", m.Logo4, Intervalli::Scelta);
    v.Numero("LogoStyle4", m.LogoStyle4, Intervalli::Scelta);
    v.Numero("Interlinea", m.Interlinea, Intervalli::Interlinea);
    v.Numero("AlignVAlto", m.AlignVAlto, Intervalli::Scelta);
    v.Numero("AlignVCentro", m.AlignVCentro, Intervalli::Scelta);
    v.Numero("AlignVBasso", m.AlignVBasso, Intervalli::Scelta);
    v.Testo("Logo", m.Logo);

    v.Sezione("DATI FONT");
    v.NomeFont("Nome Font", m.FontElenco);
    v.Numero("Font Size", m.FontSize, Intervalli::FontSize);
    v.Colore("FontColore1", m.FontColore.Colore1);
    v.Colore("FontColore2", m.FontColore.Colore2);
    v.Flag("FontTrasparente", m.FontTrasparente);
    v.Flag("FontBold", m.FontBold);
    v.Flag("FontItalic", m.FontItalic);
    v.Flag("FontUnderline", m.FontUnderline);
    v.Numero("FontOpacita", m.FontOpacita, Intervalli::Opacita);
    v.Flag("TestoFlat", m.TestoFlat);
    v.Flag("Enfatizzare", m.Enfatizzare);
    v.Flag("Outline1Check", m.FontOutline1Check);
    v.Colore("Outline1Colore", m.FontOutline1Colore);
    v.Numero("Outline1Size", m.FontOutline1Size, Intervalli::Spessore);
    v.Numero("Outline1Opacita", m.FontOutline1Opacita, Intervalli::Opacita);
    v.Flag("Outline2Check", m.FontOutline2Check);
    v.Colore("Outline2Colore", m.FontOutline2Colore);
    v.Numero("Outline2Size", m.FontOutline2Size, Intervalli::Spessore);
    v.Numero("Outline2Opacita", m.FontOutline2Opacita, Intervalli::Opacita);
    v.Flag("GlowCheck", m.FontGlowCheck);
    v.Colore("GlowColore", m.FontGlowColore);
    v.Numero("GlowSize", m.FontGlowSize, Intervalli::Spessore);
    v.Colore("GlowColoreint", m.FontGlowColoreInterno);
    v.Flag("ShadowCheck", m.FontShadowCheck);
    v.Colore("ShadowColore", m.FontShadowColore);
    v.Numero("ShadowSize", m.FontShadowSize, Intervalli::Spessore);
    v.Numero("ShadowOffsetX", m.FontShadowOffsetX, Intervalli::SpostamentoOmbra);
    v.Numero("ShadowOffsetY", m.FontShadowOffsetY, Intervalli::SpostamentoOmbra);

    v.Sezione("DATI EFFETTI");
    v.Flag("NeveCheck", m.EffettiNeveCheck);
    v.Flag("LensFlareCheck", m.EffettiLensFlareCheck);
    v.Lista("LensFlareLista", m.EffettoLensFlareLista);
    v.Flag("ParticelleCheck", m.EffettiParticelleCheck);
    v.Lista("ParticelleLista", m.EffettiParticelleLista);
    v.Numero("ParticelleQuanti", m.EffettiParticelleQuantita, Intervalli::ParticelleQuantita);
    v.Numero("ParticelleVita", m.EffettiParticelleVita, Intervalli::ParticelleVita);
    v.Colore("ParticColore1", m.EffettiParticelleColore.Colore1);
    v.Colore("ParticColore2", m.EffettiParticelleColore.Colore2);

    v.Sezione("DATI CONFIGURAZIONE IMMAGINI");
    // One line for each of the NumeroSlotImmagini slots, keyed "File 0001" onward.
    for (int s = 0; s < NumeroSlotImmagini; ++s)
        v.Immagine(ChiaveFile(s), m.TabellaImmagini[static_cast<size_t>(s)]);

    v.Sezione("DATI INTRO 1");
    v.Lista("Intro1Lista", m.Intro1Lista);
    v.Flag("Intro1ZoomIn", m.Intro1ZoomIn);
    v.Flag("TestoFlat1", m.TestoFlat1);

    v.Sezione("DATI INTRO 2");
    v.Testo("Intro2LogoDaUtil", m.Intro2LogoDaUtilizzare);
    v.Numero("Intro2LogoScala", m.Intro2LogoScala, Intervalli::LogoScala);
    v.Flag("Intro2Sfondo", m.Intro2Sfondo);
    v.Testo("Intro2SfondoFile", m.Intro2SfondoFile);
    v.Numero("Intro2_Smorzamen", m.Intro2_Smorzamento, Intervalli::Smorzamento);
    v.Numero("Intro2_Oscillazi", m.Intro2_Oscillazioni, Intervalli::Oscillazioni);

    v.Sezione("DATI INTRO 3");
    v.Testo("Intro3LogoDaUtil", m.Intro3LogoDaUtilizzare);
    v.Numero("Intro3LogoScala", m.Intro3LogoScala, Intervalli::LogoScala);
    v.Flag("Intro3Sfondo", m.Intro3Sfondo);
    v.Testo("Intro3SfondoFile", m.Intro3SfondoFile);

    v.Sezione("DATI INTRO 4");
    v.Testo("Intro4LogoDaUtil", m.Intro4LogoDaUtilizzare);
    v.Numero("Intro4LogoScala", m.Intro4LogoScala, Intervalli::LogoScala);
    v.Numero("Intro4AsseX", m.Intro4AsseX, Intervalli::Asse);
    v.Numero("Intro4AsseY", m.Intro4AsseY, Intervalli::Asse);
    v.Numero("Intro4AsseZ", m.Intro4AsseZ, Intervalli::AsseZ);
    v.Numero("Intro4Focale", m.Intro4Focale, Intervalli::Focale);
    v.Numero("Intro4Posizione", m.Intro4Posizione, Intervalli::Posizione);
    v.Colore("Intro4Colore", m.Intro4Colore);
    v.Numero("Intro4Dimensione", m.Intro4Dimensione, Intervalli::Dimensione);
    v.Numero("Intro4Opacita", m.Intro4Opacita, Intervalli::Opacita);
    v.Numero("Intro4Onde", m.Intro4Onde, Intervalli::Onde);
    v.Numero("Intro4Area", m.Intro4Area, Intervalli::Area);

    v.Sezione("DATI INTRO 5");
    v.Testo("Intro5LogoDaUtil", m.Intro5LogoDaUtilizzare);
    v.Numero("Intro5LogoScala", m.Intro5LogoScala, Intervalli::LogoScala);

    v.Sezione("DATI INTRO 6");
    v.Flag("Intro6Sfondo", m.Intro6Sfondo);
    v.Testo("Intro6SfondoFile", m.Intro6SfondoFile);
    v.Flag("Intro6Laser", m.Intro6Laser);
    v.Flag("Intro6Fumo", m.Intro6Fumo);
    v.TestoLingua("Intro6Messaggio", m.Intro6Messaggio);
    v.Numero("Logo16", m.Logo16, Intervalli::Scelta);
    v.Testo("Logo6", m.Logo6);

    v.Sezione("DATI INTRO 7");
    v.TestoLingua("Intro7Messaggio", m.Intro7Messaggio);

    // These sections hold no keys, but their banners are still written and skipped so the sections
    // after them stay in place.
    v.Sezione("DATI INTRO 8");
    v.Sezione("DATI INTRO 9");

    v.Sezione("DATI INTRO 10");
    v.Lista("Intro10Colori", m.Intro10Colori);
    v.Flag("Intro10Rotazione", m.Intro10Rotazione);
    v.Flag("Intro10Zoom", m.Intro10Zoom);
    v.Flag("Intro10DimMini", m.Intro10DimMini);
}

// Collects the lines in memory; a range passed by Percorri is ignored here, since values are
// written as they stand.
class Scrittore {
public:
    ScrittoreTesto file;

    void Riga(const QString& chiave, const QString& valore)
    {
        file.Riga(Prefisso(chiave) + SenzaACapo(valore));
    }
    void Sezione(const char* titolo)
    {
        file.Righe(RigheBanner(QString::fromLatin1(titolo), CorniceBanner::Commento));
    }
    void Numero(const QString& chiave, int valore) { Riga(chiave, QString::number(valore)); }
    void Numero(const QString& chiave, int valore, Intervallo) { Numero(chiave, valore); }
    // A flag is written as 1 or 0.
    void Flag(const QString& chiave, bool valore) { Numero(chiave, valore ? 1 : 0); }
    // A list is saved as the number its Voce gives.
    void Lista(const QString& chiave, const ListaVoci& lista) { Numero(chiave, lista.Voce()); }
    void Durata(const QString& chiave, int valore, Intervallo) { Numero(chiave, valore); }
    void Testo(const QString& chiave, const QString& valore) { Riga(chiave, valore); }
    void TestoLingua(const QString& chiave, const QString& valore) { Riga(chiave, valore); }
    void Immagine(const QString& chiave, const QString& valore) { Riga(chiave, valore); }
    // The writer saves PercorsoOutput here, and the reader reads the line and drops it.
    void CartellaOutput(const QString& chiave) { Riga(chiave, PercorsoOutput); }
    void Colore(const QString& chiave, ::Colore c)
    {
        // Split low byte first: red, then green, then blue.
        Numero(chiave + QLatin1Char('R'), static_cast<int>(c & 0xFF));
        Numero(chiave + QLatin1Char('G'), static_cast<int>((c >> 8) & 0xFF));
        Numero(chiave + QLatin1Char('B'), static_cast<int>((c >> 16) & 0xFF));
    }
    void Memo(const QString& chiave, const QStringList& righe)
    {
        Numero(chiave, static_cast<int>(righe.size()));
        for (const QString& r : righe) Riga(QString(), r);
    }
    void NomeFont(const QString& chiave, const ListaVoci& font)
    {
        const QString nome = font.Testo();
        // Only a null name is replaced; an empty but non-null name is written as it is.
        Riga(chiave, nome.isNull() ? kFontPredefinito : nome);
    }
    void Scarta(const char*) {}
    void PrimaDelleLingue(const ImpostazioniProgetto&) {}
    void DopoLingue(const ImpostazioniProgetto&) {}
    void DopoIntro(const ImpostazioniProgetto&) {}
};

// Reads the layout in Percorri's order; each call consumes exactly the lines Scrittore writes for
// the same call. Once ok is false, every later call reads nothing and leaves its destination
// unchanged.
class Lettore {
public:
    explicit Lettore(LettoreTesto& file) : file_(file) {}

    // Cleared by the first line that is missing, lacks its exact prefix, or holds a number without
    // digits; it is never set back.
    bool ok = true;
    // The font name is kept here instead of in the list; CaricaProgetto passes it on through
    // EsitoCaricamento.
    QString nomeFont = kFontPredefinito;
    // The five language-dependent texts as read, put back after the language is applied.
    std::vector<std::pair<QString*, QString>> testiLetti;

    void Sezione(const char*)
    {
        QString scartata;
        // Seven lines are skipped whatever they hold, and ok is not touched, so a file cut inside
        // a banner fails at the next key.
        for (int i = 0; i < 7; ++i) file_.LeggiRiga(scartata);
    }
    // The next line's value under the key, while no earlier key failed.
    std::optional<QString> Valore(const QString& chiave)
    {
        if (!ok)
            return std::nullopt;
        QString riga;
        QString valore;
        // The value is the rest of the line as it stands, trailing spaces included; Immagine, Memo
        // and NomeFont trim them, while Testo does not.
        ok = file_.LeggiRiga(riga) && LeggiCampoTesto(riga, Prefisso(chiave), valore);
        if (!ok)
            return std::nullopt;
        return valore;
    }
    std::optional<int> ValoreNumero(const QString& chiave)
    {
        if (!ok)
            return std::nullopt;
        QString riga;
        int valore = 0;
        // A number without digits is a line cut short or damaged, not a 0.
        bool cifre = false;
        // E.g. "Font Size       : 12abc" gives 12, while "Font Size       : abc" fails and stops
        // the read.
        ok = file_.LeggiRiga(riga) && LeggiCampoNumero(riga, Prefisso(chiave), valore, &cifre) && cifre;
        if (!ok)
            return std::nullopt;
        return valore;
    }

    // A number from a file is brought into its control's range: a glow of 100000 would take
    // minutes to draw.
    void Numero(const QString& chiave, int& destinazione, Intervallo intervallo)
    {
        if (auto v = ValoreNumero(chiave)) destinazione = intervallo.Limita(*v);
    }
    void Flag(const QString& chiave, bool& destinazione)
    {
        // Any non-zero number turns the flag on, 2 and -1 included.
        if (auto v = ValoreNumero(chiave)) destinazione = *v != 0;
    }
    void Lista(const QString& chiave, ListaVoci& lista)
    {
        // The number is assigned as read; no range is applied here.
        if (auto v = ValoreNumero(chiave)) lista = *v;
    }
    void Durata(const QString& chiave, int& durata, Intervallo intervallo)
    {
        if (auto v = ValoreNumero(chiave)) {
            durata = intervallo.Limita(*v);
            ImpostazioniGlobali.TotaleFrame = static_cast<float>(durata);
        }
    }
    // The value is dropped, but a missing or malformed line still stops the read, like any other
    // key.
    void Scarta(const char* chiave) { ValoreNumero(QString::fromLatin1(chiave)); }
    void Testo(const QString& chiave, QString& destinazione)
    {
        if (auto v = Valore(chiave)) destinazione = *v;
    }
    void TestoLingua(const QString& chiave, QString& destinazione)
    {
        if (auto v = Valore(chiave)) {
            destinazione = *v;
            // The pointer refers to the model's own field, and CaricaProgetto uses it before
            // returning, while that model is still alive.
            testiLetti.emplace_back(&destinazione, *v);
        }
    }
    void Immagine(const QString& chiave, QString& destinazione)
    {
        if (auto v = Valore(chiave)) {
            TogliSpaziFinali(*v);
            destinazione = *v;
        }
    }
    void CartellaOutput(const QString& chiave) { Valore(chiave); }  // the folder stays as built at start
    void Colore(const QString& chiave, ::Colore& destinazione)
    {
        // All three lines are read either way, and the colour changes only when every one of them
        // reads.
        const auto r = ValoreNumero(chiave + QLatin1Char('R'));
        const auto g = ValoreNumero(chiave + QLatin1Char('G'));
        const auto b = ValoreNumero(chiave + QLatin1Char('B'));
        if (r && g && b) destinazione = DaByte(*r, *g, *b);
    }
    void Memo(const QString& chiave, QStringList& righe)
    {
        // The list is emptied only once the count has read. A count of 0 or less leaves it empty.
        const auto n = ValoreNumero(chiave);
        if (!n)
            return;
        righe.clear();
        // The count comes from the file unchecked, but the loop ends at the first failed line, so
        // a huge count on a cut file stops early.
        for (int i = 0; i < *n && ok; ++i) {
            if (auto v = Valore(QString())) {
                TogliSpaziFinali(*v);
                righe.append(*v);
            }
        }
    }
    void NomeFont(const QString& chiave, ListaVoci&)
    {
        // Reset first, so a failed read leaves the default and not a name from an earlier load.
        nomeFont = kFontPredefinito;
        if (auto v = Valore(chiave)) {
            TogliSpaziFinali(*v);
            nomeFont = *v;
        }
    }
    // A box the file does not reach (a file cut inside the block) counts as off.
    void PrimaDelleLingue(ImpostazioniProgetto& m)
    {
        // A single chained assignment turns all five boxes off before they are read.
        m.Impostazioni_Lingua0 = m.Impostazioni_Lingua1 = m.Impostazioni_Lingua2 = m.Impostazioni_Lingua3 =
            m.Impostazioni_Lingua4 = false;
    }
    void DopoLingue(ImpostazioniProgetto& m)
    {
        // Only a block read whole gives the language; a cut one leaves Italian, and the boxes
        // show the language applied at the end whichever it is.
        if (ok) ImpostazioniGlobali.LinguaCorrente = LinguaDelleCaselle(m);
        // Runs even after a failure, so the boxes always show the language in force.
        MostraLinguaNelleCaselle(m);
        if (ok && applicaLingua) applicaLingua(m);
    }
    void DopoIntro(ImpostazioniProgetto& m)
    {
        // Presets are applied only when everything up to the intro read whole.
        if (ok) ImpostaPredefinitiIntro(m);
    }

private:
    LettoreTesto& file_;
};

// The file as it was read, beside itself; an older copy is replaced.
void TieniBackup(const QString& percorso, const QByteArray& contenuto, EsitoCaricamento& esito)
{
    // On failure the copy's path and the error are kept for the message, and PercorsoBackup stays
    // empty.
    const QString copia = percorso + QStringLiteral(".bak");
    QString errore;
    if (!SalvaContenuto(copia, contenuto, &errore)) {
        esito.ErroreBackup = copia + QStringLiteral(": ") + errore;
        return;
    }
    esito.PercorsoBackup = copia;
}

std::optional<Versione> VersioneDi(const QString& valore)
{
    // Only the first three characters count, so "2.30" or "2.3 beta" read as 2.3.
    const QString tre = valore.left(3);
    if (tre == QLatin1String("2.0")) return Versione::V20;
    if (tre == QLatin1String("2.2")) return Versione::V22;
    if (tre == QLatin1String("2.3")) return Versione::V23;
    return std::nullopt;
}

// A version after the last one this program writes ("2.4", "3.0"), by its leading numbers.
bool VersionePiuNuova(const QString& valore)
{
    // Called only when VersioneDi found no layout. E.g. "2.10" gives 2 and 10, so it is newer;
    // "10.0" is newer; "x.1" fails toInt and is not.
    const QStringList parti = valore.trimmed().split(QLatin1Char('.'));
    bool ok = false;
    const int maggiore = parti.value(0).toInt(&ok);
    if (!ok) return false;
    int minore = 0;
    for (QChar c : parti.value(1)) {
        if (!c.isDigit() || c.unicode() > 127) break;
        // Digits are read up to the first other character, so "2.4a" gives 4; the cap at 100000
        // keeps a long run of digits from overflowing.
        minore = std::min(minore * 10 + (c.unicode() - '0'), 100000);
    }
    return maggiore > 2 || (maggiore == 2 && minore > 3);
}

}  // namespace

void InstallaApplicaLingua(FunzioneApplicaLingua applica)
{
    applicaLingua = std::move(applica);
}

QString PercorsoFileProgetto()
{
    // The file sits in the default output folder under one fixed name.
    return PercorsoOutputPredefinito + QLatin1Char('/') + kNomeFile;
}

bool LeggiCampoTesto(const QString& riga, const QString& chiave, QString& valore)
{
    // The whole prefix, padding and ": " included, must match with case.
    if (!riga.startsWith(chiave, Qt::CaseSensitive))
        return false;
    valore = riga.mid(chiave.size());
    return true;
}

bool LeggiCampoNumero(const QString& riga, const QString& chiave, int& valore, bool* cifre)
{
    QString testo;
    if (!LeggiCampoTesto(riga, chiave, testo))
        return false;
    // Spaces are trimmed at both ends. After an optional sign, digits are read up to the first
    // other character, and the rest of the line is ignored.
    TogliSpaziFinali(testo);
    TogliSpaziIniziali(testo);
    qsizetype i = 0;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == QLatin1Char('-') || testo[i] == QLatin1Char('+')))
        negativo = testo[i++] == QLatin1Char('-');
    // Collected as the magnitude in 64 bits, stopped once it is past any 32-bit value.
    constexpr int64_t kLimite = static_cast<int64_t>(std::numeric_limits<int>::max()) + 1;
    int64_t modulo = 0;
    const qsizetype primaCifra = i;
    for (; i < testo.size() && testo[i] >= QLatin1Char('0') && testo[i] <= QLatin1Char('9'); ++i)
        if (modulo <= kLimite) modulo = modulo * 10 + (testo[i].unicode() - '0');
    if (cifre) *cifre = i > primaCifra;
    const int64_t numero = negativo ? -modulo : modulo;
    if (numero > std::numeric_limits<int>::max())
        valore = std::numeric_limits<int>::max();
    else if (numero < std::numeric_limits<int>::min())
        valore = std::numeric_limits<int>::min();
    else
        valore = static_cast<int>(numero);
    // True even with no digits, which give 0; only cifre tells that case apart.
    return true;
}

ScrittoreTesto ContenutoProgetto(const ImpostazioniProgetto& impostazioni)
{
    Scrittore s;
    // The title and version lines come before the layout, and CaricaProgetto reads them with the
    // same prefixes.
    s.Testo(kChiaveTitolo, kTitolo);
    s.Testo(kChiaveVersione, kVersioneScritta);
    Percorri(s, impostazioni, Versione::V23);
    return s.file;
}

bool SalvaProgetto(const ImpostazioniProgetto& impostazioni, QString* errore, const QString& percorso)
{
    // The whole text is built in memory before Salva writes it.
    return ContenutoProgetto(impostazioni).Salva(percorso, errore);
}

EsitoCaricamento CaricaProgetto(ImpostazioniProgetto& impostazioni, const QString& percorso)
{
    EsitoCaricamento esito;
    // Reset before anything else, so every way out leaves a defined language.
    ImpostazioniGlobali.LinguaCorrente = LinguaItaliano;

    LettoreTesto file;
    // An empty file is no project: nothing to read and nothing worth a copy.
    if (!file.Apri(percorso) || file.Contenuto().isEmpty()) {
        // A file that is there but cannot be read is the user's project all the same.
        if (!file.Assente() && file.Rifiuto() != RifiutoFile::Nessuno) {
            esito.Illeggibile = true;
            esito.ErroreLettura = MotivoFile(file.Rifiuto(), file.Dimensione(), file.Errore());
        }
        // Even with no project, the boxes and the interface get the language in force.
        MostraLinguaNelleCaselle(impostazioni);
        if (applicaLingua) applicaLingua(impostazioni);
        return esito;
    }
    esito.FileAperto = true;

    Lettore lettore(file);
    std::optional<Versione> versione;
    // The title line's key is checked but not its value.
    if (lettore.Valore(kChiaveTitolo)) {
        if (auto v = lettore.Valore(kChiaveVersione)) {
            versione = VersioneDi(*v);
            // A version that is neither known nor newer leaves VersioneNuova empty, and the file
            // is reported as not recognised.
            if (!versione && VersionePiuNuova(*v)) esito.VersioneNuova = v->trimmed().left(20);
        }
    }
    // An unrecognised file reads nothing of the layout, so the settings stay as they were;
    // Completo is set only inside this branch.
    if (versione) {
        esito.Riconosciuto = true;
        Percorri(lettore, impostazioni, *versione);
        esito.Completo = lettore.ok;
        esito.NomeFontCorrente = lettore.nomeFont;
    }
    esito.RigheMiste = file.RigheMiste();

    // The copy holds the bytes as they were read, before anything is saved over them.
    if (!esito.Completo || esito.RigheMiste > 0) TieniBackup(percorso, file.Contenuto(), esito);

    MostraLinguaNelleCaselle(impostazioni);
    if (applicaLingua) applicaLingua(impostazioni);
    // The language writes its own default texts; a project's own texts win.
    for (auto& [destinazione, valore] : lettore.testiLetti) *destinazione = valore;
    return esito;
}

QString AvvisoCaricamento(const EsitoCaricamento& esito, const QString& percorso)
{
    using V = VoceMessaggio;
    // An unreadable file is reported first, whatever else is recorded.
    if (esito.Illeggibile) return TestoMessaggio(V::ProgettoIlleggibile).arg(percorso, MotivoSistema(esito.ErroreLettura));
    // No message when there was no file, or when the read was whole and counted no mixed lines.
    if (!esito.FileAperto || (esito.Completo && esito.RigheMiste == 0)) return {};
    const auto copia = [&] {
        return esito.PercorsoBackup.isEmpty() ? TestoMessaggio(V::CopiaProgettoNonConservata).arg(MotivoSistema(esito.ErroreBackup))
                                              : TestoMessaggio(V::CopiaProgettoConservata).arg(esito.PercorsoBackup);
    };
    // The cases are checked in order: newer version, unrecognised file, whole read with mixed
    // lines, then damage.
    if (!esito.VersioneNuova.isEmpty())
        return TestoMessaggio(V::ProgettoVersioneNuova).arg(esito.VersioneNuova) + QLatin1Char(' ') + copia();
    if (!esito.Riconosciuto) return TestoMessaggio(V::ProgettoNonRiconosciuto) + QLatin1Char(' ') + copia();
    if (esito.Completo) return TestoMessaggio(V::ProgettoTestoMisto) + QLatin1Char(' ') + copia();
    // Damage is reported with the backup's path, or with the reason the copy could not be kept.
    return esito.PercorsoBackup.isEmpty()
               ? TestoMessaggio(V::ProgettoDanneggiatoSenzaCopia).arg(MotivoSistema(esito.ErroreBackup))
               : TestoMessaggio(V::ProgettoDanneggiato).arg(esito.PercorsoBackup);
}
