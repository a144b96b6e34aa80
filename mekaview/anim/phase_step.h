// Small steps shared by the phase-driven animations.
#pragma once

#include "state/robot_state.h"

// One frame of the current phase has run. Wraps instead of overflowing,
// whatever value was left in phaseFrames.
inline void countDownPhase()
{
    robot.phaseFrames = (int)((unsigned)robot.phaseFrames - 1u);
}

// Adds a per-frame amount; a phase without that change (amount 0) leaves
// the field exactly as it is, -0 included.
inline void move(float& field, float amount)
{
    if (amount != 0)
        field += amount;
}

// The lift of the body from the lift angles just stored.
inline void updateBodyLift()
{
    robot.bodyLift = (float)legLift(robot.liftHip[0], robot.liftKnee[0],
                                    robot.liftHip[1], robot.liftKnee[1]);
}
