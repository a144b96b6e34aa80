#include "display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include "base/warn.h"

// Xlib's handler for a broken connection, for every display of the
// process (freeglut's and GDK's alike). It must not return, and nothing
// may talk to the X server any more: no exit handlers, _exit.
static int onLostDisplay(Display* display)
{
    const char* name = display ? DisplayString(display) : nullptr;
    warn("lost the connection to the X display %s; mekaview ends",
         name && *name ? name : "(unknown)");
    _exit(lostDisplayStatus);
}

void watchForLostDisplay()
{
    XSetIOErrorHandler(onLostDisplay);
}
