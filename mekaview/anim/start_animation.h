// How a phase-driven animation starts; its step then runs in GLUT's one
// idle callback slot (platform/idle_loop.h).
#pragma once

#include "platform/idle_loop.h"

// Starts a phase-driven animation once the caller has put the robot in its
// start pose: phase 1 with `frames` frames, then step installed.
void startAnimation(IdleStep step, int frames);
