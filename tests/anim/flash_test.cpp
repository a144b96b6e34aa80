// The 'f' fire blink: lit and unlit in turn, nothing else touched, light 1
// left alone.
#include <GL/gl.h>

#include "anim_test.h"

namespace {

TEST_F(AnimTest, FlashAlternatesFromWhereItWasLeft)
{
    const struct {
        int flashLit;  // as the last firing left it
        bool light1;   // as the armed mode may have left light 1
    } cases[] = {{0, false}, {1, false}, {0, true}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flashLit " << c.flashLit << " light1 " << c.light1);
        resetPose();
        if (c.light1)
            glEnable(GL_LIGHT1);
        robot.flashLit = c.flashLit;
        const RobotState before = snapshot();

        bool lit = c.flashLit == 0;  // the first call shows the other look
        for (int call = 1; call <= 5; call++, lit = !lit) {
            unsigned long requests = redisplayRequests();
            flashStep();
            SCOPED_TRACE(testing::Message() << "call " << call);
            EXPECT_EQ(redisplayRequests(), requests + 1);
            EXPECT_EQ(robot.flashLit, lit ? 1 : 0);
            EXPECT_EQ(robot.gunColor[0], lit ? 0.96f : 0.5f);
            EXPECT_EQ(robot.gunColor[1], lit ? 0.1f : 0.5f);
            EXPECT_EQ(robot.gunColor[2], lit ? 0.1f : 0.5f);
            EXPECT_EQ(robot.muzzleZ, lit ? 5.0f : 27.0f);
            EXPECT_EQ(glIsEnabled(GL_LIGHT1) == GL_TRUE, c.light1);

            RobotState want = before;
            std::memcpy(want.gunColor, robot.gunColor, sizeof want.gunColor);
            want.muzzleZ = robot.muzzleZ;
            want.flashLit = robot.flashLit;
            EXPECT_TRUE(recordIs(want)) << "the pose changed";
        }
    }
    resetPose();
}

}  // namespace
