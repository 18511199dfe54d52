#pragma once
// A pipe put where a program writes or reads a file. A writer that opens it waits for a reader
// for ever, and a reader for a writer; so, if the pipe is still there after a while, it is
// opened here at both ends: the write end is closed at once (a reader goes on to the end of the
// file), the read end drained until the end (a writer goes on). The test can then fail instead of
// hanging; Sbloccato() tells that the pipe was still there to be opened.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TuboInAgguato {
public:
    // With segnala, what was found waiting on the pipe (a reader, or a writer that wrote into it)
    // is also a failure of the test running then, for a test that cannot look at Sbloccato.
    explicit TuboInAgguato(const QString& percorso, std::chrono::milliseconds pazienza = std::chrono::seconds(10),
                           bool segnala = false)
        : nome_(QFile::encodeName(percorso)), segnala_(segnala) {
        creato_ = ::mkfifo(nome_.constData(), 0600) == 0;
        if (creato_) filo_ = std::thread([this, pazienza] { Veglia(pazienza); });
    }
    ~TuboInAgguato() {
        {
            std::lock_guard<std::mutex> blocco(mutex_);
            fine_ = true;
        }
        fatto_.notify_all();
        if (filo_.joinable()) filo_.join();
    }
    TuboInAgguato(const TuboInAgguato&) = delete;
    TuboInAgguato& operator=(const TuboInAgguato&) = delete;

    bool Creato() const { return creato_; }
    bool Sbloccato() const { return sbloccato_; }

private:
    void Veglia(std::chrono::milliseconds pazienza) {
        std::unique_lock<std::mutex> blocco(mutex_);
        if (fatto_.wait_for(blocco, pazienza, [this] { return fine_; })) return;
        // Before this end has a reader of its own, only a reader waiting there lets it open; that
        // reader then waits in its read while it is told, and reads the end once this closes.
        const int scrittore = ::open(nome_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (scrittore >= 0) {
            if (Tubo(scrittore)) Segnala();
            ::close(scrittore);
        }
        const int fd = ::open(nome_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        if (Tubo(fd)) {
            sbloccato_ = true;
            char dati[65536];
            // A writer that waited is let go by this open; until it writes or closes, a read finds
            // it there and nothing to read.
            bool scritto = ::read(fd, dati, sizeof dati) < 0 && errno == EAGAIN;
            if (scritto) Segnala();
            do {
                // With a reader here this open cannot wait: a reader that came since goes on too.
                const int altro = ::open(nome_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (altro >= 0) ::close(altro);
                while (::read(fd, dati, sizeof dati) > 0)
                    if (!std::exchange(scritto, true)) Segnala();
            } while (!fatto_.wait_for(blocco, std::chrono::milliseconds(5), [this] { return fine_; }));
        }
        ::close(fd);
    }
    static bool Tubo(int fd) {
        struct stat info {};
        return ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode);
    }
    void Segnala() {
        sbloccato_ = true;
        if (segnala_) ADD_FAILURE() << "something opened the pipe " << nome_.constData() << " and waited on it";
    }

    QByteArray nome_;
    bool segnala_ = false;
    bool creato_ = false;
    std::atomic<bool> sbloccato_{false};
    std::mutex mutex_;
    std::condition_variable fatto_;
    bool fine_ = false;
    std::thread filo_;
};

// Plants a pipe at percorso, watched as above until the test program ends, by a test that has no
// place to keep the watcher (a case of a table); whatever waits on it is a failure of the test.
// True when the pipe was made.
inline bool PiantaTubo(const QString& percorso, std::chrono::milliseconds pazienza = std::chrono::seconds(5)) {
    static std::mutex mutex;
    static std::vector<std::unique_ptr<TuboInAgguato>> tubi;
    auto tubo = std::make_unique<TuboInAgguato>(percorso, pazienza, true);
    const bool creato = tubo->Creato();
    std::lock_guard<std::mutex> blocco(mutex);
    tubi.push_back(std::move(tubo));
    return creato;
}
