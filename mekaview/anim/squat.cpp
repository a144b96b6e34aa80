// The squat dance: three phases bending down, three straightening up.
#include "animations.h"
#include "phase_step.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

namespace {

constexpr int phaseCount = 6;
constexpr int framesPerPhase = 20;

// Totals of one bending phase; the straightening phases undo them.
constexpr float hipTotal = -15;
constexpr float kneeTotal = 25;
constexpr float shoulderTotal = 25;

}  // namespace

void squatStep()
{
    int phase = robot.phase;
    if (phase >= 1 && phase <= phaseCount) {
        bool bending = phase <= 3;
        float sign = bending ? 1.0f : -1.0f;
        float hip = sign * hipTotal / framesPerPhase;
        float knee = sign * kneeTotal / framesPerPhase;
        // Hip, knee and ankle add up to 0, so the foot keeps its angle.
        float ankle = sign * -(kneeTotal + hipTotal) / framesPerPhase;
        float shoulder = sign * shoulderTotal / framesPerPhase;

        if (phase == 1) {
            // Arms swing about slightly tilted axes, elbows bent.
            robot.armAxis[1][0] = 1;
            robot.armAxis[1][1] = 0;
            robot.armAxis[1][2] = 0.1f;
            robot.armAxis[0][0] = 1;
            robot.armAxis[0][1] = 0;
            robot.armAxis[0][2] = -0.1f;
        }
        const LegAmounts legs = {hip, knee, hip, knee};
        moveLegJoints(legs);
        robot.leg[1].ankle += ankle;
        robot.leg[0].ankle += ankle;
        robot.shoulder[0] += shoulder;
        robot.shoulder[1] += shoulder;
        if (phase == 1) {
            robot.elbow[1] = -120;
            robot.elbow[0] = -120;
        }
        moveLiftAngles(legs);

        // A double step added to the float offset, rounded on each store.
        if (bending)
            robot.hipBoxZ = robot.hipBoxZ + 0.2;
        else
            robot.hipBoxZ = robot.hipBoxZ - 0.2;

        countDownPhase();
        if (robot.phaseFrames == 0) {
            robot.phase = phase % phaseCount + 1;
            robot.phaseFrames = framesPerPhase;
        }
    }
    requestRedisplay();
}
