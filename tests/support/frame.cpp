/*
 * Colour tests on a frame's pixels and a PPM writer for it; a pixel matches only when each of its
 * three channels is within the tolerance.
 */
#include "frame.h"

#include <cstdio>
#include <cstdlib>

// (Not "near": windows.h, which freeglut brings in there, defines it away.)
static bool within(int a, int b, int tolerance)
{
    // Inclusive at both ends: 148 with tolerance 2 accepts 146 to 150.
    return std::abs(a - b) <= tolerance;
}

bool Frame::isColor(int x, int y, int r, int g, int b, int tolerance) const
{
    const std::uint8_t* p = at(x, y);
    return within(p[0], r, tolerance) && within(p[1], g, tolerance) && within(p[2], b, tolerance);
}

int Frame::countNot(int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) const
{
    return count(x0, y0, x1, y1, [&](int pr, int pg, int pb) {
        return !(within(pr, r, tolerance) && within(pg, g, tolerance) && within(pb, b, tolerance));
    });
}

void saveFrame(const Frame& frame, const char* path)
{
    FILE* out = std::fopen(path, "wb");
    if (!out)
        return;
    std::fprintf(out, "P6\n%d %d\n255\n", frame.width, frame.height);
    // PPM stores the top row first, rgb the bottom one, so rows are written from height - 1 down.
    for (int y = frame.height - 1; y >= 0; y--)
        std::fwrite(frame.at(0, y), 3, frame.width, out);
    std::fclose(out);
}
