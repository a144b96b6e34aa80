// The desktop layer's core against the real window: extension lists, the
// Big5 fallback, the .po reader of the built-in catalogues and the texts
// shown in a language, the menu tree's guards, and input dropped while a
// menu or box is up.
// gtest first: X11 defines names such as None and Bool as macros.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gl_window.h"
#include "platform/catalogue.h"
#include "platform/desktop.h"
#include "platform/desktop_backend.h"
#include "platform/gl_extensions.h"
#include "platform/input_gate.h"
#include "platform/message_box.h"
#include "platform/po_file.h"
#include "platform/popup_menu.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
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

// What msgfmt puts into a catalogue, the built-in reader takes; what it
// leaves out, the reader leaves out too.
TEST(PoFile, TakesWhatMsgfmtTakes)
{
    struct Case {
        const char* po;
        const char* msgid;
        const char* text;  // nullptr: not taken
    };
    const Case cases[] = {
        {"msgid \"a\"\nmsgstr \"A\"\n", "a", "A"},
        {"msgid \"\"\n\"a\"\n\"b\"\nmsgstr \"\"\n\"A\"\n\"B\"\n", "ab", "AB"},  // continued lines
        {"msgid \"a\\\"\\\\\\n\\t\\101\\x42\"\nmsgstr \"ok\"\n", "a\"\\\n\tAB", "ok"},  // escapes
        {"#, fuzzy\nmsgid \"a\"\nmsgstr \"A\"\n", "a", nullptr},
        {"#, c-format, fuzzy\nmsgid \"a\"\nmsgstr \"A\"\n", "a", nullptr},
        {"msgid \"a\"\nmsgstr \"\"\n", "a", nullptr},                  // untranslated
        {"msgctxt \"c\"\nmsgid \"a\"\nmsgstr \"A\"\n", "a", nullptr},  // a context
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"A\"\n", "a", nullptr},
        {"#~ msgid \"a\"\n#~ msgstr \"A\"\n", "a", nullptr},  // obsolete
        {"msgid \"a\"\r\nmsgstr \"A\"\r\n", "a", "A"},        // CR LF
        {"#, fuzzy\nmsgid \"x\"\nmsgstr \"X\"\n\nmsgid \"a\"\nmsgstr \"A\"", "a", "A"},
        {"msgid \"a\"\nmsgstr \"A", "a", "A"},  // cut off
        {"msgid \"a\\", "a", nullptr},
        {"msgstr \"A\"\nmsgid", "", nullptr},
        {"\"A\"\n\"B\"\n", "", nullptr},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        Translations got = parsePoFile(c.po);
        auto found = got.find(c.msgid);
        if (c.text) {
            ASSERT_NE(found, got.end()) << c.po;
            EXPECT_EQ(found->second, c.text) << c.po;
        } else {
            EXPECT_EQ(found, got.end()) << c.po;
        }
    }
    // The English catalogue: the header and every text.
    std::FILE* file = std::fopen(EN_PO, "rb");
    ASSERT_NE(file, nullptr);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    Translations english = parsePoFile(text);
    EXPECT_EQ(english.size(), 39u);
    EXPECT_EQ(catalogueHeaderField(english[""], "Language"), "en");
    EXPECT_EQ(english["錯誤密碼"], "Wrong password");
}

// A text of several lines is translated line by line; a line the
// catalogue lacks is shown as it is; none in force gives the conversion.
TEST(ShownText, LineByLineInTheLanguageInForce)
{
    const char* twoLines =
        "\xbf\xf9\xbb\x7e\xb1\x4b\xbd\x58\n\xbc\xd2\xa6\xa1";  // 錯誤密碼 \n 模式
    EXPECT_EQ(shownText(twoLines), big5ToUtf8(twoLines));
    EXPECT_STREQ(shownLanguage(), "zh-Hant");
    useTranslations({{"錯誤密碼", "Wrong password"}}, "en");
    EXPECT_STREQ(shownText(twoLines), "Wrong password\n模式");
    EXPECT_STREQ(shownText("\xbf\xf9\xbb\x7e\xb1\x4b\xbd\x58"), "Wrong password");
    EXPECT_STREQ(shownText(nullptr), "");
    EXPECT_STREQ(shownLanguage(), "en");
    useTranslations({}, "");
    EXPECT_EQ(shownText(twoLines), big5ToUtf8(twoLines));
    EXPECT_STREQ(shownLanguage(), "zh-Hant");
}

// The languages named on the line for one with no catalogue: the folders
// gettext would find the program's .mo in, in a folder shared with other
// programs' catalogues; none where the folder is missing.
TEST(Catalogue, TheLanguagesAreThoseWithTheProgramsOwnCatalogue)
{
    char folder[] = "/tmp/mekaview-catalogues-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string root = folder;
    auto make = [&](const std::string& language, const std::string& name, bool asFolder) {
        std::string messages = root + "/" + language + "/LC_MESSAGES";
        ASSERT_EQ(std::system(("mkdir -p " + messages).c_str()), 0);
        if (asFolder)
            ASSERT_EQ(mkdir((messages + "/" + name).c_str(), 0755), 0);
        else
            std::fclose(std::fopen((messages + "/" + name).c_str(), "w"));
    };
    make("pt_BR", "mekaview.mo", false);
    make("en", "mekaview.mo", false);
    make("fr", "coreutils.mo", false);  // another program's
    make("de", "mekaview.mo", true);    // not a file
    ASSERT_EQ(mkdir((root + "/ja").c_str(), 0755), 0);  // no LC_MESSAGES
    EXPECT_EQ(catalogueLanguages(root), (std::vector<std::string>{"en", "pt_BR"}));
    EXPECT_EQ(catalogueLanguages(root + "/missing"), std::vector<std::string>{});
    ASSERT_EQ(std::system(("rm -rf " + root).c_str()), 0);
}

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

// A box that went behind the window is called back by each key, special
// key and button press the window drops, not by a release, and only while
// the box is up.
int recalls;
void countRecall()
{
    recalls++;
}
const DesktopBackend* startCountingRecalls(const DesktopHost*, const std::vector<std::string>&,
                                           std::string*)
{
    static const DesktopBackend backend = {"counting recalls",
                                           glutDesktopBackend.runMenu,
                                           glutDesktopBackend.attachMenus,
                                           glutDesktopBackend.runBox,
                                           noWordDialog,
                                           countRecall};
    return &backend;
}

TEST(ModalInput, DroppedKeysAndPressesCallTheBoxBack)
{
    static const DesktopStart start = {startCountingRecalls, false};
    desktopUseStart(&start);
    ASSERT_STREQ(desktopBackend()->name, "counting recalls");
    desktopKeyboardFunc(countKey);
    desktopMouseFunc(countMouse);
    desktopSpecialFunc(countSpecial);
    recalls = 0;
    desktopBeginModal();
    sendToWindow(KeyPress, XK_a);
    sendToWindow(ButtonPress, 1);
    sendToWindow(ButtonRelease, 1);
    sendToWindow(KeyPress, XK_Left);
    pumpEvents(5);
    desktopEndModal();
    EXPECT_EQ(recalls, 3);
    sendToWindow(KeyPress, XK_a);
    sendToWindow(ButtonPress, 1);
    pumpEvents(5);
    EXPECT_EQ(recalls, 3);
    desktopUseStart(nullptr);
}

int boxesSeen;
void seeBox(const char*, const char*) { boxesSeen++; }

TEST(Backend, ATestBackendReplacesTheBuildsAndCanBeTakenBack)
{
    boxesSeen = 0;
    recordBoxes(seeBox);
    EXPECT_STREQ(desktopBackend()->name, "recording");
    EXPECT_EQ(desktopBackend()->attachMenus, glutDesktopBackend.attachMenus);  // freeglut's menus
    showMessageBox("\xbc\xd2", "\xa6\xa1");
    EXPECT_EQ(boxesSeen, 1);
    recordBoxes(nullptr);
    EXPECT_STRNE(desktopBackend()->name, "recording");
}

// Backends of the test's own, which count their starts and boxes.
int starts;
bool chooseNothing(const std::vector<MenuRecord>&, int, int*, int*)
{
    return false;
}
const DesktopBackend withMenus = {"with menus", chooseNothing, nullptr,
                                  seeBox,       noWordDialog,  noRecall};

const DesktopBackend* withoutMenus()
{
    static const DesktopBackend backend = {"without menus",
                                           glutDesktopBackend.runMenu,
                                           glutDesktopBackend.attachMenus,
                                           seeBox,
                                           noWordDialog,
                                           noRecall};
    return &backend;
}
const DesktopBackend* glutBackend()
{
    return &glutDesktopBackend;
}
const DesktopBackend* withMenusBackend()
{
    return &withMenus;
}

const DesktopBackend* startWithMenus(const DesktopHost*, const std::vector<std::string>&,
                                     std::string*)
{
    starts++;
    return &withMenus;
}
const DesktopBackend* startWithoutMenus(const DesktopHost*, const std::vector<std::string>&,
                                        std::string*)
{
    starts++;
    return withoutMenus();
}
const DesktopBackend* failToStart(const DesktopHost*, const std::vector<std::string>&,
                                  std::string* cause)
{
    starts++;
    *cause = "the test's backend could not start (on purpose)";
    return nullptr;
}

// Which backend a build's start leaves in use, when it starts, and who has
// the right button after the first right click.
TEST(Backend, TheStartChoosesTheBackendOnceAndAFailedOneFallsBackToFreeglut)
{
    struct Case {
        const char* what;
        DesktopStart start;
        const DesktopBackend* (*inUse)();
        bool startedByTheTree;  // before the first right click
        bool releaseOpensMenu;  // after it
        int boxesRecorded;
        const char* stderrWanted;
        const char* text = "\xa4\xa4";  // the program's texts: 中 in Big5
    };
    const Case cases[] = {
        {"start works", {startWithMenus, true}, withMenusBackend, false, true, 1, ""},
        // clang-format off
        {"start fails", {failToStart, true}, glutBackend, false, false, 0,
         "mekaview: the test's backend could not start (on purpose); message boxes are printed "
         "here, the password is read from standard input, and the right button opens freeglut's "
         "menu from the next click on, which cannot show Chinese labels\n[t]\nx\n"},
        {"start fails, the texts in ASCII (English)", {failToStart, true}, glutBackend, false,
         false, 0,
         "mekaview: the test's backend could not start (on purpose); message boxes are printed "
         "here, the password is read from standard input, and the right button opens freeglut's "
         "menu from the next click on\n[t]\nx\n", "Mode"},
        // clang-format on
        {"a backend without menus", {startWithoutMenus, false}, withoutMenus, true, false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        starts = boxesSeen = 0;
        desktopSetTexts({c.text});
        desktopUseStart(&c.start);
        testing::internal::CaptureStderr();
        menuCreate(nothing);
        menuAddEntry("entry", 1);
        menuAttachToRightButton();
        EXPECT_EQ(starts, c.startedByTheTree ? 1 : 0);
        EXPECT_TRUE(rightButtonOpensMenu() || c.startedByTheTree);
        openRightButtonMenu();
        EXPECT_EQ(rightButtonOpensMenu(), c.releaseOpensMenu);
        EXPECT_EQ(desktopBackend(), c.inUse());
        showMessageBox("t", "x");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderrWanted);
        EXPECT_EQ(starts, 1) << "started once, a failed start not tried again";
        EXPECT_EQ(boxesSeen, c.boxesRecorded);
    }
    recordBoxes(nullptr);
    desktopSetTexts({});
}

}  // namespace
