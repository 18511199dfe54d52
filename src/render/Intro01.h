#pragma once
// The layout of intros 1 and 10: the text block, its alignment and the eleven motion kinds
// as arithmetic over the frame, so it can be checked without drawing.
#include <QRect>
#include <QSize>

#include <array>

class ContestoRendering;

struct DatiIntro1 {
    int Tipo = 1;  // Intro1Lista item, 1..11
    float t = 0;   // FrameCorrente
    float N = 200;  // TotaleFrame
    bool Anima = false;
    int Interlinea = 0;
    bool ZoomIn = false;  // kind 9
    bool AlignVAlto = false, AlignVCentro = true, AlignVBasso = false;
    // Per line: 1 left, 2 centre, 3 right, 0 none.
    std::array<int, 4> Allineamento{2, 2, 2, 2};
    std::array<int, 4> Larghezza{};
    std::array<int, 4> Altezza{};
    int W = 1920;
    int H = 1080;
};

struct PostoLayer {
    int x = 0, y = 0;
    float Alfa = 1;
    int Colonne = -1;  // typing: the leftmost columns shown; -1 the whole layer
    bool Visibile = true;  // false: not drawn at all (line 4 while typing)
};

struct LayoutIntro1 {
    int B = 0;  // block height
    int A = 0;  // block width (kinds 2, 3 and 11)
    int Alto = 0;  // top of the block as aligned
    std::array<PostoLayer, 4> Righe;
    bool Scala = false;  // kind 8 before 3N/4: each layer scaled by its alpha about its centre
    // Kind 9: the composed text drawn with this alpha into this rectangle.
    float AlfaComposizione = 1;
    int ZoomX = 0, ZoomY = 0, ZoomL = 0, ZoomA = 0;
};

LayoutIntro1 CalcolaLayoutIntro1(const DatiIntro1& dati);

// The layout's inputs as the project and the render state give them.
DatiIntro1 DatiIntro1DaContesto(const ContestoRendering& contesto);
// The pixels of line riga's layers (its shadow, drifting with the lens flare when deriva, and
// its text) that the frames draw, with the margin the smoothing reads: those of the preview, or
// of every frame of the animation when dati.Anima (the layers are made at its frame 0).
QRect ParteMostrataIntro1(const DatiIntro1& dati, int riga, bool deriva);

// Kind 8 draws each layer shrunk towards nothing: of a layer far larger than the frame its
// frames together show all of it. What the frames need of line riga's layers within pixelMassimi
// pixels at their own size: Propria, those of the frames drawn at the largest scales (every
// frame drawn unscaled among them); the frames left out, drawn at most at scale Ridotta, take
// a reduced copy of the whole layer (Ridotta 0: Propria serves every frame).
struct ParteScalataIntro1 {
    QRect Propria;
    double Ridotta = 0;
};
ParteScalataIntro1 ParteMostrataIntro1Entro(const DatiIntro1& dati, int riga, bool deriva, qint64 pixelMassimi);
