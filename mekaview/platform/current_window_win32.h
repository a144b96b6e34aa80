// The program's window on Windows: freeglut's own, found from the GL
// context, for the calls that need its HWND.
#pragma once

#include <windows.h>

// The window whose device context is current for GL, or nullptr.
HWND currentGlWindow();
