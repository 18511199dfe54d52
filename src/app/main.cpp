#include "app/Avvio.h"
#include "controls/StileSuggerimenti.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
    // Before anything is written (the first start copies the styles): a file-size limit smaller
    // than a file makes that write fail with its reason instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication applicazione(argc, argv);
    ApplicaStileSuggerimenti(applicazione);
    Programma programma(TerminaProgramma);
    programma.Avvia();
    return applicazione.exec();
}
