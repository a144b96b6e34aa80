// The transformation between robot form and vehicle form: four phases of
// 20 frames, after which the step removes itself.
#include "animations.h"
#include "phase_step.h"
#include "platform/idle_loop.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

namespace {

constexpr int phaseCount = 4;
constexpr int framesPerPhase = 20;

// One phase. Wing, leg, elbow and backpack changes are totals over the
// phase (wing 1 moves opposite to wing 0); the turn, the drop and the
// thrusters are per frame. A 0 leaves the field alone.
struct MorphPhase {
    float wingRoot, wingTip;
    float hip, knee, ankle, elbow;
    float packPitch;
    float yaw, lift, thruster;  // per frame
};

// Robot to vehicle: wings in, then the body turns over, drops and folds.
const MorphPhase toVehicle[phaseCount] = {
    {-15, 25, 0, 0, 0, 0, 44, 2, 0, 0},
    {-15, 25, 0, 0, 0, 0, 42, 2, 0, 0},
    {0, 0, -90, -90, 90, -90, 42, 2.5f, -1, 0},
    {0, 0, -10, 10, 0, -75, 42, 2.5f, 0, 1.5f},
};

// Vehicle to robot: each phase undoes one of the above, in reverse order.
const MorphPhase toRobot[phaseCount] = {
    {0, 0, 10, -10, 0, 75, -42, -2.5f, 0, -1.5f},
    {0, 0, 90, 90, -90, 90, -42, -2.5f, 1, 0},
    {15, -25, 0, 0, 0, 0, -42, -2, 0, 0},
    {15, -25, 0, 0, 0, 0, -44, -2, 0, 0},
};

void morph(const MorphPhase& p, int direction)
{
    move(robot.wingRoot[0], p.wingRoot / framesPerPhase);
    move(robot.wingTip[0], p.wingTip / framesPerPhase);
    move(robot.wingRoot[1], -p.wingRoot / framesPerPhase);
    move(robot.wingTip[1], -p.wingTip / framesPerPhase);
    move(robot.leg[0].hip, p.hip / framesPerPhase);
    move(robot.leg[0].knee, p.knee / framesPerPhase);
    move(robot.leg[1].hip, p.hip / framesPerPhase);
    move(robot.leg[1].knee, p.knee / framesPerPhase);
    move(robot.leg[0].ankle, p.ankle / framesPerPhase);
    move(robot.leg[1].ankle, p.ankle / framesPerPhase);
    move(robot.elbow[0], p.elbow / framesPerPhase);
    move(robot.elbow[1], p.elbow / framesPerPhase);
    move(robot.packPitch, p.packPitch / framesPerPhase);

    countDownPhase();
    robot.bodyYaw += p.yaw;
    move(robot.bodyLift, p.lift);
    move(robot.thrusterZ, p.thruster);

    if (robot.phaseFrames == 0) {
        if (robot.phase < phaseCount) {
            robot.phase++;
            robot.phaseFrames = framesPerPhase;
        } else {
            // The next run goes the other way.
            robot.morphReverse = 1 - direction;
            installIdleStep(nullptr);
        }
    }
}

}  // namespace

void transformStep()
{
    // Read once: the last frame flips morphReverse, but its hands still
    // move the way this run goes.
    int direction = robot.morphReverse;
    int phase = robot.phase;
    if (phase >= 1 && phase <= phaseCount) {
        if (direction == 0)
            morph(toVehicle[phase - 1], direction);
        else if (direction == 1)
            morph(toRobot[phase - 1], direction);
    }
    // Extending into the vehicle, retracting back into the robot; any
    // other direction moves neither hand.
    stepHandArming(0, direction);
    stepHandArming(1, direction);
    requestRedisplay();
}
