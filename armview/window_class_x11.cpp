#include "window_class_x11.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void setWindowClass(const char* instance, const char* className)
{
    Display* display = glXGetCurrentDisplay();
    Window window = (Window)glXGetCurrentDrawable();
    if (!display || !window)
        return;
    // The strings are only read by the call.
    XClassHint names;
    names.res_name = const_cast<char*>(instance);
    names.res_class = const_cast<char*>(className);
    XSetClassHint(display, window, &names);
    // Sent now: a window manager reads it as it takes the window on.
    XFlush(display);
}
