#include "idle_loop.h"

#include <chrono>
#include <thread>

#include "system.h"

using Clock = std::chrono::steady_clock;

// The desktop layer keeps its own: when the last step ran, whether a frame
// was drawn since, and the period, asked once.
struct IdlePacing {
    Clock::time_point lastStep;
    bool stepped;
    bool drawn;
    Clock::duration period;
};
static IdlePacing pacing;

void idleFrameDrawn()
{
    pacing.drawn = true;
}

static Clock::duration refreshPeriod()
{
    if (pacing.period == Clock::duration::zero()) {
        // 60 a second where the display does not say, as most do.
        double rate = displayRefreshRate();
        if (!(rate >= 1.0 && rate <= 1000.0))
            rate = 60.0;
        pacing.period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    }
    return pacing.period;
}

void paceIdleStep()
{
    Clock::time_point now = Clock::now();
    if (pacing.stepped && !pacing.drawn) {
        Clock::time_point due = pacing.lastStep + refreshPeriod();
        if (now < due) {
            std::this_thread::sleep_until(due);
            // Counted from when it was due, so the rate holds over many
            // steps; a late step starts afresh and nothing is caught up.
            now = due;
        }
    }
    pacing.lastStep = now;
    pacing.stepped = true;
    pacing.drawn = false;
}
