#include "window_class.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include "window_icon.h"

// Whether a window manager holds the window: it keeps WM_STATE on each
// window it manages and removes it (or says Withdrawn) when it lets go.
static bool managed(Display* display, Window window)
{
    Atom wmState = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, wmState, 0, 1, False, wmState, &type, &format, &count,
                           &after, &data) != Success)
        return false;
    // Format 32 comes as longs.
    bool held = type == wmState && format == 32 && count >= 1 &&
                reinterpret_cast<long*>(data)[0] != WithdrawnState;
    if (data)
        XFree(data);
    return held;
}

// Whether a window manager has put the window into a frame of its own.
static bool reparented(Display* display, Window window)
{
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return false;
    if (children)
        XFree(children);
    return parent != root;
}

// Unmaps the window and waits until the window manager has let it go.
static void withdraw(Display* display, Window window, int screen)
{
    XWithdrawWindow(display, window, screen);
    XSync(display, False);
    const struct timespec pause = {0, 5000000};
    for (int tries = 0; tries < 200 && (managed(display, window) || reparented(display, window));
         tries++)
        nanosleep(&pause, nullptr);
}

static void setHints(Display* display, Window window, int width, int height, const char* instance,
                     const char* className)
{
    // A fixed size is minimum = maximum in WM_NORMAL_HINTS. freeglut's
    // hints carry the asked-for position and size: keep them, only add the
    // bounds.
    XSizeHints* hints = width > 0 && height > 0 ? XAllocSizeHints() : nullptr;
    if (hints) {
        long supplied = 0;
        if (!XGetWMNormalHints(display, window, hints, &supplied))
            hints->flags = 0;
        hints->flags |= PMinSize | PMaxSize;
        hints->min_width = hints->max_width = width;
        hints->min_height = hints->max_height = height;
        XSetWMNormalHints(display, window, hints);
        XFree(hints);
    }
    // The strings are only read by the call.
    XClassHint names;
    names.res_name = const_cast<char*>(instance);
    names.res_class = const_cast<char*>(className);
    XSetClassHint(display, window, &names);
    // The icon of title bars and task switchers, in all its sizes.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(windowIcon),
                    static_cast<int>(windowIconLength));
}

void setWindowClass(int width, int height, const char* instance, const char* className)
{
    Display* display = glXGetCurrentDisplay();
    Window window = (Window)glXGetCurrentDrawable();
    XWindowAttributes attributes;
    if (!display || !window || !XGetWindowAttributes(display, window, &attributes))
        return;

    // glutCreateWindow returns once the window is mapped, and a window
    // manager reads WM_CLASS only as it takes a window on (it may change
    // only while the window is withdrawn). So if one has taken it on, the
    // window is withdrawn, the window manager is given up to a second to
    // let go, and the window is mapped again with its hints in place.
    bool takenOn = managed(display, window) || reparented(display, window);
    if (takenOn)
        withdraw(display, window, XScreenNumberOfScreen(attributes.screen));
    setHints(display, window, width, height, instance, className);
    if (takenOn)
        XMapWindow(display, window);
    XFlush(display);
}
