/*
 * Asks WGL for the calling thread's device context, then its window.
 */
#include "current_window_win32.h"

HWND currentGlWindow()
{
    HDC dc = wglGetCurrentDC();
    return dc ? WindowFromDC(dc) : nullptr;
}
