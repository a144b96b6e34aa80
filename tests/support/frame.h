// A frame read back from a test's window, for either program.
#pragma once

#include <cstdint>
#include <vector>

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

// Writes a frame as a binary PPM, for looking at a failure.
void saveFrame(const Frame& frame, const char* path);
