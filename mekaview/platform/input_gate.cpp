#include "input_gate.h"

#include <GL/freeglut.h>

#include "desktop.h"
#include "popup_menu.h"

// The program's callbacks, called while no menu or box is up.
struct InputGate {
    void (*key)(unsigned char, int, int);
    void (*mouse)(int, int, int, int);
    void (*special)(int, int, int);
};
static InputGate gate;

// Input the window dropped while a box is up: the user is looking for the
// box, which may be behind the window.
static bool dropped()
{
    if (!desktopModal())
        return false;
    desktopRecallBox();
    return true;
}

static void gatedKey(unsigned char key, int x, int y)
{
    if (!dropped() && gate.key)
        gate.key(key, x, y);
}

static void gatedSpecial(int key, int x, int y)
{
    if (!dropped() && gate.special)
        gate.special(key, x, y);
}

static void gatedMouse(int button, int state, int x, int y)
{
    if (desktopModal()) {
        if (state == GLUT_DOWN)
            desktopRecallBox();
        return;
    }
    // The menu opens when the right button is released: opened on the
    // press, it would lose its pointer grab to freeglut's implicit grab of
    // the button.
    if (button == GLUT_RIGHT_BUTTON && rightButtonOpensMenu()) {
        if (state == GLUT_UP)
            openRightButtonMenu();
        return;
    }
    if (gate.mouse)
        gate.mouse(button, state, x, y);
}

void desktopKeyboardFunc(void (*key)(unsigned char, int, int))
{
    gate.key = key;
    glutKeyboardFunc(gatedKey);
}

void desktopMouseFunc(void (*mouse)(int, int, int, int))
{
    gate.mouse = mouse;
    glutMouseFunc(gatedMouse);
}

void desktopSpecialFunc(void (*special)(int, int, int))
{
    gate.special = special;
    glutSpecialFunc(gatedSpecial);
}
