// The desktop layer's core against the real window: extension lists, the
// Big5 fallback, the menu tree's guards, and input dropped while a menu or
// box is up.
// gtest first: X11 defines names such as None and Bool as macros.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "gl_window.h"
#include "platform/desktop.h"
#include "platform/desktop_backend.h"
#include "platform/gl_extensions.h"
#include "platform/popup_menu.h"
#include "platform/text_encoding.h"
#include "recording_desktop.h"

namespace {

TEST(Extensions, OnlyWholeNamesMatch)
{
    struct Case {
        const char* list;
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"GLX_EXT_swap_control", "GLX_EXT_swap_control", true},
        {"GLX_ARB_a GLX_EXT_swap_control GLX_ARB_b", "GLX_EXT_swap_control", true},
        {"GLX_ARB_a GLX_EXT_swap_control", "GLX_EXT_swap_control", true},
        {"GLX_EXT_swap_control_tear", "GLX_EXT_swap_control", false},
        {"GLX_EXT_swap_control_tear GLX_EXT_swap_control", "GLX_EXT_swap_control", true},
        {"XGLX_EXT_swap_control", "GLX_EXT_swap_control", false},
        {"GLX_MESA_swap_control", "GLX_EXT_swap_control", false},
        {"", "GLX_EXT_swap_control", false},
        {nullptr, "GLX_EXT_swap_control", false},
        {"GLX_ARB_a", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasExtension(c.list, c.name), c.found) << (c.list ? c.list : "(null)") << " / " << c.name;
}

TEST(Big5, WithoutAConverterOnlyAsciiIsKept)
{
    EXPECT_EQ(asciiOnlyUtf8("SMOOTH"), "SMOOTH");
    // 0x7f is still ASCII; 0x80 and up are not, and each such byte is one mark.
    EXPECT_EQ(asciiOnlyUtf8("a\x7f\x80z"), "a\x7f\xef\xbf\xbdz");
    EXPECT_EQ(asciiOnlyUtf8("FLAT\xbc\xd2"), "FLAT\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(asciiOnlyUtf8(""), "");
}

TEST(Big5, NotBig5BecomesAMarkNotACrash)
{
    EXPECT_STREQ(big5ToUtf8("\xbc\xd2\xa6\xa1"), "模式");
    EXPECT_STREQ(big5ToUtf8("ok\xff"), "ok\xef\xbf\xbd");  // a lead byte cut off at the end
    EXPECT_STREQ(big5ToUtf8(nullptr), "");
}

void nothing(int) {}

TEST(MenuTree, GuardsAgainstBadIdsAndAMenuHoldingItself)
{
    recordBoxes(nullptr);
    std::size_t before = menusCreated().size();
    int outer = menuCreate(nothing);
    int inner = menuCreate(nothing);
    menuSetCurrent(outer);
    menuAddSubMenu("self", outer);   // would loop for ever
    menuAddSubMenu("unknown", inner + 1);
    menuAddSubMenu("zero", 0);
    menuAddSubMenu("inner", inner);
    menuAddEntry(nullptr, 4);
    menuSetCurrent(inner + 5);       // ignored: outer stays current
    menuAddEntry("last", 5);

    const std::vector<MenuRecord>& menus = menusCreated();
    ASSERT_EQ(menus.size(), before + 2);
    const MenuRecord& record = menus[outer - 1];
    ASSERT_EQ(record.items.size(), 3u);
    EXPECT_EQ(record.items[0].subMenu, inner);
    EXPECT_EQ(record.items[1].label, "");
    EXPECT_EQ(record.items[1].value, 4);
    EXPECT_EQ(record.items[2].labelUtf8, "last");
    EXPECT_TRUE(menus[inner - 1].items.empty());
}

// Input events as the X server would deliver them to the GLUT window.
void sendToWindow(int type, unsigned detail)
{
    Display* display = glXGetCurrentDisplay();
    Window window = glXGetCurrentDrawable();
    XEvent event = {};
    if (type == KeyPress) {
        event.xkey.type = KeyPress;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.x = event.xkey.y = 10;
        event.xkey.same_screen = True;
        event.xkey.keycode = XKeysymToKeycode(display, detail);
    } else {
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = event.xbutton.y = 10;
        event.xbutton.same_screen = True;
        event.xbutton.button = detail;
    }
    XSendEvent(display, window, True, NoEventMask, &event);
    XSync(display, False);
}

int keys, clicks, specials;
void countKey(unsigned char, int, int) { keys++; }
void countMouse(int, int state, int, int) { clicks += state == GLUT_DOWN; }
void countSpecial(int, int, int) { specials++; }

TEST(ModalInput, DroppedWhileAMenuOrBoxIsUpAndNotReplayedAfter)
{
    desktopKeyboardFunc(countKey);
    desktopMouseFunc(countMouse);
    desktopSpecialFunc(countSpecial);
    keys = clicks = specials = 0;

    sendToWindow(KeyPress, XK_a);
    sendToWindow(ButtonPress, 1);
    sendToWindow(KeyPress, XK_Left);
    pumpEvents(5);
    ASSERT_EQ(keys, 1) << "the window does not get synthetic keys";
    ASSERT_EQ(clicks, 1);
    ASSERT_EQ(specials, 1);

    // Events arrive while the box is up: some handled by the loop's turns,
    // some still queued when it ends. None reaches the program.
    desktopBeginModal();
    sendToWindow(KeyPress, XK_a);
    sendToWindow(ButtonPress, 1);
    pumpEvents(3);
    sendToWindow(KeyPress, XK_d);
    sendToWindow(KeyPress, XK_Right);
    sendToWindow(ButtonPress, 1);
    desktopEndModal();
    pumpEvents(5);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(specials, 1);

    // And afterwards input is the program's again.
    sendToWindow(KeyPress, XK_w);
    pumpEvents(5);
    EXPECT_EQ(keys, 2);
}

TEST(ModalInput, NestedBoxesKeepInputDroppedUntilTheOuterOneEnds)
{
    desktopKeyboardFunc(countKey);
    keys = 0;
    desktopBeginModal();
    desktopBeginModal();
    desktopEndModal();
    sendToWindow(KeyPress, XK_a);
    pumpEvents(3);
    EXPECT_EQ(keys, 0);
    desktopEndModal();
    sendToWindow(KeyPress, XK_a);
    pumpEvents(3);
    EXPECT_EQ(keys, 1);
}

int boxesSeen;
void seeBox(const char*, const char*) { boxesSeen++; }

TEST(Backend, ATestBackendReplacesTheBuildsAndCanBeTakenBack)
{
    boxesSeen = 0;
    recordBoxes(seeBox);
    EXPECT_STREQ(desktopBackend()->name, "recording");
    EXPECT_TRUE(desktopUsesGlutMenus());
    recordBoxes(nullptr);
    EXPECT_STRNE(desktopBackend()->name, "recording");
    EXPECT_EQ(boxesSeen, 0);
}

}  // namespace
