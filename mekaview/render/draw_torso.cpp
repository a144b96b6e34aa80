// The upper body: torso block, backpack rocket, hinged wings, thruster
// nozzles and the chest ornaments.

#include <GL/freeglut.h>

#include "assets/texture_images.h"
#include "parts.h"
#include "primitives.h"
#include "state/robot_state.h"

static void drawBackpack()
{
    glPushMatrix();
    glTranslatef(0, 20, -12);
    glRotatef(robot.packPitch, 1, 0, 0);
    glTranslatef(0, 12, -30);
    glColor3f(0.8f, 0.8f, 0.8f);

    glPushMatrix();
    glTranslatef(0, 0, 0);
    gluCylinder(robot.quadric, 8, 12, 30, 50, 50);
    glPopMatrix();

    // The nose cone, its point at z = -20.
    glColor3f(0.8f, 0.8f, 0.8f);
    glPushMatrix();
    glTranslatef(0, 0, -20);
    gluCylinder(robot.quadric, 0, 8, 20, 50, 50);
    glPopMatrix();

    // The canopy. Blending is never on, so the alpha does not show.
    glPushMatrix();
    glColor4f(0.5f, 0.5f, 1.0f, 0.75f);
    glTranslatef(0, -5, 6);
    glScalef(1, 1, 2);
    gluSphere(robot.quadric, 6, 20, 20);
    glPopMatrix();

    glPopMatrix();
}

// One wing; dir is +1 for wing 0 (+x side), -1 for wing 1. Both wings are
// built by the same steps with x mirrored.
static void drawWing(int side, float dir)
{
    glPushMatrix();
    glTranslatef(16 * dir, 0, -12);
    glRotatef(robot.wingRoot[side], 0, 1, 0);

    textureOn(winImage);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex3f(0, -20, 0);
    glTexCoord2f(1, 0); glVertex3f(40 * dir, 8, 0);
    glTexCoord2f(1, 1); glVertex3f(40 * dir, 28, 0);
    glTexCoord2f(0, 1); glVertex3f(0, 20, 0);
    glEnd();
    textureOff();

    glTranslatef(40 * dir, 18, 0);
    glRotatef(robot.wingTip[side], 0, 1, 0);
    glColor3ub(120, 210, 255);
    glBegin(GL_QUADS);
    glVertex3f(0, -10, 0);
    glVertex3f(20 * dir, -15, 0);
    glVertex3f(20 * dir, -5, 0);
    glVertex3f(0, 10, 0);
    glEnd();
    glPopMatrix();
}

static void drawThruster(float x)
{
    glPushMatrix();
    glColor3f(0.3f, 0.3f, 0.3f);
    glRotatef(90, 1, 0, 0);  // local +z now points down
    glTranslatef(x, 0, robot.thrusterZ);
    gluCylinder(robot.quadric, 6, 3, 10, 20, 20);
    gluDisk(robot.quadric, 0, 6, 20, 20);
    glPopMatrix();
}

struct Ornament {
    float x, y;
    float r, g, b;
    float radius;
};

static const Ornament ornaments[8] = {
    {-9, 10, 0, 0, 0.7f, 10},
    {9, 10, 0, 0, 0.7f, 10},
    {-5, -2, 0.7f, 0.7f, 0.7f, 5},
    {5, -2, 0.7f, 0.7f, 0.7f, 5},
    {-5, -10, 0.7f, 0.7f, 0.7f, 5},
    {5, -10, 0.7f, 0.7f, 0.7f, 5},
    {-5, -17, 0.7f, 0.7f, 0.7f, 5},
    {5, -17, 0.7f, 0.7f, 0.7f, 5},
};

void drawTorso()
{
    glPushMatrix();
    glColor3ub(52, 35, 149);
    glScalef(2, 2.5f, 1.5f);
    switchedCube(16);
    glPopMatrix();

    drawBackpack();

    // The inner wing panels show from both sides.
    glDisable(GL_CULL_FACE);
    drawWing(0, 1);
    drawWing(1, -1);
    glEnable(GL_CULL_FACE);

    drawThruster(10);
    drawThruster(-10);

    for (const Ornament& o : ornaments) {
        glPushMatrix();
        glTranslatef(o.x, o.y, 12);
        glPushMatrix();
        glScalef(1.3f, 1, 0.5f);
        glColor3f(o.r, o.g, o.b);
        switchedSphere(o.radius, 15, 15);
        glPopMatrix();
        glPopMatrix();
    }
}
