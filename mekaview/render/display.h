// The display callback: the robot drawn twice, side by side.
#pragma once

// GLUT display callback: clears, draws the front view in the left viewport
// and the second camera's view in the one beside it (overlapping it a
// little), then swaps buffers.
void display();

// Places the robot in the current camera's world and assembles it. Leaves
// the body transform on the model-view matrix.
void drawRobot();

// For the tests and the benchmark; the program never sets it. With `on`
// every frame is drawn call for call without its two shortcuts, the flush
// between the views and the skipped texture uploads, so that our frame can
// be compared with that one in the same process.
void drawPlainFrames(bool on);
bool plainFrames();
