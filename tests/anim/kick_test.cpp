// The kick-ball routine: the boundary values, the self-removal after the
// kick and the pass counter that carries over between runs.
#include <vector>

#include "anim_test.h"

namespace {

struct KickRow {
    int phase;
    float hip0, knee0, hip1, knee1, shoulder0, shoulder1, ankle1, bodyYaw, headYaw;
};

// Pose after each phase of a run from the rest pose (exact).
const KickRow kickRows[] = {
    {1, 15, 10, -30, 30, -30, 15, 0, 0, 0},   {2, 35, 20, -50, 90, -50, 35, 0, 0, 0},
    {3, 45, 35, -60, 75, -60, 45, 0, 0, 0},   {4, 55, 75, -65, 60, -65, 55, 0, 0, 0},
    {5, 15, 80, -30, 40, -30, 15, 0, 0, 0},   {6, -15, 85, 0, 30, 0, -15, 0, 0, 0},
    {7, -50, 90, 35, 20, 35, -50, 0, 0, 0},   {8, -60, 75, 45, 35, 45, -60, 0, 0, 0},
    {9, -65, 60, 55, 75, 55, -65, 0, 0, 0},   {10, -30, 40, 15, 80, 15, -30, 0, 0, 0},
    {11, 0, 30, -15, 85, -15, 0, 0, 0, 0},    {12, 35, 20, -50, 90, -50, 35, 0, 0, 0},
    {13, -30, 40, 75, 80, 35, -30, 40, 0, 0}, {14, -10, 15, 15, 80, -25, -10, 80, 20, -20},
    {15, -10, 15, -65, 10, -105, -10, 40, 40, -40},
};

void expectRow(const KickRow& row, const char* when)
{
    SCOPED_TRACE(testing::Message() << when << " phase " << row.phase);
    EXPECT_EQ(robot.leg[0].hip, row.hip0);
    EXPECT_EQ(robot.leg[0].knee, row.knee0);
    EXPECT_EQ(robot.leg[1].hip, row.hip1);
    EXPECT_EQ(robot.leg[1].knee, row.knee1);
    EXPECT_EQ(robot.shoulder[0], row.shoulder0);
    EXPECT_EQ(robot.shoulder[1], row.shoulder1);
    EXPECT_EQ(robot.leg[1].ankle, row.ankle1);
    EXPECT_EQ(robot.bodyYaw, row.bodyYaw);
    EXPECT_EQ(robot.headYaw, row.headYaw);
    EXPECT_EQ(robot.elbow[0], -90.0f);
    EXPECT_EQ(robot.elbow[1], -90.0f);
    EXPECT_EQ(robot.leg[0].ankle, 0.0f);
}

// Starts a run as the kick entry does: rest pose, phase 1 with 10 frames.
void startKick()
{
    resetPose();
    startAnimation(kickStep, 10);
}

// Steps the routine until it removes itself; the number of calls it took.
int runToEnd(int limit = 2000)
{
    int calls = 0;
    while (installedIdleStep() == &kickStep && calls < limit) {
        kickStep();
        calls++;
    }
    return calls;
}

TEST_F(AnimTest, KickFirstRunFollowsTheBoundaryTableAndEndsItself)
{
    robot.kickValue = 0;
    startKick();

    std::vector<int> ended;
    int calls = 0;
    while (installedIdleStep() == &kickStep && calls < 2000) {
        int phase = robot.phase;
        unsigned long requests = redisplayRequests();
        kickStep();
        calls++;
        ASSERT_EQ(redisplayRequests(), requests + 1) << "call " << calls;
        // The lift angles are the leg angles, and the lift follows them.
        for (int side = 0; side < 2; side++) {
            ASSERT_EQ(bits(robot.liftHip[side]), bits(robot.leg[side].hip));
            ASSERT_EQ(bits(robot.liftKnee[side]), bits(robot.leg[side].knee));
        }
        ASSERT_EQ(bits(robot.bodyLift), bits(liftFromAngles()));
        if (robot.phase != phase || installedIdleStep() == nullptr) {
            ended.push_back(phase);
            expectRow(kickRows[phase - 1], "first run");
        }
    }

    EXPECT_EQ(calls, 450);
    EXPECT_EQ(installedIdleStep(), nullptr);
    EXPECT_EQ(robot.phase, 15);
    EXPECT_EQ(robot.phaseFrames, 0);
    EXPECT_EQ(robot.kickValue, 4);

    std::vector<int> want = {1, 2};
    for (int pass = 0; pass < 3; pass++)
        for (int p = 3; p <= 12; p++)
            want.push_back(p);
    for (int p = 3; p <= 9; p++)
        want.push_back(p);
    for (int p = 13; p <= 15; p++)
        want.push_back(p);
    EXPECT_EQ(ended, want);
}

TEST_F(AnimTest, KickRunLengthDependsOnPassesCarriedOver)
{
    struct Case {
        int kickValue;       // at the start of the first run
        int stopAfterPasses; // -1: the first run completes; 0: stopped before phase 9 ends
        int nextRunCalls;
        int kickValueAfter;
    };
    const Case cases[] = {
        {0, -1, 450, 8},  // a second complete run also takes 450 calls
        {0, 0, 450, 4},   {0, 1, 350, 4}, {0, 2, 250, 4}, {0, 3, 150, 4},
        {4, 1, 350, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kickValue " << c.kickValue << " stop after "
                                        << c.stopAfterPasses);
        robot.kickValue = c.kickValue;
        startKick();
        if (c.stopAfterPasses < 0) {
            ASSERT_EQ(runToEnd(), 450);
        } else if (c.stopAfterPasses == 0) {
            runFrames(kickStep, 50);
            ASSERT_EQ(robot.kickValue, c.kickValue);
        } else {
            int calls = 0;
            while (robot.kickValue < c.kickValue + c.stopAfterPasses && calls < 2000) {
                kickStep();
                calls++;
            }
            ASSERT_EQ(calls, 20 + 100 * c.stopAfterPasses - 30);
        }
        installIdleStep(flashStep);  // the 'f' key takes the slot mid-run

        startKick();
        EXPECT_EQ(runToEnd(), c.nextRunCalls);
        EXPECT_EQ(robot.kickValue, c.kickValueAfter);
        expectRow(kickRows[14], "next run");
    }
}

}  // namespace
