#include "platform/FileProprio.h"

#include "common/CasaTemporanea.h"
#include "common/LimiteFile.h"
#include "common/SenzaProc.h"
#include "common/TuboInAgguato.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <functional>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A regular file's bytes; nothing for anything else, which is looked at, never opened: a pipe
// would hold the test.
QByteArray Leggi(const QString& percorso) {
    struct stat info {};
    if (::lstat(QFile::encodeName(percorso).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Scrivi(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

struct stat Stato(const QString& percorso) {
    struct stat info {};
    info.st_ino = 0;
    ::lstat(QFile::encodeName(percorso).constData(), &info);
    return info;
}

// What another program may have put under the name of a file of ours, in a folder it can
// write: each time the file is written there, as a regular file, without waiting on anything,
// and whatever lies elsewhere (the link's target, the other name of a hard link) is untouched.
TEST(FileProprio, WhatHoldsTheNameIsReplacedWithoutWaitingOrWritingElsewhere) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* nome;
        std::function<void(const QString& qui, const QString& altrove)> crea;
        bool soloRoot;
        bool tubo = false;  // a pipe elsewhere, the link's target
    } casi[] = {
        {"nothing", [](const QString&, const QString&) {}, false},
        {"an old file", [](const QString& qui, const QString&) { Scrivi(qui, QByteArray(100, 'v')); }, false},
        {"a link to a file elsewhere",
         [](const QString& qui, const QString& altrove) {
             Scrivi(altrove, "altrove");
             ASSERT_TRUE(QFile::link(altrove, qui));
         },
         false},
        {"a dangling link", [](const QString& qui, const QString& altrove) { ASSERT_TRUE(QFile::link(altrove, qui)); },
         false},
        {"a link to a pipe", [](const QString& qui, const QString& altrove) { ASSERT_TRUE(QFile::link(altrove, qui)); },
         false, true},
        {"a link to a device", [](const QString& qui, const QString&) { ASSERT_TRUE(QFile::link("/dev/full", qui)); },
         false},
        {"a hard link of a file elsewhere",
         [](const QString& qui, const QString& altrove) {
             Scrivi(altrove, "altrove");
             ASSERT_EQ(::link(QFile::encodeName(altrove).constData(), QFile::encodeName(qui).constData()), 0);
         },
         false},
        {"a socket",
         [](const QString& qui, const QString&) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un indirizzo{};
             indirizzo.sun_family = AF_UNIX;
             const QByteArray nome = QFile::encodeName(qui);
             ASSERT_LT(size_t(nome.size()), sizeof indirizzo.sun_path);
             std::memcpy(indirizzo.sun_path, nome.constData(), size_t(nome.size()));
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo), 0);
             ::close(s);
         },
         false},
        {"a device",
         [](const QString& qui, const QString&) {
             ASSERT_EQ(::mknod(QFile::encodeName(qui).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);  // /dev/full
         },
         true},
        {"another user's file",
         [](const QString& qui, const QString&) {
             Scrivi(qui, "suo");
             ASSERT_TRUE(QFile::setPermissions(qui, QFileDevice::Permissions(0x6666)));
             ASSERT_EQ(::chown(QFile::encodeName(qui).constData(), 4321, 4321), 0);
         },
         true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.soloRoot && !root) continue;
        CasaTemporanea casa;
        ASSERT_TRUE(QDir().mkpath(casa.Sotto("qui")));
        const QString qui = casa.Sotto("qui/Log.TXT"), altrove = casa.Sotto("altrove");
        std::unique_ptr<TuboInAgguato> tubo;
        if (c.tubo) tubo = std::make_unique<TuboInAgguato>(altrove, std::chrono::seconds(5));
        c.crea(qui, altrove);
        const struct stat prima = Stato(altrove);
        const QByteArray contenutoPrima = S_ISREG(prima.st_mode) ? Leggi(altrove) : QByteArray();

        QString errore;
        ASSERT_TRUE(ScriviFileProprio(qui, "nuovo", &errore)) << errore.toStdString();
        const struct stat dopo = Stato(qui);
        EXPECT_TRUE(S_ISREG(dopo.st_mode));
        EXPECT_EQ(dopo.st_uid, ::geteuid());
        EXPECT_EQ(dopo.st_nlink, 1u);
        EXPECT_EQ(Leggi(qui), "nuovo");
        const struct stat bersaglio = Stato(altrove);
        EXPECT_EQ(bersaglio.st_ino, prima.st_ino);
        EXPECT_EQ(bersaglio.st_mode, prima.st_mode);
        if (tubo) {
            EXPECT_FALSE(tubo->Sbloccato());
        }
        if (S_ISREG(prima.st_mode)) {
            EXPECT_EQ(Leggi(altrove), contenutoPrima);
        }
    }
}

// A pipe in the name's place holds no writer: the name gets a file, and nobody had to come
// and read the pipe for the write to go on.
TEST(FileProprio, APipeInTheNamesPlaceHoldsNobody) {
    CasaTemporanea casa;
    const QString nome = casa.Sotto("Image_0001.bmp");
    TuboInAgguato tubo(nome, std::chrono::seconds(5));
    ASSERT_TRUE(tubo.Creato());
    QString errore;
    EXPECT_TRUE(ScriviFileProprio(nome, QByteArray(200000, 'x'), &errore)) << errore.toStdString();
    EXPECT_FALSE(tubo.Sbloccato());
    EXPECT_TRUE(QFileInfo(nome).isFile());
    EXPECT_EQ(QFileInfo(nome).size(), 200000);
}

// A folder cannot be taken away as a file can: it stays, and the write says why.
TEST(FileProprio, AFolderInTheNamesPlaceIsRefusedAndStays) {
    CasaTemporanea casa;
    const QString nome = casa.Sotto("Log.TXT");
    ASSERT_TRUE(QDir().mkpath(nome + "/dentro"));
    QString errore;
    EXPECT_FALSE(ScriviFileProprio(nome, "x", &errore));
    EXPECT_EQ(errore, QString::fromLocal8Bit(std::strerror(EISDIR)));
    EXPECT_TRUE(QFileInfo(nome + "/dentro").isDir());
}

// A write cut short by a full disk or by the file-size limit says which, in the system's
// words, and leaves no cut file that would pass for a whole one.
TEST(FileProprio, AWriteCutShortSaysWhyAndLeavesNothing) {
    EXPECT_EQ(MotivoScrittura(ENOSPC), QStringLiteral("No space left on device"));
    EXPECT_EQ(MotivoScrittura(EFBIG), QStringLiteral("File too large"));
    EXPECT_EQ(MotivoScrittura(0), QStringLiteral("No space left on device"));
    CasaTemporanea casa;
    const QString nome = casa.Sotto("Image_0001.jpg");
    Scrivi(nome, "vecchio");
    QString errore;
    {
        LimiteFile limite(4096);
        ASSERT_TRUE(limite.Attivo());
        EXPECT_FALSE(ScriviFileProprio(nome, QByteArray(10000, 'x'), &errore));
    }
    EXPECT_EQ(errore, QStringLiteral("File too large"));
    EXPECT_FALSE(QFileInfo::exists(nome));
}

// A new file gets what the umask leaves, as every other file of the program.
TEST(FileProprio, ANewFileFollowsTheUmask) {
    for (const mode_t maschera : {mode_t(022), mode_t(077)}) {
        CasaTemporanea casa;
        const QString nome = casa.Sotto("codifica.sh");
        ASSERT_TRUE(QFile::link(casa.Sotto("nessuno"), nome));
        const mode_t prima = ::umask(maschera);
        const bool scritto = ScriviFileProprio(nome, "x");
        ::umask(prima);
        ASSERT_TRUE(scritto);
        EXPECT_EQ(Stato(nome).st_mode & 0777, 0666 & ~maschera);
        EXPECT_FALSE(QFileInfo::exists(casa.Sotto("nessuno")));
    }
}

// Without /proc the user's own file is opened again by name, and only when it is still the file
// that was looked at: whatever another program puts in its place meanwhile is replaced, never
// waited on, and nothing elsewhere is written.
TEST(FileProprio, WithoutProcTheFileLookedAtIsTheOneWritten) {
    enum Scambio { Nessuno, LinkFisico, Tubo, Link };
    const struct {
        const char* nome;
        Scambio scambio;
    } casi[] = {{"the user's own file", Nessuno},
                {"a hard link to a file elsewhere", LinkFisico},
                {"a pipe", Tubo},
                {"a link to a file elsewhere", Link}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        CasaTemporanea casa;
        const QString nome = casa.Sotto("Image_0001.bmp");
        const QString altrove = casa.Sotto("altrove.bmp");
        const QString preparato = casa.Sotto("preparato");
        Scrivi(nome, "del giro prima");
        Scrivi(altrove, "altrove");
        std::unique_ptr<TuboInAgguato> tubo;
        bool scambiato = c.scambio == Nessuno;
        std::function<void()> scambio;
        if (c.scambio != Nessuno)
            scambio = [&] {
                const QByteArray n = QFile::encodeName(nome);
                if (c.scambio == Tubo) {
                    ::unlink(n.constData());
                    tubo = std::make_unique<TuboInAgguato>(nome, std::chrono::seconds(2));
                    scambiato = tubo->Creato();
                    return;
                }
                const QByteArray a = QFile::encodeName(altrove), p = QFile::encodeName(preparato);
                const bool pronto = c.scambio == LinkFisico ? ::link(a.constData(), p.constData()) == 0
                                                            : ::symlink(a.constData(), p.constData()) == 0;
                scambiato = pronto && ::rename(p.constData(), n.constData()) == 0;
            };
        SenzaProc senzaProc(scambio);
        ASSERT_TRUE(senzaProc.Pronto());
        QString errore;
        EXPECT_TRUE(ScriviFileProprio(nome, "nuovo", &errore)) << errore.toStdString();
        ASSERT_TRUE(scambiato);
        if (tubo) {
            EXPECT_FALSE(tubo->Sbloccato()) << "the write waited on the pipe";
        }
        EXPECT_TRUE(QFileInfo(nome).isFile());
        EXPECT_FALSE(QFileInfo(nome).isSymLink());
        EXPECT_EQ(Leggi(nome), QByteArray("nuovo"));
        EXPECT_EQ(Leggi(altrove), QByteArray("altrove"));
    }
}

}  // namespace
