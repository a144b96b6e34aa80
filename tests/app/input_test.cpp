// Keys, special keys and the mouse.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "anim/animations.h"
#include "app/input.h"
#include "app/menus.h"
#include "app/texts.h"
#include "app_test.h"
#include "platform/text_encoding.h"
#include "state/redisplay.h"

namespace {

// Calls the keyboard and mouse handlers directly, with no window events, and compares the whole
// shared robot record, the redisplay count, the installed idle step and the recorded boxes with
// what was expected. Each table row or test begins from resetApp or from fields set by hand,
// because robot and the idle slot outlive a test. Counts are taken before a call and subtracted
// after it, so earlier requests don't matter. The finger and fire keys have state of their own, so
// they are followed over many presses instead of one.
struct KeyCase {
    const char* name;
    int key;
    bool special;
    void (*change)(RobotState&);
};

TEST(Keys, EveryKeyChangesItsFieldByOneAndRequestsOneRedisplay)
{
    // For keys that must leave the record alone; they still have to request one redisplay.
    auto nothing = [](RobotState&) {};
    const KeyCase cases[] = {
        {"a", 'a', false, [](RobotState& r) { r.yawAxisX = 0; r.bodyYaw -= 1; }},
        {"d", 'd', false, [](RobotState& r) { r.yawAxisX = 0; r.bodyYaw += 1; }},
        {"w", 'w', false, [](RobotState& r) { r.bodyPitch -= 1; }},
        {"s", 's', false, [](RobotState& r) { r.bodyPitch += 1; }},
        {"A", 'A', false, nothing},
        {"D", 'D', false, nothing},
        {"W", 'W', false, nothing},
        {"S", 'S', false, nothing},
        {"P", 'P', false, nothing},
        {"O", 'O', false, nothing},
        {"F", 'F', false, nothing},
        {"r", 'r', false, nothing},
        {"space", ' ', false, nothing},
        {"NUL", 0, false, nothing},
        {"0xff", 0xff, false, nothing},
        {"left", GLUT_KEY_LEFT, true, [](RobotState& r) { r.bodyYaw -= 1; }},
        {"up", GLUT_KEY_UP, true, [](RobotState& r) { r.bodyZ -= 1; }},
        {"right", GLUT_KEY_RIGHT, true, [](RobotState& r) { r.bodyYaw += 1; }},
        {"down", GLUT_KEY_DOWN, true, [](RobotState& r) { r.bodyZ += 1; }},
        {"F1", GLUT_KEY_F1, true, nothing},
        {"page up", GLUT_KEY_PAGE_UP, true, nothing},
        {"home", GLUT_KEY_HOME, true, nothing},
        {"code 99", 99, true, nothing},
        {"code 104", 104, true, nothing},
        {"code -1", -1, true, nothing},
    };
    resetApp();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // After a transformation: the arrows keep the tilted axis.
        robot.yawAxisX = 1;
        // Values away from 0 show a step apart from an assignment: 'a' must give 39 here, not -1.
        // Setting them again for each row keeps one key's change out of the next.
        robot.bodyYaw = 40;
        robot.bodyPitch = -3;
        robot.bodyZ = 5;
        // Copied after the start values are set, so the comparison below also catches a change to
        // a field the key should not touch.
        RobotState expected = robot;
        c.change(expected);
        unsigned long requests = redisplayRequests();
        // The key is kept as an int because special codes such as -1 don't fit an unsigned char;
        // ordinary keys are narrowed only for the call.
        if (c.special)
            onSpecialKey(c.key, 17, 23);
        else
            onKey((unsigned char)c.key, 17, 23);
        EXPECT_EQ(redisplayRequests() - requests, 1u);
        EXPECT_TRUE(sameRecord(expected, robot));
        EXPECT_EQ(installedIdleStep(), nullptr);
    }
    EXPECT_TRUE(boxes().empty());
    resetApp();
}

TEST(Keys, HoldingAKeyRepeatsItsChange)
{
    resetApp();
    for (int i = 0; i < 30; i++)
        onSpecialKey(GLUT_KEY_UP, 0, 0);
    EXPECT_EQ(robot.bodyZ, -30);
    for (int i = 0; i < 30; i++)
        onSpecialKey(GLUT_KEY_DOWN, 0, 0);
    EXPECT_EQ(robot.bodyZ, 0);
    // 400 is past a full turn of 360, so a yaw that wrapped would read 40 here.
    for (int i = 0; i < 400; i++)
        onKey('d', 0, 0);
    EXPECT_EQ(robot.bodyYaw, 400);  // no limit
    // There is no closing resetApp in this test, so the yaw is put back by hand.
    robot.bodyYaw = 0;
}

// ---- finger gesture ----

void expectHand(const HandPose& h, float base, float second, int press)
{
    // Base and second joints alternate, and the last four fingers mirror the first four with the
    // opposite sign. The second joint stays 60 above the base: -25 goes with 35, -1 with 59.
    const float want[8] = {base, second, base, second, -base, -second, -base, -second};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(h.finger[i], want[i]) << "press " << press << " finger " << i;
    EXPECT_EQ(h.gunAngle, 180) << "press " << press;
}

// From -25, presses 1 to 24 raise the base joints to -1. Press 25 only flips the cycle flag and
// presses 26 to 49 lower them to -25, where the flag returns to 0. Press 50 therefore matches
// press 1, and 98 matches 49.
TEST(FingerGesture, RunsItsFortyNinePressCycle)
{
    struct Shown {
        int press;
        float base, second;
        int cycle;
    } shown[] = {
        {1, -24, 36, 0},  {2, -23, 37, 0},  {24, -1, 59, 0},  {25, -1, 59, 1},
        {26, -2, 58, 1},  {48, -24, 36, 1}, {49, -25, 35, 0}, {50, -24, 36, 0},
        {73, -1, 59, 0},  {74, -1, 59, 1},  {98, -25, 35, 0}, {99, -24, 36, 0},
    };
    for (int hand = 0; hand < 2; hand++) {
        SCOPED_TRACE(hand == 0 ? "p" : "o");
        resetApp();
        std::size_t next = 0;
        // The rows must be in ascending press order: the loop ends only when each has been met,
        // and a press number already passed never comes again.
        for (int press = 1; next < sizeof shown / sizeof shown[0]; press++) {
            unsigned long requests = redisplayRequests();
            onKey(hand == 0 ? 'p' : 'o', 0, 0);
            // This holds for press 25 too, where no joint moves.
            EXPECT_EQ(redisplayRequests() - requests, 1u);
            // The base joints are never shown at 0.
            EXPECT_NE(robot.hand[hand].finger[0], 0) << "press " << press;
            if (press == shown[next].press) {
                expectHand(robot.hand[hand], shown[next].base, shown[next].second, press);
                EXPECT_EQ(robot.fingerCycle[hand], shown[next].cycle) << "press " << press;
                next++;
            }
        }
    }
    resetApp();
}

TEST(FingerGesture, HandsAreIndependent)
{
    resetApp();
    for (int i = 0; i < 30; i++)
        onKey('p', 0, 0);
    // 24 presses reach -1, the 25th turns the direction and five more go back to -6; the second
    // joint is then -6 + 60 = 54.
    expectHand(robot.hand[0], -6, 54, 30);
    EXPECT_EQ(robot.fingerCycle[0], 1);
    expectHand(robot.hand[1], -25, 35, 0);
    EXPECT_EQ(robot.fingerCycle[1], 0);
    for (int i = 0; i < 3; i++)
        onKey('o', 0, 0);
    // Three presses from rest: -25 + 3 = -22, still on the way up, so the flag stays 0.
    expectHand(robot.hand[1], -22, 38, 3);
    EXPECT_EQ(robot.fingerCycle[1], 0);
    expectHand(robot.hand[0], -6, 54, 30);
    EXPECT_EQ(robot.fingerCycle[0], 1);
    resetApp();
}

TEST(FingerGesture, StuckWhenTheCounterDisagreesWithTheFingers)
{
    struct Case {
        const char* name;
        float base;
        int cycle;
    } cases[] = {
        {"even counter, base joints at 0 (folded by the armed mode)", 0, 0},
        {"odd counter, base joints at -25 (reset mid-gesture)", -25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetApp();
        // Only the even indexes are base joints; the sign changes at index 4 as in expectHand,
        // while the second joints keep their rest values.
        for (int i = 0; i < 8; i += 2)
            robot.hand[0].finger[i] = i < 4 ? c.base : -c.base;
        robot.fingerCycle[0] = c.cycle;
        RobotState before = robot;
        for (int i = 0; i < 5; i++)
            onKey('p', 0, 0);
        // Repeated presses change neither the fingers nor the counter, so the hand doesn't leave
        // this state by itself.
        EXPECT_TRUE(sameRecord(before, robot));
    }
    resetApp();
}

// ---- fire blink ----

void expectGunRestored()
{
    // The values the gun must have after firing stops, whatever the last blink step had set.
    EXPECT_EQ(robot.gunColor[0], 0.5f);
    EXPECT_EQ(robot.gunColor[1], 0.5f);
    EXPECT_EQ(robot.gunColor[2], 0.5f);
    EXPECT_EQ(robot.muzzleZ, 27);
}

TEST(FireKey, StartsAndStopsTheBlink)
{
    resetApp();
    // Set by hand so that the flashStep below is known to be the one that lights the flash.
    robot.flashLit = 0;
    onKey('f', 0, 0);
    EXPECT_EQ(installedIdleStep(), flashStep);
    EXPECT_EQ(robot.firing, 1);
    flashStep();  // lit
    EXPECT_EQ(robot.flashLit, 1);

    unsigned long requests = redisplayRequests();
    onKey('f', 0, 0);
    EXPECT_EQ(redisplayRequests() - requests, 1u);
    EXPECT_EQ(installedIdleStep(), nullptr);
    EXPECT_EQ(robot.firing, 0);
    expectGunRestored();
    EXPECT_EQ(robot.flashLit, 1);  // left as the last step set it
    robot.flashLit = 0;
    resetApp();
}

TEST(FireKey, StopsAWalkWhereItIsAndTheWalkDoesNotResume)
{
    resetApp();
    onModeMenu(2);
    for (int i = 0; i < 13; i++)
        walkStep();
    // Taken in mid-stride after 13 steps. Starting to fire may change only the firing flag, so the
    // pose must stay exactly here.
    RobotState walking = robot;
    onKey('f', 0, 0);
    EXPECT_EQ(installedIdleStep(), flashStep);
    walking.firing = 1;
    EXPECT_TRUE(sameRecord(walking, robot));
    onKey('f', 0, 0);
    EXPECT_EQ(installedIdleStep(), nullptr);
    // Only the hip is compared, because stopping the fire also writes the firing flag and the
    // gun's fields.
    EXPECT_EQ(robot.leg[0].hip, walking.leg[0].hip);
    resetApp();
}

TEST(FireKey, AfterAModeTookTheSlotItStopsThatMode)
{
    resetApp();
    onKey('f', 0, 0);
    flashStep();
    // The mode replaces flashStep in the single idle slot but leaves firing at 1. The next 'f'
    // therefore counts as a stop and empties the slot, although armedStep is what it holds.
    onModeMenu(5);
    EXPECT_EQ(installedIdleStep(), armedStep);
    EXPECT_EQ(robot.firing, 1);
    for (int i = 0; i < 30; i++)
        armedStep();
    onKey('f', 0, 0);
    EXPECT_EQ(installedIdleStep(), nullptr);
    EXPECT_EQ(robot.firing, 0);
    expectGunRestored();
    robot.flashLit = 0;
    resetApp();
}

// ---- mouse ----

TEST(Mouse, LeftPressShowsTheHelpBoxNothingElseDoes)
{
    struct Case {
        // freeglut reports the mouse wheel as buttons 3 and 4, so scrolling must not open the box
        // either.
        int button, state;
        bool box;
    } cases[] = {
        {GLUT_LEFT_BUTTON, GLUT_DOWN, true},    {GLUT_LEFT_BUTTON, GLUT_UP, false},
        {GLUT_MIDDLE_BUTTON, GLUT_DOWN, false}, {GLUT_MIDDLE_BUTTON, GLUT_UP, false},
        {GLUT_RIGHT_BUTTON, GLUT_DOWN, false},  {GLUT_RIGHT_BUTTON, GLUT_UP, false},
        {3, GLUT_DOWN, false},                  {4, GLUT_DOWN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button) + " state " + std::to_string(c.state));
        resetApp();
        RobotState before = robot;
        unsigned long requests = redisplayRequests();
        onMouse(c.button, c.state, 300, 200);
        // Holds for the left press as well: showing the box needs no new frame.
        EXPECT_EQ(redisplayRequests(), requests);
        EXPECT_TRUE(sameRecord(before, robot));
        if (c.box) {
            // Fatal on failure, since the next checks index the first box.
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].title, "使用說明");
            EXPECT_EQ(boxes()[0].text,
                      "按滑鼠右鍵啟動功能方塊\n按↑↓←→wsad可移動機械人\n按'p'鍵可移動左手手指\n"
                      "按'o'鍵可移動右手手指\n按'f'鍵可開火");
        } else {
            EXPECT_TRUE(boxes().empty());
        }
    }
    resetApp();
}

}  // namespace
