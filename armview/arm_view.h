// armview: one robot arm in white and red wireframe, seen from the side,
// whose gun the r key swings down one degree per press.
#pragma once

// Swing of the gun block about x at its hinge on the forearm, in degrees:
// 180 is folded up behind the forearm, 0 hangs straight down.
extern float wristAngle;

// Fixed GL state: black clear colour, smooth shading.
void armInit();

// Display callback: draws the arm and swaps buffers.
void armDisplay();

// Reshape callback: whole-window viewport, 45 degree perspective.
void armReshape(int w, int h);

// Keyboard callback: 'r' lowers the gun by one degree down to 0.
void armKey(unsigned char key, int x, int y);
