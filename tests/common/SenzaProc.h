#pragma once
// While it lives, the program goes the way it goes on a system without /proc: the folder where
// it looks for the links to its open descriptors holds none. A swap given to it runs, once, at
// that look: between the program's look at a name and its open of that name, as another program
// may put something else in the name's place.
#include "platform/FileRegolare.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <utility>

class SenzaProc {
public:
    explicit SenzaProc(std::function<void()> scambio = {}) {
        Vuota() = QFile::encodeName(cartella_.path());
        Scambio() = std::move(scambio);
        prima_ = ImpostaCartellaDescrittori(&Cartella);
    }
    ~SenzaProc() {
        ImpostaCartellaDescrittori(prima_);
        Scambio() = nullptr;
    }
    SenzaProc(const SenzaProc&) = delete;
    SenzaProc& operator=(const SenzaProc&) = delete;

    bool Pronto() const { return cartella_.isValid() && QDir(cartella_.path()).isEmpty(); }

private:
    static QByteArray& Vuota() {
        static QByteArray cartella;
        return cartella;
    }
    static std::function<void()>& Scambio() {
        static std::function<void()> scambio;
        return scambio;
    }
    static QByteArray Cartella() {
        if (auto scambio = std::exchange(Scambio(), nullptr)) scambio();
        return Vuota();
    }

    QTemporaryDir cartella_;
    FonteCartellaDescrittori prima_ = nullptr;
};
