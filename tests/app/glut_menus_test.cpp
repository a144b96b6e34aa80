// Without GTK: the tree goes to freeglut's own menus, and a box is printed
// on stderr.
#include <GL/freeglut.h>
#include <gtest/gtest.h>


#include "app/menus.h"
#include "app/texts.h"
#include "app_test.h"
#include "platform/desktop_backend.h"
#include "platform/message_box.h"
#include "platform/popup_menu.h"
#include "recording_desktop.h"

namespace {

TEST(GlutMenus, EachOfTheSixHoldsItsItems)
{
    buildMenus();
    const std::vector<MenuRecord>& menus = menusCreated();
    ASSERT_EQ(menus.size(), 6u);
    // Entry m is for menu m + 1, as menu numbers start at 1. Freeglut counts submenu entries as
    // items too.
    const int counts[6] = {7, 7, 2, 4, 2, 6};
    for (int m = 0; m < 6; m++) {
        ASSERT_NE(glutMenuOf(m + 1), 0) << "menu " << m + 1;
        // glutGet reports on the current menu, so each one must be selected before its items are
        // counted.
        glutSetMenu(glutMenuOf(m + 1));
        EXPECT_EQ(glutGetMenu(), glutMenuOf(m + 1));
        EXPECT_EQ(glutGet(GLUT_MENU_NUM_ITEMS), counts[m]) << "menu " << m + 1;
    }
    // Six distinct freeglut menus.
    for (int a = 0; a < 6; a++)
        for (int b = a + 1; b < 6; b++)
            EXPECT_NE(glutMenuOf(a + 1), glutMenuOf(b + 1));
}

TEST(GlutBoxes, ABoxIsPrintedOnStderr)
{
    // Takes out the recording hook so that the box reaches the real output; it stays out until
    // clearBoxes installs it again.
    recordBoxes(nullptr);
    testing::internal::CaptureStderr();
    showMessageBox(boxTitle, textWrongPassword);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[使用說明]\n錯誤密碼\n");
}

}  // namespace
