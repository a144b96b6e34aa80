// The language asked for, as the Win32 menus and box show it: the cases of
// tests/support/language_cases.h, each in a process of its own (the tree is
// built once), the pop-up menu read back through the Win32 API while it is
// up and the About box's title and text from the box itself. The
// catalogues are the ones built into the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "app/texts.h"
#include "language_cases.h"
#include "platform/desktop.h"
#include "platform/desktop_backend.h"
#include "platform/message_box.h"
#include "platform/popup_menu.h"
#include "platform/translation.h"
#include "platform/win32/win32_utf16.h"

namespace {

std::string utf8(const std::wstring& text)
{
    return utf8FromWide(text.data(), text.size());
}

std::vector<std::string> labelsOf(HMENU menu)
{
    std::vector<std::string> labels;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        wchar_t label[128] = {};
        GetMenuStringW(menu, (UINT)i, label, 128, MF_BYPOSITION);
        labels.push_back(utf8(label));
    }
    return labels;
}

struct Seen {
    std::vector<std::string> mainMenu, modes;
    std::string boxTitle, boxText;
    int ticks = 0;
};
Seen seen;

// The pop-up menu window (class #32768): its labels and its first
// submenu's, then closed.
void CALLBACK lookAtMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (!popup || ++seen.ticks < 8)
        return;
    KillTimer(nullptr, timer);
    HMENU menu = (HMENU)SendMessageW(popup, MN_GETHMENU, 0, 0);
    seen.mainMenu = labelsOf(menu);
    if (HMENU modes = GetSubMenu(menu, 0))
        seen.modes = labelsOf(modes);
    EndMenu();
}

// The box (a dialog, class #32770): its title and text, then OK.
void CALLBACK lookAtBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box || ++seen.ticks < 8)
        return;
    KillTimer(nullptr, timer);
    wchar_t text[1024] = {}, title[64] = {};
    GetWindowTextW(box, title, 64);
    GetDlgItemTextW(box, 0xffff, text, 1024);  // the box's text control
    seen.boxTitle = utf8(title);
    seen.boxText = utf8(text);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

void expectShown(const LanguageCase& c)
{
    askForLanguage(c, ".");
    EXPECT_STREQ(shownLanguage(), c.tag);
    buildMenus();
    desktopSetTexts(everyText());

    const DesktopBackend* backend = desktopBackend();
    ASSERT_STREQ(backend->name, "Win32");
    seen = Seen();
    SetTimer(nullptr, 0, 25, lookAtMenu);
    int menuId = -1, value = -1;
    desktopBeginModal();
    backend->runMenu(menusCreated(), rightButtonMenu(), &menuId, &value);
    desktopEndModal();
    EXPECT_EQ(seen.mainMenu, c.mainMenu);
    EXPECT_EQ(seen.modes, c.modes);

    seen.ticks = 0;
    SetTimer(nullptr, 0, 25, lookAtBox);
    showMessageBox(boxTitle, aboutText());
    EXPECT_EQ(seen.boxTitle, c.title);
    EXPECT_EQ(seen.boxText, c.about);
}

TEST(Language, None)
{
    expectShown(languageCases[0]);
}

TEST(Language, English)
{
    expectShown(languageCases[1]);
}

TEST(Language, Unknown)
{
    expectShown(languageCases[2]);
}

}  // namespace
