#include "desktop.h"

#include <GL/freeglut.h>

#include "desktop_backend.h"
#include "input_wait.h"
#include "text_encoding.h"

static void (*keyCallback)(unsigned char, int, int);
static void (*mouseCallback)(int, int, int, int);
static void (*specialCallback)(int, int, int);
static bool (*idleRunner)();
static void (*rightButtonHandler)();

static std::vector<std::string> textsUtf8;
static const DesktopBackend* chosenBackend;  // set by desktopUseBackend
static const DesktopBackend* startedBackend;
static int modalDepth;  // menus and boxes up, one inside the other

// ---- input, dropped while modal ----

static void gatedKey(unsigned char key, int x, int y)
{
    if (modalDepth == 0 && keyCallback)
        keyCallback(key, x, y);
}

static void gatedSpecial(int key, int x, int y)
{
    if (modalDepth == 0 && specialCallback)
        specialCallback(key, x, y);
}

static void gatedMouse(int button, int state, int x, int y)
{
    if (modalDepth > 0)
        return;
    // The menu opens when the right button is released: opened on the
    // press, it would lose its pointer grab to freeglut's implicit grab of
    // the button.
    if (button == GLUT_RIGHT_BUTTON && rightButtonHandler) {
        if (state == GLUT_UP)
            rightButtonHandler();
        return;
    }
    if (mouseCallback)
        mouseCallback(button, state, x, y);
}

void desktopKeyboardFunc(void (*key)(unsigned char, int, int))
{
    keyCallback = key;
    glutKeyboardFunc(gatedKey);
}

void desktopMouseFunc(void (*mouse)(int, int, int, int))
{
    mouseCallback = mouse;
    glutMouseFunc(gatedMouse);
}

void desktopSpecialFunc(void (*special)(int, int, int))
{
    specialCallback = special;
    glutSpecialFunc(gatedSpecial);
}

void desktopSetRightButtonHandler(void (*onRelease)())
{
    rightButtonHandler = onRelease;
}

void desktopSetIdleRunner(bool (*step)())
{
    idleRunner = step;
}

// ---- the loop while a menu or box is up ----

static bool modalTurn(bool animate)
{
    glutMainLoopEvent();
    return animate && idleRunner && idleRunner();
}

static const DesktopHost host = {modalTurn};

void desktopBeginModal()
{
    modalDepth++;
}

void desktopEndModal()
{
    // What reached the window while the menu or box was up, and was not yet
    // handled, is dropped with the rest.
    glutMainLoopEvent();
    if (modalDepth > 0)
        modalDepth--;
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
        modalTurn(false);
        got = waitForInput(fd, 100);
    } while (got == InputWait::Nothing);
    inputWaitEnds(fd);
    desktopEndModal();
    return got == InputWait::Ready;
}

// ---- which backend ----

void desktopSetTexts(const std::vector<const char*>& big5Texts)
{
    textsUtf8.clear();
    for (const char* text : big5Texts)
        textsUtf8.push_back(big5ToUtf8(text));
}

void desktopUseBackend(const DesktopBackend* backend)
{
    chosenBackend = backend;
    startedBackend = nullptr;
}

// The test's backend if one was put in, else the build's.
static const DesktopBackend* wantedBackend()
{
    return chosenBackend ? chosenBackend : primaryDesktopBackend();
}

bool desktopUsesGlutMenus()
{
    const DesktopBackend* wanted = wantedBackend();
    return !wanted || !wanted->runMenu;
}

const DesktopBackend* desktopBackend()
{
    if (!startedBackend) {
        const DesktopBackend* wanted = wantedBackend();
        if (wanted && wanted->start && !wanted->start(&host, &textsUtf8))
            wanted = nullptr;
        if (!wanted) {
            wanted = &glutDesktopBackend;
            wanted->start(&host, &textsUtf8);
        }
        startedBackend = wanted;
    }
    return startedBackend;
}
