// What the window system is told about a program's window, and what it
// may do to it, for both programs: the platform's own file, whichever
// CMake picks, fills it.
#pragma once

// On the current GLUT window: where width and height are above 0, a size
// fixed at width x height, so that maximising or tiling cannot cut fixed
// viewports off; where the window system names windows so (X11's
// WM_CLASS), the instance and class names a desktop groups and names it
// by; and, where the window system takes it from the window (X11's
// _NET_WM_ICON), the program's icon; and where the window system reads a
// title in more than one form (X11's WM_NAME and _NET_WM_NAME), the title
// GLUT gave it in each. Does nothing without a current window. Call right
// after the window is created.
void setWindowClass(int width, int height, const char* instance, const char* className);

// A window taken away by another client (X11's XDestroyWindow, as
// `xdotool windowclose` and some panels do) ends the program as a close
// does, with status 0 and the exit handlers run, instead of leaving it
// running with no window. Watches the current GLUT window; call once,
// right after it is created.
void endWhenWindowDestroyed();
