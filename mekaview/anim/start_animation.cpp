/*
 * Sets both counters before installing, so the step's first call finds phase 1.
 */
#include "start_animation.h"

#include "state/robot_state.h"

void startAnimation(IdleStep step, int frames)
{
    robot.phaseFrames = frames;
    robot.phase = 1;
    installIdleStep(step);
}
