#include "idle_loop.h"

#include <GL/freeglut.h>

#include <chrono>
#include <thread>

#include "system.h"

using Clock = std::chrono::steady_clock;

// Mirrors GLUT's one idle slot, with what the pacing keeps: when the last
// step ran, whether a frame was drawn since, and the period, asked once.
// The desktop layer's own: it knows nothing of the program's record.
struct IdleLoop {
    IdleStep installed;
    void (*display)();
    Clock::time_point lastStep;
    bool stepped;
    bool drawn;
    Clock::duration period;
    IdleLoopCounts counts;
};
static IdleLoop loop;

// ---- the pacing ----

static Clock::duration refreshPeriod()
{
    if (loop.period == Clock::duration::zero()) {
        // 60 a second where the display does not say, as most do.
        double rate = displayRefreshRate();
        if (!(rate >= 1.0 && rate <= 1000.0))
            rate = 60.0;
        loop.period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    }
    return loop.period;
}

// Before each idle step: when no frame was drawn since the last step,
// waits until one refresh period after it.
static void pace()
{
    loop.counts.paces++;
    Clock::time_point now = Clock::now();
    if (loop.stepped && !loop.drawn) {
        loop.counts.unshownPaces++;
        Clock::time_point due = loop.lastStep + refreshPeriod();
        if (now < due) {
            std::this_thread::sleep_until(due);
            // Counted from when it was due, so the rate holds over many
            // steps; a late step starts afresh and nothing is caught up.
            now = due;
        }
    }
    loop.lastStep = now;
    loop.stepped = true;
    loop.drawn = false;
}

static void drawFrame()
{
    if (loop.display)
        loop.display();
    loop.drawn = true;
    loop.counts.frames++;
}

// ---- the idle turn, for the loop and for the turns by hand alike ----

static bool idleTurn()
{
    IdleStep step = loop.installed;
    if (step) {
        pace();
        loop.counts.steps++;
        step();
    }
    return step != nullptr;
}

static void onIdle()
{
    idleTurn();
}

void installIdleStep(IdleStep step)
{
    loop.installed = step;
    glutIdleFunc(step ? onIdle : nullptr);
}

IdleStep installedIdleStep()
{
    return loop.installed;
}

void desktopDisplayFunc(void (*display)())
{
    loop.display = display;
    glutDisplayFunc(drawFrame);
}

// Before glutInit (a box about start-up) there is no loop to turn.
bool turnLoopWhileModal(bool animate)
{
    if (!glutGet(GLUT_INIT_STATE))
        return false;
    glutMainLoopEvent();
    return animate && idleTurn();
}

IdleLoopCounts idleLoopCounts()
{
    return loop.counts;
}
