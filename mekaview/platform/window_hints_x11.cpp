#include "window_hints.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void setFixedSizeAndClass(int width, int height, const char* instance, const char* className)
{
    Display* display = glXGetCurrentDisplay();
    Window window = (Window)glXGetCurrentDrawable();
    if (!display || !window)
        return;

    // Minimum = maximum in WM_NORMAL_HINTS. freeglut's hints carry the
    // asked-for position and size: keep them, only add the bounds.
    XSizeHints* hints = XAllocSizeHints();
    if (!hints)
        return;
    long supplied = 0;
    if (!XGetWMNormalHints(display, window, hints, &supplied))
        hints->flags = 0;
    hints->flags |= PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);

    // The strings are only read by the call.
    XClassHint names;
    names.res_name = const_cast<char*>(instance);
    names.res_class = const_cast<char*>(className);
    XSetClassHint(display, window, &names);

    // Sent now: a window manager reads them as it takes the window on.
    XFlush(display);
}
