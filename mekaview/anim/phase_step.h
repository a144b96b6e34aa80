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

// Per-frame amounts of the hips and knees of both legs; their lift copies
// receive the same amounts.
struct LegAmounts {
    float hip0, knee0, hip1, knee1;
};

// The drawn hips and knees, leg 1 before leg 0.
inline void moveLegJoints(const LegAmounts& a)
{
    robot.leg[1].hip += a.hip1;
    robot.leg[0].hip += a.hip0;
    robot.leg[1].knee += a.knee1;
    robot.leg[0].knee += a.knee0;
}

// The lift copies, then the lift of the body from them.
inline void moveLiftAngles(const LegAmounts& a)
{
    robot.liftHip[0] += a.hip0;
    robot.liftKnee[0] += a.knee0;
    robot.liftHip[1] += a.hip1;
    robot.liftKnee[1] += a.knee1;
    updateBodyLift();
}

// One frame of the walk or of the armed stance: the legs, the two arm
// joints that swing with them (first, then second), the lift copies and
// the body lift, and the count down of the phase.
inline void stepLegs(const LegAmounts& a, float& firstArm, float firstAmount, float& secondArm,
                     float secondAmount)
{
    moveLegJoints(a);
    firstArm += firstAmount;
    secondArm += secondAmount;
    moveLiftAngles(a);
    countDownPhase();
}
