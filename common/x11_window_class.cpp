#include "window_class.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdlib>
#include <string>
#include <time.h>
#include <unistd.h>

// XESetWireToEvent and the wire's events; last, as it defines min and max
// as macros.
#include <X11/Xlibint.h>

#include "shown_text.h"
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

// freeglut names the window with the bytes it was given (the program's
// path) as WM_NAME of type STRING, which is Latin-1: a UTF-8 path outside
// ASCII shows as mojibake. The same title is said again in UTF-8 as
// _NET_WM_NAME, which window managers of today show, and as a WM_NAME in
// compound text (STRING where Latin-1 holds it) for those that read only
// that; the icon names likewise. A byte that is not UTF-8 (one bad byte
// in a folder's name) and a control character become U+FFFD, and the
// rest of the title is kept as it is, so no malformed text is handed on.
static void setUtf8Title(Display* display, Window window)
{
    XTextProperty given;
    if (!XGetWMName(display, window, &given))
        return;
    std::string title;
    if (given.value && given.format == 8)
        title.assign(reinterpret_cast<const char*>(given.value), given.nitems);
    bool asFreeglutSetIt = given.encoding == XA_STRING;
    if (given.value)
        XFree(given.value);
    if (!asFreeglutSetIt)
        return;

    const std::string utf8 = titleText(title);
    Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"})
        XChangeProperty(display, window, XInternAtom(display, name, False), utf8String, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                        static_cast<int>(utf8.size()));
    char* list[] = {const_cast<char*>(utf8.c_str())};
    XTextProperty text;
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) >= Success) {
        XSetWMName(display, window, &text);
        XSetWMIconName(display, window, &text);
        XFree(text.value);
    }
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
    setUtf8Title(display, window);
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

// freeglut's loop takes no notice of a DestroyNotify, so the event is
// seen as Xlib converts it from the wire, wherever it is read (freeglut's
// loop, a reply GLX waits for). The converter is Xlib's, kept to call;
// once the window is gone, the error handler that was in place before.
struct WindowGone {
    Window window;
    Bool (*convert)(Display*, XEvent*, xEvent*);
    XErrorHandler previous;
};
static WindowGone gone;

// Once the window is gone, requests on it fail: a frame that was on its
// way, freeglut's own clean-up at exit. That is what is to be expected,
// not a fault to end the program with (Xlib's default handler would, with
// status 1).
static int onErrorAfterGone(Display* display, XErrorEvent* error)
{
    if (error->resourceid == gone.window)
        return 0;
    return gone.previous ? gone.previous(display, error) : 0;
}

// From the loop, never from inside Xlib's reading: the exit handlers talk
// to the X server (freeglut's clean-up) and may restore a terminal.
static void onWindowGone(int)
{
    std::exit(0);
}

static Bool convertEvent(Display* display, XEvent* event, xEvent* wire)
{
    Bool keep = gone.convert(display, event, wire);
    // Only the server's own word: another client can send a DestroyNotify
    // (send_event set) for a window that is still there. And only while
    // GLUT runs: freeglut's own clean-up at exit destroys the window too,
    // and a timer asked for once it has ended would end the program here,
    // inside Xlib. The errors of requests on the window come after this
    // event, so the handler is in place before they are read.
    if (keep && event->type == DestroyNotify && !event->xany.send_event &&
        event->xdestroywindow.window == gone.window && glutGet(GLUT_INIT_STATE)) {
        if (!gone.previous)
            gone.previous = XSetErrorHandler(onErrorAfterGone);
        glutTimerFunc(0, onWindowGone, 0);
    }
    return keep;
}

// Xlib's handler for a broken connection takes no argument of ours.
struct DisplayLost {
    void (*say)(const char* display);
};
static DisplayLost lost;

// For every display of the process (freeglut's and GDK's alike). It must
// not return, and nothing may talk to the X server any more: _exit.
static int onLostDisplay(Display* display)
{
    const char* name = display ? DisplayString(display) : nullptr;
    if (lost.say)
        lost.say(escapeControls(name && *name ? name : "(unknown)").c_str());
    _exit(lostDisplayStatus);
}

void endWhenDisplayLost(void (*say)(const char* display))
{
    lost.say = say;
    XSetIOErrorHandler(onLostDisplay);
}

void endWhenWindowDestroyed()
{
    Display* display = glXGetCurrentDisplay();
    Window window = (Window)glXGetCurrentDrawable();
    if (!display || !window || gone.window)
        return;
    gone.window = window;
    gone.convert = XESetWireToEvent(display, DestroyNotify, convertEvent);
}
