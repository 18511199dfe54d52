#pragma once
// The end of the session reaching the program: SIGTERM (a logout, a shutdown), SIGHUP (the
// terminal it was started from is gone) and SIGINT (Ctrl+C in that terminal). A thread of its
// own saves at once whatever the window thread is doing, then the end arrives as one call on
// the event loop, where the windows close as a close does. A window thread that does not take
// the end in a few seconds, or does not finish it in a few more, is not waited for, nor is a
// save that hangs: a clock of its own stops the program's children and hands over to the
// forced end. SIGXFSZ is ignored, so a write past a file-size limit fails with its reason. The
// system's handling comes back when the object goes.
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

// What a forced end does once the children are stopped; salvata tells whether the session was
// kept. The program ends the process (TerminaProgramma); a test program fails.
using FineForzata = std::function<void(bool salvata)>;

// The program's forced end: the process ends at once, with 0 when the session was kept and 1
// when it was not.
[[noreturn]] void TerminaProgramma(bool salvata);

class SegnaliSessione : public QObject {
public:
    // salva runs on a thread of its own at each signal, before allaFine is called on the event
    // loop; it must touch no window. It returns false when the session could not be kept.
    SegnaliSessione(FineForzata fineForzata, std::function<void()> allaFine, std::function<bool()> salva = {},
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
    void Guardia();

    FineForzata fineForzata_;
    std::function<void()> allaFine_;
    std::function<bool()> salva_;
    int coppia_[2] = {-1, -1};
    struct sigaction prima_[4] {};
    int fineFd_ = -1;                 // written when the object goes: the thread ends
    std::atomic<bool> fine_{false};
    std::atomic<bool> presa_{false};  // the event loop has taken the end
    // The session's fate for the forced end: unknown while the save runs.
    enum Esito : int { InCorso, Salvata, NonSalvata };
    std::atomic<int> esito_{InCorso};
    std::thread filo_;
    // The clock of the forced end, started at the first signal before anything is saved.
    std::thread guardia_;
    std::mutex guardiaMutex_;
    std::condition_variable guardiaFine_;
    bool guardiaFerma_ = false;
};
