#include "gl_window.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "render/display.h"
#include "state/robot_state.h"

void openTestWindow()
{
    static bool open = false;
    if (open)
        return;
    open = true;

    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "test: no DISPLAY; run under tools/with-xvfb.sh\n");
        std::exit(2);
    }
    static char name[] = "mekaview-test";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    createWindow(&argc, argv);
    glutDisplayFunc(display);
    // Return from glutMainLoopEvent instead of exiting when a test closes it.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);

    initRendering();
    resetPose();
    pumpEvents(10);
}

void pumpEvents(int rounds)
{
    for (int i = 0; i < rounds; i++)
        glutMainLoopEvent();
}

// Reads the window as the X server shows it. Mesa's software renderer
// cannot read its front buffer back through GL, and what is on the screen
// is what the user sees anyway.
Frame readFrontBuffer()
{
    glFinish();
    Display* dpy = glXGetCurrentDisplay();
    GLXDrawable win = glXGetCurrentDrawable();
    XSync(dpy, False);
    Frame f;
    f.width = glutGet(GLUT_WINDOW_WIDTH);
    f.height = glutGet(GLUT_WINDOW_HEIGHT);
    f.rgb.resize((std::size_t)f.width * f.height * 3);
    XImage* image = XGetImage(dpy, win, 0, 0, f.width, f.height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "test: XGetImage failed\n");
        std::exit(2);
    }
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            shift++;
        }
        return (std::uint8_t)(((pixel >> shift) & mask) * 255 / (mask ? mask : 1));
    };
    for (int y = 0; y < f.height; y++)
        for (int x = 0; x < f.width; x++) {
            unsigned long pixel = XGetPixel(image, x, f.height - 1 - y);
            std::uint8_t* p = &f.rgb[((std::size_t)y * f.width + x) * 3];
            p[0] = channel(pixel, image->red_mask);
            p[1] = channel(pixel, image->green_mask);
            p[2] = channel(pixel, image->blue_mask);
        }
    XDestroyImage(image);
    return f;
}

Frame drawFrame()
{
    display();
    return readFrontBuffer();
}

static bool near(int a, int b, int tolerance)
{
    return std::abs(a - b) <= tolerance;
}

bool Frame::isColor(int x, int y, int r, int g, int b, int tolerance) const
{
    const std::uint8_t* p = at(x, y);
    return near(p[0], r, tolerance) && near(p[1], g, tolerance) && near(p[2], b, tolerance);
}

int Frame::countNot(int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) const
{
    return count(x0, y0, x1, y1, [&](int pr, int pg, int pb) {
        return !(near(pr, r, tolerance) && near(pg, g, tolerance) && near(pb, b, tolerance));
    });
}

void saveFrame(const Frame& frame, const char* path)
{
    FILE* out = std::fopen(path, "wb");
    if (!out)
        return;
    std::fprintf(out, "P6\n%d %d\n255\n", frame.width, frame.height);
    for (int y = frame.height - 1; y >= 0; y--)
        std::fwrite(frame.at(0, y), 3, frame.width, out);
    std::fclose(out);
}
