#include "idle_slot.h"

#include <GL/freeglut.h>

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
