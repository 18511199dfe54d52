#include "project/Soccorso.h"

#include "platform/CartelleUtente.h"
#include "platform/FileRegolare.h"
#include "platform/FileTesto.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <thread>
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
// null), still there as files of their own and the user's: a damaged or planted list, or another
// user's file in a folder open to all, names nothing else.
bool CopiaNostra(const QString& percorso, const QStringList* cartelle)
{
    const QFileInfo info(percorso);
    if (!info.isAbsolute() || !NomeCopia().match(info.fileName()).hasMatch()) return false;
    if (cartelle && !cartelle->contains(QDir::cleanPath(info.absolutePath()))) return false;
    if (info.isSymLink()) return false;
    const FileRegolare file = FileRegolare::Apri(percorso);
    struct stat stato {};
    return file.Aperto() && ::fstat(file.Descrittore(), &stato) == 0 && stato.st_uid == ::geteuid();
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

// A rescue that could not take the list's lock in time is noted in a file of its own beside it,
// "SessioniSalvate.txt.1", ".2"..., which the next start reads with the list.
const QRegularExpression& NomeNota()
{
    static const QRegularExpression nome(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(kFileSessioni) + QStringLiteral("\\.[1-9][0-9]{0,3}")));
    return nome;
}

QStringList FileNote(const QString& cartellaLista)
{
    QStringList note;
    for (const QString& voce : QDir(cartellaLista).entryList({kFileSessioni + QStringLiteral(".*")},
                                                             QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (NomeNota().match(voce).hasMatch()) note << cartellaLista + QLatin1Char('/') + voce;
    return note;
}

// The lines of one file that still name one of ours, each once and spelled clean (a folder given
// with a trailing or a double slash names the same copy), added to salvate; false when the file
// is there but cannot be used (a pipe, a device, a folder, far too large, unreadable). intero
// tells whether it was read to its last line end.
bool LeggiRighe(const QString& file, const QStringList* cartelle, QStringList& salvate, bool* intero = nullptr)
{
    LettoreTesto lettore;
    const bool letto = lettore.Apri(file, kLimiteFileSessioni);
    if (intero) *intero = letto && lettore.Contenuto().endsWith('\n');
    QString riga;
    while (lettore.LeggiRiga(riga)) {
        const QString pulita = QDir::cleanPath(riga);
        if (!salvate.contains(pulita) && CopiaNostra(pulita, cartelle)) salvate << pulita;
    }
    return letto || lettore.Assente();
}

// One list as it stands, with the notes beside it; usabile false when the list itself cannot be
// used. lette: the notes read whole, which a rewritten list takes in.
QStringList LeggiSessioni(const QString& cartellaLista, const QStringList* cartelle, bool* usabile,
                          QStringList* lette = nullptr)
{
    QStringList salvate;
    *usabile = LeggiRighe(FileSessioni(cartellaLista), cartelle, salvate);
    for (const QString& nota : FileNote(cartellaLista)) {
        bool intera = false;
        LeggiRighe(nota, cartelle, salvate, &intera);
        // One still being written is left for a later reading.
        if (intera && lette) *lette << nota;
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
// own line, neither loses the other's. Waited for only so long: any process that can read the
// folder can hold it, and the end of the session waits for nobody.
class BloccoSessioni {
public:
    BloccoSessioni(const QString& cartella, std::chrono::milliseconds attesa)
        : fd_(::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ < 0) return;
        const auto limite = std::chrono::steady_clock::now() + attesa;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= limite) {
                occupato_ = errno == EWOULDBLOCK;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~BloccoSessioni()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    BloccoSessioni(const BloccoSessioni&) = delete;
    BloccoSessioni& operator=(const BloccoSessioni&) = delete;

    // Another process held the lock past the wait.
    bool Occupato() const { return occupato_; }

private:
    int fd_;
    bool occupato_ = false;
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

// A note of its own for a rescue, under the first free name beside the list: no lock needed.
bool AnnotaAParte(const QString& copia, const QString& cartellaLista, QString* errore)
{
    ScrittoreTesto nota;
    nota.Riga(copia);
    for (int n = 1; n <= kMassimoSessioni; ++n) {
        const QString nome = FileSessioni(cartellaLista) + QLatin1Char('.') + QString::number(n);
        bool occupato = false;
        if (nota.SalvaNuovo(nome, &occupato, errore)) return true;
        if (!occupato) return false;
    }
    if (errore) *errore = qt_error_string(EEXIST);
    return false;
}

// Adds a rescue to one list; false, with the reason, when the list cannot be written there.
bool AnnotaSessione(const QString& copia, const QString& cartellaLista, const QString& cartellaRiserva,
                    const QString& progetto, std::chrono::milliseconds attesa, QString* errore)
{
    const BloccoSessioni blocco(cartellaLista, attesa);
    if (blocco.Occupato()) return AnnotaAParte(copia, cartellaLista, errore);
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
                                      const QString& percorso, const QString& cartellaRiserva,
                                      std::chrono::milliseconds attesaElenco)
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
        bool annotata = AnnotaSessione(esito.Percorso, Riserva(cartellaRiserva), cartellaRiserva, percorso, attesaElenco, &errore);
        if (!annotata) {
            esito.Errori << QStringLiteral("%1: %2").arg(FileSessioni(Riserva(cartellaRiserva)), errore);
            QString erroreTemporanea;
            const QString temporanea = CartellaTemporanea(true, &erroreTemporanea);
            if (temporanea.isEmpty())
                esito.Errori << erroreTemporanea;
            else if (!AnnotaSessione(esito.Percorso, temporanea, cartellaRiserva, percorso, attesaElenco, &errore))
                esito.Errori << QStringLiteral("%1: %2").arg(FileSessioni(temporanea), errore);
        }
    }
    return esito;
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
        // Held by another process: told once more at the next start, nothing lost.
        const BloccoSessioni blocco(cartellaLista, AttesaElencoSessioni);
        if (blocco.Occupato()) continue;
        bool usabile = true;
        QStringList lette;
        QStringList restano = LeggiSessioni(cartellaLista, &cartelle, &usabile, &lette);
        restano.removeIf([&](const QString& p) { return percorsi.contains(p); });
        // The notes go once the list holds what they named.
        if (ScriviSessioni(restano, cartellaLista, nullptr))
            for (const QString& nota : lette) QFile::remove(nota);
    }
}
