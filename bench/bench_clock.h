// The clock the benchmarks time their manual and baseline runs with.
#pragma once

#include <chrono>

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}
