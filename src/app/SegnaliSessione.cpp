#include "app/SegnaliSessione.h"

#include "platform/LimitiImmagini.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write a byte: the session's own thread reads it and does the rest.
std::atomic<int> scrittura{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");
// Ctrl+C in the terminal that started the program ends the session as a logout does.
constexpr int kSegnali[] = {SIGTERM, SIGHUP, SIGINT};

void AllArrivo(int) {
    const int errnoPrima = errno;
    // A picture being read on the window thread stops at its next read or row, so the end
    // reaches the event loop without waiting for it.
    InterrompiLettureImmagini();
    const char byte = 1;
    // Never waits: a socket too full for this byte already holds a signal not yet taken.
    if (const int fd = scrittura.load(); fd >= 0)
        [[maybe_unused]] const ssize_t scritti = ::send(fd, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = errnoPrima;
}

// The program's own children still alive, each as the target of a stop: its group when it
// leads one (the encoder and whatever it started), else itself.
std::vector<pid_t> Figli() {
    std::vector<pid_t> figli;
    const QString nostro = QString::number(::getpid());
    for (const QString& voce : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(voce));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray testo = stat.readAll();
        // After the name: state, parent, group.
        const QList<QByteArray> campi = testo.mid(testo.lastIndexOf(')') + 2).split(' ');
        if (campi.size() < 3 || campi[1] != nostro.toLatin1() || campi[0] == "Z") continue;
        const pid_t pid = voce.toInt();
        figli.push_back(campi[2].toInt() == pid ? -pid : pid);
    }
    return figli;
}

// The steps of an encoder's stop, short: the program ends now, with or without them.
void FermaFigli() {
    const std::vector<pid_t> figli = Figli();
    for (const int segnale : {SIGINT, SIGTERM, SIGKILL}) {
        for (const pid_t f : figli) ::kill(f, segnale);
        if (segnale != SIGKILL) ::usleep(200 * 1000);
    }
}

}  // namespace

void TerminaProgramma(bool salvata) {
    std::fflush(stderr);
    ::_exit(salvata ? 0 : 1);
}

SegnaliSessione::SegnaliSessione(FineForzata fineForzata, std::function<void()> allaFine, std::function<bool()> salva,
                                 QObject* parent)
    : QObject(parent), fineForzata_(std::move(fineForzata)), allaFine_(std::move(allaFine)), salva_(std::move(salva)) {
    // A write past a file-size limit then fails with its reason instead of killing the program.
    struct sigaction ignora {};
    ignora.sa_handler = SIG_IGN;
    sigemptyset(&ignora.sa_mask);
    sigaction(SIGXFSZ, &ignora, &prima_[3]);

    const int fine = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fine < 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, coppia_) != 0) {
        std::perror("Quenvox: the end of the session cannot be caught");
        if (fine >= 0) ::close(fine);
        return;
    }
    fineFd_ = fine;
    scrittura.store(coppia_[0]);
    filo_ = std::thread([this] { Filo(); });
    struct sigaction azione {};
    azione.sa_handler = AllArrivo;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) sigaction(kSegnali[i], &azione, &prima_[i]);
}

SegnaliSessione::~SegnaliSessione() {
    if (filo_.joinable()) {
        for (int i = 0; i < 3; ++i) sigaction(kSegnali[i], &prima_[i], nullptr);
        scrittura.store(-1);
        fine_ = true;
        const uint64_t uno = 1;
        [[maybe_unused]] const ssize_t scritti = ::write(fineFd_, &uno, sizeof uno);
        // A save that hangs holds this up, never the forced end's clock, which stops only after.
        filo_.join();
        for (int fd : {coppia_[0], coppia_[1], fineFd_}) ::close(fd);
    }
    if (guardia_.joinable()) {
        {
            const std::lock_guard<std::mutex> blocco(guardiaMutex_);
            guardiaFerma_ = true;
        }
        guardiaFine_.notify_all();
        guardia_.join();
    }
    sigaction(SIGXFSZ, &prima_[3], nullptr);
    // A signal whose call never came goes with the object: left behind, it would stop every
    // picture read from now on.
    RiprendiLettureImmagini();
}

void SegnaliSessione::Filo() {
    while (!fine_) {
        pollfd attese[2] = {{coppia_[1], POLLIN, 0}, {fineFd_, POLLIN, 0}};
        if (::poll(attese, 2, -1) < 0 && errno != EINTR) return;
        if (attese[1].revents != 0) return;
        if (attese[0].revents == 0) continue;
        char byte[64];
        bool arrivato = false;
        while (::recv(coppia_[1], byte, sizeof byte, MSG_DONTWAIT) > 0) arrivato = true;
        if (!arrivato) continue;
        // The clock runs from the signal, on a thread of its own: nothing the save waits on
        // holds it up.
        if (!guardia_.joinable()) guardia_ = std::thread([this] { Guardia(); });
        // On disk before anything waits for the window thread.
        esito_ = !salva_ || salva_() ? Salvata : NonSalvata;
        QMetaObject::invokeMethod(
            this,
            [this] {
                presa_ = true;
                RiprendiLettureImmagini();
                if (allaFine_) allaFine_();
            },
            Qt::QueuedConnection);
    }
}

void SegnaliSessione::Guardia() {
    using Orologio = std::chrono::steady_clock;
    const auto segnale = Orologio::now();
    const auto limite = [&] { return segnale + std::chrono::milliseconds(presa_ ? AttesaFineMs : AttesaPresaMs); };
    std::unique_lock<std::mutex> blocco(guardiaMutex_);
    // Taken meanwhile, the end has the longer allowance.
    while (Orologio::now() < limite())
        if (guardiaFine_.wait_until(blocco, limite(), [this] { return guardiaFerma_; })) return;
    blocco.unlock();
    std::fprintf(stderr, "Quenvox: the window did not end in time; the program ends without it\n");
    FermaFigli();
    std::fflush(stderr);
    fineForzata_(esito_ == Salvata);
}
