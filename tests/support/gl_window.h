// The real mekaview window for the tests and benchmarks: freeglut on the
// Xvfb server that tools/with-xvfb.sh starts, with the GL state of start-up.
#pragma once

#include "frame.h"
#include "glut_events.h"
#include "test_main.h"

// Opens the program's window once, as start-up does (createWindow, then
// initRendering), with display() as its display callback, puts the robot in
// the rest pose and lets the window map. A closed window makes
// glutMainLoopEvent return instead of ending the process.
void openWindow(int* argc, char** argv);

// Calls mekaview's display() and reads the frame it swapped to the screen.
Frame drawFrame();

// Reads what the window shows now (x11_gl_window.cpp on X).
Frame readFrontBuffer();

// The clear colour as stored in 8-bit channels.
constexpr int clearR = 148, clearG = 181, clearB = 232;

// Whether the pixel shows the clear colour (within Frame's tolerance).
inline bool isClear(const Frame& f, int x, int y)
{
    return f.isColor(x, y, clearR, clearG, clearB);
}
