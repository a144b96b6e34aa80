// The one-shot ball kick: wind-up, a run-up loop, the kick, then it stops.
#include "animations.h"
#include "phase_step.h"
#include "platform/idle_loop.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

namespace {

constexpr int phaseCount = 15;
constexpr int loopEndPhase = 9;     // the phase after which the kick may start
constexpr int kickStartPhase = 13;  // first phase of the kick itself

// Totals over one phase, spread over its frames; the ankle of leg 1 moves
// by a fixed amount per frame. In phases 14 and 15 the whole body turns
// while the head turns back.
struct KickPhase {
    float hip0, hip1, knee0, knee1;  // leg angles and their lift copies
    float shoulder0, shoulder1;
    float ankle1;  // per frame
    int frames;
    int next;  // phase after this one (phases 9 and 15 decide for themselves)
};

const KickPhase kickPhases[phaseCount] = {
    {15, -30, 10, 30, -30, 15, 0, 10, 2},
    {20, -20, 10, 60, -20, 20, 0, 10, 3},
    {10, -10, 15, -15, -10, 10, 0, 10, 4},
    {10, -5, 40, -15, -5, 10, 0, 10, 5},
    {-40, 35, 5, -20, 35, -40, 0, 10, 6},
    {-30, 30, 5, -10, 30, -30, 0, 10, 7},
    {-35, 35, 5, -10, 35, -35, 0, 10, 8},
    {-10, 10, -15, 15, 10, -10, 0, 10, 9},
    {-5, 10, -15, 40, 10, -5, 0, 10, 0},
    {35, -40, -20, 5, -40, 35, 0, 10, 11},
    {30, -30, -10, 5, -30, 30, 0, 10, 12},
    {35, -35, -10, 5, -35, 35, 0, 10, 3},
    {35, 20, -20, 5, -20, 35, 2, 20, 14},
    {20, -60, -25, 0, -60, 20, 2, 20, 15},
    {0, -80, 0, -70, -80, 0, -2, 20, 0},
};

void endPhase(int phase)
{
    if (phase == phaseCount) {
        installIdleStep(nullptr);  // phase stays 15 with 0 frames left
        return;
    }
    int next = kickPhases[phase - 1].next;
    if (phase == loopEndPhase) {
        // kickValue counts the passes through the run-up loop ever made;
        // every fourth one ends in the kick. Wraps instead of overflowing.
        robot.kickValue = (int)((unsigned)robot.kickValue + 1u);
        next = robot.kickValue % 4 == 0 ? kickStartPhase : loopEndPhase + 1;
    }
    robot.phase = next;
    robot.phaseFrames = kickPhases[next - 1].frames;
}

}  // namespace

void kickStep()
{
    int phase = robot.phase;
    if (phase >= 1 && phase <= phaseCount) {
        const KickPhase& p = kickPhases[phase - 1];
        float hip0 = p.hip0 / p.frames;
        float hip1 = p.hip1 / p.frames;
        float knee0 = p.knee0 / p.frames;
        float knee1 = p.knee1 / p.frames;

        if (phase >= 14) {
            robot.bodyYaw += 1;
            robot.headYaw -= 1;
        }
        if (phase <= 7) {
            move(robot.leg[1].hip, hip1);
            move(robot.leg[0].hip, hip0);
            move(robot.leg[1].knee, knee1);
            move(robot.leg[0].knee, knee0);
        } else {
            move(robot.leg[0].hip, hip0);
            move(robot.leg[1].hip, hip1);
            move(robot.leg[0].knee, knee0);
            move(robot.leg[1].knee, knee1);
        }
        move(robot.shoulder[0], p.shoulder0 / p.frames);
        move(robot.shoulder[1], p.shoulder1 / p.frames);
        if (phase == 1) {
            robot.elbow[1] = -90;
            robot.elbow[0] = -90;
        }
        move(robot.leg[1].ankle, p.ankle1);

        move(robot.liftHip[0], hip0);
        move(robot.liftKnee[0], knee0);
        move(robot.liftHip[1], hip1);
        move(robot.liftKnee[1], knee1);
        updateBodyLift();

        countDownPhase();
        if (robot.phaseFrames == 0)
            endPhase(phase);
    }
    // Also on the last frame, so the final pose is drawn.
    requestRedisplay();
}
