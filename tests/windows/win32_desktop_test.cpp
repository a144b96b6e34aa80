// The Win32 menus and box of the real program, in its own window: the
// pop-up menu read back through the Win32 API while it is up, the box's
// title, text, button and owner, not topmost, back in front after a click
// on the program's window or its restore, and the program's loop turning
// under both (animating under the menu only).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "app/texts.h"
#include "gl_window.h"
#include "platform/desktop.h"
#include "platform/desktop_backend.h"
#include "platform/idle_loop.h"
#include "platform/message_box.h"
#include "platform/popup_menu.h"

namespace {

int idleRuns;
void countingStep()
{
    idleRuns++;
}

// A menu as the Win32 API gives it back: each label, and a submenu's
// labels after its own in brackets.
std::wstring readMenu(HMENU menu)
{
    std::wstring out;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        wchar_t label[128] = {};
        GetMenuStringW(menu, (UINT)i, label, 128, MF_BYPOSITION);
        if (i)
            out += L"|";
        out += label;
        if (HMENU sub = GetSubMenu(menu, i))
            out += L"[" + readMenu(sub) + L"]";
    }
    return out;
}

struct Seen {
    std::wstring menu;
    std::wstring boxTitle, boxText;
    int buttons = 0;
    bool owned = true, topmost = false;
    int idleRunsWhileUp = -1;
    int ticks = 0;
};
Seen seen;

// Finds the pop-up menu window (class #32768), reads its menu, then closes it.
void CALLBACK lookAtMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup || ++seen.ticks < 20)  // some 0.5 s up, for the loop to turn
        return;
    KillTimer(nullptr, timer);
    seen.menu = readMenu((HMENU)SendMessageW(popup, MN_GETHMENU, 0, 0));
    seen.idleRunsWhileUp = idleRuns;
    EndMenu();
}

BOOL CALLBACK countButton(HWND child, LPARAM)
{
    wchar_t cls[32] = {};
    GetClassNameW(child, cls, 32);
    if (lstrcmpiW(cls, L"Button") == 0)
        seen.buttons++;
    return TRUE;
}

// Finds the box (a dialog, class #32770) by its title, reads it, presses OK.
void CALLBACK lookAtBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowW(L"#32770", L"使用說明");
    if (!box || ++seen.ticks < 20)
        return;
    KillTimer(nullptr, timer);
    wchar_t text[512] = {}, title[64] = {};
    GetWindowTextW(box, title, 64);
    GetDlgItemTextW(box, 0xffff, text, 512);  // the box's text control
    seen.boxTitle = title;
    seen.boxText = text;
    EnumChildWindows(box, countButton, 0);
    seen.owned = GetWindow(box, GW_OWNER) != nullptr;
    seen.topmost = (GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    seen.idleRunsWhileUp = idleRuns;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// The box covered by another window, then the program's window asked for:
// a click on it (through the window system, as a person's), or a restore
// after a minimise. Whether the box was the foreground window before and
// after is kept in seen.
enum class Ask {
    Click,
    Restore
};
struct Recall {
    Ask ask;
    HWND program, other;
    bool coveredFirst = false, inFrontAfter = false;
};
Recall recall;

// A point of the program's window that neither the box nor the other
// window covers.
bool pointOnProgram(HWND box, POINT* at)
{
    RECT r;
    GetWindowRect(recall.program, &r);
    for (int y = r.bottom - 20; y > r.top + 20; y -= 40)
        for (int x = r.right - 20; x > r.left + 20; x -= 40) {
            POINT p = {x, y};
            HWND hit = WindowFromPoint(p);
            if (hit && GetAncestor(hit, GA_ROOT) == recall.program && hit != box) {
                *at = p;
                return true;
            }
        }
    return false;
}

void CALLBACK coverThenAsk(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowW(L"#32770", L"使用說明");
    if (!box)
        return;
    ++seen.ticks;
    if (seen.ticks == 10) {
        recall.other =
            CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                            0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(recall.other);
    } else if (seen.ticks == 30) {
        recall.coveredFirst = GetForegroundWindow() == recall.other;
        POINT at;
        if (recall.ask == Ask::Click && pointOnProgram(box, &at)) {
            SetCursorPos(at.x, at.y);
            INPUT click[2] = {};
            click[0].type = click[1].type = INPUT_MOUSE;
            click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
            click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
            SendInput(2, click, sizeof(INPUT));
        } else if (recall.ask == Ask::Restore) {
            ShowWindow(recall.program, SW_MINIMIZE);
            ShowWindow(recall.program, SW_RESTORE);
            SetForegroundWindow(recall.program);
        }
    } else if (seen.ticks == 70) {
        KillTimer(nullptr, timer);
        recall.inFrontAfter = GetForegroundWindow() == box;
        DestroyWindow(recall.other);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

class Win32Desktop : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        openTestWindow();
        buildMenus();
    }
    void SetUp() override
    {
        seen = Seen();
        idleRuns = 0;
        installIdleStep(countingStep);
    }
    void TearDown() override { installIdleStep(nullptr); }
};

TEST_F(Win32Desktop, MenuShowsTheTreeWithItsLabelsAndTheLoopAnimates)
{
    const DesktopBackend* backend = desktopBackend();
    ASSERT_STREQ(backend->name, "Win32");
    ASSERT_NE(backend->runMenu, nullptr);
    SetTimer(nullptr, 0, 25, lookAtMenu);
    int menuId = -1, value = -1;
    desktopBeginModal();
    bool chosen = backend->runMenu(menusCreated(), rightButtonMenu(), &menuId, &value);
    desktopEndModal();
    EXPECT_FALSE(chosen);  // closed without a choice
    EXPECT_EQ(seen.menu,
              L"五花八門[展示模式|走路模式|爽啦模式|踢球模式|武裝模式|飛行模式|變身模式]|"
              L"機械人結構[實體模式|框線模式]|"
              L"繪圖設定[SMOOTH模式|FLAT模式|景深測試(開)|景深測試(關)]|"
              L"光線設定[燈光開|燈光關]|"
              L"貼圖設定[MODULATE模式|REPLACE模式|DECAL模式|BLEND模式|關閉貼圖模式|開啟貼圖模式]|"
              L"相關資訊|離開程式");
    // The animation went on under the menu.
    EXPECT_GT(seen.idleRunsWhileUp, 3);
}

TEST_F(Win32Desktop, BoxIsTitledWithOneButtonNoOwnerAndNotTopmost)
{
    SetTimer(nullptr, 0, 25, lookAtBox);
    showMessageBox(boxTitle, textWrongPassword);
    EXPECT_EQ(seen.boxTitle, L"使用說明");
    EXPECT_EQ(seen.boxText, L"錯誤密碼");
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_FALSE(seen.owned);
    EXPECT_FALSE(seen.topmost);  // other programs may cover it
    // The loop turns under the box, but no animation step runs.
    EXPECT_EQ(seen.idleRunsWhileUp, 0);
}

TEST_F(Win32Desktop, BoxComesBackInFrontWhenTheProgramsWindowIsClickedOrRestored)
{
    for (Ask ask : {Ask::Click, Ask::Restore}) {
        SCOPED_TRACE(ask == Ask::Click ? "click" : "restore");
        seen = Seen();
        recall = Recall{ask, WindowFromDC(wglGetCurrentDC()), nullptr};
        ASSERT_NE(recall.program, nullptr);
        SetTimer(nullptr, 0, 25, coverThenAsk);
        showMessageBox(boxTitle, helpText());
        EXPECT_TRUE(recall.coveredFirst) << "the other window did not come in front of the box";
        EXPECT_TRUE(recall.inFrontAfter);
    }
}

TEST_F(Win32Desktop, HelpBoxTextKeepsItsLines)
{
    SetTimer(nullptr, 0, 25, lookAtBox);
    showMessageBox(boxTitle, helpText());
    EXPECT_EQ(seen.boxText, L"按滑鼠右鍵啟動功能方塊\n按↑↓←→wsad可移動機械人\n"
                            L"按'p'鍵可移動左手手指\n按'o'鍵可移動右手手指\n按'f'鍵可開火");
}

}  // namespace
