/*
 * Waits for GL and then the X server to finish drawing, fetches the current drawable as one XImage
 * and unpacks its pixels through the image's colour masks into rgb.
 */
#include "window_pixels.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
unsigned channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    // Mask 0xff00 turns pixel 0x123456 into 0x3400 >> 8 = 0x34. A zero mask must not get here, as
    // __builtin_ctzl(0) is undefined.
    return (unsigned)((pixel & mask) >> __builtin_ctzl(mask));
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
            // X counts rows from the top, so y = 0 reads row h - 1.
            unsigned long p = XGetPixel(image, x, h - 1 - y);
            std::uint8_t* out = &rgb[((std::size_t)y * w + x) * 3];
            out[0] = (std::uint8_t)channel(p, image->red_mask);
            out[1] = (std::uint8_t)channel(p, image->green_mask);
            out[2] = (std::uint8_t)channel(p, image->blue_mask);
        }
    XDestroyImage(image);
    return true;
}
