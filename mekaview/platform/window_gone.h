// A window taken away by another client (X11's XDestroyWindow, as
// `xdotool windowclose` and some panels do) ends the program as a close
// does, with status 0 and the exit handlers run, instead of leaving it
// running with no window. One file per platform (x11_window_gone.cpp;
// win32_window_gone.cpp and web_window_gone.cpp, where no other program
// can take the window away).
#pragma once

// Watches the current GLUT window. Call once, right after it is created.
void endWhenWindowDestroyed();
