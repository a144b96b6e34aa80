// The squat dance: legs bend together with the feet level, and the box
// under the pelvis follows its double-step sums.
#include "anim_test.h"

namespace {

// Angles after each phase (exact, same for both sides).
struct SquatRow {
    float hip, knee, ankle, shoulder;
};
const SquatRow squatRows[6] = {
    {-15, 25, -10, 25}, {-30, 50, -20, 50}, {-45, 75, -30, 75},
    {-30, 50, -20, 50}, {-15, 25, -10, 25}, {0, 0, 0, 0},
};

// hipBoxZ after each phase of the first two cycles, as the stored floats print.
const char* const hipBoxPrinted[12] = {
    "4.0000005", "7.9999967", "11.9999933", "7.9999971", "4.0000010", "0.00000027",
    "4.0000010", "7.9999971", "11.9999933", "7.9999971", "4.0000010", "0.00000027",
};

TEST_F(AnimTest, SquatKeepsFeetLevelAndFollowsTheTotals)
{
    startAnimation(squatStep, 20);
    float box = 0;  // the double step 0.2 added to a float, rounded each time
    for (int cycle = 0; cycle < 2; cycle++) {
        for (int phase = 1; phase <= 6; phase++) {
            for (int frame = 1; frame <= 20; frame++) {
                unsigned long requests = redisplayRequests();
                squatStep();
                ASSERT_EQ(redisplayRequests(), requests + 1);
                box = phase <= 3 ? box + 0.2 : box - 0.2;

                SCOPED_TRACE(testing::Message() << "cycle " << cycle << " phase " << phase
                                                << " frame " << frame);
                for (int side = 0; side < 2; side++) {
                    const LegPose& leg = robot.leg[side];
                    ASSERT_EQ(leg.hip + leg.knee + leg.ankle, 0.0f);
                    ASSERT_EQ(bits(robot.liftHip[side]), bits(leg.hip));
                    ASSERT_EQ(bits(robot.liftKnee[side]), bits(leg.knee));
                }
                ASSERT_EQ(std::memcmp(&robot.leg[0], &robot.leg[1], sizeof(LegPose)), 0);
                ASSERT_EQ(bits(robot.shoulder[0]), bits(robot.shoulder[1]));
                ASSERT_EQ(bits(robot.bodyLift), bits(liftFromAngles()));
                ASSERT_EQ(bits(robot.hipBoxZ), bits(box));
                // Set on the first frame and held for the rest of the dance.
                ASSERT_EQ(robot.armAxis[0][2], -0.1f);
                ASSERT_EQ(robot.armAxis[1][2], 0.1f);
                ASSERT_EQ(robot.armAxis[0][0], 1.0f);
                ASSERT_EQ(robot.armAxis[1][0], 1.0f);
                ASSERT_EQ(robot.elbow[0], -120.0f);
                ASSERT_EQ(robot.elbow[1], -120.0f);
            }
            SCOPED_TRACE(testing::Message() << "after cycle " << cycle << " phase " << phase);
            const SquatRow& row = squatRows[phase - 1];
            EXPECT_EQ(robot.leg[0].hip, row.hip);
            EXPECT_EQ(robot.leg[0].knee, row.knee);
            EXPECT_EQ(robot.leg[0].ankle, row.ankle);
            EXPECT_EQ(robot.shoulder[0], row.shoulder);
            const char* printed = hipBoxPrinted[cycle * 6 + phase - 1];
            EXPECT_EQ(printedLike(robot.hipBoxZ, printed), printed);
            EXPECT_EQ(robot.phase, phase % 6 + 1);
            EXPECT_EQ(robot.phaseFrames, 20);
        }
    }
    EXPECT_EQ(installedIdleStep(), &squatStep);
}

}  // namespace
