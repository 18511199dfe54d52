#pragma once
// The files the program makes anew under names of its own (the run's log, its frames and
// script, the working pictures): written in place, never waiting and never anywhere but into a
// regular file of the user's under that very name. A pipe, a device, a socket, a link (to
// whatever it leads) or a file of another user in the name's place is taken away and a new
// file made; what cannot be taken away, or a folder, is refused with the system's reason.
#include <QByteArray>
#include <QString>

// The C library's words for an error number; a write that went short without one is a full
// disk, never "Unknown error".
QString MotivoScrittura(int codice);

class FileProprio {
public:
    FileProprio() = default;
    ~FileProprio();
    FileProprio(FileProprio&& altro) noexcept;
    FileProprio& operator=(FileProprio&& altro) noexcept;
    FileProprio(const FileProprio&) = delete;
    FileProprio& operator=(const FileProprio&) = delete;

    // The file under percorso, empty, open for writing.
    static FileProprio Apri(const QString& percorso);

    bool Aperto() const { return descrittore_ >= 0; }
    // Something other than the user's own file held the name and was taken away for it.
    bool Sostituito() const { return sostituito_; }
    // The system's error number of the last failure; 0 when none.
    int Errore() const { return errore_; }
    QString Motivo() const { return MotivoScrittura(errore_); }
    // Every byte, in order; false with Errore at the first failure.
    bool Scrivi(const QByteArray& dati);
    // Closed: false with Errore when the close tells of a write that did not get through.
    bool Chiudi();
    // Closed, and the file taken away: a cut file must not pass for a whole one.
    void Rimuovi();

private:
    int descrittore_ = -1;
    int errore_ = 0;
    bool sostituito_ = false;
    QByteArray nome_;
};

// A file of the program's that could not be written, with the system's reason in its own words.
struct FileNonScritto {
    QString File;
    QString Motivo;
    bool operator==(const FileNonScritto&) const = default;
};

// The whole file, or, when it fails, no file under the name; the reason in the system's words.
bool ScriviFileProprio(const QString& percorso, const QByteArray& dati, QString* errore = nullptr);
