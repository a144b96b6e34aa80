// The Windows port's own header, for its files only (win32_system.cpp,
// win32_desktop.cpp, win32_console.cpp): the program's window and the
// console's handles.
#pragma once

#include <windows.h>

// The program's window: freeglut's own, found from the GL context, for
// the calls that need its HWND. The window whose device context is current
// for GL, or nullptr.
HWND currentGlWindow();

// The Windows handle under a C runtime descriptor, INVALID_HANDLE_VALUE
// where fd has none.
HANDLE osHandleOf(int fd);

// Whether h is a console.
bool isConsoleHandle(HANDLE h);

// Whether a mouse hook's message is a button going down, on the window's
// inside or on its frame: a click of the user's.
bool isButtonDown(WPARAM message);
