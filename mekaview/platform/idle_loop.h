// The program's loop, in one place: what runs in GLUT's one idle callback
// slot, its pacing, and the turn the desktop layer makes itself while a
// menu or a box is up. Both the loop's own idle calls and the turns under a
// menu run the same idle turn: the installed step, paced, once.
//
// The pacing: a shown frame is tied to the display's refresh by the
// buffer swap, and one idle step is one frame. A window that is not shown
// (unmapped, minimised) draws nothing and swaps nothing, and the idle
// steps would run as fast as the loop turns: those steps are paced at the
// display's refresh here instead, so an animation goes on at the rate it
// has on screen, at little cost. A step after a drawn frame gets no wait.
#pragma once

using IdleStep = void (*)();

// Installs step as the idle callback (nullptr removes it): every install
// or removal goes through here, so the program and its tests can tell what
// runs. Each idle call is one idle turn.
void installIdleStep(IdleStep step);

// The step installed last, or nullptr.
IdleStep installedIdleStep();

// Registers the display callback through the loop, which learns from it
// that a frame was drawn.
void desktopDisplayFunc(void (*display)());

// One turn of the loop made by the desktop layer while a menu or a box is
// up, or the console is waited for: the window's pending events are
// handled and a frame asked for is drawn, then, if animate, one idle turn.
// True if a step ran. Before glutInit it does nothing.
bool turnLoopWhileModal(bool animate);

// What the idle turns have done since the start, for the tests: the steps
// run, the paces (one before each step), the paces that kept to the
// refresh period because no frame was drawn since the step before, and
// the frames drawn.
struct IdleLoopCounts {
    unsigned long steps, paces, unshownPaces, frames;
};
IdleLoopCounts idleLoopCounts();
