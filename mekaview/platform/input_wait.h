// Waiting for the console's input beside the window's events, one file per
// platform (input_wait_x11.cpp, input_wait_win32.cpp, input_wait_web.cpp);
// the loop around it is desktopWaitForInput (desktop.cpp).
#pragma once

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
