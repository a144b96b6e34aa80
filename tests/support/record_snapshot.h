// The program's record compared byte for byte, padding included, so that a
// comparison sees any change.
#pragma once

#include <cstring>

#include "state/robot_state.h"

// A byte copy of the record as it is now.
inline RobotState snapshot()
{
    RobotState s;
    std::memcpy(&s, &robot, sizeof s);
    return s;
}

inline bool sameRecord(const RobotState& a, const RobotState& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether the record is, byte for byte, want.
inline bool recordIs(const RobotState& want)
{
    return sameRecord(robot, want);
}
