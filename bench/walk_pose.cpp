#include "walk_pose.h"

#include "anim/animations.h"
#include "state/robot_state.h"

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
