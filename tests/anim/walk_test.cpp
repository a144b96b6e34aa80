// The walk cycle: phase boundaries, bit-exact drift, lift and the groups
// of fields that move together.
#include <cmath>

#include "anim_test.h"

namespace {

// Group values at the phase boundaries (exact totals): H0 = leg[0].hip,
// H1 = leg[1].hip, K0 = leg[0].knee, K1 = leg[1].knee.
const float boundaries[11][4] = {
    {30, -30, 0, 0},    {20, -20, 5, 2},   {-2, -5, 25, 5},   {-17, 5, 30, 8},
    {-25, 20, 10, 3},   {-30, 30, 0, 0},   {-20, 20, 2, 5},   {-5, -2, 5, 25},
    {5, -17, 8, 30},    {20, -25, 3, 10},  {30, -30, 0, 0},
};

struct WalkTest : AnimTest {
    void SetUp() override
    {
        AnimTest::SetUp();
        presetWalkPose();
        startAnimation(walkStep, 20);
    }
};

TEST_F(WalkTest, PhaseBoundariesFollowTheTotals)
{
    for (int cycle = 0; cycle < 2; cycle++) {
        for (int phase = 1; phase <= 10; phase++) {
            for (int frame = 1; frame <= 20; frame++) {
                walkStep();
                if (frame < 20) {
                    ASSERT_EQ(robot.phase, phase);
                    ASSERT_EQ(robot.phaseFrames, 20 - frame);
                }
            }
            EXPECT_EQ(robot.phase, phase % 10 + 1);
            EXPECT_EQ(robot.phaseFrames, 20);
            const float* want = boundaries[phase];
            const float got[4] = {robot.leg[0].hip, robot.leg[1].hip, robot.leg[0].knee,
                                  robot.leg[1].knee};
            for (int g = 0; g < 4; g++)
                EXPECT_NEAR(got[g], want[g], 1e-4) << "cycle " << cycle << " phase " << phase << " group " << g;
        }
    }
}

// Every frame: the ten fields hold exactly the single-precision running sums
// of total / 20, each group moves as one, and bodyLift is legLift of the
// lift angles just stored. After one cycle the known residues remain.
TEST_F(WalkTest, FramesAreSinglePrecisionSumsOfTheTotals)
{
    const RobotState start = snapshot();
    float group[4] = {30, -30, 0, 0};
    for (int phase = 1; phase <= 10; phase++) {
        float amount[4];
        for (int g = 0; g < 4; g++)
            amount[g] = (boundaries[phase][g] - boundaries[phase - 1][g]) / 20.0f;
        for (int frame = 1; frame <= 20; frame++) {
            unsigned long requests = redisplayRequests();
            walkStep();
            ASSERT_EQ(redisplayRequests(), requests + 1);
            for (int g = 0; g < 4; g++)
                group[g] += amount[g];

            SCOPED_TRACE(testing::Message() << "phase " << phase << " frame " << frame);
            ASSERT_EQ(bits(robot.leg[0].hip), bits(group[0]));
            ASSERT_EQ(bits(robot.shoulder[1]), bits(group[0]));
            ASSERT_EQ(bits(robot.liftHip[0]), bits(group[0]));
            ASSERT_EQ(bits(robot.leg[1].hip), bits(group[1]));
            ASSERT_EQ(bits(robot.shoulder[0]), bits(group[1]));
            ASSERT_EQ(bits(robot.liftHip[1]), bits(group[1]));
            ASSERT_EQ(bits(robot.leg[0].knee), bits(group[2]));
            ASSERT_EQ(bits(robot.liftKnee[0]), bits(group[2]));
            ASSERT_EQ(bits(robot.leg[1].knee), bits(group[3]));
            ASSERT_EQ(bits(robot.liftKnee[1]), bits(group[3]));
            ASSERT_EQ(bits(robot.bodyLift), bits(liftFromAngles()));
        }
    }

    // The residue of one cycle, as the stored floats print.
    EXPECT_EQ(printedLike(robot.leg[0].hip, "30.0000038"), "30.0000038");
    EXPECT_EQ(printedLike(robot.leg[1].hip, "-29.9999962"), "-29.9999962");
    EXPECT_EQ(printedLike(robot.leg[0].knee, "0.0000035"), "0.0000035");
    EXPECT_EQ(printedLike(robot.leg[1].knee, "0.0000038"), "0.0000038");
    EXPECT_EQ(bits(robot.leg[0].hip), bits(30.0f + 0x1p-18f));  // 2 ulp above 30
    EXPECT_EQ(bits(robot.leg[1].knee), bits(0x1p-18f));

    // Nothing else moved.
    EXPECT_TRUE(recordIs(startWithWalkFields(start)));
    EXPECT_EQ(robot.phase, 1);
    EXPECT_EQ(robot.phaseFrames, 20);
}

TEST_F(WalkTest, NeverRemovesItself)
{
    runFrames(walkStep, 450);
    EXPECT_EQ(installedIdleStep(), &walkStep);
    EXPECT_EQ(robot.phase, 3);
    EXPECT_EQ(robot.phaseFrames, 10);
}

}  // namespace
