// A phase no mode start leaves (or a direction the transformation does not
// know) moves nothing; only what a step does on every call still happens.
#include <GL/gl.h>

#include <climits>

#include "anim_test.h"

namespace {

void extendHands()
{
    for (HandPose& hand : robot.hand)
        hand = HandPose{};
}

// The armed mode turns leg 1 out and arms the hands on every call: with
// both already done, nothing is left to change.
void armedAlreadyDone()
{
    robot.legAxis[1][0] = 1;
    robot.legAxis[1][1] = 0;
    robot.legAxis[1][2] = 1;
    extendHands();
}

void nothing() {}

TEST_F(AnimTest, OutOfRangePhaseChangesNothing)
{
    const struct {
        const char* name;
        IdleStep step;
        int lastPhase;
        void (*prepare)();
        unsigned long requests;  // the armed mode and the transformation also arm the hands
    } steps[] = {
        {"walk", walkStep, 10, nothing, 1},
        {"kick", kickStep, 15, nothing, 1},
        {"squat", squatStep, 6, nothing, 1},
        {"armed", armedStep, 6, armedAlreadyDone, 3},
        {"flight", flightStep, 4, nothing, 1},
        {"transform", transformStep, 4, extendHands, 3},
    };
    for (const auto& s : steps) {
        const int phases[] = {0, -1, s.lastPhase + 1, INT_MIN, INT_MAX};
        for (int phase : phases) {
            SCOPED_TRACE(testing::Message() << s.name << " phase " << phase);
            // A pose with moved legs and arms, so that a stray add shows.
            resetPose();
            presetWalkPose();
            robot.flightValue = 0;
            robot.morphReverse = 0;
            robot.phase = phase;
            robot.phaseFrames = 7;
            s.prepare();
            installIdleStep(s.step);
            glDisable(GL_LIGHT1);
            const RobotState before = snapshot();
            unsigned long requests = redisplayRequests();

            s.step();
            EXPECT_TRUE(recordIs(before));
            EXPECT_EQ(redisplayRequests(), requests + s.requests);
            EXPECT_EQ(installedIdleStep(), s.step);
            EXPECT_EQ(glIsEnabled(GL_LIGHT1), GL_FALSE);
        }
    }
}

// The armed mode's every-call work still happens in an unknown phase.
TEST_F(AnimTest, ArmedOutOfRangePhaseStillArmsAndTurnsLegOut)
{
    robot.phase = 9;
    robot.phaseFrames = 7;
    const RobotState before = snapshot();
    armedStep();
    RobotState want = before;
    want.legAxis[1][2] = 1;
    for (HandPose& hand : want.hand) {
        const float oneStep[8] = {-24, 34, -24, 34, 24, -34, 24, -34};
        std::memcpy(hand.finger, oneStep, sizeof oneStep);
        hand.gunAngle = 175;
    }
    EXPECT_TRUE(recordIs(want));
}

TEST_F(AnimTest, TransformWithUnknownDirectionChangesNothing)
{
    for (int direction : {2, -1, INT_MAX}) {
        SCOPED_TRACE(testing::Message() << "morphReverse " << direction);
        resetPose();
        robot.morphReverse = direction;
        startAnimation(transformStep, 20);
        const RobotState before = snapshot();
        unsigned long requests = redisplayRequests();
        transformStep();
        EXPECT_TRUE(recordIs(before));
        EXPECT_EQ(redisplayRequests(), requests + 3);
    }
}

// A counter left at any value never traps a phase in undefined arithmetic.
TEST_F(AnimTest, ExtremePhaseFramesOnlyCountDown)
{
    const IdleStep steps[] = {walkStep, kickStep, squatStep, armedStep, flightStep, transformStep};
    for (IdleStep step : steps) {
        resetPose();
        robot.phase = 1;
        robot.phaseFrames = INT_MIN;
        step();
        EXPECT_EQ(robot.phase, 1);
        EXPECT_EQ(robot.phaseFrames, INT_MAX);
    }
    robot.phase = 9;
    robot.phaseFrames = 1;
    robot.kickValue = INT_MAX;  // wraps to INT_MIN, a multiple of 4: the kick follows
    kickStep();
    EXPECT_EQ(robot.kickValue, INT_MIN);
    EXPECT_EQ(robot.phase, 13);
    EXPECT_EQ(robot.phaseFrames, 20);
    robot.kickValue = 0;
}

}  // namespace
