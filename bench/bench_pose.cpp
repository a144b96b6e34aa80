#include "bench_pose.h"

#include <GL/gl.h>

#include "anim/animations.h"
#include "state/robot_state.h"

const char* poseName(int pose)
{
    return pose == walkPose ? "walk" : "rest";
}

void setPose(int pose)
{
    robot.solidMode = 1;
    robot.shadeModel = GL_SMOOTH;
    robot.texturing = 1;
    resetPose();
    if (pose == walkPose)
        setMidWalkPose();
}

void setMidWalkPose()
{
    // As the modes menu starts the walk, then 50 frames of it: the middle
    // of the third phase, legs apart and the body sunk.
    presetWalkPose();
    robot.phase = 1;
    robot.phaseFrames = 20;
    for (int i = 0; i < 50; i++)
        walkStep();
}
