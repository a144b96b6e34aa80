// The parts of the test window that speak to the X server.
#include "gl_window.h"

#include <GL/freeglut.h>
#include <cstdio>
#include <cstdlib>

#include "x11_window.h"

void openTestWindow()
{
    requireDisplay("test");
    static char name[] = "mekaview-test";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    openWindow(&argc, argv);
}

Frame readFrontBuffer()
{
    Frame f;
    f.width = glutGet(GLUT_WINDOW_WIDTH);
    f.height = glutGet(GLUT_WINDOW_HEIGHT);
    if (!readWindowPixels(f.width, f.height, f.rgb)) {
        std::fprintf(stderr, "test: could not read the window from the X server\n");
        std::exit(2);
    }
    return f;
}
