// The real mekaview window for the benchmarks: the test support's window
// (as the program opens it, in the rest pose) with the texture images of
// the working folder.
#pragma once

#include <vector>

#include "gl_window.h"

// Opens the window once (exits with status 2 when there is no DISPLAY).
// Swaps are never tied to the display's refresh here, whatever the driver's
// default, so a benchmark times drawing, not waiting for a vertical blank.
void openBenchWindow(int* argc, char** argv);

// The start of every benchmark program's main: Google Benchmark takes its
// own arguments, then the window opens. False (after saying so) if an
// argument was not understood.
bool startBenchmarks(int* argc, char** argv);

// Runs the registered benchmarks and shuts Google Benchmark down.
void runBenchmarks();

// The frame the last display() drew, RGB bottom row first, read from the
// back buffer: this GL's swap copies the back buffer out and keeps it,
// while its front buffer cannot be read back through GL.
std::vector<unsigned char> readBackBuffer();
