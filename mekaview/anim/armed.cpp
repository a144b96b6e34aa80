// The armed mode: 80 frames into a firing stance, then firing without end.
#include <GL/gl.h>

#include "animations.h"
#include "phase_step.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

namespace {

constexpr int stancePhaseCount = 4;
constexpr int stanceFrames = 20;
constexpr int aimPhase = 5;   // arms swing down, guns red; ends with the shot
constexpr int backPhase = 6;  // arms swing back, guns grey
constexpr int shotFrames = 2;

// Totals of one stance phase; the lift copies follow the legs and both
// elbows move alike.
struct StancePhase {
    float hip0, knee0, hip1, knee1, elbow;
};

const StancePhase stancePhases[stancePhaseCount] = {
    {-15, 15, -10, 15, -15},
    {-20, 20, -10, 10, -20},
    {-25, 25, -10, 10, -25},
    {-10, 10, -10, 10, -10},
};

void stance(int phase)
{
    const StancePhase& p = stancePhases[phase - 1];
    const LegAmounts a = {p.hip0 / stanceFrames, p.knee0 / stanceFrames,
                          p.hip1 / stanceFrames, p.knee1 / stanceFrames};
    float elbow = p.elbow / stanceFrames;
    stepLegs(a, robot.elbow[1], elbow, robot.elbow[0], elbow);
    if (robot.phaseFrames == 0) {
        // Phase 4 hands its 20 frames to the first aim.
        robot.phase = phase + 1;
        robot.phaseFrames = stanceFrames;
    }
}

void swingArms(float amount)
{
    robot.shoulder[1] += amount;
    robot.shoulder[0] += amount;
    robot.elbow[1] += amount;
    robot.elbow[0] += amount;
}

void aim()
{
    swingArms(-1);
    countDownPhase();
    setGunColorLit(true);
    if (robot.phaseFrames == 0) {
        // The shot: muzzle flash out and the red spot light on.
        setMuzzleLit(true);
        glEnable(GL_LIGHT1);
        robot.phase = backPhase;
        robot.phaseFrames = shotFrames;
    }
}

void swingBack()
{
    swingArms(1);
    countDownPhase();
    glDisable(GL_LIGHT1);
    setGunLit(false);
    if (robot.phaseFrames == 0) {
        robot.phase = aimPhase;
        robot.phaseFrames = shotFrames;
    }
}

}  // namespace

void armedStep()
{
    // Leg 1 stands turned out, whatever the phase.
    robot.legAxis[1][0] = 1;
    robot.legAxis[1][1] = 0;
    robot.legAxis[1][2] = 1;

    int phase = robot.phase;
    if (phase >= 1 && phase <= stancePhaseCount)
        stance(phase);
    else if (phase == aimPhase)
        aim();
    else if (phase == backPhase)
        swingBack();

    // The hands arm alongside, and stay armed once there.
    stepHandArming(0, 0);
    stepHandArming(1, 0);
    requestRedisplay();
}
