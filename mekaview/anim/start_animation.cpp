#include "start_animation.h"

#include <GL/freeglut.h>

#include "state/robot_state.h"

// The step in GLUT's slot, and what runs before each of its calls.
struct IdleSlot {
    IdleStep installed;
    void (*pacer)();
};
static IdleSlot slot;

static void runInstalledStep()
{
    if (slot.pacer)
        slot.pacer();
    if (slot.installed)
        slot.installed();
}

void installIdleStep(IdleStep step)
{
    slot.installed = step;
    glutIdleFunc(step ? runInstalledStep : nullptr);
}

IdleStep installedIdleStep()
{
    return slot.installed;
}

void setIdlePacer(void (*pacer)())
{
    slot.pacer = pacer;
}

void startAnimation(IdleStep step, int frames)
{
    robot.phaseFrames = frames;
    robot.phase = 1;
    installIdleStep(step);
}
