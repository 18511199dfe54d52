#pragma once
// Writes the layer pictures as PNG files on a thread of its own, so that a preview never
// waits for the encoder. A picture queued for a file replaces one still waiting for the same
// file: the newest is the one written. A file is written whole or not at all, never through a
// pipe, a device or a link in its place; one that could not be written is kept to be told and
// tried again. Nothing reads these files back: one that cannot be written stops nothing.
#include "platform/FileProprio.h"
#include "render/LayerTesto.h"

#include <QImage>
#include <QString>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// The picture as a PNG file, whole or not at all; false with the system's reason.
bool ScriviPng(const QImage& immagine, const QString& file, int qualita, QString* errore = nullptr);

class ScritturaLayer {
public:
    ScritturaLayer() = default;
    // Writes what is still queued, then ends the thread.
    ~ScritturaLayer();
    ScritturaLayer(const ScritturaLayer&) = delete;
    ScritturaLayer& operator=(const ScritturaLayer&) = delete;

    void Accoda(const QString& file, const QImage& immagine, int qualita) { Accoda(file, LayerTesto(immagine), qualita); }
    void Accoda(const QString& file, const LayerTesto& immagine, int qualita);
    // Removes the file, after what is being written and in place of what waits for it.
    void Rimuovi(const QString& file) { Accoda(file, LayerTesto(), -1); }
    // Returns once every queued picture is in its file.
    void Attendi();
    // Without waiting: the files not written as their last picture asked (neither written nor
    // removed since), in the order of their names, each with the system's reason.
    std::vector<FileNonScritto> NonScritti();
    // Queues again every picture whose file could not be written.
    void Riprova();
    // How a picture written elsewhere (on every core) went: a failure is told and tried again
    // as one of the queue's; a file written or removed since clears it.
    void Registra(const QString& file, const QImage& immagine, bool scritto, const QString& motivo = {});

private:
    void Lavora();
    struct Lavoro {
        LayerTesto immagine;
        int qualita = -1;
    };
    std::mutex mutex_;
    std::condition_variable arrivato_;
    std::condition_variable finito_;
    std::map<QString, Lavoro> coda_;
    struct Fallimento {
        Lavoro lavoro;
        QString motivo;
    };
    std::map<QString, Fallimento> falliti_;
    bool occupato_ = false;
    bool fine_ = false;
    std::thread filo_;
};
