/*
 * Encodes layer pictures as PNG and writes them on one thread, started by the first Accoda or
 * Riprova. The queue is a map keyed by file name, so a newer picture replaces one still waiting
 * for that file. The worker unlocks while it encodes or removes, then records any failure in
 * falliti_ for NonScritti and Riprova. Attendi waits for an empty queue and an idle worker, and
 * the destructor lets the worker drain the queue before joining it.
 */
#include "render/ScritturaLayer.h"

#include "platform/FileProprio.h"
#include "platform/Grafica.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <unistd.h>

bool ScriviPng(const QImage& immagine, const QString& file, int qualita, QString* errore) {
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter scrittore(&buffer, "png");
    scrittore.setQuality(qualita);
    // The picture is converted to ARGB32 first, whatever its format. It is encoded in memory, so a
    // picture that fails to encode touches no file.
    if (!scrittore.write(ConvertiFormato(immagine, QImage::Format_ARGB32))) {
        if (errore) *errore = scrittore.errorString();
        return false;
    }
    return ScriviFileProprio(file, dati, errore);
}

ScritturaLayer::~ScritturaLayer() {
    {
        std::lock_guard<std::mutex> blocco(mutex_);
        fine_ = true;
    }
    arrivato_.notify_all();
    // The thread exists only once something has been queued, so a writer that never queued
    // anything has nothing to join.
    if (filo_.joinable()) filo_.join();
}

void ScritturaLayer::Accoda(const QString& file, const LayerTesto& immagine, int qualita) {
    {
        std::lock_guard<std::mutex> blocco(mutex_);
        // Assigning by key replaces any picture still waiting for this file.
        coda_[file] = {immagine, qualita};
        // Started by the first picture: a context that never writes holds no thread.
        if (!filo_.joinable()) filo_ = std::thread(&ScritturaLayer::Lavora, this);
    }
    arrivato_.notify_one();
}

void ScritturaLayer::Attendi() {
    std::unique_lock<std::mutex> blocco(mutex_);
    finito_.wait(blocco, [this] { return coda_.empty() && !occupato_; });
}

void ScritturaLayer::Lavora() {
    std::unique_lock<std::mutex> blocco(mutex_);
    for (;;) {
        arrivato_.wait(blocco, [this] { return fine_ || !coda_.empty(); });
        if (coda_.empty()) return;  // ending, and nothing left to write
        // The map's first entry is the smallest file name, so files are written in name order, not
        // in the order they arrived.
        const auto primo = coda_.begin();
        const QString file = primo->first;
        Lavoro lavoro = primo->second;
        coda_.erase(primo);
        // The queue may already be empty while this picture is written; occupato_ keeps Attendi
        // from returning early.
        occupato_ = true;
        blocco.unlock();
        QString motivo;
        bool fatto = true;
        // A null LayerTesto, as Rimuovi queues, means the file is removed, and that counts as
        // done.
        if (lavoro.immagine.Nullo()) ::unlink(QFile::encodeName(file).constData());
        else fatto = ScriviPng(lavoro.immagine.Immagine(), file, lavoro.qualita, &motivo);
        blocco.lock();
        if (fatto) falliti_.erase(file);
        else falliti_[file] = {std::move(lavoro), motivo};
        occupato_ = false;
        if (coda_.empty()) finito_.notify_all();
    }
}

std::vector<FileNonScritto> ScritturaLayer::NonScritti() {
    std::lock_guard<std::mutex> blocco(mutex_);
    std::vector<FileNonScritto> nonScritti;
    nonScritti.reserve(falliti_.size());
    for (const auto& [file, fallimento] : falliti_) nonScritti.push_back({file, fallimento.motivo});
    return nonScritti;
}

void ScritturaLayer::Riprova() {
    {
        std::lock_guard<std::mutex> blocco(mutex_);
        if (falliti_.empty()) return;
        // A newer picture queued for the same file meanwhile stays the one written.
        for (auto& [file, fallimento] : falliti_)
            if (!coda_.count(file)) coda_[file] = std::move(fallimento.lavoro);
        falliti_.clear();
        if (!filo_.joinable()) filo_ = std::thread(&ScritturaLayer::Lavora, this);
    }
    arrivato_.notify_one();
}

void ScritturaLayer::Registra(const QString& file, const QImage& immagine, bool scritto, const QString& motivo) {
    std::lock_guard<std::mutex> blocco(mutex_);
    if (scritto) falliti_.erase(file);
    else falliti_[file] = {{LayerTesto(immagine), -1}, motivo};
}
