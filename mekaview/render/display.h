// The display callback: the robot drawn twice, side by side.
#pragma once

// GLUT display callback: clears, draws the front view at x 0 and the
// second camera's view at x 500, each 600 x 600, then swaps buffers.
void display();

// Places the robot in the current camera's world and assembles it. Leaves
// the body transform on the model-view matrix.
void drawRobot();
