// The head: grey skull, a crest of three orange blades, two tilted eyes.

#include <GL/freeglut.h>

#include "parts.h"
#include "primitives.h"
#include "state/robot_state.h"

// A blade of the crest, fanned out by `tilt` about the head centre.
static void drawBlade(float tilt, GLubyte r, GLubyte g, GLubyte b)
{
    glPushMatrix();
    if (tilt != 0)
        glRotatef(tilt, 0, 0, 1);
    glTranslatef(0, 5, 0);
    glPushMatrix();
    glScalef(0.2f, 2.7f, 1.9f);
    glColor3ub(r, g, b);
    switchedSphere(4, 15, 15);
    glPopMatrix();
    glPopMatrix();
}

// An eye turned about its own centre, its outer end higher.
static void drawEye(float x, float tilt)
{
    glPushMatrix();
    glTranslatef(x, 1, 7);
    glRotatef(tilt, 0, 0, 1);
    glPushMatrix();
    glScalef(1, 1.5f, 1);
    glColor3f(1, 1, 1);
    switchedSphere(2, 10, 10);
    glPopMatrix();
    glPopMatrix();
}

void drawHead()
{
    glRotatef(robot.headYaw, 0, 1, 0);

    glPushMatrix();
    glScalef(1, 1.5f, 1);
    glColor3f(0.7f, 0.7f, 0.7f);
    switchedSphere(8, 15, 15);
    glPopMatrix();

    drawBlade(0, 217, 71, 14);
    drawBlade(45, 195, 98, 0);
    drawBlade(-45, 195, 98, 0);

    drawEye(-4, 65);
    drawEye(4, -65);
}
