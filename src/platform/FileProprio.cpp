#include "platform/FileProprio.h"

#include "platform/FileRegolare.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString MotivoScrittura(int codice) {
    return QString::fromLocal8Bit(std::strerror(codice != 0 ? codice : ENOSPC));
}

namespace {

// A regular file of the user's, under this name only: a hard link would carry the writing
// into another folder's file.
bool FileDellUtente(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1;
}

// Empties the user's own file that holds the name, opened through what was looked at; -1 when
// something else holds it (errno 0) or on an error (errno set).
int RiapriSeDellUtente(const QByteArray& nome) {
    const int guardia = ::open(nome.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (guardia < 0) return errno == ENOENT ? (errno = 0, -1) : -1;
    struct stat info {};
    int fd = -1;
    errno = 0;
    if (::fstat(guardia, &info) != 0) {
        fd = -1;
    } else if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
    } else if (FileDellUtente(info)) {
        fd = RiapriDescrittore(guardia, O_WRONLY | O_NONBLOCK);
        if (fd < 0 && errno == ENOENT) {
            // Without /proc: by name, not through a link, and only the file looked at.
            fd = ::open(nome.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
            struct stat aperto {};
            if (fd >= 0 && (::fstat(fd, &aperto) != 0 || aperto.st_ino != info.st_ino || aperto.st_dev != info.st_dev)) {
                ::close(fd);
                fd = -1;
                errno = 0;
            } else if (fd < 0 && (errno == ENXIO || errno == ELOOP)) {
                // A pipe with no reader or a link put there since: not the file looked at.
                errno = 0;
            }
        }
    }
    const int codice = errno;
    ::close(guardia);
    errno = codice;
    return fd;
}

}  // namespace

FileProprio::~FileProprio() {
    if (descrittore_ >= 0) ::close(descrittore_);
}

FileProprio::FileProprio(FileProprio&& altro) noexcept
    : descrittore_(std::exchange(altro.descrittore_, -1)),
      errore_(altro.errore_),
      sostituito_(altro.sostituito_),
      nome_(std::move(altro.nome_)) {}

FileProprio& FileProprio::operator=(FileProprio&& altro) noexcept {
    if (this != &altro) {
        if (descrittore_ >= 0) ::close(descrittore_);
        descrittore_ = std::exchange(altro.descrittore_, -1);
        errore_ = altro.errore_;
        sostituito_ = altro.sostituito_;
        nome_ = std::move(altro.nome_);
    }
    return *this;
}

FileProprio FileProprio::Apri(const QString& percorso) {
    FileProprio file;
    file.nome_ = QFile::encodeName(percorso);
    const char* nome = file.nome_.constData();
    // A few tries: another program may put something in the name's place between two steps.
    for (int tentativo = 0; tentativo < 8; ++tentativo) {
        // A new file, where nothing holds the name: O_EXCL refuses a link too, dangling or not.
        int fd = ::open(nome, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno == EEXIST) fd = RiapriSeDellUtente(file.nome_);
        if (fd >= 0) {
            // A regular file writes the same either way; a full disk must not look like a busy one.
            const int stato = ::fcntl(fd, F_GETFL);
            if (stato >= 0 && (stato & O_NONBLOCK)) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
            if (::ftruncate(fd, 0) != 0) {
                file.errore_ = errno;
                ::close(fd);
                return file;
            }
            file.descrittore_ = fd;
            return file;
        }
        if (errno != 0) {
            file.errore_ = errno;
            return file;
        }
        // Not a file of the user's: the name is the program's, what holds it goes.
        if (::unlink(nome) == 0) {
            file.sostituito_ = true;
        } else if (errno != ENOENT) {
            file.errore_ = errno;
            return file;
        }
    }
    file.errore_ = EEXIST;
    return file;
}

bool FileProprio::Scrivi(const QByteArray& dati) {
    if (descrittore_ < 0) return false;
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n = ::write(descrittore_, dati.constData() + scritti, size_t(dati.size() - scritti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            errore_ = n < 0 ? errno : ENOSPC;
            return false;
        }
        scritti += n;
    }
    return true;
}

bool FileProprio::Chiudi() {
    if (descrittore_ < 0) return errore_ == 0;
    const int esito = ::close(std::exchange(descrittore_, -1));
    if (esito != 0 && errno != EINTR) errore_ = errno;
    return esito == 0 || errno == EINTR;
}

void FileProprio::Rimuovi() {
    if (descrittore_ >= 0) ::close(std::exchange(descrittore_, -1));
    if (!nome_.isEmpty()) ::unlink(nome_.constData());
}

bool ScriviFileProprio(const QString& percorso, const QByteArray& dati, QString* errore) {
    FileProprio file = FileProprio::Apri(percorso);
    if (!file.Aperto()) {
        // Nothing was made or emptied: whatever holds the name stays.
        if (errore) *errore = file.Motivo();
        return false;
    }
    if (file.Scrivi(dati) && file.Chiudi()) return true;
    file.Rimuovi();
    if (errore) *errore = file.Motivo();
    return false;
}
