#pragma once
// A GIF's first picture, looked over before Qt decodes it: its codes may stand for far more
// pixels than its frame holds (a few MB whose codes expand to gigapixels), and Qt's decoder
// works through every one of them. The walk counts the pixels they stand for and writes none.
#include <QIODevice>
#include <QSize>

struct EsameGif {
    bool Valido = false;  // a GIF header and a first picture were found
    QSize Schermo;        // the logical screen, the size Qt draws into
    QSize Quadro;         // the first picture's frame
    bool Oltre = false;   // its codes stand for more pixels than the frame can take
};

// The codes may stand for the frame's pixels and a little over (some encoders end with a code
// too many): past twice as many the file is taken for damaged.
inline constexpr qint64 MarginePixelGif = 65536;

// Reads from the device's current position, through its limits; stops as soon as it knows.
EsameGif EsaminaGif(QIODevice& dispositivo);
