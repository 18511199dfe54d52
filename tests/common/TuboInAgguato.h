#pragma once
// A pipe put where a program writes a file. A writer that opens it waits for a reader for
// ever; so, if the pipe is still there after a while, it is read here (and drained until the
// end), the writer goes on and the test can fail instead of hanging. Sbloccato() then tells
// that something was held on it.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TuboInAgguato {
public:
    explicit TuboInAgguato(const QString& percorso, std::chrono::milliseconds pazienza = std::chrono::seconds(10))
        : nome_(QFile::encodeName(percorso)) {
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
        const int fd = ::open(nome_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode)) {
            sbloccato_ = true;
            char dati[65536];
            while (!fatto_.wait_for(blocco, std::chrono::milliseconds(5), [this] { return fine_; }))
                while (::read(fd, dati, sizeof dati) > 0) {}
        }
        ::close(fd);
    }

    QByteArray nome_;
    bool creato_ = false;
    std::atomic<bool> sbloccato_{false};
    std::mutex mutex_;
    std::condition_variable fatto_;
    bool fine_ = false;
    std::thread filo_;
};
