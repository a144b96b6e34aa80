#include "desktop.h"

#include <GL/freeglut.h>

#include "base/warn.h"
#include "desktop_backend.h"
#include "idle_loop.h"
#include "system.h"
#include "translation.h"

// The layer is below state/ and knows nothing of the program's record, so
// it keeps its own.
struct Desktop {
    std::vector<std::string> textsUtf8;
    const DesktopStart* testStart;  // set by desktopUseStart
    const DesktopBackend* backend;  // started, or nullptr
    int modalDepth;                 // menus and boxes up, one inside the other
};
static Desktop desktop;

// ---- the loop while a menu or box is up ----

// turnLoopWhileModal (idle_loop.cpp): its idle step is paced as the
// loop's own.
static const DesktopHost host = {turnLoopWhileModal};

void desktopBeginModal()
{
    desktop.modalDepth++;
}

void desktopEndModal()
{
    // What reached the window while the menu or box was up, and was not yet
    // handled, is dropped with the rest.
    if (glutGet(GLUT_INIT_STATE))
        glutMainLoopEvent();
    if (desktop.modalDepth > 0)
        desktop.modalDepth--;
}

bool desktopModal()
{
    return desktop.modalDepth > 0;
}

void desktopRecallBox()
{
    if (desktop.backend)
        desktop.backend->recallBox();
}

// ---- the loop while the console is read ----

bool desktopWaitForInput(int fd)
{
    InputWait got = waitForInput(fd, 0);
    if (got != InputWait::Nothing)
        return got == InputWait::Ready;
    if (!glutGet(GLUT_INIT_STATE) || !glutGetWindow()) {
        while ((got = waitForInput(fd, -1)) == InputWait::Nothing) {
        }
        return got == InputWait::Ready;
    }
    desktopBeginModal();
    inputWaitBegins(fd);
    do {
        turnLoopWhileModal(false);
        got = waitForInput(fd, 100);
    } while (got == InputWait::Nothing);
    inputWaitEnds(fd);
    desktopEndModal();
    return got == InputWait::Ready;
}

// ---- which backend ----

void desktopSetTexts(const std::vector<const char*>& big5Texts)
{
    desktop.textsUtf8.clear();
    for (const char* text : big5Texts)
        desktop.textsUtf8.push_back(shownText(text));
}

void desktopUseStart(const DesktopStart* start)
{
    desktop.testStart = start;
    desktop.backend = nullptr;
}

static DesktopStart wantedStart()
{
    return desktop.testStart ? *desktop.testStart : primaryDesktopStart();
}

// freeglut's menus draw each byte as a character of their bitmap font, so
// only ASCII labels come out as they are.
static bool allTextsAscii()
{
    for (const std::string& text : desktop.textsUtf8)
        for (unsigned char c : text)
            if (c >= 0x80)
                return false;
    return true;
}

const DesktopBackend* desktopBackend()
{
    if (!desktop.backend) {
        std::string cause;
        desktop.backend = wantedStart().start(&host, desktop.textsUtf8, &cause);
        if (!desktop.backend) {
            warn("%s; message boxes are printed here, the password is read from standard "
                 "input, and the right button opens freeglut's menu from the next click on%s",
                 cause.c_str(), allTextsAscii() ? "" : ", which cannot show Chinese labels");
            desktop.backend = startGlutDesktop(&host, desktop.textsUtf8, &cause);
        }
    }
    return desktop.backend;
}

const DesktopBackend* desktopOwnBackend()
{
    if (!desktop.backend) {
        std::string cause;
        desktop.backend = wantedStart().start(&host, desktop.textsUtf8, &cause);
    }
    return desktop.backend == &glutDesktopBackend ? nullptr : desktop.backend;
}

const DesktopBackend* desktopBackendSoFar()
{
    if (!desktop.backend && !wantedStart().atFirstUse)
        return desktopBackend();
    return desktop.backend;
}
