/*
 * Restores the robot record and the GL switches to their start-up values; the GL calls need a
 * current context, so the window must be open.
 */
#include "start_state.h"

#include <GL/gl.h>

#include "platform/idle_loop.h"
#include "state/robot_state.h"

void resetToStart()
{
    installIdleStep(nullptr);

    robot.solidMode = 1;
    // Only the record is set here, without a glShadeModel call.
    robot.shadeModel = GL_SMOOTH;
    robot.texturing = 1;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    robot.phase = robot.phaseFrames = 0;
    robot.transformed = robot.morphReverse = 0;
    robot.kickValue = robot.flightValue = 0;
    robot.flashLit = robot.firing = 0;
    robot.fingerCycle[0] = robot.fingerCycle[1] = 0;
    robot.bodyZ = 0;
    resetPose();
}
