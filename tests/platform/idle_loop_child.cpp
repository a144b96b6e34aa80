// One case of idle_loop_test.cpp, in a process of its own, as GLUT's own
// loop ends its session when it returns: the real window, shown or hidden,
// and an animation step run stepsToRun times, either by GLUT's loop
// (glutMainLoop) or by the desktop's turns while a menu is up (the real
// right-button menu, of a backend whose menu stays up until the steps
// have run). Prints what the loop counted meanwhile, as
// "steps paces unshownPaces frames redisplays", and exits 0.
//
//   idle_loop_child shown|hidden loop|menu
#include <GL/freeglut.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "gl_window.h"
#include "platform/desktop.h"
#include "platform/desktop_backend.h"
#include "platform/idle_loop.h"
#include "platform/popup_menu.h"
#include "state/redisplay.h"

namespace {

constexpr int stepsToRun = 8;
int stepsRun;
bool leaveLoop;  // the last step ends GLUT's loop

// An animation step as the program's are: one frame, asking for its own
// redisplay.
void countedStep()
{
    requestRedisplay();
    if (++stepsRun == stepsToRun) {
        installIdleStep(nullptr);
        if (leaveLoop)
            glutLeaveMainLoop();
    }
}

const DesktopHost* host;

// The menu stays up, the loop turning under it, until the steps have run.
bool runMenuWhileStepping(const std::vector<MenuRecord>&, int, int*, int*)
{
    while (stepsRun < stepsToRun)
        host->turnLoopWhileModal(true);
    return false;
}

void noBox(const char*, const char*) {}

const DesktopBackend steppingDesktop = {"stepping", runMenuWhileStepping, nullptr,
                                        noBox,      noWordDialog,         noRecall};

const DesktopBackend* startStepping(const DesktopHost* given, const std::vector<std::string>&,
                                    std::string*)
{
    host = given;
    return &steppingDesktop;
}

const DesktopStart steppingStart = {startStepping, true};

int windowStatus = -1;
void onWindowStatus(int status)
{
    windowStatus = status;
}

// Events handled until done() holds, for at most some 10 s.
template <typename Done>
bool pumpUntil(Done done)
{
    for (int i = 0; i < 1000 && !done(); i++) {
        glutMainLoopEvent();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

int fail(const char* what)
{
    std::fprintf(stderr, "idle_loop_child: %s\n", what);
    return 2;
}

void ignoreChoice(int) {}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: idle_loop_child shown|hidden loop|menu");
    const bool hidden = std::strcmp(argv[1], "hidden") == 0;
    const bool byLoop = std::strcmp(argv[2], "loop") == 0;

    openTestWindow();
    glutWindowStatusFunc(onWindowStatus);
    unsigned long framesBefore = idleLoopCounts().frames;
    glutPostRedisplay();
    if (!pumpUntil([&] { return idleLoopCounts().frames > framesBefore; }))
        return fail("the window drew no frame");
    if (hidden) {
        glutHideWindow();
        if (!pumpUntil([] { return windowStatus == GLUT_HIDDEN; }))
            return fail("the window was not hidden");
        framesBefore = idleLoopCounts().frames;
        glutPostRedisplay();
        pumpEvents(10);
        if (idleLoopCounts().frames != framesBefore)
            return fail("the hidden window drew a frame");
    }

    const IdleLoopCounts before = idleLoopCounts();
    const unsigned long redisplaysBefore = redisplayRequests();
    if (byLoop) {
        leaveLoop = true;
        installIdleStep(countedStep);
        glutMainLoop();  // returns once the last step has left it
    } else {
        desktopUseStart(&steppingStart);
        menuCreate(ignoreChoice);
        menuAddEntry("x", 1);
        menuAttachToRightButton();
        installIdleStep(countedStep);
        openRightButtonMenu();
    }
    const IdleLoopCounts after = idleLoopCounts();
    std::printf("%lu %lu %lu %lu %lu\n", after.steps - before.steps, after.paces - before.paces,
                after.unshownPaces - before.unshownPaces, after.frames - before.frames,
                redisplayRequests() - redisplaysBefore);
    return stepsRun == stepsToRun ? 0 : fail("the steps did not all run");
}
