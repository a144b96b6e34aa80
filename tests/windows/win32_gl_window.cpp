// The parts of the test window that speak to Windows: no display to check,
// and the frame read back through GL.
#include "gl_window.h"

#include <windows.h>
#include <GL/freeglut.h>

void openTestWindow()
{
    static char name[] = "mekaview-test";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    openWindow(&argc, argv);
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
