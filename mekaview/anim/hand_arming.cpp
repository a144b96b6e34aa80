// One step of a hand toward straight fingers and a swung-out gun, or back.
#include "animations.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

namespace {

// Pairs move together while both joints are still on the same side of 0.
void extend(HandPose& h)
{
    float* f = h.finger;
    if (f[0] < 0 && f[2] < 0) {
        f[0] += 1;
        f[2] += 1;
    }
    if (f[6] > 0 && f[4] > 0) {
        f[6] -= 1;
        f[4] -= 1;
    }
    if (f[1] > 0 && f[3] > 0) {
        f[1] -= 1;
        f[3] -= 1;
    }
    if (f[7] < 0 && f[5] < 0) {
        f[7] += 1;
        f[5] += 1;
    }
    if (h.gunAngle > 0)
        h.gunAngle -= 5;
}

// Only the first joint of a pair is tested; its partner follows it. Each
// ends one step past its rest angle, the gun at 185.
void retract(HandPose& h)
{
    float* f = h.finger;
    if (f[0] > -26) {
        f[0] -= 1;
        f[2] -= 1;
    }
    if (f[6] < 26) {
        f[6] += 1;
        f[4] += 1;
    }
    if (f[1] < 36) {
        f[1] += 1;
        f[3] += 1;
    }
    if (f[7] > -36) {
        f[7] -= 1;
        f[5] -= 1;
    }
    if (h.gunAngle < 181)
        h.gunAngle += 5;
}

}  // namespace

void stepHandArming(int side, int retracting)
{
    // Any other side or direction moves nothing.
    if (side == 0 || side == 1) {
        if (retracting == 0)
            extend(robot.hand[side]);
        else if (retracting == 1)
            retract(robot.hand[side]);
    }
    requestRedisplay();
}
