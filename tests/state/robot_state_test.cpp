// The rest pose, the walk preset and legLift.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "state/robot_state.h"

namespace {

// A record with every byte set, so a field a function leaves alone shows;
// the render resources made at start-up are kept.
RobotState scribbled()
{
    RobotState s;
    std::memset(&s, 0x5a, sizeof s);
    s.quadric = robot.quadric;
    s.textureIds[0] = robot.textureIds[0];
    s.textureIds[1] = robot.textureIds[1];
    return s;
}

// Every test leaves the start-up record behind for the next one.
class StateTest : public ::testing::Test {
protected:
    void SetUp() override { saved = robot; }
    void TearDown() override { robot = saved; }
    RobotState saved;
};

// The record's bytes as the program loads it, taken before main and so
// before the test window's start-up or any test has touched it: the record
// is constant-initialised, which comes before every dynamic initialisation.
const std::array<unsigned char, sizeof(RobotState)> atLoad = [] {
    std::array<unsigned char, sizeof(RobotState)> bytes;
    std::memcpy(bytes.data(), &robot, bytes.size());
    return bytes;
}();

TEST(StartState, IsZeroButTheThreeSettings)
{
    RobotState loaded;
    std::memcpy(&loaded, atLoad.data(), sizeof loaded);
    EXPECT_EQ(loaded.solidMode, 1);
    EXPECT_EQ(loaded.shadeModel, (GLenum)GL_SMOOTH);
    EXPECT_EQ(loaded.texturing, 1);

    // Every other byte is 0: no joint axis, no quadric, no counter yet.
    RobotState want;
    std::memset(&want, 0, sizeof want);
    want.solidMode = 1;
    want.shadeModel = GL_SMOOTH;
    want.texturing = 1;
    EXPECT_EQ(std::memcmp(atLoad.data(), &want, sizeof want), 0);
}

TEST_F(StateTest, ResetPoseSetsTheRestColumn)
{
    robot = scribbled();
    resetPose();
    const float fingers[8] = {-25, 35, -25, 35, 25, -35, 25, -35};
    for (int side = 0; side < 2; side++) {
        for (int k = 0; k < 8; k++)
            EXPECT_EQ(robot.hand[side].finger[k], fingers[k]) << side << " " << k;
        EXPECT_EQ(robot.hand[side].gunAngle, 180.0f);
        for (int a = 0; a < 3; a++) {
            EXPECT_EQ(robot.armAxis[side][a], a == 0 ? 1.0f : 0.0f);
            EXPECT_EQ(robot.legAxis[side][a], a == 0 ? 1.0f : 0.0f);
        }
        EXPECT_EQ(robot.leg[side].hip, 0.0f);
        EXPECT_EQ(robot.leg[side].knee, 0.0f);
        EXPECT_EQ(robot.leg[side].ankle, 0.0f);
        EXPECT_EQ(robot.shoulder[side], 0.0f);
        EXPECT_EQ(robot.elbow[side], 0.0f);
        EXPECT_EQ(robot.liftHip[side], 0.0f);
        EXPECT_EQ(robot.liftKnee[side], 0.0f);
    }
    const struct { const char* name; float value, want; } scalars[] = {
        {"bodyYaw", robot.bodyYaw, 0},     {"bodyPitch", robot.bodyPitch, 0},
        {"headYaw", robot.headYaw, 0},     {"bodyLift", robot.bodyLift, 0},
        {"yawAxisX", robot.yawAxisX, 0},   {"thrusterZ", robot.thrusterZ, 0},
        {"hipBoxZ", robot.hipBoxZ, 0},     {"muzzleZ", robot.muzzleZ, 27},
        {"packPitch", robot.packPitch, -80},
        {"wingRoot0", robot.wingRoot[0], 30}, {"wingTip0", robot.wingTip[0], -50},
        {"wingRoot1", robot.wingRoot[1], -30}, {"wingTip1", robot.wingTip[1], 50},
        {"gunColor.r", robot.gunColor[0], 0.5f}, {"gunColor.g", robot.gunColor[1], 0.5f},
        {"gunColor.b", robot.gunColor[2], 0.5f},
    };
    for (const auto& c : scalars)
        EXPECT_EQ(c.value, c.want) << c.name;
    EXPECT_EQ(robot.morphReverse, 0);
}

TEST_F(StateTest, ResetPoseLeavesCountersSettingsAndBodyZAlone)
{
    RobotState before = scribbled();
    robot = before;
    resetPose();
    EXPECT_EQ(robot.phase, before.phase);
    EXPECT_EQ(robot.phaseFrames, before.phaseFrames);
    EXPECT_EQ(robot.transformed, before.transformed);
    EXPECT_EQ(robot.kickValue, before.kickValue);
    EXPECT_EQ(robot.flightValue, before.flightValue);
    EXPECT_EQ(robot.flashLit, before.flashLit);
    EXPECT_EQ(robot.firing, before.firing);
    EXPECT_EQ(robot.fingerCycle[0], before.fingerCycle[0]);
    EXPECT_EQ(robot.fingerCycle[1], before.fingerCycle[1]);
    EXPECT_EQ(std::memcmp(&robot.bodyZ, &before.bodyZ, sizeof(float)), 0);
    EXPECT_EQ(robot.solidMode, before.solidMode);
    EXPECT_EQ(robot.shadeModel, before.shadeModel);
    EXPECT_EQ(robot.texturing, before.texturing);
    EXPECT_EQ(robot.quadric, before.quadric);
}

TEST_F(StateTest, ResetPoseSwitchesLightOneOff)
{
    glEnable(GL_LIGHT1);
    resetPose();
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
}

TEST_F(StateTest, PresetWalkPoseSetsTheWalkColumnAndLeavesTheRest)
{
    RobotState before = scribbled();
    robot = before;
    glEnable(GL_LIGHT1);
    presetWalkPose();

    EXPECT_EQ(robot.bodyYaw, 0.0f);
    EXPECT_EQ(robot.headYaw, 0.0f);
    EXPECT_EQ(robot.yawAxisX, 0.0f);
    EXPECT_EQ(robot.packPitch, -80.0f);
    EXPECT_EQ(robot.thrusterZ, 0.0f);
    EXPECT_EQ(robot.hipBoxZ, 0.0f);
    EXPECT_EQ(robot.muzzleZ, 27.0f);
    EXPECT_EQ(robot.liftHip[0], 30.0f);
    EXPECT_EQ(robot.liftHip[1], -30.0f);
    EXPECT_EQ(robot.liftKnee[0], 0.0f);
    EXPECT_EQ(robot.liftKnee[1], 0.0f);
    EXPECT_EQ(robot.leg[0].hip, 30.0f);
    EXPECT_EQ(robot.leg[1].hip, -30.0f);
    EXPECT_EQ(robot.leg[0].knee, 0.0f);
    EXPECT_EQ(robot.leg[1].knee, 0.0f);
    EXPECT_EQ(robot.leg[0].ankle, 0.0f);
    EXPECT_EQ(robot.leg[1].ankle, 0.0f);
    EXPECT_EQ(robot.shoulder[0], -30.0f);
    EXPECT_EQ(robot.shoulder[1], 30.0f);
    EXPECT_EQ(robot.elbow[0], -15.0f);
    EXPECT_EQ(robot.elbow[1], -15.0f);
    for (int side = 0; side < 2; side++)
        for (int a = 0; a < 3; a++) {
            EXPECT_EQ(robot.armAxis[side][a], a == 0 ? 1.0f : 0.0f);
            EXPECT_EQ(robot.legAxis[side][a], a == 0 ? 1.0f : 0.0f);
        }
    EXPECT_EQ(robot.bodyLift, -2.2081007957f);

    // Untouched: pitch, wings, hands, gun colour, direction, light 1.
    auto same = [](const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; };
    EXPECT_TRUE(same(&robot.bodyPitch, &before.bodyPitch, sizeof(float)));
    EXPECT_TRUE(same(robot.wingRoot, before.wingRoot, sizeof robot.wingRoot));
    EXPECT_TRUE(same(robot.wingTip, before.wingTip, sizeof robot.wingTip));
    EXPECT_TRUE(same(robot.hand, before.hand, sizeof robot.hand));
    EXPECT_TRUE(same(robot.gunColor, before.gunColor, sizeof robot.gunColor));
    EXPECT_TRUE(same(&robot.bodyZ, &before.bodyZ, sizeof(float)));
    EXPECT_EQ(robot.morphReverse, before.morphReverse);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    resetPose();
}

TEST(LegLift, WorkedValuesAndRules)
{
    EXPECT_EQ(legLift(0, 0, 0, 0), 0.0);

    double walk = legLift(30, 0, -30, 0);
    EXPECT_NEAR(walk, -2.2081008416, 1e-10);
    EXPECT_EQ((float)walk, -2.2081007957f);

    // The factor is 3, not pi, and only the knee is scaled in the shin term.
    double drop = 34 - (16 * std::cos(3 * 40.0 / 180) + 18 * std::cos((3 * 20.0 - 40.0) / 180));
    EXPECT_EQ(legLift(40, 20, 40, 20), -drop);

    // One straight leg: the body rests on it whatever the other does.
    const double bent[][2] = {{45, 60}, {-70, 70}, {10, -30}, {90, 0}};
    for (const auto& b : bent) {
        EXPECT_EQ(legLift(0, 0, b[0], b[1]), 0.0) << b[0] << "," << b[1];
        EXPECT_EQ(legLift(b[0], b[1], 0, 0), 0.0) << b[0] << "," << b[1];
    }

    // The smaller drop wins; with the legs swapped too.
    double small = legLift(10, 0, 10, 0), large = legLift(50, 30, 50, 30);
    EXPECT_EQ(legLift(10, 0, 50, 30), small);
    EXPECT_EQ(legLift(50, 30, 10, 0), small);
    EXPECT_LT(large, small);
}

TEST(LegLift, TieReturnsTheFirstLeg)
{
    // Mirror-image legs give drops equal to the last bit: the result is
    // leg 0's, negated. (30, 0) and (-30, 0) are such a pair. Leg 1's is
    // the same value, and a drop is never -0 (34 - 34 is +0), so which leg
    // a tie goes to cannot show in the result at all.
    double d0 = 34 - (16 * std::cos(3 * 30.0 / 180) + 18 * std::cos((0 - 30.0) / 180));
    EXPECT_EQ(legLift(30, 0, -30, 0), -d0);
}

}  // namespace
