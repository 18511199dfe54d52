#pragma once
// The intro renderers, one per file. Each draws the whole frame FrameCorrente into
// CanvasFrame: PassiInizialiFrame, its own drawing, PassiFinaliFrame.
class ContestoRendering;
class LayerTesto;

void DisegnaIntro1(ContestoRendering& contesto);
void DisegnaIntro2(ContestoRendering& contesto);
void DisegnaIntro3(ContestoRendering& contesto);
void DisegnaIntro4(ContestoRendering& contesto);
void DisegnaIntro5(ContestoRendering& contesto);
void DisegnaIntro6(ContestoRendering& contesto);
void DisegnaIntro7(ContestoRendering& contesto);
void DisegnaIntro8(ContestoRendering& contesto);
void DisegnaIntro9(ContestoRendering& contesto);
// The first visible row of intro 9's reflection, rh rows tall, of a text layer, as the whole
// picture's reflection has it (99999 when none); inVista is that of some of its columns
// (99999 when not known). A partial layer is drawn only where the bounds its geometry gives
// the alpha of its rows let a row show above the best found.
int PrimaRigaRiflessoLayer(const LayerTesto& layer, int rh, int inVista = 99999);
// The same layout as intro 1; the ball ring comes from the particle step.
void DisegnaIntro10(ContestoRendering& contesto);
