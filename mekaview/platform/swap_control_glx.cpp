/*
 * Takes the display, drawable and context current at the call and tries two GLX extensions in
 * turn, stopping at the first whose function is found.
 */
#include "swap_control.h"

#include <GL/glx.h>
#include <GL/glxext.h>

#include "gl_extensions.h"

void requestVsync()
{
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    GLXContext context = glXGetCurrentContext();
    if (!display || !drawable || !context)
        return;

    int screen = 0;
    if (glXQueryContext(display, context, GLX_SCREEN, &screen) != Success)
        screen = 0;
    const char* extensions = glXQueryExtensionsString(display, screen);

    // The name is looked for first because glXGetProcAddressARB can return a non-null pointer even
    // for a function the GL does not support.
    if (hasExtension(extensions, "GLX_EXT_swap_control")) {
        auto swapInterval = (PFNGLXSWAPINTERVALEXTPROC)glXGetProcAddressARB(
            (const GLubyte*)"glXSwapIntervalEXT");
        if (swapInterval) {
            swapInterval(display, drawable, 1);
            return;
        }
    }
    if (hasExtension(extensions, "GLX_MESA_swap_control")) {
        auto swapInterval = (PFNGLXSWAPINTERVALMESAPROC)glXGetProcAddressARB(
            (const GLubyte*)"glXSwapIntervalMESA");
        if (swapInterval)
            swapInterval(1);
    }
}
