// The window system on Windows: the program's window, the console's
// handles, the swap interval and the wait for the console's input.
#include "platform/system.h"

#include <windows.h>
#include <GL/gl.h>
#include <io.h>

#include <vector>

#include "platform/gl_extensions.h"
#include "win32_system.h"

HWND currentGlWindow()
{
    HDC dc = wglGetCurrentDC();
    return dc ? WindowFromDC(dc) : nullptr;
}

HANDLE osHandleOf(int fd)
{
    intptr_t h = _get_osfhandle(fd);
    return h == -1 || h == -2 ? INVALID_HANDLE_VALUE : (HANDLE)h;
}

bool isConsoleHandle(HANDLE h)
{
    DWORD mode;
    return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode);
}

// The window's desktop does not go away under the program.
void watchForLostDisplay() {}

// Nothing to lose, so nothing to run before such an end.
void atLostDisplay(void (*)()) {}

// The swap interval through WGL_EXT_swap_control.
void requestVsync()
{
    if (!wglGetCurrentContext())
        return;
    using GetExtensions = const char*(WINAPI*)();
    using SwapInterval = BOOL(WINAPI*)(int);
    auto extensions = (GetExtensions)(void*)wglGetProcAddress("wglGetExtensionsStringEXT");
    const char* list = extensions ? extensions() : nullptr;
    // Drivers that name it only among the GL extensions exist too.
    if (!hasExtension(list, "WGL_EXT_swap_control") &&
        !hasExtension((const char*)glGetString(GL_EXTENSIONS), "WGL_EXT_swap_control"))
        return;
    auto swapInterval = (SwapInterval)(void*)wglGetProcAddress("wglSwapIntervalEXT");
    if (swapInterval)
        swapInterval(1);
}

// Waiting on Windows: MsgWaitForMultipleObjects on the console's input
// beside the thread's messages. A console in line mode has a word to give
// once a Return is among its input records; a pipe once it holds bytes or
// its writer has gone. While the prompt waits the console window comes to
// the front (it is easily hidden behind the program's window), and the
// program's window comes back to the front after.

// The desktop's current display mode; 0 and 1 stand for the hardware's
// default rate, which is not told.
double displayRefreshRate()
{
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode))
        return 0;
    return mode.dmDisplayFrequency > 1 ? (double)mode.dmDisplayFrequency : 0;
}

// A Return among the records the console holds: a line to read.
static bool lineWaiting(HANDLE h)
{
    DWORD count = 0;
    if (!GetNumberOfConsoleInputEvents(h, &count) || count == 0)
        return false;
    std::vector<INPUT_RECORD> records(count);
    DWORD got = 0;
    if (!PeekConsoleInputW(h, records.data(), count, &got))
        return true;  // let the read say what is wrong
    for (DWORD i = 0; i < got; i++) {
        const KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
        if (records[i].EventType == KEY_EVENT && key.bKeyDown &&
            (key.wVirtualKeyCode == VK_RETURN || key.uChar.UnicodeChar == L'\r'))
            return true;
    }
    return false;
}

static void waitForMessages(DWORD ms)
{
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
}

static InputWait waitOnHandle(int fd, int timeoutMs)
{
    HANDLE h = osHandleOf(fd);
    if (h == INVALID_HANDLE_VALUE)
        return InputWait::Ready;
    DWORD limit = timeoutMs < 0 ? INFINITE : (DWORD)timeoutMs;
    if (isConsoleHandle(h)) {
        if (lineWaiting(h))
            return InputWait::Ready;
        if (timeoutMs == 0)
            return InputWait::Nothing;
        DWORD woke = MsgWaitForMultipleObjects(1, &h, FALSE, limit, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) {
            if (lineWaiting(h))
                return InputWait::Ready;
            // Keys of a line not yet ended keep the handle signalled: wait
            // for messages a moment instead of turning round at once.
            waitForMessages(10);
        }
        return InputWait::Nothing;
    }
    if (GetFileType(h) == FILE_TYPE_PIPE) {
        DWORD available = 0;
        if (!PeekNamedPipe(h, nullptr, 0, nullptr, &available, nullptr) || available > 0)
            return InputWait::Ready;  // bytes, or the end (or an error) to read
        if (timeoutMs != 0)
            waitForMessages(limit < 10 ? limit : 10);  // a pipe cannot be waited on
        return InputWait::Nothing;
    }
    return InputWait::Ready;
}

// What the port keeps between calls, never seen outside this file: the
// prompt's windows, from inputWaitBegins to inputWaitEnds.
struct Win32System {
    HWND programWindow;  // had the focus before the console came to the front
    HWND console;        // kept in front until the user clicks the program's window
    HHOOK clickHook;
};
static Win32System port;

// The console window is the console host's, another process's, and Windows
// gives the foreground only to a process that has the input. So the thread
// of the window in front lends its input state for the call
// (AttachThreadInput), the host is allowed to take the foreground
// (AllowSetForegroundWindow), and the console is put on top
// (SwitchToThisWindow: under Wine the window manager sees it restacked and
// raised, where a foreground change alone moves nothing on the screen).
// Where it is still not in front, its button flashes until it is.
static void bringToFront(HWND console)
{
    if (IsIconic(console))
        ShowWindow(console, SW_RESTORE);
    DWORD host = 0;
    GetWindowThreadProcessId(console, &host);
    if (host)
        AllowSetForegroundWindow(host);
    HWND front = GetForegroundWindow();
    DWORD frontThread = front ? GetWindowThreadProcessId(front, nullptr) : 0;
    DWORD ours = GetCurrentThreadId();
    bool attached =
        frontThread && frontThread != ours && AttachThreadInput(ours, frontThread, TRUE);
    BringWindowToTop(console);
    SetForegroundWindow(console);
    if (attached)
        AttachThreadInput(ours, frontThread, FALSE);
    SwitchToThisWindow(console, TRUE);
    if (GetForegroundWindow() != console) {
        FLASHWINFO flash = {sizeof flash, console, FLASHW_ALL | FLASHW_TIMERNOFG, 0, 0};
        FlashWindowEx(&flash);
    }
}

// A click of the user's on the program's window: the user wants it, and
// the console is left where it is from then on.
static LRESULT CALLBACK onPromptMouse(int code, WPARAM message, LPARAM info)
{
    if (code == HC_ACTION && isButtonDown(message))
        port.console = nullptr;
    return CallNextHookEx(nullptr, code, message, info);
}

bool isButtonDown(WPARAM message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCXBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

// Under a window manager the end of the box hands the program's window the
// focus back a moment after the console came forward, and Wine follows the
// window manager: until the user clicks the window, the console is put in
// front again whenever it has lost the foreground to it.
static void keepConsoleInFront()
{
    if (port.console && GetForegroundWindow() == port.programWindow)
        bringToFront(port.console);
}

InputWait waitForInput(int fd, int timeoutMs)
{
    keepConsoleInFront();
    return waitOnHandle(fd, timeoutMs);
}

void inputWaitBegins(int fd)
{
    HWND console = GetConsoleWindow();
    if (!console || !isConsoleHandle(osHandleOf(fd)))
        return;
    HWND window = currentGlWindow();
    port.programWindow = window ? window : GetForegroundWindow();
    port.console = console;
    port.clickHook = SetWindowsHookExW(WH_MOUSE, onPromptMouse, nullptr, GetCurrentThreadId());
    bringToFront(console);
}

void inputWaitEnds(int)
{
    if (port.clickHook)
        UnhookWindowsHookEx(port.clickHook);
    if (port.programWindow && IsWindow(port.programWindow)) {
        BringWindowToTop(port.programWindow);
        SetForegroundWindow(port.programWindow);
    }
    port = Win32System{};
}
