// The Windows handle under a C runtime descriptor, and whether it is a
// console: for the console reader (app/console_win32.cpp) and the wait for
// its input (input_wait_win32.cpp). Windows only (console_handle_win32.cpp).
#pragma once

#include <windows.h>

// INVALID_HANDLE_VALUE where fd has none.
HANDLE osHandleOf(int fd);

bool isConsoleHandle(HANDLE h);
