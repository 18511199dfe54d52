#pragma once
// The end of the session reaching the program: SIGTERM (a logout, a shutdown), SIGHUP (the
// terminal it was started from is gone) and SIGINT (Ctrl+C in that terminal). A thread of its
// own saves at once whatever the window thread is doing, then the end arrives as one call on
// the event loop, where the windows close as a close does. A window thread that does not take
// the end in a few seconds, or does not finish it in a few more, is not waited for: the
// program's children are stopped and the program ends. SIGXFSZ is ignored, so a write past a
// file-size limit fails with its reason. The system's handling comes back when the object goes.
#include <QObject>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

class SegnaliSessione : public QObject {
public:
    // salva runs on the object's own thread at each signal, before allaFine is called on the
    // event loop; it must touch no window. It returns false when the session could not be kept.
    explicit SegnaliSessione(std::function<void()> allaFine, std::function<bool()> salva = {},
                             QObject* parent = nullptr);
    ~SegnaliSessione() override;
    SegnaliSessione(const SegnaliSessione&) = delete;
    SegnaliSessione& operator=(const SegnaliSessione&) = delete;

    // From the signal: the window thread has this long to take the end, and then this long to
    // finish it (an encoder's stop takes up to 3 s).
    static constexpr int AttesaPresaMs = 3000;
    static constexpr int AttesaFineMs = 12000;

private:
    void Filo();

    std::function<void()> allaFine_;
    std::function<bool()> salva_;
    int coppia_[2] = {-1, -1};
    struct sigaction prima_[4] {};
    int fineFd_ = -1;                 // written when the object goes: the thread ends
    std::atomic<bool> fine_{false};
    std::atomic<bool> presa_{false};  // the event loop has taken the end
    std::thread filo_;
};
