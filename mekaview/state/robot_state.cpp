#include "robot_state.h"

#include <cmath>
#include <initializer_list>

// Zero-filled but for the three settings.
static constexpr RobotState startState()
{
    RobotState s{};
    s.solidMode = 1;
    s.shadeModel = GL_SMOOTH;
    s.texturing = 1;
    return s;
}

RobotState robot = startState();

// The arm and leg joints of one side turn about x again.
static void setJointAxesToX(int side)
{
    for (float* axis : {robot.armAxis[side], robot.legAxis[side]}) {
        axis[0] = 1;
        axis[1] = 0;
        axis[2] = 0;
    }
}

void setGunColorLit(bool lit)
{
    robot.gunColor[0] = lit ? 0.96f : 0.5f;
    robot.gunColor[1] = lit ? 0.1f : 0.5f;
    robot.gunColor[2] = lit ? 0.1f : 0.5f;
}

void setMuzzleLit(bool lit)
{
    robot.muzzleZ = lit ? 5 : 27;
}

void setGunLit(bool lit)
{
    setGunColorLit(lit);
    setMuzzleLit(lit);
}

// What the rest pose and the walk preset share: the body square to the
// cameras and at its height, head straight, backpack folded, thrusters and
// hip box in, no muzzle flash, every joint turning about x.
static void resetBody()
{
    robot.bodyYaw = 0;
    robot.headYaw = 0;
    robot.bodyLift = 0;
    robot.yawAxisX = 0;
    robot.packPitch = -80;
    robot.thrusterZ = 0;
    robot.hipBoxZ = 0;
    setMuzzleLit(false);
    for (int side = 0; side < 2; side++)
        setJointAxesToX(side);
}

void resetPose()
{
    resetBody();
    robot.bodyPitch = 0;
    setGunColorLit(false);
    robot.morphReverse = 0;

    robot.liftHip[0] = 0;
    robot.liftKnee[0] = 0;
    robot.liftHip[1] = 0;
    robot.liftKnee[1] = 0;

    robot.wingRoot[0] = 30;
    robot.wingTip[0] = -50;
    robot.wingRoot[1] = -30;
    robot.wingTip[1] = 50;

    static const float restFingers[8] = {-25, 35, -25, 35, 25, -35, 25, -35};
    for (HandPose& h : robot.hand) {
        for (int k = 0; k < 8; k++)
            h.finger[k] = restFingers[k];
        h.gunAngle = 180;
    }

    for (int side = 0; side < 2; side++) {
        robot.leg[side] = LegPose{0, 0, 0};
        robot.shoulder[side] = 0;
        robot.elbow[side] = 0;
    }

    glDisable(GL_LIGHT1);  // the armed mode's flash light
}

void presetWalkPose()
{
    resetBody();

    robot.liftHip[0] = 30;
    robot.liftKnee[0] = 0;
    robot.liftHip[1] = -30;
    robot.liftKnee[1] = 0;

    for (int side = 0; side < 2; side++)
        robot.leg[side].ankle = 0;

    robot.shoulder[1] = 30;
    robot.shoulder[0] = -30;
    robot.elbow[1] = -15;
    robot.elbow[0] = -15;

    robot.leg[1].hip = robot.liftHip[1];
    robot.leg[0].hip = robot.liftHip[0];
    robot.leg[1].knee = robot.liftKnee[1];
    robot.leg[0].knee = robot.liftKnee[0];

    updateBodyLift();
}

// Drop of one leg: thigh 16 and shin 18 long, so a straight leg drops 0.
// The angle factor is 3 / 180, not pi / 180, and only the knee is scaled
// in the shin term; the walk and the other leg animations are tuned to it.
static double legDrop(double hip, double knee)
{
    double thigh = 16.0 * std::cos(3.0 * hip / 180.0);
    double shin = 18.0 * std::cos((3.0 * knee - hip) / 180.0);
    return 34.0 - (thigh + shin);
}

double legLift(double hip0, double knee0, double hip1, double knee1)
{
    double drop0 = legDrop(hip0, knee0);
    double drop1 = legDrop(hip1, knee1);
    // The body rests on the straighter leg; ties go to leg 0.
    if (drop0 > drop1)
        return -drop1;
    return -drop0;
}

void updateBodyLift()
{
    robot.bodyLift =
        (float)legLift(robot.liftHip[0], robot.liftKnee[0], robot.liftHip[1], robot.liftKnee[1]);
}
