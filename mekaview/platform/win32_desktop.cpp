// The Windows backend: the menu tree as Win32 pop-up menus and the box as
// MessageBoxW, both with UTF-16 text. Both run a modal loop of Windows' own;
// a thread timer, whose messages those loops dispatch, keeps the program's
// loop turning meanwhile.
#include <windows.h>
#include <GL/gl.h>

#include <string>
#include <vector>

#include "desktop_backend.h"

static const DesktopHost* host;

static std::wstring wide(const std::string& utf8)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
    std::wstring out((std::size_t)(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &out[0], n);
    return out;
}

static bool startWin32(const DesktopHost* desktopHost, const std::vector<std::string>*)
{
    // Windows links its UI font to a CJK one by itself (FontLink), so there
    // is no font check here.
    host = desktopHost;
    return true;
}

// ---- the program's loop, turning inside Windows' modal loops ----

static UINT_PTR turnTimer;
static bool turnAnimates;
static bool inTurn;

// The turn pumps the thread's messages through GLUT. Input waiting in the
// queue belongs to the menu or the box (their loops read it): the turn is
// left out until they have taken it, or a key meant for the menu would go
// to the GLUT window and be dropped there.
static bool inputWaiting()
{
    return HIWORD(GetQueueStatus(QS_INPUT)) != 0;
}

static void CALLBACK onTurnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (inTurn || !host || inputWaiting())
        return;
    inTurn = true;
    // An idle step that ran wants the next frame soon, as GLUT's own loop
    // would call it; the timer's shortest period (10 ms) is as soon as the
    // modal loops allow.
    host->modalTurn(turnAnimates);
    inTurn = false;
}

static void startTurning(bool animate)
{
    turnAnimates = animate;
    turnTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, onTurnTimer);
}

static void stopTurning()
{
    if (turnTimer)
        KillTimer(nullptr, turnTimer);
    turnTimer = 0;
}

// The GLUT window: the one whose device context is current for GL.
static HWND glutWindow()
{
    HDC dc = wglGetCurrentDC();
    return dc ? WindowFromDC(dc) : nullptr;
}

// ---- the box ----

static HHOOK boxHook;

// The box's window, as it is first activated, goes above all others. Not
// every MessageBoxW heeds MB_TOPMOST (Wine's does not), so it is set here.
static LRESULT CALLBACK onBoxWindowEvent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND window = (HWND)wParam;
        wchar_t windowClass[16] = {};
        GetClassNameW(window, windowClass, 16);
        if (lstrcmpW(windowClass, L"#32770") == 0)
            SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

static void runWin32Box(const char* titleUtf8, const char* textUtf8)
{
    // No owner window. MB_TASKMODAL disables the program's window while
    // the box is up, so a click on it does nothing: the box keeps the
    // keyboard and stays in front (an enabled window, once clicked, would
    // come forward over the box under Wine, topmost or not).
    boxHook = SetWindowsHookExW(WH_CBT, onBoxWindowEvent, nullptr, GetCurrentThreadId());
    startTurning(false);
    MessageBoxW(nullptr, wide(textUtf8).c_str(), wide(titleUtf8).c_str(),
                MB_OK | MB_TASKMODAL | MB_TOPMOST | MB_SETFOREGROUND);
    stopTurning();
    if (boxHook)
        UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
}

// ---- the pop-up menu ----

struct Command {
    int menuId;
    int value;
};

// Builds the Win32 menu for menus[id - 1]; commands[n - 1] is what command
// n stands for. depth bounds a tree that loops.
static HMENU buildMenu(const std::vector<MenuRecord>& menus, int id, int depth,
                       std::vector<Command>& commands)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    for (const MenuItemRecord& item : menus[id - 1].items) {
        std::wstring label = wide(item.labelUtf8);
        if (item.subMenu) {
            if (depth >= 8 || item.subMenu < 1 || item.subMenu > (int)menus.size())
                continue;
            HMENU sub = buildMenu(menus, item.subMenu, depth + 1, commands);
            if (sub && !AppendMenuW(menu, MF_POPUP | MF_STRING, (UINT_PTR)sub, label.c_str()))
                DestroyMenu(sub);
        } else {
            commands.push_back({id, item.value});
            AppendMenuW(menu, MF_STRING, commands.size(), label.c_str());
        }
    }
    return menu;
}

static bool runWin32Menu(const std::vector<MenuRecord>& menus, int root, int* menuId, int* value)
{
    if (root < 1 || root > (int)menus.size())
        return false;
    HWND window = glutWindow();
    if (!window)
        return false;
    // Built anew at each opening: a menu lives only while it is up, as the
    // tree (built once at start) never changes.
    std::vector<Command> commands;
    HMENU menu = buildMenu(menus, root, 0, commands);
    if (!menu)
        return false;

    POINT at;
    GetCursorPos(&at);
    // Without this a click outside the menu would not close it.
    SetForegroundWindow(window);
    startTurning(true);
    UINT chosen = (UINT)TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN |
                                                   TPM_TOPALIGN,
                                         at.x, at.y, window, nullptr);
    stopTurning();
    // So that the next right click opens the menu again at once.
    PostMessageW(window, WM_NULL, 0, 0);
    DestroyMenu(menu);

    if (chosen < 1 || chosen > commands.size())
        return false;
    *menuId = commands[chosen - 1].menuId;
    *value = commands[chosen - 1].value;
    return true;
}

static const DesktopBackend win32DesktopBackend = {"Win32", startWin32, runWin32Menu,
                                                  runWin32Box};

// A Windows build has no other desktop layer to prefer.
const DesktopBackend* primaryDesktopBackend()
{
    return &win32DesktopBackend;
}
