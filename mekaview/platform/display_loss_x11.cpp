#include "display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include "base/warn.h"

// What the handler runs before the end.
struct LostDisplay {
    void (*beforeEnd)();
};
static LostDisplay lostDisplay;

// Xlib's handler for a broken connection, for every display of the
// process (freeglut's and GDK's alike). It must not return, and nothing
// may talk to the X server any more: no exit handlers, _exit, with only
// what atLostDisplay asked for run first.
static int onLostDisplay(Display* display)
{
    if (lostDisplay.beforeEnd)
        lostDisplay.beforeEnd();
    const char* name = display ? DisplayString(display) : nullptr;
    warn("lost the connection to the X display %s; mekaview ends",
         name && *name ? name : "(unknown)");
    _exit(lostDisplayStatus);
}

void atLostDisplay(void (*beforeEnd)())
{
    lostDisplay.beforeEnd = beforeEnd;
}

void watchForLostDisplay()
{
    XSetIOErrorHandler(onLostDisplay);
}
