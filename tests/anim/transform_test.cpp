// The transformation: robot to vehicle from rest and back, the hands that
// arm and disarm with it, and the self-removal on the last frame.
#include "anim_test.h"

namespace {

// Starts a run as the transformation entry does: yawAxisX 1, phase 1 with
// 20 frames; from robot form after resetPose.
void startTransform(int transformed)
{
    robot.transformed = transformed;
    robot.yawAxisX = 1;
    startAnimation(transformStep, 20);
}

// Runs one whole run, checking the requests and the slot on every frame.
void runOneTransformation()
{
    for (int frame = 1; frame <= 80; frame++) {
        ASSERT_EQ(installedIdleStep(), &transformStep) << "frame " << frame;
        unsigned long requests = redisplayRequests();
        transformStep();
        // Its own request and one from each hand's arming step.
        ASSERT_EQ(redisplayRequests(), requests + 3) << "frame " << frame;
    }
    EXPECT_EQ(installedIdleStep(), nullptr);
    EXPECT_EQ(robot.phase, 4);
    EXPECT_EQ(robot.phaseFrames, 0);
}

TEST_F(AnimTest, TransformToVehicleAndBack)
{
    startTransform(1);
    const RobotState rest = snapshot();

    runOneTransformation();
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(robot.wingRoot[k], 0.0f);
        EXPECT_EQ(robot.wingTip[k], 0.0f);
        EXPECT_EQ(robot.leg[k].hip, -100.0f);
        EXPECT_EQ(robot.leg[k].knee, -80.0f);
        EXPECT_EQ(robot.leg[k].ankle, 90.0f);
        EXPECT_EQ(robot.elbow[k], -165.0f);
        for (int f = 0; f < 8; f++)
            EXPECT_EQ(robot.hand[k].finger[f], 0.0f);
        EXPECT_EQ(robot.hand[k].gunAngle, 0.0f);
    }
    // 2.2 and 2.1 are not exact: the pitch ends just short of 90.
    float pitch = -80;
    const float totals[4] = {44, 42, 42, 42};
    for (float total : totals)
        for (int frame = 0; frame < 20; frame++)
            pitch += total / 20;
    EXPECT_EQ(bits(robot.packPitch), bits(pitch));
    EXPECT_EQ(printedLike(robot.packPitch, "89.99995"), "89.99995");
    EXPECT_EQ(robot.bodyYaw, 180.0f);
    EXPECT_EQ(robot.bodyLift, -20.0f);
    EXPECT_EQ(robot.thrusterZ, 30.0f);
    EXPECT_EQ(robot.morphReverse, 1);
    EXPECT_EQ(robot.yawAxisX, 1.0f);
    // The lift angles are not the transformation's.
    EXPECT_EQ(robot.liftHip[0], 0.0f);
    EXPECT_EQ(robot.liftKnee[1], 0.0f);

    // Back to the robot from the vehicle pose, as the entry starts it.
    startTransform(0);
    runOneTransformation();

    // Everything is at rest again but the hands, one step past rest, and
    // the counters of this run.
    RobotState want = rest;
    const float retracted[8] = {-26, 36, -26, 36, 26, -36, 26, -36};
    for (HandPose& hand : want.hand) {
        std::memcpy(hand.finger, retracted, sizeof retracted);
        hand.gunAngle = 185;
    }
    want.transformed = 0;
    want.phase = 4;
    want.phaseFrames = 0;
    want.morphReverse = 0;
    EXPECT_TRUE(recordIs(want));
    EXPECT_EQ(robot.packPitch, -80.0f);
}

TEST_F(AnimTest, TransformHandsReachTheirEndsOnFrames36And37)
{
    startTransform(1);
    runFrames(transformStep, 35);
    EXPECT_EQ(robot.hand[0].gunAngle, 5.0f);
    transformStep();
    EXPECT_EQ(robot.hand[0].gunAngle, 0.0f);
    EXPECT_EQ(robot.hand[1].gunAngle, 0.0f);
    runFrames(transformStep, 44);
    ASSERT_EQ(installedIdleStep(), nullptr);

    startTransform(0);
    runFrames(transformStep, 36);
    EXPECT_EQ(robot.hand[1].gunAngle, 180.0f);
    transformStep();
    EXPECT_EQ(robot.hand[0].gunAngle, 185.0f);
    EXPECT_EQ(robot.hand[1].gunAngle, 185.0f);
    EXPECT_EQ(robot.hand[1].finger[1], 36.0f);
    EXPECT_EQ(robot.hand[1].finger[0], -26.0f);
}

// The call that removes the callback still steps the hands, in the
// direction of the run that is ending.
TEST_F(AnimTest, TransformLastFrameStillStepsTheHands)
{
    const struct {
        int morphReverse;
        float gunBefore, gunOnFrame79, gunAfter;
    } cases[] = {
        {0, 1000, 605, 600},
        {1, -1000, -605, -600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "morphReverse " << c.morphReverse);
        resetPose();
        robot.morphReverse = c.morphReverse;
        robot.hand[0].gunAngle = c.gunBefore;
        startTransform(1 - c.morphReverse);
        runFrames(transformStep, 79);
        EXPECT_EQ(robot.hand[0].gunAngle, c.gunOnFrame79);
        ASSERT_EQ(installedIdleStep(), &transformStep);
        unsigned long requests = redisplayRequests();
        transformStep();
        EXPECT_EQ(installedIdleStep(), nullptr);
        EXPECT_EQ(redisplayRequests(), requests + 3);
        EXPECT_EQ(robot.hand[0].gunAngle, c.gunAfter);
        EXPECT_EQ(robot.morphReverse, 1 - c.morphReverse);
    }
}

}  // namespace
