// Helpers for driving the animations frame by frame, as GLUT's idle
// mechanism would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "anim/animations.h"
#include "anim/start_animation.h"
#include "record_snapshot.h"
#include "start_state.h"
#include "state/redisplay.h"
#include "state/robot_state.h"

// The stored bits of a float, for comparisons where -0 and 0 differ.
inline std::uint32_t bits(float v)
{
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// v printed with as many decimals as `text` has, to compare with it.
inline std::string printedLike(float v, const std::string& text)
{
    std::size_t dot = text.find('.');
    int decimals = dot == std::string::npos ? 0 : (int)(text.size() - dot - 1);
    char out[64];
    std::snprintf(out, sizeof out, "%.*f", decimals, v);
    return out;
}

inline void runFrames(IdleStep step, int frames)
{
    for (int i = 0; i < frames; i++)
        step();
}

// `start` with the fields a walk frame moves taken from the record as it
// is now: equal to the record when the walk changed nothing else.
inline RobotState startWithWalkFields(const RobotState& start)
{
    RobotState want = start;
    for (int side = 0; side < 2; side++) {
        want.leg[side].hip = robot.leg[side].hip;
        want.leg[side].knee = robot.leg[side].knee;
        want.shoulder[side] = robot.shoulder[side];
        want.liftHip[side] = robot.liftHip[side];
        want.liftKnee[side] = robot.liftKnee[side];
    }
    want.bodyLift = robot.bodyLift;
    return want;
}

// The body lift the leg animations must store: legLift of the lift angles.
inline float liftFromAngles()
{
    return (float)legLift(robot.liftHip[0], robot.liftKnee[0], robot.liftHip[1], robot.liftKnee[1]);
}

// Each test starts from the start-up state with no idle callback, and
// leaves none behind, so nothing runs while a later test pumps events.
struct AnimTest : ::testing::Test {
    void SetUp() override { resetToStart(); }
    void TearDown() override { installIdleStep(nullptr); }
};
