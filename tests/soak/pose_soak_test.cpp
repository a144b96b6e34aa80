// Long runs of the looping animations, frames only (nothing drawn): the
// walk creeps by its single-precision residue and by nothing more, and the
// squat dance settles on one repeating cycle of stored values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "anim_test.h"

namespace {

class PoseSoak : public ::testing::Test {
protected:
    void SetUp() override { installIdleStep(nullptr); }
    void TearDown() override { resetToStart(); }
};

// The walk's phase totals per group (H0, H1, K0, K1), as the walk
// description gives them; the per-frame amount is total / 20 in floats.
const float walkTotals[10][4] = {
    {-10, 10, 5, 2},  {-22, 15, 20, 3},  {-15, 10, 5, 3}, {-8, 15, -20, -5}, {-5, 10, -10, -3},
    {10, -10, 2, 5},  {15, -22, 3, 20},  {10, -15, 3, 5}, {15, -8, -5, -20}, {10, -5, -3, -10},
};

TEST_F(PoseSoak, ThousandWalkCyclesDriftByTheResidueAndNoMore)
{
    constexpr int cycles = 1000;
    presetWalkPose();
    startAnimation(walkStep, 20);
    const RobotState start = snapshot();

    // The same sums done here, field by field, in single precision.
    float expected[4] = {30, -30, 0, 0};
    float previousDrift[4] = {0, 0, 0, 0};
    for (int cycle = 1; cycle <= cycles; cycle++) {
        for (int phase = 0; phase < 10; phase++) {
            float amount[4];
            for (int g = 0; g < 4; g++)
                amount[g] = walkTotals[phase][g] / 20.0f;
            for (int frame = 0; frame < 20; frame++) {
                walkStep();
                for (int g = 0; g < 4; g++)
                    expected[g] += amount[g];
            }
        }
        const float got[4] = {robot.leg[0].hip, robot.leg[1].hip, robot.leg[0].knee,
                              robot.leg[1].knee};
        for (int g = 0; g < 4; g++) {
            ASSERT_EQ(bits(got[g]), bits(expected[g]))
                << "cycle " << cycle << " group " << g << ": " << got[g] << " vs " << expected[g];
            // Every cycle leaves a residue of the same sign, never a step back.
            float drift = got[g] - (g == 0 ? 30.0f : g == 1 ? -30.0f : 0.0f);
            ASSERT_GT(drift, previousDrift[g]) << "cycle " << cycle << " group " << g;
            previousDrift[g] = drift;
        }
        ASSERT_EQ(robot.phase, 1);
        ASSERT_EQ(robot.phaseFrames, 20);
    }

    const float hip0 = robot.leg[0].hip, hip1 = robot.leg[1].hip;
    const float knee0 = robot.leg[0].knee, knee1 = robot.leg[1].knee;
    const double drift[4] = {hip0 - 30.0, hip1 + 30.0, knee0, knee1};
    std::printf("after %d walk cycles: leg[0].hip %.9g, leg[1].hip %.9g, leg[0].knee %.9g, "
                "leg[1].knee %.9g; drift %.7f %.7f %.7f %.7f degrees\n",
                cycles, hip0, hip1, knee0, knee1, drift[0], drift[1], drift[2], drift[3]);
    for (int g = 0; g < 4; g++) {
        EXPECT_GE(drift[g], 0.003) << "group " << g;
        EXPECT_LE(drift[g], 0.0045) << "group " << g;
    }

    // The groups stay equal bit for bit, the lift follows the lift angles,
    // and nothing outside the walk's fields moved.
    EXPECT_EQ(bits(robot.shoulder[1]), bits(hip0));
    EXPECT_EQ(bits(robot.liftHip[0]), bits(hip0));
    EXPECT_EQ(bits(robot.shoulder[0]), bits(hip1));
    EXPECT_EQ(bits(robot.liftHip[1]), bits(hip1));
    EXPECT_EQ(bits(robot.liftKnee[0]), bits(knee0));
    EXPECT_EQ(bits(robot.liftKnee[1]), bits(knee1));
    EXPECT_EQ(bits(robot.bodyLift), bits((float)legLift(hip0, knee0, hip1, knee1)));

    EXPECT_TRUE(recordIs(startWithWalkFields(start))) << "the walk changed a field it does not own";
}

TEST_F(PoseSoak, TenThousandSquatCyclesRepeatTheSecondCycleExactly)
{
    constexpr int cycles = 10000;
    constexpr int framesPerCycle = 120;
    resetPose();
    startAnimation(squatStep, 20);

    // hipBoxZ as stored after every frame of the first two cycles, done
    // here too: a double 0.2 added to the float, rounded on each store.
    std::vector<float> expected;
    float z = 0;
    for (int cycle = 0; cycle < 2; cycle++)
        for (int frame = 0; frame < framesPerCycle; frame++) {
            z = frame < 60 ? (float)(z + 0.2) : (float)(z - 0.2);
            expected.push_back(z);
        }

    std::vector<float> secondCycle;
    float peak = 0;
    for (int cycle = 0; cycle < cycles; cycle++) {
        for (int frame = 0; frame < framesPerCycle; frame++) {
            squatStep();
            const float got = robot.hipBoxZ;
            if (cycle < 2) {
                ASSERT_EQ(bits(got), bits(expected[cycle * framesPerCycle + frame]))
                    << "cycle " << cycle + 1 << " frame " << frame + 1;
            }
            if (cycle == 1)
                secondCycle.push_back(got);
            if (cycle >= 1) {
                ASSERT_EQ(bits(got), bits(secondCycle[frame]))
                    << "cycle " << cycle + 1 << " frame " << frame + 1 << " left the cycle";
            }
            peak = std::fmax(peak, got);
            // The legs bend alike and the feet stay level.
            ASSERT_EQ(bits(robot.leg[0].hip), bits(robot.leg[1].hip));
            ASSERT_EQ(bits(robot.leg[0].knee), bits(robot.leg[1].knee));
            ASSERT_EQ(robot.leg[0].hip + robot.leg[0].knee + robot.leg[0].ankle, 0.0f);
        }
        // The angles are exact: each cycle ends at rest.
        ASSERT_EQ(robot.leg[0].hip, 0.0f) << "cycle " << cycle + 1;
        ASSERT_EQ(robot.leg[0].knee, 0.0f);
        ASSERT_EQ(robot.leg[0].ankle, 0.0f);
        ASSERT_EQ(robot.shoulder[0], 0.0f);
        ASSERT_EQ(robot.shoulder[1], 0.0f);
        ASSERT_EQ(robot.phase, 1);
        ASSERT_EQ(robot.phaseFrames, 20);
    }

    // The phase ends of the repeating cycle, as the stored floats print.
    const char* const phaseEnds[6] = {"4.0000010", "7.9999971", "11.9999933",
                                      "7.9999971", "4.0000010", "0.00000027"};
    for (int phase = 1; phase <= 6; phase++) {
        const char* want = phaseEnds[phase - 1];
        int decimals = (int)std::strlen(std::strchr(want, '.') + 1);
        char printed[32];
        std::snprintf(printed, sizeof printed, "%.*f", decimals, secondCycle[phase * 20 - 1]);
        EXPECT_STREQ(printed, want) << "after phase " << phase;
    }
    std::printf("after %d squat cycles: hipBoxZ %.9g, peak %.9g\n", cycles, robot.hipBoxZ, peak);
    EXPECT_EQ(bits(peak), bits(secondCycle[59]));
}

}  // namespace
