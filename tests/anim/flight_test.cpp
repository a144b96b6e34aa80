// The flight mode: the one-time set-up of the first phase, the wing beat
// and the rise and fall of the body.
#include <cmath>

#include "anim_test.h"

namespace {

struct FlightTest : AnimTest {
    void SetUp() override
    {
        AnimTest::SetUp();
        startAnimation(flightStep, 20);
    }
};

// Wing 0 and the lift at the phase boundaries from the rest pose; wing 1
// mirrors wing 0.
const struct {
    float root, tip, lift;
} flightRows[5] = {{30, -50, 0}, {5, -35, 2}, {-10, -30, 4}, {15, -45, 2}, {30, -50, 0}};

TEST_F(FlightTest, FirstPhaseSetsUpThenWingsBeat)
{
    robot.flightValue = 0;
    const HandPose hands[2] = {robot.hand[0], robot.hand[1]};

    for (int cycle = 0; cycle < 2; cycle++) {
        for (int phase = 1; phase <= 4; phase++) {
            for (int frame = 1; frame <= 20; frame++) {
                unsigned long requests = redisplayRequests();
                flightStep();
                ASSERT_EQ(redisplayRequests(), requests + 1);
                ASSERT_EQ(std::memcmp(robot.hand, hands, sizeof hands), 0) << "the hands moved";
            }
            SCOPED_TRACE(testing::Message() << "cycle " << cycle << " after phase " << phase);
            EXPECT_EQ(robot.wingRoot[0], flightRows[phase].root);
            EXPECT_EQ(robot.wingTip[0], flightRows[phase].tip);
            EXPECT_EQ(robot.wingRoot[1], -flightRows[phase].root);
            EXPECT_EQ(robot.wingTip[1], -flightRows[phase].tip);
            EXPECT_NEAR(robot.bodyLift, flightRows[phase].lift, 1e-5);
            EXPECT_EQ(robot.phase, phase % 4 + 1);
            EXPECT_EQ(robot.phaseFrames, 20);
            // Set up in the first phase of the run only.
            EXPECT_EQ(robot.elbow[0], -25.0f);
            EXPECT_EQ(robot.elbow[1], -15.0f);
            EXPECT_EQ(robot.leg[0].ankle, 75.0f);
            EXPECT_EQ(robot.leg[1].ankle, 75.0f);
            EXPECT_EQ(robot.flightValue, 1);
        }
        EXPECT_LT(std::fabs(robot.bodyLift), 1e-6f);
    }
    EXPECT_EQ(installedIdleStep(), &flightStep);
}

// The lift is a float that gets the double 0.1 added, rounded each frame.
TEST_F(FlightTest, LiftIsSumOfDoubleSteps)
{
    robot.flightValue = 0;
    float lift = 0;
    for (int frame = 1; frame <= 80; frame++) {
        flightStep();
        lift = frame <= 40 ? lift + 0.1 : lift - 0.1;
        ASSERT_EQ(bits(robot.bodyLift), bits(lift)) << "frame " << frame;
    }
}

TEST_F(FlightTest, LatchSetSkipsTheSetUp)
{
    robot.flightValue = 1;  // as a second run finds it unless the menu clears it
    runFrames(flightStep, 20);
    EXPECT_EQ(robot.elbow[0], 0.0f);
    EXPECT_EQ(robot.elbow[1], 0.0f);
    EXPECT_EQ(robot.leg[0].ankle, 0.0f);
    EXPECT_EQ(robot.leg[1].ankle, 0.0f);
    EXPECT_EQ(robot.wingRoot[0], 5.0f);
    EXPECT_EQ(robot.wingTip[0], -35.0f);
    EXPECT_EQ(robot.flightValue, 1);
}

}  // namespace
