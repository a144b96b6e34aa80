// The walk in place: ten phases of 20 frames, repeated without end.
#include "animations.h"
#include "phase_step.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

namespace {

constexpr int phaseCount = 10;
constexpr int framesPerPhase = 20;

// Totals over one phase. The hip of each leg swings with the shoulder of
// the other side; phases 6 to 10 are 1 to 5 with the sides exchanged.
struct WalkPhase {
    float hip0;   // leg[0].hip, shoulder[1], liftHip[0]
    float hip1;   // leg[1].hip, shoulder[0], liftHip[1]
    float knee0;  // leg[0].knee, liftKnee[0]
    float knee1;  // leg[1].knee, liftKnee[1]
};

const WalkPhase walkPhases[phaseCount] = {
    {-10, 10, 5, 2},   {-22, 15, 20, 3},   {-15, 10, 5, 3},  {-8, 15, -20, -5},
    {-5, 10, -10, -3}, {10, -10, 2, 5},    {15, -22, 3, 20}, {10, -15, 3, 5},
    {15, -8, -5, -20}, {10, -5, -3, -10},
};

}  // namespace

void walkStep()
{
    if (robot.phase >= 1 && robot.phase <= phaseCount) {
        const WalkPhase& p = walkPhases[robot.phase - 1];
        // Per-frame amounts in single precision, so 1.1 is the float 1.1.
        const LegAmounts a = {p.hip0 / framesPerPhase, p.knee0 / framesPerPhase, p.hip1 / framesPerPhase,
                              p.knee1 / framesPerPhase};
        // Each arm swings with the leg of the other side.
        stepLegs(a, robot.shoulder[0], a.hip1, robot.shoulder[1], a.hip0);
        if (robot.phaseFrames == 0) {
            robot.phase = robot.phase % phaseCount + 1;
            robot.phaseFrames = framesPerPhase;
        }
    }
    requestRedisplay();
}
