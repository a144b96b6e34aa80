// The menu tree as buildMenus builds it, and what every entry does.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <iconv.h>

#include "anim/animations.h"
#include "app/menus.h"
#include "app/settings.h"
#include "app/texts.h"
#include "app_test.h"
#include "platform/popup_menu.h"
#include "platform/text_encoding.h"
#include "state/redisplay.h"

namespace {

// Checks the menu tree as recorded at creation, then calls the menu callbacks directly with entry
// values and compares their effects. Those effects are spread over the shared robot record, the GL
// state, the idle slot, the recorded boxes and the redisplay count, so the tests look at several
// of them together. Expected records are usually a copy of robot, altered by hand or by running
// the pose function on the global and swapping the two. Since this state outlives a test, resetApp
// and the setting helpers put it back. The static initialiser here makes buildMenus run once per
// process, however often the function is called.
void ensureMenus()
{
    static bool built = (buildMenus(), true);
    (void)built;
}

// The Big5 bytes of a UTF-8 text, by glibc's converter.
std::string toBig5(const std::string& utf8)
{
    iconv_t cd = iconv_open("BIG5", "UTF-8");
    // Ample room: a three-byte UTF-8 character becomes two Big5 bytes. Four such characters take
    // 12 bytes, get a buffer of 32 and use 8.
    std::string out(utf8.size() * 2 + 8, '\0');
    // iconv takes a non-const source pointer but only moves it forward; the text itself is not
    // written.
    char* src = const_cast<char*>(utf8.data());
    size_t srcLeft = utf8.size();
    char* dst = &out[0];
    size_t dstLeft = out.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    // A character that Big5 lacks ends here; the marker matches no program text, so the caller's
    // comparison fails and shows it.
    if (r == (size_t)-1)
        return "<not Big5>";
    // iconv counts dstLeft down as it writes, so the difference is the length produced.
    out.resize(out.size() - dstLeft);
    return out;
}

// Checks a Big5 text of the program against its UTF-8 form both ways, so a
// wrong byte anywhere fails.
void expectText(const std::string& big5, const std::string& utf8)
{
    EXPECT_EQ(std::string(big5ToUtf8(big5.c_str())), utf8);
    EXPECT_EQ(big5, toBig5(utf8)) << utf8;
}

struct Item {
    const char* label;  // UTF-8
    int value;
    // Number of the menu it opens, counted from 1 in creation order; 0 for an entry that runs the
    // callback.
    int subMenu;
};

struct ExpectedMenu {
    MenuCallback callback;
    std::vector<Item> items;
};

TEST(MenuTree, SixMenusInCreationOrderWithEveryLabelAndValue)
{
    ensureMenus();
    // The position gives the number: the first row is menu 1, and its entries open menus 2 to 6.
    // Entries that open a submenu carry the value 0.
    const std::vector<ExpectedMenu> expected = {
        {onMainMenu,
         {{"五花八門", 0, 2},
          {"機械人結構", 0, 3},
          {"繪圖設定", 0, 4},
          {"光線設定", 0, 5},
          {"貼圖設定", 0, 6},
          {"相關資訊", 1, 0},
          {"離開程式", 2, 0}}},
        {onModeMenu,
         {{"展示模式", 1, 0},
          {"走路模式", 2, 0},
          {"爽啦模式", 3, 0},
          {"踢球模式", 4, 0},
          {"武裝模式", 5, 0},
          {"飛行模式", 6, 0},
          {"變身模式", 7, 0}}},
        {onStructureMenu, {{"實體模式", 1, 0}, {"框線模式", 2, 0}}},
        {onDrawingMenu,
         {{"SMOOTH模式", 1, 0}, {"FLAT模式", 2, 0}, {"景深測試(開)", 3, 0}, {"景深測試(關)", 4, 0}}},
        {onLightMenu, {{"燈光開", 1, 0}, {"燈光關", 2, 0}}},
        {onTextureMenu,
         {{"MODULATE模式", 1, 0},
          {"REPLACE模式", 2, 0},
          {"DECAL模式", 3, 0},
          {"BLEND模式", 4, 0},
          {"關閉貼圖模式", 5, 0},
          {"開啟貼圖模式", 6, 0}}},
    };

    const std::vector<MenuRecord>& menus = menusCreated();
    // Fatal on failure, because the loop indexes both lists by the size of the recorded one; the
    // item counts are checked the same way.
    ASSERT_EQ(menus.size(), expected.size());
    EXPECT_EQ(rightButtonMenu(), 1);
    for (std::size_t m = 0; m < menus.size(); m++) {
        SCOPED_TRACE("menu " + std::to_string(m + 1));
        EXPECT_EQ(menus[m].callback, expected[m].callback);
        ASSERT_EQ(menus[m].items.size(), expected[m].items.size());
        for (std::size_t i = 0; i < menus[m].items.size(); i++) {
            const MenuItemRecord& got = menus[m].items[i];
            const Item& want = expected[m].items[i];
            expectText(got.label, want.label);
            EXPECT_EQ(got.value, want.value) << want.label;
            EXPECT_EQ(got.subMenu, want.subMenu) << want.label;
        }
    }
}

// Shared by the help and about tests, as the about text starts with the same five lines.
const char* const helpLinesUtf8[5] = {
    "按滑鼠右鍵啟動功能方塊", "按↑↓←→wsad可移動機械人", "按'p'鍵可移動左手手指",
    "按'o'鍵可移動右手手指", "按'f'鍵可開火",
};

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    // The break goes before each line except the first, so "a" and "b" give "a\nb" with none at
    // the end. An empty first line would get no break after it.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

TEST(Texts, BoxTextsAndTitle)
{
    expectText(boxTitle, "使用說明");
    expectText(textTurnBackFirst, "請先變回機械人");
    expectText(textEnterPassword, "請輸入密碼");
    expectText(textWrongPassword, "錯誤密碼");
    // Plain ASCII reads the same in Big5 and UTF-8, so no conversion is needed.
    EXPECT_STREQ(passwordPrompt, "PASSWORD:");
}

TEST(Texts, HelpIsFiveLinesAndAboutAddsOurCreditsLine)
{
    std::vector<std::string> lines(helpLinesUtf8, helpLinesUtf8 + 5);
    expectText(helpText(), joined(lines));

    lines.push_back("mekaview 機械人展示程式，由本專案自行撰寫");
    expectText(aboutText(), joined(lines));
    std::string about = aboutText();
    EXPECT_NE(about.back(), '\n');
}

// ---- settings submenus ----

GLint textureEnvMode()
{
    // Read back from GL, because this mode is not kept in the robot record. A current GL context
    // is required.
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    return mode;
}

// Joins settings kept in two places, three fields of the robot record and three pieces of GL
// state, so that one comparison covers both.
struct GlSettings {
    int solidMode;
    GLenum shadeModel;
    int texturing;
    bool depthTest;
    bool lighting;
    GLint envMode;
    bool operator==(const GlSettings& o) const
    {
        return solidMode == o.solidMode && shadeModel == o.shadeModel && texturing == o.texturing &&
               depthTest == o.depthTest && lighting == o.lighting && envMode == o.envMode;
    }
};

GlSettings readSettings()
{
    // The order must follow the field declarations, since the values are matched by position.
    return {robot.solidMode,           robot.shadeModel,       robot.texturing,
            (bool)glIsEnabled(GL_DEPTH_TEST), (bool)glIsEnabled(GL_LIGHTING), textureEnvMode()};
}

// The inverse of readSettings: applying what it returned restores both the record and GL.
void applySettings(const GlSettings& s)
{
    robot.solidMode = s.solidMode;
    robot.shadeModel = s.shadeModel;
    robot.texturing = s.texturing;
    s.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    s.lighting ? glEnable(GL_LIGHTING) : glDisable(GL_LIGHTING);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, s.envMode);
}

// The state the settings tests put back at their end, and the starting point for entries that
// switch something off or away from GL_MODULATE.
const GlSettings startSettings = {1, GL_SMOOTH, 1, true, true, GL_MODULATE};
// Every setting the other way, so each entry's own change shows.
const GlSettings otherSettings = {0, GL_FLAT, 0, false, false, GL_BLEND};

struct SettingCase {
    const char* name;
    MenuCallback callback;
    int value;
    // Must differ from the entry's result, or an entry that did nothing would pass: "light 1"
    // starts unlit, "light 2" starts lit.
    GlSettings from;
    void (*change)(GlSettings&);
};

TEST(SettingsMenus, EachEntryDoesItsOneThingAndRequestsOneRedisplay)
{
    const SettingCase cases[] = {
        {"structure 1", onStructureMenu, 1, otherSettings, [](GlSettings& s) { s.solidMode = 1; }},
        {"structure 2", onStructureMenu, 2, startSettings, [](GlSettings& s) { s.solidMode = 0; }},
        {"drawing 1", onDrawingMenu, 1, otherSettings, [](GlSettings& s) { s.shadeModel = GL_SMOOTH; }},
        {"drawing 2", onDrawingMenu, 2, startSettings, [](GlSettings& s) { s.shadeModel = GL_FLAT; }},
        {"drawing 3", onDrawingMenu, 3, otherSettings, [](GlSettings& s) { s.depthTest = true; }},
        {"drawing 4", onDrawingMenu, 4, startSettings, [](GlSettings& s) { s.depthTest = false; }},
        {"light 1", onLightMenu, 1, otherSettings, [](GlSettings& s) { s.lighting = true; }},
        {"light 2", onLightMenu, 2, startSettings, [](GlSettings& s) { s.lighting = false; }},
        {"texture 1", onTextureMenu, 1, otherSettings, [](GlSettings& s) { s.envMode = GL_MODULATE; }},
        {"texture 2", onTextureMenu, 2, startSettings, [](GlSettings& s) { s.envMode = GL_REPLACE; }},
        {"texture 3", onTextureMenu, 3, startSettings, [](GlSettings& s) { s.envMode = GL_DECAL; }},
        {"texture 4", onTextureMenu, 4, startSettings, [](GlSettings& s) { s.envMode = GL_BLEND; }},
        {"texture 5", onTextureMenu, 5, startSettings, [](GlSettings& s) { s.texturing = 0; }},
        {"texture 6", onTextureMenu, 6, otherSettings, [](GlSettings& s) { s.texturing = 1; }},
    };
    resetApp();
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        applySettings(c.from);
        // Taken after the start settings are applied, so only the callback's own writes can
        // differ.
        RobotState before = robot;
        GlSettings want = c.from;
        c.change(want);
        unsigned long requests = redisplayRequests();
        c.callback(c.value);
        EXPECT_EQ(redisplayRequests() - requests, 1u);
        // Compares all six settings, so an entry that also moved one of the other five fails.
        EXPECT_TRUE(readSettings() == want);
        // Nothing else in the record moves.
        before.solidMode = robot.solidMode;
        // The three setting fields were judged above; copying them over leaves the rest of the
        // record to be compared.
        before.shadeModel = robot.shadeModel;
        before.texturing = robot.texturing;
        EXPECT_TRUE(sameRecord(before, robot));
        EXPECT_TRUE(boxes().empty());
    }
    // resetApp is not relied on for the GL side, so the start settings are applied explicitly for
    // later tests.
    applySettings(startSettings);
}

TEST(SettingsMenus, UnlistedValuesOnlyRequestARedisplay)
{
    const MenuCallback callbacks[] = {onStructureMenu, onDrawingMenu, onLightMenu, onTextureMenu,
                                      onModeMenu};
    const int values[] = {0, -1, 8, 99, 1 << 30};
    resetApp();
    // Robot form, so the modes menu is not tested in the state where it refuses modes with a box.
    robot.transformed = 0;
    for (MenuCallback callback : callbacks)
        for (int value : values) {
            // The value 8 is tried on the modes menu alone, where it is the first one past the
            // last entry, 7.
            if (callback != onModeMenu && value == 8)
                continue;
            GlSettings settings = readSettings();
            RobotState before = robot;
            unsigned long requests = redisplayRequests();
            callback(value);
            EXPECT_EQ(redisplayRequests() - requests, 1u) << value;
            EXPECT_TRUE(readSettings() == settings) << value;
            EXPECT_TRUE(sameRecord(before, robot)) << value;
            EXPECT_EQ(installedIdleStep(), nullptr);
        }
    EXPECT_TRUE(boxes().empty());
}

TEST(SettingsMenus, TexturingOffAndOnKeepsTheEnvironmentMode)
{
    resetApp();
    // GL_DECAL is chosen first because it differs from the usual GL_MODULATE; switching texturing
    // off and on must then bring back this mode and not a default.
    onTextureMenu(3);
    onTextureMenu(5);
    EXPECT_EQ(robot.texturing, 0);
    EXPECT_EQ(textureEnvMode(), GL_DECAL);
    onTextureMenu(6);
    EXPECT_EQ(robot.texturing, 1);
    EXPECT_EQ(textureEnvMode(), GL_DECAL);
    // Puts GL_MODULATE back for the tests that follow.
    onTextureMenu(1);
}

// ---- main menu ----

TEST(MainMenu, AboutShowsTheAboutBoxAndRequestsNoRedisplay)
{
    resetApp();
    RobotState before = robot;
    unsigned long requests = redisplayRequests();
    onMainMenu(1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "使用說明");
    // The program keeps its texts in Big5 while the recorded boxes hold UTF-8, hence the
    // conversion.
    EXPECT_EQ(boxes()[0].text, big5ToUtf8(aboutText()));
    // Values without an entry must add no box. The value 2 is not tried, as that entry is labelled
    // as leaving the program.
    for (int value : {0, 3, -2}) {
        onMainMenu(value);
    }
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(redisplayRequests(), requests);
    EXPECT_TRUE(sameRecord(before, robot));
}

// ---- modes submenu ----

struct ModeCase {
    int value;
    // The pose function the mode must have the same effect as; only the walk has a preset of its
    // own here.
    void (*pose)();
    // Length of the first phase as the mode must set it: 10 for the kick, 20 for the others.
    int phaseFrames;
    IdleStep step;
};

TEST(ModeMenu, EachModeStartsFromItsPoseWithPhaseOne)
{
    // Entries 1 and 3 have their own tests, since one stops the animation and the other asks for a
    // password.
    const ModeCase cases[] = {
        {2, presetWalkPose, 20, walkStep},  {4, resetPose, 10, kickStep},
        {5, resetPose, 20, armedStep},      {6, resetPose, 20, flightStep},
        {7, resetPose, 20, transformStep},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.value));
        resetApp();
        // Something must already be in the slot, to show that a mode replaces it.
        installIdleStep(flashStep);
        scribblePose();
        // Values no mode may start with, so a field the menu forgot to set shows up.
        robot.phase = 4;
        robot.phaseFrames = 3;
        robot.flightValue = 1;
        robot.firing = 1;

        RobotState expected = robot;
        c.pose();
        // The pose functions work only on the global robot. After the swap expected holds the
        // posed copy and robot is scribbled again, ready for the real call.
        std::swap(expected, robot);
        expected.phase = 1;
        expected.phaseFrames = c.phaseFrames;
        if (c.value == 6)
            expected.flightValue = 0;  // every flight shows its set-up
        // Choosing the transformation sets the flag at once, before any step has run.
        if (c.value == 7) {
            expected.yawAxisX = 1;
            expected.transformed = 1;
        }

        unsigned long requests = redisplayRequests();
        onModeMenu(c.value);
        EXPECT_EQ(redisplayRequests() - requests, 1u);
        EXPECT_EQ(installedIdleStep(), c.step);
        EXPECT_TRUE(sameRecord(expected, robot));
        EXPECT_EQ(robot.firing, 1);  // the blink was replaced, firing is not reset
        EXPECT_TRUE(boxes().empty());
    }
    resetApp();
}

TEST(ModeMenu, WalkKeepsPitchHandsWingsAndGunColour)
{
    resetApp();
    scribblePose();
    onModeMenu(2);
    // The first five values are left from scribblePose; the shoulder and the lift come from the
    // walk's preset.
    EXPECT_EQ(robot.bodyPitch, 7);
    EXPECT_EQ(robot.hand[0].finger[0], 3);
    EXPECT_EQ(robot.hand[1].gunAngle, 90);
    EXPECT_EQ(robot.wingRoot[0], 1);
    EXPECT_EQ(robot.gunColor[0], 0.96f);
    EXPECT_EQ(robot.shoulder[0], -30);
    EXPECT_EQ(robot.bodyLift, (float)legLift(30, 0, -30, 0));
    resetApp();
}

TEST(ModeMenu, RestEntryStopsTheAnimationAndLeavesThePhaseAlone)
{
    resetApp();
    onModeMenu(2);
    // Moves the phase fields on from their start, so that a rest entry resetting them would be
    // noticed.
    for (int i = 0; i < 7; i++)
        walkStep();
    robot.bodyZ = -12;
    RobotState expected = robot;
    resetPose();
    std::swap(expected, robot);

    unsigned long requests = redisplayRequests();
    onModeMenu(1);
    EXPECT_EQ(redisplayRequests() - requests, 1u);
    EXPECT_EQ(installedIdleStep(), nullptr);
    EXPECT_TRUE(sameRecord(expected, robot));
    // Checked separately, because expected went through resetPose too and would still agree if
    // that cleared bodyZ.
    EXPECT_EQ(robot.bodyZ, -12);
    resetApp();
}

// Runs the installed transformation to its end; false if it never ends.
bool finishTransformation()
{
    // transformStep takes itself out of the idle slot when done. The limit of 1000 keeps a run
    // that never finishes from hanging the test.
    for (int frame = 0; frame < 1000 && installedIdleStep() == transformStep; frame++)
        transformStep();
    return installedIdleStep() == nullptr;
}

TEST(ModeMenu, TransformationThereAndBack)
{
    resetApp();
    onModeMenu(7);
    EXPECT_EQ(robot.transformed, 1);
    EXPECT_EQ(robot.yawAxisX, 1);
    ASSERT_TRUE(finishTransformation());
    // The finished run flips morphReverse, which gives the direction of the next one, while
    // transformed stays 1 until the menu entry is chosen again.
    EXPECT_EQ(robot.morphReverse, 1);
    EXPECT_EQ(robot.transformed, 1);

    // In vehicle form: no reset, the run back starts, the flag clears.
    robot.yawAxisX = 0;  // as 'a' or 'd' would leave it
    // Copied without resetPose: the run back must start from the vehicle pose as it stands. Only
    // these four fields may change.
    RobotState expected = robot;
    expected.phase = 1;
    expected.phaseFrames = 20;
    expected.yawAxisX = 1;
    expected.transformed = 0;
    unsigned long requests = redisplayRequests();
    onModeMenu(7);
    EXPECT_EQ(redisplayRequests() - requests, 1u);
    EXPECT_EQ(installedIdleStep(), transformStep);
    EXPECT_TRUE(sameRecord(expected, robot));

    // The run back flips morphReverse to 0 again, so both flags are as they were before the first
    // run.
    ASSERT_TRUE(finishTransformation());
    EXPECT_EQ(robot.morphReverse, 0);
    EXPECT_EQ(robot.transformed, 0);
    onModeMenu(2);  // robot form again: modes start
    EXPECT_EQ(installedIdleStep(), walkStep);
    EXPECT_TRUE(boxes().empty());
    resetApp();
}

TEST(ModeMenu, TransformationChosenAgainMidRunRestartsItWithoutReset)
{
    resetApp();
    onModeMenu(7);
    for (int i = 0; i < 25; i++)
        transformStep();
    ASSERT_EQ(robot.morphReverse, 0);
    // Keeps the pose reached after 25 steps. Choosing the entry again restarts the phase and turns
    // transformed from 1 to 0, while morphReverse must stay 0.
    RobotState expected = robot;
    expected.phase = 1;
    expected.phaseFrames = 20;
    expected.transformed = 0;
    onModeMenu(7);
    EXPECT_TRUE(sameRecord(expected, robot));
    EXPECT_EQ(installedIdleStep(), transformStep);
    resetApp();
}

TEST(ModeMenu, VehicleFormRefusesTheOtherModes)
{
    resetApp();
    onModeMenu(7);
    ASSERT_TRUE(finishTransformation());
    // A started mode would write phase 1 and its own frame count, so these values reveal one that
    // slipped past the refusal.
    robot.phase = 4;
    robot.phaseFrames = 0;
    // Entries 1 and 7 are left out because they stay usable in vehicle form: both lead back to the
    // robot.
    for (int value = 2; value <= 6; value++) {
        SCOPED_TRACE("mode " + std::to_string(value));
        installIdleStep(flashStep);  // something running goes on
        clearBoxes();
        // The accepted word is supplied, so entry 3 would start if it asked; finding it unread
        // proves the refusal comes before the prompt.
        StdinFeed feed("vimpo\n");
        RobotState before = robot;
        unsigned long requests = redisplayRequests();
        onModeMenu(value);
        EXPECT_EQ(redisplayRequests() - requests, 1u);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].title, "使用說明");
        EXPECT_EQ(boxes()[0].text, "請先變回機械人");
        EXPECT_TRUE(sameRecord(before, robot));
        EXPECT_EQ(installedIdleStep(), flashStep);
        EXPECT_EQ(feed.unread(), "vimpo\n");  // no password asked
    }
    resetApp();
}

TEST(ModeMenu, RestEntryFromVehicleFormBringsTheRobotBack)
{
    resetApp();
    onModeMenu(7);
    ASSERT_TRUE(finishTransformation());
    RobotState expected = robot;
    resetPose();
    std::swap(expected, robot);
    // Written by hand so the check doesn't depend on whether resetPose touches the flag.
    expected.transformed = 0;
    onModeMenu(1);
    EXPECT_TRUE(sameRecord(expected, robot));
    EXPECT_EQ(installedIdleStep(), nullptr);
    EXPECT_TRUE(boxes().empty());
    resetApp();
}

// ---- the squat dance behind the password ----

struct SquatCase {
    const char* input;
    bool accepted;
};

TEST(SquatEntry, AsksForThePasswordAndStartsOnlyOnTheRightOne)
{
    // Input is read as one word: leading blanks are skipped and the word ends at the next blank,
    // so "vimpo and more" passes while "vim po" gives only "vim". Case counts, and input that ends
    // without a word is refused.
    const SquatCase cases[] = {
        {"vimpo\n", true},   {"  \n\tvimpo", true}, {"vimpo and more", true},
        {"vimpoo\n", false}, {"Vimpo\n", false},    {"", false},
        {"\n\n", false},     {"vim po\n", false},
    };
    for (const SquatCase& c : cases) {
        SCOPED_TRACE(std::string("input \"") + c.input + "\"");
        resetApp();
        // A walk is running beforehand, so a refused password can be seen to leave it installed.
        onModeMenu(2);
        for (int i = 0; i < 3; i++)
            walkStep();
        scribblePose();
        robot.bodyPitch = 7;
        // Two outcomes are prepared: before for a refusal, which may change nothing, and expected
        // for the reset pose with phase 1 of 20 frames.
        RobotState before = robot;
        RobotState expected = robot;
        resetPose();
        std::swap(expected, robot);
        expected.phase = 1;
        expected.phaseFrames = 20;

        StdinFeed feed(c.input);
        unsigned long requests = redisplayRequests();
        onModeMenu(3);
        EXPECT_EQ(redisplayRequests() - requests, 1u);
        // The request box appears in both outcomes; a refusal adds the second one.
        ASSERT_GE(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "請輸入密碼");
        if (c.accepted) {
            EXPECT_EQ(boxes().size(), 1u);
            EXPECT_EQ(installedIdleStep(), squatStep);
            EXPECT_TRUE(sameRecord(expected, robot));
        } else {
            ASSERT_EQ(boxes().size(), 2u);
            EXPECT_EQ(boxes()[1].title, "使用說明");
            EXPECT_EQ(boxes()[1].text, "錯誤密碼");
            EXPECT_EQ(installedIdleStep(), walkStep);  // the walk goes on
            EXPECT_TRUE(sameRecord(before, robot));
        }
    }
    resetApp();
}

// From a pipe every byte counts: the second prompt reads on where the first
// one stopped, nothing of the line discarded.
TEST(SquatEntry, TwoPromptsReadTwoWordsFromOnePipe)
{
    resetApp();
    // The first prompt takes "wrong" and refuses it; the second takes "vimpo" from the same line.
    StdinFeed feed("wrong vimpo\nrest");
    onModeMenu(3);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "錯誤密碼");
    EXPECT_EQ(installedIdleStep(), nullptr);
    onModeMenu(3);
    EXPECT_EQ(boxes().size(), 3u);  // 請輸入密碼 alone
    EXPECT_EQ(installedIdleStep(), squatStep);
    // The newline that ended the second word is consumed with it, but nothing beyond.
    EXPECT_EQ(feed.unread(), "rest");
    resetApp();
}

TEST(SquatEntry, ThePasswordComesFromTheSetting)
{
    resetApp();
    // The variable has no effect until loadSettings reads it. The value has 11 characters, the
    // longest length accepted.
    setenv(squatPasswordVariable, "Open-11char", 1);
    ASSERT_TRUE(loadSettings());
    {
        // The default word must no longer work. The inner blocks end each feed before the next one
        // starts.
        StdinFeed feed("vimpo\n");
        onModeMenu(3);
        EXPECT_EQ(installedIdleStep(), nullptr);
    }
    {
        // Drops the two boxes of the refused try, so the count below covers the second try alone.
        clearBoxes();
        StdinFeed feed("Open-11char\n");
        onModeMenu(3);
        EXPECT_EQ(installedIdleStep(), squatStep);
        EXPECT_EQ(boxes().size(), 1u);
    }
    // Unsetting alone is not enough; the reload brings the default back for later tests.
    unsetenv(squatPasswordVariable);
    ASSERT_TRUE(loadSettings());
    EXPECT_STREQ(squatPassword(), "vimpo");
    resetApp();
}

TEST(Settings, SquatPasswordValuesThatCanNeverMatchAreRefused)
{
    struct Case {
        const char* value;
        bool usable;
    } cases[] = {
        {"vimpo", true}, {"x", true}, {"12345678901", true}, {"\xa8\xab", true},
        {"", false},     {"123456789012", false}, {"vim po", false}, {"vimpo\n", false},
        {"\tvimpo", false},
    };
    // A null result means usable. Lengths run from 1 to 11 bytes, and any blank is refused because
    // the typed word stops at one. Bytes outside ASCII are allowed.
    for (const Case& c : cases)
        EXPECT_EQ(squatPasswordProblem(c.value) == nullptr, c.usable) << '"' << c.value << '"';
}

}  // namespace
