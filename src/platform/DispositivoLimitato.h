#pragma once
// The bytes of a picture as Qt's readers and libpng ask for them, from a file already opened
// (or from memory), through the one bounded reading of a descriptor: read ahead in blocks, so
// that a reader taking a byte at a time pays neither a system call nor a look at the clock for
// each, and each block checked against the read's deadline, the end of the session and the bytes
// it may take. A reader that is refused a read stops as on any read error; Fermato says why.
#include "platform/LetturaLimitata.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class DispositivoLimitato : public QIODevice {
public:
    using Fermata = LetturaLimitata::Fermata;

    // A file of dimensione bytes on an open descriptor; it stays its owner's. From inizio on,
    // when a picture lies inside the file (an icon's PNG).
    DispositivoLimitato(int descrittore, qint64 dimensione, const Scadenza& scadenza, qint64 inizio = 0);
    // Bytes in memory (a picture kept inside another file).
    DispositivoLimitato(const QByteArray& dati, const Scadenza& scadenza);

    // No byte at or past this offset is read (the file's own size holds anyway).
    void LimitaByte(qint64 byte) { lettura_.byteAmmessi = byte; }
    Fermata Fermato() const { return lettura_.fermata; }
    // The system's words for a read error.
    QString Errore() const;
    // How many times the reader's bytes were read from the file, each a block of them at most.
    qint64 Letture() const { return letture_; }
    // The first bytes, read outside the reader's count: what kind of file this is.
    QByteArray Inizio(qint64 quanti) const { return Bytes(0, quanti); }
    // The same from posizione on, within the allowance: what a header says, looked at again.
    QByteArray Bytes(qint64 posizione, qint64 quanti) const;
    // The bytes from inizio on, lunghezza of them at most, under the same limits of time.
    std::unique_ptr<DispositivoLimitato> Parte(qint64 inizio, qint64 lunghezza) const;

    bool isSequential() const override { return false; }
    qint64 size() const override { return lettura_.dimensione; }

protected:
    qint64 readData(char* dati, qint64 massimo) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray memoria_;
    const Scadenza& scadenza_;
    LetturaLimitata lettura_;
    qint64 letture_ = 0;
};
