// What a port fills for the window system, beside its desktop backend
// (desktop_backend.h): x11_system.cpp, win32_system.cpp or web_system.cpp,
// whichever CMake picks. Each defines every function below; where its
// platform has nothing to do, the function says so in a line.
#pragma once

// When the display goes away under the program (the X server ends or the
// connection breaks), whether GLUT's loop or GTK's notices it first, the
// program ends with one line naming the display and status 3, never 1,
// which is 離開程式's (common/window_class.h, shared with armview).

// Puts the program's own handler in place. Called at start, and again
// once GTK has started, because GDK puts in a handler of its own that
// ends the process with status 1 and no word of ours.
void watchForLostDisplay();

// beforeEnd runs in that handler just before the program ends (the password
// console puts its terminal back there); it must not talk to the window
// system. One at a time.
void atLostDisplay(void (*beforeEnd)());

// Ties the buffer swap to the display's refresh, so a running animation
// draws at the display's rate instead of as fast as the GL can go: asks
// for a swap interval of 1 on the current window, through the window
// system's swap control extension; does nothing where the GL offers none
// (or there is no current context). Call once, right after the window is
// created.
void requestVsync();

// The refresh rate of the display the current window is on, in Hz, or 0
// where the window system cannot tell (idle_loop.cpp takes 60 then).
double displayRefreshRate();

// Waiting for the console's input beside the window's events; the loop
// around it is desktopWaitForInput (desktop.cpp).
enum class InputWait {
    Ready,        // fd has something to read, or its end, or an error
    Nothing,      // the time is up, or the window has events
    Interrupted,  // a signal came
};

// Waits up to timeoutMs (-1: no limit) for input on fd or an event for the
// program's window.
InputWait waitForInput(int fd, int timeoutMs);

// Around a wait that turns the loop: where the console is a window of its
// own, it comes to the front while the prompt waits, and the program's
// window gets the focus back after.
void inputWaitBegins(int fd);
void inputWaitEnds(int fd);
