#include "window_gone.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlibint.h>
#include <cstdlib>

// freeglut's loop takes no notice of a DestroyNotify, so the event is
// seen as Xlib converts it from the wire, wherever it is read (freeglut's
// loop, a reply GLX waits for). The converter is Xlib's, kept to call.
// Once it is gone, the error handler that was in place before.
struct WindowGone {
    Window window;
    Bool (*convert)(Display*, XEvent*, xEvent*);
    XErrorHandler previous;
};
static WindowGone gone;

// freeglut's exit handler destroys the window it still counts as its own:
// the errors of requests on the window that is gone are what is to be
// expected, not a fault to end the program with.
static int onErrorAfterGone(Display* display, XErrorEvent* error)
{
    if (error->resourceid == gone.window)
        return 0;
    return gone.previous ? gone.previous(display, error) : 0;
}

// From the loop, never from inside Xlib's reading: the exit handlers talk
// to the X server and restore the terminal.
static void onWindowGone(int)
{
    gone.previous = XSetErrorHandler(onErrorAfterGone);
    std::exit(0);
}

static Bool convertEvent(Display* display, XEvent* event, xEvent* wire)
{
    Bool keep = gone.convert(display, event, wire);
    // Only the server's own word: another client can send a DestroyNotify
    // (send_event set) for a window that is still there. And only while
    // GLUT runs: freeglut's own clean-up at exit destroys the window too,
    // and a timer asked for once it has ended would end the program here,
    // inside Xlib.
    if (keep && event->type == DestroyNotify && !event->xany.send_event &&
        event->xdestroywindow.window == gone.window && glutGet(GLUT_INIT_STATE))
        glutTimerFunc(0, onWindowGone, 0);
    return keep;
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
