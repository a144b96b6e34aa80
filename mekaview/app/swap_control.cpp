/*
 * Asks GLX to wait for one vertical retrace per buffer swap, trying the EXT extension first and
 * then the MESA one. It needs a current context and drawable, and without them or either extension
 * it quietly changes nothing.
 */
#include "swap_control.h"

#include <GL/glx.h>
#include <GL/glxext.h>
#include <cstring>

// Whole-word match in a space-separated extension list: a plain substring
// search would take "GLX_EXT_swap_control_tear" for "GLX_EXT_swap_control".
static bool hasExtension(const char* list, const char* name)
{
    if (!list)
        return false;
    const std::size_t length = std::strlen(name);
    // In "GLX_EXT_swap_control_tear GLX_EXT_swap_control" the first hit is followed by '_' and
    // fails; the search resumes 20 bytes on and finds the second.
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool starts = p == list || p[-1] == ' ';
        const bool ends = p[length] == ' ' || p[length] == '\0';
        if (starts && ends)
            return true;
    }
    return false;
}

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

    // The list is asked first because glXGetProcAddressARB may return a pointer even for a
    // function the driver does not support.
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
