#include "project/Soccorso.h"

#include "platform/CartelleUtente.h"
#include "platform/FileRegolare.h"
#include "platform/FileTesto.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kNomeFile = QStringLiteral("ProgettoQuenvox.txt");
const QString kSuffissoSessione = QStringLiteral(".nuovo");
// The sessions saved apart that the next start tells, one path a line, in the work folder.
const QString kFileSessioni = QStringLiteral("SessioniSalvate.txt");

QString Riserva(const QString& cartella) { return QDir::cleanPath(cartella.isEmpty() ? CartellaLavoro : cartella); }

// A list of a few paths: anything larger is not ours.
constexpr qint64 kLimiteFileSessioni = 1024 * 1024;

QString NomePrivata() { return QStringLiteral("quenvox-") + QString::number(::geteuid()); }

// A folder of the user's alone: a folder itself (no link), the user's own, closed to everyone else.
bool DellUtenteSolo(const QString& cartella)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(cartella).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The user's folders in the system's temporary folder, where the last rescues go, which a logout
// leaves as they are (unlike the runtime folder, which it empties): the fixed name first, then
// the fresh ones made when another user or a link held it, found by their owner and mode.
QStringList CartelleTemporanee()
{
    const QDir base(CartellaTemporaneaDiSistema());
    QStringList nostre;
    const QString fissa = base.filePath(NomePrivata());
    if (DellUtenteSolo(fissa)) nostre << fissa;
    const QStringList fresche = base.entryList({NomePrivata() + QStringLiteral("-??????")},
                                               QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& nome : fresche)
        if (DellUtenteSolo(base.filePath(nome))) nostre << base.filePath(nome);
    return nostre;
}

// The last place for a rescue, when every folder of the user's own is read-only or full: the
// first of the folders above. Made only when asked: under the fixed name, or, when anything
// holds it (a link, a file, a folder of another user or open to others: any user may make it
// first), under a fresh name nobody can take first. Empty, with the reason, when none can be made.
QString CartellaTemporanea(bool crea, QString* errore = nullptr)
{
    const QStringList nostre = CartelleTemporanee();
    if (!nostre.isEmpty()) return nostre.first();
    if (!crea) return {};
    const QString fissa = QDir(CartellaTemporaneaDiSistema()).filePath(NomePrivata());
    if (::mkdir(QFile::encodeName(fissa).constData(), 0700) == 0 && DellUtenteSolo(fissa)) return fissa;
    QByteArray modello = QFile::encodeName(fissa + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(modello.data()) != nullptr && DellUtenteSolo(QFile::decodeName(modello)))
        return QFile::decodeName(modello);
    if (errore) *errore = QStringLiteral("%1: %2").arg(QFile::decodeName(modello), qt_error_string(errno));
    return {};
}

// The folders a rescue may lie in, clean, in the order they are tried: beside the project, the
// work folder, the home folder, then the temporary ones that are there.
QStringList CartelleSessione(const QString& progetto, const QString& cartellaRiserva)
{
    QStringList cartelle;
    for (const QString& c : QStringList{QFileInfo(progetto).absolutePath(), Riserva(cartellaRiserva), QDir::homePath()} +
                                CartelleTemporanee()) {
        const QString pulita = QDir::cleanPath(c);
        if (!c.isEmpty() && !cartelle.contains(pulita)) cartelle << pulita;
    }
    return cartelle;
}

QString BaseSessione(const QString& cartella) { return cartella + QLatin1Char('/') + kNomeFile + kSuffissoSessione; }

// The names a rescue takes: base, base2, base3...
QString NomeSessione(const QString& base, int n) { return n == 1 ? base : base + QString::number(n); }
constexpr int kMassimoSessioni = 9999;

const QRegularExpression& NomeCopia()
{
    static const QRegularExpression nome(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kNomeFile + kSuffissoSessione) + QStringLiteral("([2-9]|[1-9][0-9]{1,3})?")));
    return nome;
}

// Only the program's own rescue copies, in the folders it puts them (any folder when cartelle is
// null), still there as files of their own: a damaged or planted list names nothing else.
bool CopiaNostra(const QString& percorso, const QStringList* cartelle)
{
    const QFileInfo info(percorso);
    if (!info.isAbsolute() || !NomeCopia().match(info.fileName()).hasMatch()) return false;
    if (cartelle && !cartelle->contains(QDir::cleanPath(info.absolutePath()))) return false;
    return !info.isSymLink() && FileRegolare::Apri(percorso).Aperto();
}

// The lists of rescues not told yet: the work folder's, and the temporary folders' when a rescue
// could not note itself in the work folder.
QStringList CartelleListe(const QString& cartellaRiserva)
{
    QStringList cartelle = {Riserva(cartellaRiserva)};
    for (const QString& temporanea : CartelleTemporanee())
        if (!cartelle.contains(temporanea)) cartelle << temporanea;
    return cartelle;
}

QString FileSessioni(const QString& cartella) { return cartella + QLatin1Char('/') + kFileSessioni; }

// One list as it stands, only the lines that still name one of ours, each once and spelled clean
// (a folder given with a trailing or a double slash names the same copy); usabile false when the
// list is there but cannot be used (a pipe, a device, a folder, far too large, unreadable).
QStringList LeggiSessioni(const QString& cartellaLista, const QStringList* cartelle, bool* usabile)
{
    LettoreTesto file;
    const bool letto = file.Apri(FileSessioni(cartellaLista), kLimiteFileSessioni);
    *usabile = letto || file.Assente();
    QStringList salvate;
    QString riga;
    while (file.LeggiRiga(riga)) {
        const QString pulita = QDir::cleanPath(riga);
        if (!salvate.contains(pulita) && CopiaNostra(pulita, cartelle)) salvate << pulita;
    }
    return salvate;
}

// Every copy of ours on disk, for when a list cannot be used: whatever copies the user took
// away, those left are all found.
QStringList CopieSulDisco(const QString& cartellaRiserva, const QString& progetto)
{
    const QStringList cartelle = CartelleSessione(progetto, cartellaRiserva);
    QStringList trovate;
    for (const QString& cartella : cartelle) {
        QList<std::pair<int, QString>> numerate;
        const QStringList voci = QDir(cartella).entryList({kNomeFile + kSuffissoSessione + QLatin1Char('*')},
                                                          QDir::AllEntries | QDir::System | QDir::Hidden);
        for (const QString& voce : voci) {
            const QRegularExpressionMatch m = NomeCopia().match(voce);
            if (!m.hasMatch()) continue;
            const QString nome = cartella + QLatin1Char('/') + voce;
            if (CopiaNostra(nome, &cartelle)) numerate.append({m.captured(1).isEmpty() ? 1 : m.captured(1).toInt(), nome});
        }
        std::sort(numerate.begin(), numerate.end());
        for (const auto& [numero, nome] : numerate)
            if (!trovate.contains(nome)) trovate << nome;
    }
    return trovate;
}

// Held while the list is read and written again: two programs ending together each add their
// own line, neither loses the other's.
class BloccoSessioni {
public:
    explicit BloccoSessioni(const QString& cartella)
        : fd_(::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~BloccoSessioni()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    BloccoSessioni(const BloccoSessioni&) = delete;
    BloccoSessioni& operator=(const BloccoSessioni&) = delete;

private:
    int fd_;
};

// Writes the list anew; whatever stands in its place that is not a folder (a pipe, a link, a
// device entry, a file far too large) is taken away first.
bool ScriviSessioni(const QStringList& salvate, const QString& cartellaLista, QString* errore)
{
    const QString file = FileSessioni(cartellaLista);
    const QFileInfo info(file);
    // A link is taken away, never followed: the list is written only as a file of its own.
    if (info.isSymLink() || (info.exists() && !info.isFile() && !info.isDir())) QFile::remove(file);
    if (salvate.isEmpty()) {
        if (QFileInfo(file).isDir()) return true;
        return !QFileInfo::exists(file) || QFile::remove(file);
    }
    ScrittoreTesto scrittore;
    scrittore.Righe(salvate);
    return scrittore.Salva(file, errore);
}

// Adds a rescue to one list; false, with the reason, when the list cannot be written there.
bool AnnotaSessione(const QString& copia, const QString& cartellaLista, const QString& cartellaRiserva,
                    const QString& progetto, QString* errore)
{
    const BloccoSessioni blocco(cartellaLista);
    bool usabile = true;
    // Any copy of ours the list holds stays, wherever its project was.
    QStringList note = LeggiSessioni(cartellaLista, nullptr, &usabile);
    if (!usabile) note = CopieSulDisco(cartellaRiserva, progetto);
    if (!note.contains(copia)) note << copia;
    return ScriviSessioni(note, cartellaLista, errore);
}

// The session goes under the first of base, base2, base3... that it can take for itself.
bool SalvaSottoNomeLibero(const ScrittoreTesto& contenuto, const QString& base, QString* dove, QStringList& errori)
{
    for (int n = 1; n <= kMassimoSessioni; ++n) {
        const QString nome = NomeSessione(base, n);
        bool occupato = false;
        QString errore;
        if (contenuto.SalvaNuovo(nome, &occupato, &errore)) {
            *dove = nome;
            return true;
        }
        if (!occupato) {
            errori << QStringLiteral("%1: %2").arg(nome, errore);
            return false;
        }
    }
    errori << QStringLiteral("%1: %2").arg(base, qt_error_string(EEXIST));
    return false;
}

}  // namespace

QString CartellaTemporaneaDiSistema()
{
    const QString tmpdir = qEnvironmentVariable("TMPDIR");
    if (QDir::isAbsolutePath(tmpdir) && QFileInfo(tmpdir).isDir()) return QDir::cleanPath(tmpdir);
    return QStringLiteral("/tmp");
}

EsitoSalvataggioSessione SalvaSessione(const ScrittoreTesto& contenuto, bool progettoIlleggibile, const QString& giaUsato,
                                      const QString& percorso, const QString& cartellaRiserva)
{
    EsitoSalvataggioSessione esito;
    const auto prova = [&](const QString& dove, bool daParte) {
        if (dove.isEmpty() || !esito.Percorso.isEmpty()) return;
        QString errore;
        if (contenuto.Salva(dove, &errore)) {
            esito.Percorso = dove;
            esito.DaParte = daParte;
        } else {
            esito.Errori << QStringLiteral("%1: %2").arg(dove, errore);
        }
    };
    if (!giaUsato.isEmpty()) prova(giaUsato, giaUsato != percorso);
    if (!progettoIlleggibile) prova(percorso, false);
    const auto salvaIn = [&](const QString& cartella) {
        if (esito.Percorso.isEmpty() && SalvaSottoNomeLibero(contenuto, BaseSessione(cartella), &esito.Percorso, esito.Errori))
            esito.DaParte = true;
    };
    for (const QString& cartella : CartelleSessione(percorso, cartellaRiserva)) salvaIn(cartella);
    if (esito.Percorso.isEmpty()) {
        // Every folder of the user's own is read-only or full: the session is not lost for that.
        QString errore;
        const QString temporanea = CartellaTemporanea(true, &errore);
        if (temporanea.isEmpty())
            esito.Errori << errore;
        else
            salvaIn(temporanea);
    }

    if (esito.DaParte && esito.Percorso != giaUsato) {
        // Noted in the work folder, or else beside the temporary rescues, so a start finds it.
        QString errore;
        bool annotata = AnnotaSessione(esito.Percorso, Riserva(cartellaRiserva), cartellaRiserva, percorso, &errore);
        if (!annotata) {
            esito.Errori << QStringLiteral("%1: %2").arg(FileSessioni(Riserva(cartellaRiserva)), errore);
            QString erroreTemporanea;
            const QString temporanea = CartellaTemporanea(true, &erroreTemporanea);
            if (temporanea.isEmpty())
                esito.Errori << erroreTemporanea;
            else if (!AnnotaSessione(esito.Percorso, temporanea, cartellaRiserva, percorso, &errore))
                esito.Errori << QStringLiteral("%1: %2").arg(FileSessioni(temporanea), errore);
        }
    }
    return esito;
}

EsitoSalvataggioSessione SalvaProgettoFineSessione(const ImpostazioniProgetto& impostazioni, bool progettoIlleggibile,
                                                   const QString& giaUsato, const QString& percorso,
                                                   const QString& cartellaRiserva)
{
    return SalvaSessione(ContenutoProgetto(impostazioni), progettoIlleggibile, giaUsato, percorso, cartellaRiserva);
}

QStringList SessioniSalvateDaParte(const QString& cartellaRiserva, const QString& progetto)
{
    const QStringList cartelle = CartelleSessione(progetto, cartellaRiserva);
    QStringList salvate;
    bool tutteUsabili = true;
    for (const QString& cartellaLista : CartelleListe(cartellaRiserva)) {
        bool usabile = true;
        for (const QString& copia : LeggiSessioni(cartellaLista, &cartelle, &usabile))
            if (!salvate.contains(copia)) salvate << copia;
        tutteUsabili = tutteUsabili && usabile;
    }
    // A list that cannot be used still leaves every copy of ours to be named.
    if (!tutteUsabili)
        for (const QString& copia : CopieSulDisco(cartellaRiserva, progetto))
            if (!salvate.contains(copia)) salvate << copia;
    return salvate;
}

void SessioniSegnalate(const QStringList& percorsi, const QString& cartellaRiserva, const QString& progetto)
{
    const QStringList cartelle = CartelleSessione(progetto, cartellaRiserva);
    for (const QString& cartellaLista : CartelleListe(cartellaRiserva)) {
        const BloccoSessioni blocco(cartellaLista);
        bool usabile = true;
        QStringList restano = LeggiSessioni(cartellaLista, &cartelle, &usabile);
        restano.removeIf([&](const QString& p) { return percorsi.contains(p); });
        ScriviSessioni(restano, cartellaLista, nullptr);
    }
}
