// The gun fire blink of the 'f' key: lit and unlit on alternate frames.
#include "animations.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

void flashStep()
{
    // Unlike the armed mode's shot, this never switches light 1.
    if (robot.flashLit == 0) {
        robot.gunColor[0] = 0.96f;
        robot.gunColor[1] = 0.1f;
        robot.gunColor[2] = 0.1f;
        robot.muzzleZ = 5;
        robot.flashLit = 1;
    } else {
        robot.gunColor[0] = 0.5f;
        robot.gunColor[1] = 0.5f;
        robot.gunColor[2] = 0.5f;
        robot.muzzleZ = 27;
        robot.flashLit = 0;
    }
    requestRedisplay();
}
