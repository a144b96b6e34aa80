// The gun fire blink of the 'f' key: lit and unlit on alternate frames.
#include "animations.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

void flashStep()
{
    // Unlike the armed mode's shot, this never switches light 1.
    bool lit = robot.flashLit == 0;
    setGunLit(lit);
    robot.flashLit = lit ? 1 : 0;
    requestRedisplay();
}
