#pragma once
// A folder turned, while the object lives, into a file system of its own mounted over it: read-only
// (every write fails with EROFS, for root too), or a tiny one that is full at once (ENOSPC). What
// the folder held is hidden meanwhile and back afterwards. Mounting needs root; where it is not
// allowed, Motivo says why and the test can skip.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

class DiscoFinto {
public:
    enum class Tipo { SolaLettura, Pieno };

    DiscoFinto(const QString& cartella, Tipo tipo) : nome_(QFile::encodeName(cartella)) {
        QDir().mkpath(cartella);
        // One page: a frame never fits, a folder still can be made.
        const unsigned long modi = MS_NOSUID | MS_NODEV | (tipo == Tipo::SolaLettura ? MS_RDONLY : 0);
        if (::mount("quenvox-test", nome_.constData(), "tmpfs", modi, "size=4k,mode=0755") != 0)
            motivo_ = QStringLiteral("no file system can be mounted here (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~DiscoFinto() {
        if (motivo_.isEmpty()) ::umount2(nome_.constData(), MNT_DETACH);
    }
    DiscoFinto(const DiscoFinto&) = delete;
    DiscoFinto& operator=(const DiscoFinto&) = delete;

    // Empty when mounted.
    const QString& Motivo() const { return motivo_; }

private:
    QByteArray nome_;
    QString motivo_;
};
