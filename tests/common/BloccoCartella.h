#pragma once
// A folder locked as another process would lock it (flock on the folder, as the program locks
// its list of rescues), until Lascia or the end. A descriptor of its own, so this process's own
// flock calls on the folder meet it as they would meet another process.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class BloccoCartella {
public:
    explicit BloccoCartella(const QString& cartella)
        : fd_(::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        preso_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~BloccoCartella() { Lascia(); }
    BloccoCartella(const BloccoCartella&) = delete;
    BloccoCartella& operator=(const BloccoCartella&) = delete;

    bool Preso() const { return preso_; }
    void Lascia() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        preso_ = false;
    }

private:
    int fd_;
    bool preso_ = false;
};
