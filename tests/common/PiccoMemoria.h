#pragma once
// How far the process's resident memory rose above where it stood while lavoro ran: the kernel's
// peak is reset first (clear_refs), so what one call holds at its worst shows, whatever came before.
#include <QByteArray>
#include <QFile>

#include <functional>

namespace picco {

// A field of /proc/self/status, in kB; -1 when it cannot be read.
inline qint64 CampoKb(const char* nome) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(nome)) return riga.mid(qsizetype(qstrlen(nome))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The kernel's peak of resident memory brought down to what is resident now; false where it
// keeps none that can be reset.
inline bool AzzeraPicco() {
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    return azzera.open(QIODevice::WriteOnly) && azzera.write("5") == 1;
}

// The rise in bytes; -1 when the kernel keeps no peak that can be reset.
inline qint64 Crescita(const std::function<void()>& lavoro) {
    if (!AzzeraPicco()) return -1;
    const qint64 prima = CampoKb("VmRSS:");
    lavoro();
    const qint64 picco = CampoKb("VmHWM:");
    return prima < 0 || picco < 0 ? -1 : (picco - prima) * 1024;
}

}  // namespace picco
