// The armed mode: the stance, the firing loop with light 1, and the hands
// arming alongside.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "anim_test.h"

namespace {

// The base SetUp has to run first: it returns the program to its start-up state with no idle
// callback, which would undo an animation started before it.
struct ArmedTest : AnimTest {
    void SetUp() override
    {
        AnimTest::SetUp();
        startAnimation(armedStep, 20);
    }
};

// Light 1 is GL state and not part of the robot record, so it is asked from GL, which needs a
// current context.
bool lightOn()
{
    return glIsEnabled(GL_LIGHT1) == GL_TRUE;
}

// Colour, muzzle and light are separate expectations because they do not switch together: while
// aiming, the guns are red with the muzzle still at 27 and the light off. The colours compare
// exactly since setGunColorLit stores the same float literals.
void expectGuns(bool red, float muzzleZ, bool light, const char* when)
{
    SCOPED_TRACE(when);
    if (red) {
        EXPECT_EQ(robot.gunColor[0], 0.96f);
        EXPECT_EQ(robot.gunColor[1], 0.1f);
        EXPECT_EQ(robot.gunColor[2], 0.1f);
    } else {
        EXPECT_EQ(robot.gunColor[0], 0.5f);
        EXPECT_EQ(robot.gunColor[1], 0.5f);
        EXPECT_EQ(robot.gunColor[2], 0.5f);
    }
    EXPECT_EQ(robot.muzzleZ, muzzleZ);
    EXPECT_EQ(lightOn(), light);
}

// Steps the mode by hand through 80 stance frames, 20 aiming frames and five rounds of the firing
// cycle, each part continuing from the pose the last one left.
TEST_F(ArmedTest, StanceThenFiringLoop)
{
    for (int frame = 1; frame <= 80; frame++) {
        unsigned long requests = redisplayRequests();
        armedStep();
        // Its own request and one from each hand's arming step.
        ASSERT_EQ(redisplayRequests(), requests + 3);
        ASSERT_EQ(robot.legAxis[1][0], 1.0f);
        ASSERT_EQ(robot.legAxis[1][1], 0.0f);
        ASSERT_EQ(robot.legAxis[1][2], 1.0f);
        for (int side = 0; side < 2; side++) {
            // Compared as bits, so a lift angle of 0 against a leg angle of -0 would fail too.
            ASSERT_EQ(bits(robot.liftHip[side]), bits(robot.leg[side].hip));
            ASSERT_EQ(bits(robot.liftKnee[side]), bits(robot.leg[side].knee));
        }
        // Holds only if the step recomputes the lift after moving the lift angles; a lift left
        // from the previous frame would differ.
        ASSERT_EQ(bits(robot.bodyLift), bits(liftFromAngles()));
        // The step that uses up a phase also moves to the next: frame 19 still gives 1, frame 20
        // gives 2 and frame 80 gives 5.
        ASSERT_EQ(robot.phase, frame / 20 + 1) << "frame " << frame;
    }
    EXPECT_EQ(robot.leg[0].hip, -70.0f);
    EXPECT_EQ(robot.leg[0].knee, 70.0f);
    EXPECT_EQ(robot.leg[1].hip, -40.0f);
    EXPECT_EQ(robot.leg[1].knee, 45.0f);
    EXPECT_EQ(robot.elbow[0], -70.0f);
    EXPECT_EQ(robot.elbow[1], -70.0f);
    EXPECT_EQ(robot.shoulder[0], 0.0f);
    EXPECT_EQ(robot.shoulder[1], 0.0f);
    EXPECT_EQ(robot.phaseFrames, 20);  // so the first aim lasts 20 frames
    expectGuns(false, 27, false, "after the stance");

    // The first aim: 20 frames of red guns, the shot on the last one.
    for (int frame = 1; frame <= 19; frame++) {
        armedStep();
        ASSERT_EQ(robot.shoulder[0], (float)-frame);
    }
    expectGuns(true, 27, false, "aiming");
    armedStep();
    expectGuns(true, 5, true, "first shot");
    EXPECT_EQ(robot.shoulder[0], -20.0f);
    EXPECT_EQ(robot.shoulder[1], -20.0f);
    // The elbows bend one degree a frame along with the shoulders: -70 after the stance, less 20,
    // is -90.
    EXPECT_EQ(robot.elbow[0], -90.0f);
    EXPECT_EQ(robot.elbow[1], -90.0f);
    EXPECT_EQ(robot.phase, 6);
    EXPECT_EQ(robot.phaseFrames, 2);

    // Then a four-frame cycle of looks, every phase 2 frames long.
    struct Look {
        bool red;
        float muzzleZ;
        bool light;
        float shoulder, elbow;
        int phase, phaseFrames;
    };
    // Phase and frames left are read after the step, so a phase's last frame already shows the
    // next one. From phase 6 with 2 left, look 1 leaves 1 and look 2 shows phase 5 with 2. The
    // arms go up two degrees and back down two, so they end each round at -20 and -90 and the
    // rounds do not drift.
    const Look cycle[4] = {
        {false, 27, false, -19, -89, 6, 1},
        {false, 27, false, -18, -88, 5, 2},
        {true, 27, false, -19, -89, 5, 1},
        {true, 5, true, -20, -90, 6, 2},
    };
    for (int round = 0; round < 5; round++) {
        for (int k = 0; k < 4; k++) {
            armedStep();
            const Look& look = cycle[k];
            SCOPED_TRACE(testing::Message() << "round " << round << " look " << k + 1);
            expectGuns(look.red, look.muzzleZ, look.light, "cycle");
            for (int side = 0; side < 2; side++) {
                EXPECT_EQ(robot.shoulder[side], look.shoulder);
                EXPECT_EQ(robot.elbow[side], look.elbow);
            }
            EXPECT_EQ(robot.phase, look.phase);
            EXPECT_EQ(robot.phaseFrames, look.phaseFrames);
        }
    }
    // The stance holds while firing.
    EXPECT_EQ(robot.leg[0].hip, -70.0f);
    EXPECT_EQ(robot.leg[1].knee, 45.0f);
    EXPECT_EQ(installedIdleStep(), &armedStep);
}

// Sixty frames run past the last stop, the gun's on frame 36, so a joint that overshot 0 would
// show; they also end within the stance, before any firing.
TEST_F(ArmedTest, HandsArmOneStepPerFrame)
{
    const float rest[8] = {-25, 35, -25, 35, 25, -35, 25, -35};
    for (int frame = 1; frame <= 60; frame++) {
        armedStep();
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        for (int side = 0; side < 2; side++) {
            const HandPose& hand = robot.hand[side];
            for (int k = 0; k < 8; k++) {
                // Each joint moves one degree a frame toward 0 and stops there:
                // base joints (25 away) on frame 25, second joints on 35.
                float away = std::max(std::abs(rest[k]) - frame, 0.0f);
                // On frame 10 a joint resting at -25 is 15 away and must read -15. Once stopped,
                // the expected value may be -0, which still equals 0 here.
                ASSERT_EQ(hand.finger[k], rest[k] < 0 ? -away : away) << "finger " << k;
            }
            ASSERT_EQ(hand.gunAngle, std::max(180.0f - 5 * frame, 0.0f));
        }
    }
}

}  // namespace
