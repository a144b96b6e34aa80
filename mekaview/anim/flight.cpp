// The flight mode: wings beat and the body rises and sinks, four phases
// of 20 frames repeated without end.
#include "animations.h"
#include "phase_step.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

namespace {

constexpr int phaseCount = 4;
constexpr int framesPerPhase = 20;

// Totals of one phase: A for the wing roots, B for the wing tips. Wings
// fold in while rising (phases 1 and 2) and spread again while sinking.
struct FlightPhase {
    float rootTotal;
    float tipTotal;
    bool rising;
};

const FlightPhase flightPhases[phaseCount] = {
    {25, 15, true},
    {15, 5, true},
    {25, 15, false},
    {15, 5, false},
};

}  // namespace

void flightStep()
{
    int phase = robot.phase;
    if (phase >= 1 && phase <= phaseCount) {
        const FlightPhase& p = flightPhases[phase - 1];
        float a = p.rootTotal / framesPerPhase;
        float b = p.tipTotal / framesPerPhase;

        // The set-up of a run: elbows bend and the feet turn down, once.
        if (phase == 1 && robot.flightValue == 0) {
            robot.elbow[0] -= a;
            robot.elbow[1] -= b;
            robot.leg[1].ankle += 3 * a;
            robot.leg[0].ankle += 3 * a;
        }

        if (!p.rising) {
            a = -a;
            b = -b;
        }
        robot.wingRoot[0] -= a;
        robot.wingTip[0] += b;
        robot.wingRoot[1] += a;
        robot.wingTip[1] -= b;

        // A double step added to the float lift, rounded on each store.
        if (p.rising)
            robot.bodyLift = robot.bodyLift + 0.1;
        else
            robot.bodyLift = robot.bodyLift - 0.1;

        countDownPhase();
        if (robot.phaseFrames == 0) {
            if (phase == 1)
                robot.flightValue = 1;
            robot.phase = phase % phaseCount + 1;
            robot.phaseFrames = framesPerPhase;
        }
    }
    requestRedisplay();
}
