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

// When the display goes away under the program (the X server ends or the
// connection breaks), whoever notices it first (GLUT's loop, GTK's), the
// program ends at once with lostDisplayStatus, never 1 (mekaview's
// 離開程式) and with no lines of the window system's own: say(display),
// the program's one line naming the display (control characters shown as
// escapes), runs first and must not talk to the window system; the exit
// handlers do not run. Call at start, and again after a toolkit has put in
// a handler of its own (GDK's ends the process with status 1).
constexpr int lostDisplayStatus = 3;
void endWhenDisplayLost(void (*say)(const char* display));
