/*
 * Tests FileRegolare::Apri, which looks at a path and opens it only when it leads to a regular
 * file, giving a RifiutoFile reason otherwise, and LeggiTutto, which reads what was opened. Each
 * test builds its entries (files, folders, pipes, sockets, links, devices) in a CasaTemporanea
 * folder, then checks the reason given, that nothing but regular files was opened, counted through
 * inotify IN_OPEN events, and that the bytes read belong to the file that was checked even when
 * its name is swapped meanwhile. The cases without /proc hand their swap to SenzaProc, so the name
 * changes while Apri runs.
 */
#include "platform/FileRegolare.h"

#include "common/CasaTemporanea.h"
#include "common/PermessiOrdinari.h"
#include "common/SenzaProc.h"
#include "common/TuboInAgguato.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <cstdio>

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A failed ASSERT here returns only from this helper; the calling test goes on running.
void Scrivi(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// A name under the test folder and the refusal Apri must give for it.
struct Caso {
    const char* nome;
    RifiutoFile atteso;
};

// Each kind of path a user or a hostile file can put where a file is expected; none may block.
TEST(FileRegolare, RefusesAtOnceWhatIsNotARegularFile) {
    CasaTemporanea casa;
    const QString file = casa.Sotto("file.txt");
    Scrivi(file, "dodici byte!");
    const QString cartella = casa.Sotto("cartella");
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString fifo = casa.Sotto("tubo.txt");
    // A pipe: opening it for reading would wait for a writer, so Apri has to tell it apart without
    // opening it.
    ASSERT_TRUE(PiantaTubo(fifo));
    ASSERT_TRUE(QFile::link(fifo, casa.Sotto("link_tubo.txt")));
    ASSERT_TRUE(QFile::link(file, casa.Sotto("link_file.txt")));
    ASSERT_TRUE(QFile::link("/dev/zero", casa.Sotto("link_zero.txt")));
    // The target "nessuno" is never made, so this link leads nowhere.
    ASSERT_TRUE(QFile::link(casa.Sotto("nessuno"), casa.Sotto("link_rotto.txt")));

    // A bound Unix socket leaves a socket entry on disk; the descriptor is closed only at the end
    // of the test.
    const QString presa = casa.Sotto("presa");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    const QByteArray nomePresa = QFile::encodeName(presa);
    ASSERT_LT(size_t(nomePresa.size()), sizeof indirizzo.sun_path);
    std::memcpy(indirizzo.sun_path, nomePresa.constData(), size_t(nomePresa.size()));
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo), 0);

    // Links are followed: a link to a file is accepted, a link to a pipe or a device is refused
    // like its target. A path that goes on below a file, as "file.txt/sotto", counts as missing
    // rather than as not a file.
    const Caso casi[] = {
        {"file.txt", RifiutoFile::Nessuno},      {"link_file.txt", RifiutoFile::Nessuno},
        {"cartella", RifiutoFile::NonUnFile},     {"tubo.txt", RifiutoFile::NonUnFile},
        {"link_tubo.txt", RifiutoFile::NonUnFile}, {"link_zero.txt", RifiutoFile::NonUnFile},
        {"presa", RifiutoFile::NonUnFile},        {"link_rotto.txt", RifiutoFile::Mancante},
        {"nessuno", RifiutoFile::Mancante},       {"file.txt/sotto", RifiutoFile::Mancante},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        FileRegolare aperto = FileRegolare::Apri(casa.Sotto(caso.nome));
        EXPECT_EQ(aperto.Rifiuto(), caso.atteso);
        EXPECT_EQ(aperto.Aperto(), caso.atteso == RifiutoFile::Nessuno);
    }
    EXPECT_EQ(FileRegolare::Apri("/dev/null").Rifiuto(), RifiutoFile::NonUnFile);
    // An empty path is missing too.
    EXPECT_EQ(FileRegolare::Apri(QString()).Rifiuto(), RifiutoFile::Mancante);
    ::close(s);
}

// Opening a device may do something of its own, so what is not a regular file is never opened:
// the system reports no open of a pipe, of a link to it or of a folder, while a file is opened.
TEST(FileRegolare, WhatIsNotARegularFileIsRefusedWithoutBeingOpened) {
    CasaTemporanea casa;
    const QString fifo = casa.Sotto("tubo.png");
    ASSERT_TRUE(PiantaTubo(fifo));
    ASSERT_TRUE(QFile::link(fifo, casa.Sotto("link_tubo.png")));
    const QString cartella = casa.Sotto("cartella.png");
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString file = casa.Sotto("file.png");
    Scrivi(file, "dodici byte!");
    // Non-blocking, so draining the queue returns at once when no event is waiting.
    const int avvisi = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(avvisi, 0);
    // Watches sit on the entries themselves, so an open through link_tubo.png shows up on the
    // pipe's watch.
    for (const QString& p : {fifo, cartella, file})
        ASSERT_GE(::inotify_add_watch(avvisi, QFile::encodeName(p).constData(), IN_OPEN), 0);
    // Drains the queue and counts its events; each record is the fixed header plus len bytes of
    // name. Because it consumes them, each call counts only the opens since the one before.
    const auto aperture = [avvisi] {
        alignas(inotify_event) char dati[4096];
        int quante = 0;
        for (ssize_t n; (n = ::read(avvisi, dati, sizeof dati)) > 0;)
            for (char* p = dati; p < dati + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++quante;
        return quante;
    };
    // Each refusal must come with zero opens since the last count.
    for (const char* nome : {"tubo.png", "link_tubo.png", "cartella.png"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(FileRegolare::Apri(casa.Sotto(nome)).Rifiuto(), RifiutoFile::NonUnFile);
        EXPECT_EQ(aperture(), 0);
    }
    EXPECT_TRUE(FileRegolare::Apri(file).Aperto());
    // The regular file, once accepted, is opened exactly once.
    EXPECT_EQ(aperture(), 1);
    ::close(avvisi);
}

// The name swapped, over and over, between a picture and a pipe (and, where a device can be
// made, a device): whatever the moment, only the picture is ever opened. The system counts
// every open of the pipe and of the device; a link to the picture still reads.
TEST(FileRegolare, ANameSwappedWithAPipeOrADeviceNeverOpensThem) {
    CasaTemporanea casa;
    const QString nome = casa.Sotto("logo.png");
    Scrivi(nome, "dodici byte!");
    const QString fifo = casa.Sotto("tubo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QStringList scambi{fifo};
    const QString dispositivo = casa.Sotto("dispositivo");
    // mknod works only with the privilege to make devices; where it fails, only the pipe is
    // swapped in.
    if (::mknod(QFile::encodeName(dispositivo).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) scambi << dispositivo;
    const int avvisi = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(avvisi, 0);
    // inotify watches the inode, so an open of the pipe or the device is counted under whatever
    // name it has at that moment.
    for (const QString& p : scambi) ASSERT_GE(::inotify_add_watch(avvisi, QFile::encodeName(p).constData(), IN_OPEN), 0);
    const QString link = casa.Sotto("link.png");
    ASSERT_TRUE(QFile::link(nome, link));

    // State shared by the reader loop and the swapper thread: fine stops the swapper, passi shows
    // the reader's progress, fermo records that the watchdog had to act.
    std::atomic<bool> fine{false};
    std::atomic<long> scambiati{0};
    // An open that waits on the pipe holds the loop: after 3 s without a step the pipe gets a
    // writer for a moment, under whichever name it has, and the test fails instead of hanging.
    std::atomic<int> passi{0};
    std::atomic<bool> fermo{false};
    std::thread scambiatore([&] {
        const QByteArray a = QFile::encodeName(nome);
        std::vector<QByteArray> b;
        for (const QString& p : scambi) b.push_back(QFile::encodeName(p));
        auto ultimoPasso = std::chrono::steady_clock::now();
        int visti = 0;
        for (size_t i = 0; !fine; ++i) {
            // Each entry is used for two exchanges in a row, one to swap it in and one to swap it
            // back: with a pipe and a device, i = 0,1 use the pipe, 2,3 the device, 4,5 the pipe
            // again, so the picture returns to its name after every second exchange.
            const QByteArray& altro = b[i / 2 % b.size()];
            // RENAME_EXCHANGE swaps both names in one step, so the name always holds one of them;
            // a failure is not counted, and zero swaps makes the test skip.
            if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, altro.constData(), RENAME_EXCHANGE) == 0) ++scambiati;
            // The watchdog looks only every 64 exchanges, to keep the swapping fast.
            if (i % 64 != 0) continue;
            const auto ora = std::chrono::steady_clock::now();
            if (passi != visti) {
                visti = passi;
                ultimoPasso = ora;
            } else if (fermo || ora - ultimoPasso > std::chrono::seconds(3)) {
                for (const QByteArray& n : {a, b.front()}) {
                    const int fd = ::open(n.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        fermo = true;
                        ::close(fd);
                    }
                }
                ultimoPasso = ora;
            }
        }
    });
    // Counts reads that returned the whole picture.
    int letti = 0;
    for (int i = 0; i < 100000 && !fermo; ++i, ++passi) {
        // Odd steps use the name, even steps the link, so the swap is met both directly and
        // through a link.
        FileRegolare file = FileRegolare::Apri(i % 2 ? nome : link);
        QByteArray dati;
        if (file.Aperto() && file.LeggiTutto(dati) && dati == "dodici byte!") ++letti;
    }
    // The swapper is stopped and joined before the events are read, so no open can be counted
    // late.
    fine = true;
    scambiatore.join();

    alignas(inotify_event) char dati[4096];
    int aperture = 0;
    for (ssize_t n; (n = ::read(avvisi, dati, sizeof dati)) > 0;)
        for (char* p = dati; p < dati + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
            ++aperture;
    ::close(avvisi);
    // The skip comes only after the thread is joined and the descriptor closed.
    if (scambiati == 0) GTEST_SKIP() << "this file system cannot swap two names";
    EXPECT_FALSE(fermo) << "an open waited on the pipe";
    EXPECT_EQ(aperture, 0);
    // At least one read must still have reached the picture.
    EXPECT_GT(letti, 0);
}

TEST(FileRegolare, ReadsTheWholeFileWithinItsLimit) {
    CasaTemporanea casa;
    const QString file = casa.Sotto("file.txt");
    Scrivi(file, "dodici byte!");
    QByteArray dati;
    // A limit equal to the size, 12 bytes, is accepted.
    FileRegolare esatto = FileRegolare::Apri(file, 12);
    ASSERT_TRUE(esatto.Aperto());
    EXPECT_EQ(esatto.Dimensione(), 12);
    ASSERT_TRUE(esatto.LeggiTutto(dati));
    EXPECT_EQ(dati, QByteArray("dodici byte!"));

    // 11 bytes is one short of 12, so the file is refused as too large.
    FileRegolare oltre = FileRegolare::Apri(file, 11);
    EXPECT_EQ(oltre.Rifiuto(), RifiutoFile::TroppoGrande);
    EXPECT_FALSE(oltre.Aperto());
    EXPECT_FALSE(oltre.LeggiTutto(dati));
    // A failed LeggiTutto empties dati, which still held the 12 bytes read above.
    EXPECT_TRUE(dati.isEmpty());
}

// What is read comes from the file that was checked, even when the path changes meanwhile.
TEST(FileRegolare, ReadsTheCheckedFileAfterItsPathWasSwapped) {
    CasaTemporanea casa;
    const QString file = casa.Sotto("file.txt");
    Scrivi(file, "il vero");
    FileRegolare aperto = FileRegolare::Apri(file);
    ASSERT_TRUE(aperto.Aperto());
    ASSERT_TRUE(QFile::remove(file));
    // The name now holds a pipe, whose open would wait for a writer; the old bytes must still come
    // from what Apri opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    QByteArray dati;
    ASSERT_TRUE(aperto.LeggiTutto(dati));
    EXPECT_EQ(dati, QByteArray("il vero"));
}

// Without /proc the file is opened again by name, and kept only when it is still the file that
// was looked at: another file or a pipe put in its place meanwhile is refused, and the pipe is
// not waited on.
TEST(FileRegolare, WithoutProcOnlyTheFileLookedAtIsRead) {
    enum Scambio { Nessuno, AltroFile, Tubo };
    const struct {
        const char* nome;
        Scambio scambio;
        RifiutoFile atteso;
    } casi[] = {{"nothing", Nessuno, RifiutoFile::Nessuno},
                {"another file", AltroFile, RifiutoFile::NonUnFile},
                {"a pipe", Tubo, RifiutoFile::NonUnFile}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        CasaTemporanea casa;
        const QString file = casa.Sotto("logo.png");
        Scrivi(file, "il vero");
        const QString altro = casa.Sotto("altro.png");
        Scrivi(altro, "l'altro");
        std::unique_ptr<TuboInAgguato> tubo;
        bool scambiato = c.scambio == Nessuno;
        std::function<void()> scambio;
        // The swap replaces what the name holds, either with a pipe that waits for 2 s or by
        // renaming another regular file onto it.
        if (c.scambio != Nessuno)
            scambio = [&] {
                const QByteArray n = QFile::encodeName(file);
                if (c.scambio == Tubo) {
                    ::unlink(n.constData());
                    tubo = std::make_unique<TuboInAgguato>(file, std::chrono::seconds(2));
                    scambiato = tubo->Creato();
                } else {
                    // A regular file too, yet it is refused, because it is not the one that was
                    // looked at.
                    scambiato = ::rename(QFile::encodeName(altro).constData(), n.constData()) == 0;
                }
            };
        SenzaProc senzaProc(scambio);
        ASSERT_TRUE(senzaProc.Pronto());
        FileRegolare aperto = FileRegolare::Apri(file);
        // Without the swap the case would prove nothing.
        ASSERT_TRUE(scambiato);
        if (tubo) {
            EXPECT_FALSE(tubo->Sbloccato()) << "the read waited on the pipe";
        }
        EXPECT_EQ(aperto.Rifiuto(), c.atteso);
        QByteArray dati;
        // Only an accepted file is read; a refused one leaves dati empty.
        if (aperto.Aperto()) {
            ASSERT_TRUE(aperto.LeggiTutto(dati));
        }
        EXPECT_EQ(dati, c.atteso == RifiutoFile::Nessuno ? QByteArray("il vero") : QByteArray());
    }
}

TEST(FileRegolare, AFileWithoutReadPermissionSaysWhy) {
    CasaTemporanea casa;
    const QString file = casa.Sotto("chiuso.txt");
    Scrivi(file, "segreto");
    // The owner can write but not read.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::WriteOwner));
    PermessiOrdinari ordinari;
    ASSERT_TRUE(ordinari.Motivo().isEmpty()) << ordinari.Motivo().toStdString();
    FileRegolare aperto = FileRegolare::Apri(file);
    EXPECT_EQ(aperto.Rifiuto(), RifiutoFile::NonApribile);
    // The reason is the system's text for EACCES, as Qt words it.
    EXPECT_EQ(aperto.Errore(), qt_error_string(EACCES));
}

}  // namespace
