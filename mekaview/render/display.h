// The display callback: the robot drawn twice, side by side.
#pragma once

// Each view is a fixed square viewport of this many pixels; the window is
// two of them wide.
constexpr int viewSize = 600;

// GLUT display callback: clears, draws the front view in the left viewport
// and the second camera's view in the one beside it (overlapping it a
// little), then swaps buffers.
void display();

// Places the robot in the current camera's world and assembles it. Leaves
// the body transform on the model-view matrix.
void drawRobot();
