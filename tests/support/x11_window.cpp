/*
 * Checks for a display and copies what the X server shows of the current GL window into RGB bytes,
 * bottom row first.
 */
#include "x11_window.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

void requireDisplay(const char* who)
{
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "%s: no DISPLAY; run under tools/with-xvfb.sh\n", who);
        std::exit(2);
    }
}

namespace {
// The channel under mask, scaled from its bit width to 0..255.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    // An empty mask has no bits to scale, and __builtin_ctzl(0) is undefined.
    if (!mask)
        return 0;
    const int shift = __builtin_ctzl(mask);
    // With mask 0xf800 the shift is 11 and the maximum 31, so a field of 16 gives 16 * 255 / 31 =
    // 131.
    return (std::uint8_t)(((pixel & mask) >> shift) * 255 / (mask >> shift));
}
}  // namespace

bool readWindowPixels(int w, int h, std::vector<std::uint8_t>& rgb)
{
    glFinish();
    Display* dpy = glXGetCurrentDisplay();
    GLXDrawable win = glXGetCurrentDrawable();
    rgb.assign((std::size_t)w * h * 3, 0);
    if (!dpy || !win || w <= 0 || h <= 0)
        return false;
    XSync(dpy, False);
    XImage* image = XGetImage(dpy, win, 0, 0, w, h, AllPlanes, ZPixmap);
    if (!image)
        return false;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Row 0 of an XImage is the top one, so y = 0 reads row h - 1.
            unsigned long p = XGetPixel(image, x, h - 1 - y);
            std::uint8_t* out = &rgb[((std::size_t)y * w + x) * 3];
            out[0] = channel(p, image->red_mask);
            out[1] = channel(p, image->green_mask);
            out[2] = channel(p, image->blue_mask);
        }
    XDestroyImage(image);
    return true;
}
