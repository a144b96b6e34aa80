// The real mekaview window for the benchmarks: 1200 x 600, double-buffered
// RGB with depth, the texture images of the working folder, the program's
// fixed GL state and the rest pose.
#pragma once

// Opens the window once (exits with status 2 when there is no DISPLAY).
// Swaps are never tied to the display's refresh here, whatever the driver's
// default, so a benchmark times drawing, not waiting for a vertical blank.
void openBenchWindow(int* argc, char** argv);

// Lets GLUT handle what the X server sent (map, expose).
void pumpBenchEvents(int rounds);
