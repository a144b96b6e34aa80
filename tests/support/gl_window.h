// The real mekaview window for the tests and benchmarks: freeglut on the
// Xvfb server that tools/with-xvfb.sh starts, with the GL state of start-up.
#pragma once

#include <cstdint>
#include <vector>

#include "glut_events.h"

// Opens the program's window once, as start-up does (createWindow, then
// initRendering), with display() as its display callback, puts the robot in
// the rest pose and lets the window map. A closed window makes
// glutMainLoopEvent return instead of ending the process.
void openWindow(int* argc, char** argv);

// openWindow for a test program, which exits with a message if no display
// is available (gl_window_x11.cpp on X).
void openTestWindow();

// An RGB frame read back from the window's front buffer.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // bottom row first, as glReadPixels gives it

    const std::uint8_t* at(int x, int y) const { return &rgb[((std::size_t)y * width + x) * 3]; }
    bool isColor(int x, int y, int r, int g, int b, int tolerance = 2) const;
    // Pixels in [x0, x1) x [y0, y1) that differ from the given colour.
    int countNot(int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance = 2) const;
    // Pixels in the rectangle matching pred(r, g, b).
    template <class Pred>
    int count(int x0, int y0, int x1, int y1, Pred pred) const
    {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) {
                const std::uint8_t* p = at(x, y);
                if (pred(p[0], p[1], p[2]))
                    n++;
            }
        return n;
    }
};

// Calls mekaview's display() and reads the frame it swapped to the screen.
Frame drawFrame();

// Reads what the window shows now (gl_window_x11.cpp on X).
Frame readFrontBuffer();

// The clear colour as stored in 8-bit channels.
constexpr int clearR = 148, clearG = 181, clearB = 232;

// Writes a frame as a binary PPM, for looking at a failure.
void saveFrame(const Frame& frame, const char* path);
