// The Windows backend: the menu tree as Win32 pop-up menus and the box as
// MessageBoxW, both with UTF-16 text. Both run a modal loop of Windows' own;
// a thread timer, whose messages those loops dispatch, keeps the program's
// loop turning meanwhile.
#include <windows.h>
#include <GL/gl.h>

#include <string>
#include <vector>

#include "platform/desktop_backend.h"
#include "win32_system.h"
#include "win32_utf16.h"

// What the backend keeps between calls, never seen outside this file.
struct Win32State {
    const DesktopHost* host;
    UINT_PTR turnTimer;  // keeps the program's loop turning while a menu or box is up
    bool turnAnimates;
    bool inTurn;
    HHOOK boxHook;    // learns the box's window as it is first activated
    HHOOK clickHook;  // sees a click on the program's window while the box is up
    HWND box;
};
static Win32State win32;

// ---- the program's loop, turning inside Windows' modal loops ----

// The turn pumps the thread's messages through GLUT. Input waiting in the
// queue belongs to the menu or the box (their loops read it): the turn is
// left out until they have taken it, or a key meant for the menu would go
// to the GLUT window and be dropped there.
static bool inputWaiting()
{
    return HIWORD(GetQueueStatus(QS_INPUT)) != 0;
}

static void recallWin32Box();

static void CALLBACK onTurnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (win32.inTurn || !win32.host || inputWaiting())
        return;
    win32.inTurn = true;
    // The program's window took the foreground while the box is up.
    HWND window = currentGlWindow();
    if (win32.box && window && GetForegroundWindow() == window)
        recallWin32Box();
    // An idle step that ran wants the next frame soon, as GLUT's own loop
    // would call it; the timer's shortest period (10 ms) is as soon as the
    // modal loops allow.
    win32.host->turnLoopWhileModal(win32.turnAnimates);
    win32.inTurn = false;
}

static void startTurning(bool animate)
{
    win32.turnAnimates = animate;
    win32.turnTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, onTurnTimer);
}

static void stopTurning()
{
    if (win32.turnTimer)
        KillTimer(nullptr, win32.turnTimer);
    win32.turnTimer = 0;
}

// ---- the box ----

// The box, as it is first activated: the window to bring back.
static LRESULT CALLBACK onBoxWindowEvent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && !win32.box) {
        HWND window = (HWND)wParam;
        wchar_t windowClass[16] = {};
        GetClassNameW(window, windowClass, 16);
        if (lstrcmpW(windowClass, L"#32770") == 0)
            win32.box = window;
    }
    return CallNextHookEx(win32.boxHook, code, wParam, lParam);
}

// The box to the foreground, with the keyboard. Windows lets a process take
// the foreground when it had the last input, as after a click on its own
// window.
static void recallWin32Box()
{
    if (!win32.box || !IsWindow(win32.box) || GetForegroundWindow() == win32.box)
        return;
    BringWindowToTop(win32.box);
    SetForegroundWindow(win32.box);
}

// A click anywhere of the program's but on the box: on the disabled window
// no message comes, but the hook sees it.
static LRESULT CALLBACK onClickWhileBoxUp(int code, WPARAM message, LPARAM info)
{
    if (code == HC_ACTION && isButtonDown(message)) {
        HWND window = ((const MOUSEHOOKSTRUCT*)info)->hwnd;
        if (window && GetAncestor(window, GA_ROOT) != win32.box)
            recallWin32Box();
    }
    return CallNextHookEx(win32.clickHook, code, message, info);
}

static void runWin32Box(const char* titleUtf8, const char* textUtf8)
{
    // No owner window, and not topmost: other programs may cover it.
    // MB_TASKMODAL disables the program's window while the box is up, so a
    // click on it does not bring it forward; the click brings the box back
    // in front instead, and so does the window taking the foreground
    // (restored after a minimise), seen by the turn.
    DWORD thread = GetCurrentThreadId();
    HWND before = win32.box;
    win32.box = nullptr;
    win32.boxHook = SetWindowsHookExW(WH_CBT, onBoxWindowEvent, nullptr, thread);
    win32.clickHook = SetWindowsHookExW(WH_MOUSE, onClickWhileBoxUp, nullptr, thread);
    startTurning(false);
    MessageBoxW(nullptr, wideFromUtf8(textUtf8).c_str(), wideFromUtf8(titleUtf8).c_str(),
                MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
    stopTurning();
    if (win32.boxHook)
        UnhookWindowsHookEx(win32.boxHook);
    if (win32.clickHook)
        UnhookWindowsHookEx(win32.clickHook);
    win32.boxHook = win32.clickHook = nullptr;
    win32.box = before;
}

// ---- the pop-up menu ----

struct Command {
    int menuId;
    int value;
};

// Builds the Win32 menu for menus[id - 1]; commands[n - 1] is what command
// n stands for. Submenus go down to menuDepthLimit.
static HMENU buildMenu(const std::vector<MenuRecord>& menus, int id, int depth,
                       std::vector<Command>& commands)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    for (const MenuItemRecord& item : menus[id - 1].items) {
        std::wstring label = wideFromUtf8(item.labelUtf8);
        if (item.subMenu) {
            if (!showsSubMenu(menus, item, depth))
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

// The menus are built anew from the whole tree at each opening.
static bool runWin32Menu(const std::vector<MenuRecord>& menus, int root, int* menuId, int* value)
{
    if (root < 1 || root > (int)menus.size())
        return false;
    HWND window = currentGlWindow();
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

static const DesktopBackend win32DesktopBackend = {"Win32",     runWin32Menu, nullptr,
                                                   runWin32Box, noWordDialog, recallWin32Box};

static const DesktopBackend* startWin32(const DesktopHost* host, const std::vector<std::string>&,
                                        std::string*)
{
    // Windows links its UI font to a CJK one by itself (FontLink), so there
    // is no font check here.
    win32.host = host;
    return &win32DesktopBackend;
}

// A Windows build has no other desktop layer to prefer; started at the
// first right click or box.
DesktopStart primaryDesktopStart()
{
    return {startWin32, true};
}
