// One arming step of one hand: the pair rules, the stopping points and the
// choice of hand.
#include <climits>

#include "anim_test.h"

namespace {

const float retracted[8] = {-26, 36, -26, 36, 26, -36, 26, -36};

TEST_F(AnimTest, RetractFromStraightStopsOneStepPastRest)
{
    HandPose& hand = robot.hand[1];
    hand = HandPose{};  // every joint 0, gun 0
    const HandPose other = robot.hand[0];

    int lastChange[9] = {};  // call that last moved each joint (8 = the gun)
    for (int call = 1; call <= 45; call++) {
        HandPose before = hand;
        unsigned long requests = redisplayRequests();
        stepHandArming(1, 1);
        ASSERT_EQ(redisplayRequests(), requests + 1);
        for (int k = 0; k < 8; k++)
            if (hand.finger[k] != before.finger[k])
                lastChange[k] = call;
        if (hand.gunAngle != before.gunAngle)
            lastChange[8] = call;
    }
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(hand.finger[k], retracted[k]) << "finger " << k;
        // Base joints stop after 26 calls, second joints after 36.
        EXPECT_EQ(lastChange[k], k % 2 == 0 ? 26 : 36) << "finger " << k;
    }
    EXPECT_EQ(hand.gunAngle, 185.0f);
    EXPECT_EQ(lastChange[8], 37);
    EXPECT_EQ(std::memcmp(&robot.hand[0], &other, sizeof other), 0) << "the other hand moved";
}

TEST_F(AnimTest, ArmingPairRules)
{
    struct Case {
        int retract;
        int first, partner;  // joint indices; 8 is the gun (partner -1)
        float firstBefore, partnerBefore;
        float firstAfter, partnerAfter;
    };
    const Case cases[] = {
        // Extending: a pair moves only while both joints are on the same side of 0.
        {0, 0, 2, -3, 0, -3, 0},
        {0, 0, 2, 0, -3, 0, -3},
        {0, 0, 2, -3, -1, -2, 0},
        {0, 6, 4, 3, 0, 3, 0},
        {0, 6, 4, 3, 2, 2, 1},
        {0, 1, 3, 0.5f, 0.5f, -0.5f, -0.5f},  // strict test, one full step past 0
        {0, 7, 5, -1, -1, 0, 0},
        {0, 7, 5, -1, 4, -1, 4},
        {0, 8, -1, 3, 0, -2, 0},
        {0, 8, -1, 0, 0, 0, 0},
        // Retracting: only the first joint is tested, its partner follows.
        {1, 0, 2, -10, -40, -11, -41},
        {1, 0, 2, -26, 0, -26, 0},
        {1, 6, 4, 25, 40, 26, 41},
        {1, 6, 4, 26, 0, 26, 0},
        {1, 1, 3, 36, 0, 36, 0},
        {1, 1, 3, 35.5f, 0, 36.5f, 1},
        {1, 7, 5, -35, 10, -36, 9},
        {1, 8, -1, 180, 0, 185, 0},
        {1, 8, -1, 181, 0, 181, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "retract " << c.retract << " joint " << c.first
                                        << " from " << c.firstBefore << ", " << c.partnerBefore);
        HandPose& hand = robot.hand[0];
        float* joint[9];
        for (int k = 0; k < 8; k++)
            joint[k] = &hand.finger[k];
        joint[8] = &hand.gunAngle;

        *joint[c.first] = c.firstBefore;
        if (c.partner >= 0)
            *joint[c.partner] = c.partnerBefore;
        stepHandArming(0, c.retract);
        EXPECT_EQ(*joint[c.first], c.firstAfter);
        if (c.partner >= 0) {
            EXPECT_EQ(*joint[c.partner], c.partnerAfter);
        }
        resetPose();
    }
}

TEST_F(AnimTest, ArmingWithUnknownSideOrDirectionChangesNothing)
{
    const int calls[][2] = {{2, 0}, {-1, 1}, {INT_MIN, 0}, {0, 2}, {1, -1}, {0, INT_MAX}};
    for (const auto& call : calls) {
        SCOPED_TRACE(testing::Message() << "side " << call[0] << " retract " << call[1]);
        const RobotState before = snapshot();
        unsigned long requests = redisplayRequests();
        stepHandArming(call[0], call[1]);
        EXPECT_TRUE(recordIs(before));
        EXPECT_EQ(redisplayRequests(), requests + 1);
    }
}

}  // namespace
