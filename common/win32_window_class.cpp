#include "window_class.h"

#include <windows.h>

#include <cwchar>
#include <string>

// The first argument as the command line holds it, in UTF-16, by the C
// library's rule for argv[0]: up to the closing quote if it begins with
// one, else up to the first blank.
static std::wstring wideProgramArgument()
{
    const wchar_t* line = GetCommandLineW();
    if (!line)
        return std::wstring();
    if (*line == L'"') {
        const wchar_t* end = std::wcschr(line + 1, L'"');
        return end ? std::wstring(line + 1, end) : std::wstring(line + 1);
    }
    const wchar_t* end = line;
    while (*end && *end != L' ' && *end != L'\t')
        end++;
    return std::wstring(line, end);
}

// A window's class is named when it is made (freeglut's own), so only the
// size is fixed here: a frame that cannot be dragged and no maximise box,
// and the outer size set again for the thinner frame, so that the inside
// stays width x height (armview, which reshapes, gives no size). The
// window is the one whose device context is current for GL. The title,
// argv[0], is set again from the wide command line: freeglut made it from
// the C library's argv, in the ANSI code page, where a folder such as
// 機械人 is "???". DefWindowProcW sets it whole even if freeglut's window
// procedure is an ANSI one, which SetWindowTextW would reach only through
// the code page.
void setWindowClass(int width, int height, const char*, const char*)
{
    HDC dc = wglGetCurrentDC();
    HWND window = dc ? WindowFromDC(dc) : nullptr;
    if (!window)
        return;
    const std::wstring title = wideProgramArgument();
    if (!title.empty())
        DefWindowProcW(window, WM_SETTEXT, 0, (LPARAM)title.c_str());
    if (width <= 0 || height <= 0)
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

// No display can go away under a Windows program: the desktop is its own.
void endWhenDisplayLost(void (*)(const char*)) {}
