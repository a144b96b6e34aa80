// The real mekaview window for the benchmarks: the test support's window
// (as the program opens it, in the rest pose) with the texture images of
// the working folder.
#pragma once

#include "gl_window.h"

// Opens the window once (exits with status 2 when there is no DISPLAY).
// Swaps are never tied to the display's refresh here, whatever the driver's
// default, so a benchmark times drawing, not waiting for a vertical blank.
void openBenchWindow(int* argc, char** argv);
