// GLUT has one idle callback slot. Every install or removal goes through
// installIdleStep, so the program and its tests can tell what runs.
#pragma once

using IdleStep = void (*)();

// Installs step as the idle callback (nullptr removes it).
void installIdleStep(IdleStep step);

// The step installed last, or nullptr.
IdleStep installedIdleStep();

// pacer runs before each call GLUT makes of the installed step (the loop's
// own turns, not those of a menu or box); nullptr, the default, is none.
void setIdlePacer(void (*pacer)());

// Starts a phase-driven animation once the caller has put the robot in its
// start pose: phase 1 with `frames` frames, then step installed.
void startAnimation(IdleStep step, int frames);
