// The test window of tests/support/gl_window.h on Windows: the same
// freeglut window and start-up, frames read back through GL.
#include "gl_window.h"

#include <windows.h>
#include <GL/freeglut.h>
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

// The frame as the last swap left it. Mesa's software renderer, under Wine
// as on X, keeps the back buffer through a swap (the swap copies it out),
// and its front buffer cannot be read back through GL.
Frame readFrontBuffer()
{
    glFinish();
    Frame f;
    f.width = glutGet(GLUT_WINDOW_WIDTH);
    f.height = glutGet(GLUT_WINDOW_HEIGHT);
    f.rgb.resize((std::size_t)f.width * f.height * 3);
    GLint readBuffer = 0, alignment = 0;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, f.width, f.height, GL_RGB, GL_UNSIGNED_BYTE, f.rgb.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    glReadBuffer((GLenum)readBuffer);
    return f;
}

Frame drawFrame()
{
    display();
    return readFrontBuffer();
}

static bool within(int a, int b, int tolerance)
{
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
    for (int y = frame.height - 1; y >= 0; y--)
        std::fwrite(frame.at(0, y), 3, frame.width, out);
    std::fclose(out);
}
