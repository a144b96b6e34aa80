/*
 * Turns key, arrow and mouse events into changes of the shared robot state, then asks for a
 * redraw. Firing uses the same single idle slot as the animations, so switching it on or off
 * displaces whatever step was running.
 */
#include "input.h"

#include <GL/freeglut.h>

#include "anim/animations.h"
#include "platform/idle_loop.h"
#include "platform/message_box.h"
#include "state/redisplay.h"
#include "state/robot_state.h"
#include "texts.h"

void fingerGesture(int side)
{
    float* f = robot.hand[side].finger;
    int& n = robot.fingerCycle[side];

    // First half: base joints towards 0, second joints away from it.
    if (f[0] < 0 && f[2] < 0 && n % 2 == 0) {
        for (int i = 0; i < 4; i++)
            f[i] += 1;
        for (int i = 4; i < 8; i++)
            f[i] -= 1;
        // Exact comparison works while the angles are whole numbers. The count turns odd here, so
        // the second half runs in the same press and leaves these joints at -1, not 0.
        if (f[0] == 0 && f[2] == 0)
            n += 1;
    }
    // Second half: back again; sees what the first half left.
    if (f[0] > -25 && f[2] > -25 && n % 2 == 1) {
        for (int i = 0; i < 4; i++)
            f[i] -= 1;
        for (int i = 4; i < 8; i++)
            f[i] += 1;
        // From -25 with an even count, 25 presses lead to -1 and 24 more back to -25.
        if (f[0] == -25 && f[2] == -25)
            n -= 1;
    }
}

static void toggleFiring()
{
    if (robot.firing == 0) {
        installIdleStep(flashStep);
        robot.firing = 1;
    } else {
        installIdleStep(nullptr);
        // The flash may have been stopped while lit, so the light is put out explicitly.
        setGunLit(false);
        robot.firing = 0;
    }
}

void onKey(unsigned char key, int, int)
{
    switch (key) {
    case 'a':
        // The left and right arrows turn the body too, but leave yawAxisX alone.
        robot.yawAxisX = 0;
        robot.bodyYaw -= 1;
        break;
    case 'd':
        robot.yawAxisX = 0;
        robot.bodyYaw += 1;
        break;
    case 'w':
        robot.bodyPitch -= 1;
        break;
    case 's':
        robot.bodyPitch += 1;
        break;
    case 'p':
        fingerGesture(0);
        break;
    case 'o':
        fingerGesture(1);
        break;
    case 'f':
        toggleFiring();
        break;
    }
    requestRedisplay();
}

void onSpecialKey(int key, int, int)
{
    switch (key) {
    case GLUT_KEY_LEFT:
        robot.bodyYaw -= 1;
        break;
    case GLUT_KEY_UP:
        robot.bodyZ -= 1;
        break;
    case GLUT_KEY_RIGHT:
        robot.bodyYaw += 1;
        break;
    case GLUT_KEY_DOWN:
        robot.bodyZ += 1;
        break;
    }
    requestRedisplay();
}

void onMouse(int button, int state, int, int)
{
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN)
        showMessageBox(boxTitle, helpText());
}
