#include "platform/FileRegolare.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileRegolare::~FileRegolare() { Chiudi(); }

FileRegolare::FileRegolare(FileRegolare&& altro) noexcept
    : descrittore_(altro.descrittore_), dimensione_(altro.dimensione_), limite_(altro.limite_), rifiuto_(altro.rifiuto_),
      errore_(std::move(altro.errore_)) {
    altro.descrittore_ = -1;
}

FileRegolare& FileRegolare::operator=(FileRegolare&& altro) noexcept {
    if (this != &altro) {
        Chiudi();
        descrittore_ = altro.descrittore_;
        dimensione_ = altro.dimensione_;
        limite_ = altro.limite_;
        rifiuto_ = altro.rifiuto_;
        errore_ = std::move(altro.errore_);
        altro.descrittore_ = -1;
    }
    return *this;
}

void FileRegolare::Chiudi() {
    if (descrittore_ >= 0) ::close(descrittore_);
    descrittore_ = -1;
}

namespace {

QByteArray CartellaProc() { return QByteArrayLiteral("/proc/self/fd"); }

std::atomic<FonteCartellaDescrittori> fonteDescrittori{&CartellaProc};

}  // namespace

FonteCartellaDescrittori ImpostaCartellaDescrittori(FonteCartellaDescrittori fonte) {
    return fonteDescrittori.exchange(fonte ? fonte : &CartellaProc);
}

int RiapriDescrittore(int percorso, int modo) {
    // The link /proc gives for a descriptor names the very file it holds, whatever its name
    // has become since: the open reaches that file and no other.
    const QByteArray nome = fonteDescrittori.load()() + '/' + QByteArray::number(percorso);
    return ::open(nome.constData(), modo | O_CLOEXEC | O_NOCTTY);
}

namespace {

RifiutoFile RifiutoDa(int codice) {
    return (codice == ENOENT || codice == ENOTDIR) ? RifiutoFile::Mancante
           : (codice == ENXIO || codice == ENODEV) ? RifiutoFile::NonUnFile
                                                    : RifiutoFile::NonApribile;
}

// Without /proc: opened by name, non-blocking so a pipe swapped in opens at once, and kept only
// when it is the file that was looked at.
int ApriPerNome(const QByteArray& nome, const struct stat& guardato) {
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_dev != guardato.st_dev || info.st_ino != guardato.st_ino) {
        ::close(fd);
        return -ENXIO;
    }
    return fd;
}

}  // namespace

FileRegolare FileRegolare::Apri(const QString& percorso, qint64 limiteByte) {
    FileRegolare file;
    if (percorso.isEmpty()) {
        file.rifiuto_ = RifiutoFile::Mancante;
        return file;
    }
    const QByteArray nome = QFile::encodeName(percorso);
    // Opening a device (a tape, a modem, a watchdog) or a pipe may do something of its own or
    // wait: the path is first taken without opening what it names, looked at, and only a
    // regular file is then opened, through that very handle.
    const int guardia = ::open(nome.constData(), O_PATH | O_CLOEXEC);
    if (guardia < 0) {
        const int codice = errno;
        file.rifiuto_ = RifiutoDa(codice);
        file.errore_ = qt_error_string(codice);
        return file;
    }
    struct stat info {};
    const bool guardato = ::fstat(guardia, &info) == 0;
    int fd = guardato ? -ENXIO : -errno;
    if (guardato && S_ISREG(info.st_mode)) {
        fd = RiapriDescrittore(guardia, O_RDONLY);
        if (fd < 0) fd = errno == ENOENT ? ApriPerNome(nome, info) : -errno;
    }
    ::close(guardia);
    if (fd < 0) {
        file.rifiuto_ = guardato ? RifiutoDa(-fd) : RifiutoFile::NonApribile;
        if (file.rifiuto_ != RifiutoFile::NonUnFile) file.errore_ = qt_error_string(-fd);
        return file;
    }
    file.dimensione_ = qint64(info.st_size);
    if (limiteByte >= 0 && file.dimensione_ > limiteByte) {
        file.rifiuto_ = RifiutoFile::TroppoGrande;
        ::close(fd);
        return file;
    }
    // A regular file reads the same either way; blocking reads keep the callers simple.
    const int stato = ::fcntl(fd, F_GETFL);
    if (stato >= 0 && (stato & O_NONBLOCK)) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
    file.descrittore_ = fd;
    file.limite_ = limiteByte;
    return file;
}

bool FileRegolare::LeggiTutto(QByteArray& dati, qint64 massimo) {
    dati.clear();
    if (descrittore_ < 0) return false;
    // Up to the end of the file, not to the size it gave: some (in /proc) give none.
    qint64 tetto = limite_ >= 0 ? limite_ : std::numeric_limits<qint64>::max();
    if (massimo >= 0) tetto = std::min(tetto, massimo);
    qint64 letti = 0;
    for (;;) {
        const qint64 voglio = std::min<qint64>(tetto - letti, std::max<qint64>(dimensione_ - letti, 0) + 65536);
        if (voglio <= 0) break;
        dati.resize(letti + voglio);
        const ssize_t n = ::pread(descrittore_, dati.data() + letti, size_t(voglio), letti);
        if (n < 0) {
            if (errno == EINTR) continue;
            errore_ = qt_error_string(errno);
            dati.clear();
            return false;
        }
        if (n == 0) break;
        letti += n;
    }
    dati.resize(letti);
    return true;
}
