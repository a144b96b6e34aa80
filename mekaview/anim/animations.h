// The idle-callback animations: one call is one frame.
#pragma once

void walkStep();
void kickStep();
void squatStep();
void armedStep();
void flightStep();
void transformStep();
void flashStep();

// One step of hand `side` toward extended fingers and a swung-out gun
// (retract 0), or back past the rest pose (retract 1).
void stepHandArming(int side, int retract);
