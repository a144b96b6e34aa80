// When the display goes away under the program (the X server ends or the
// connection breaks), whether GLUT's loop or GTK's notices it first, the
// program ends with one line naming the display and lostDisplayStatus,
// never 1, which is 離開程式's. One file per platform (display_loss_x11.cpp,
// display_loss_win32.cpp, display_loss_web.cpp).
#pragma once

constexpr int lostDisplayStatus = 3;

// Puts the program's own handler in place. Called at start, and again
// once GTK has started, because GDK puts in a handler of its own that
// ends the process with status 1 and no word of ours.
void watchForLostDisplay();

// beforeEnd runs in that handler just before the program ends (the pass
// word console puts its terminal back there); it must not talk to the X
// server. One at a time. X11 only: the POSIX console is its one user.
void atLostDisplay(void (*beforeEnd)());
