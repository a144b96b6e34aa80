// The window system of the page: the canvas and the browser's loop.
#include "platform/system.h"

// The page's canvas is no display that can go away: nothing to watch.
void watchForLostDisplay() {}

// Nothing to lose, so nothing to run before such an end.
void atLostDisplay(void (*)()) {}

// Every frame is shown at the display's refresh already: the loop waits
// for the browser's animation frames.
void requestVsync() {}

// The browser's animation frames stop while the page is hidden, and every
// frame is drawn: nothing is paced (idle_loop.cpp), and no rate is told.
double displayRefreshRate()
{
    return 0;
}

// The page's console is a dialog that the password read awaits itself
// (web_console.cpp): it never waits here.
InputWait waitForInput(int, int)
{
    return InputWait::Ready;
}

void inputWaitBegins(int) {}
void inputWaitEnds(int) {}
