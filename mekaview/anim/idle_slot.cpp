/*
 * Remembers the step last handed to GLUT's idle slot, so others can ask for it; null empties both.
 */
#include "idle_slot.h"

#include <GL/freeglut.h>

#include "state/robot_state.h"

static IdleStep installed;

void installIdleStep(IdleStep step)
{
    installed = step;
    glutIdleFunc(step);
}

IdleStep installedIdleStep()
{
    return installed;
}

void startAnimation(IdleStep step, int frames)
{
    robot.phaseFrames = frames;
    robot.phase = 1;
    installIdleStep(step);
}
