#include "window_class.h"

#include <windows.h>

// A window's class is named when it is made (freeglut's own), so only the
// size is fixed here: a frame that cannot be dragged and no maximise box,
// and the outer size set again for the thinner frame, so that the inside
// stays width x height. The window is the one whose device context is
// current for GL.
void setWindowClass(int width, int height, const char*, const char*)
{
    HDC dc = wglGetCurrentDC();
    HWND window = dc ? WindowFromDC(dc) : nullptr;
    if (!window || width <= 0 || height <= 0)
        return;
    DWORD style =
        (DWORD)GetWindowLongPtrW(window, GWL_STYLE) & ~(DWORD)(WS_THICKFRAME | WS_MAXIMIZEBOX);
    DWORD exStyle = (DWORD)GetWindowLongPtrW(window, GWL_EXSTYLE);
    SetWindowLongPtrW(window, GWL_STYLE, (LONG_PTR)style);
    RECT outer = {0, 0, width, height};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// A window can be destroyed only by the thread that made it: no other
// program can take it away.
void endWhenWindowDestroyed() {}
