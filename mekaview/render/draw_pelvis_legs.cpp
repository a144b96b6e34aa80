// The pelvis with its textured ball and sliding box, and the two legs.

#include <GL/freeglut.h>

#include "assets/texture_images.h"
#include "parts.h"
#include "primitives.h"
#include "state/robot_state.h"

void drawPelvis()
{
    glColor3f(0, 0, 0);
    glPushMatrix();
    glScalef(2, 0.5f, 1.5f);
    switchedCube(16);
    glPopMatrix();

    // The ball on the middle of the front face; after the -90 turn the
    // local -y axis is the pelvis +z axis.
    glPushMatrix();
    textureOn(buttonImage);
    glRotatef(-90, 1, 0, 0);
    glTranslatef(0, -12, 0);
    glColor3f(0.7f, 0.7f, 0.7f);
    gluSphere(robot.quadric, 4, 10, 10);
    textureOff();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, -9, robot.hipBoxZ);
    glColor3f(0.6f, 0, 0.6f);
    glPushMatrix();
    glScalef(1, 1, 2.4f);
    switchedCube(10);
    glPopMatrix();
    glPopMatrix();
}

void drawLeg(int side)
{
    const float* axis = robot.legAxis[side];
    const LegPose& leg = robot.leg[side];

    // Hip; the turn carries the rest of the leg.
    glRotatef(leg.hip, axis[0], axis[1], axis[2]);
    drawJointBall(4);
    drawLimbSegment(0.6f, 0.6f, 0.2f);
    glRotatef(leg.knee, 1, 0, 0);
    drawJointBall(4);

    // Shin, a tapered cylinder from 40 below the knee up to it; after the
    // -90 turn local +z is the leg's up and local +y its back. Only leg 1
    // carries the plating texture.
    if (side == 1)
        textureOn(footImage);
    glRotatef(-90, 1, 0, 0);
    glTranslatef(0, 0, -40);
    glColor3f(0.2f, 0.1f, 0.9f);
    glPushMatrix();
    glScalef(1, 1.5f, 1);
    gluCylinder(robot.quadric, 10, 6, 40, 30, 30);
    if (side == 1)
        textureOff();
    glPopMatrix();

    // Ankle, 3 toward the leg's front; its axis is read in the turned frame.
    glTranslatef(0, -3, 0);
    glRotatef(leg.ankle, axis[0], axis[1], axis[2]);
    drawJointBall(5);

    // Foot, from the sole up to the ankle centre.
    glTranslatef(0, 0, -10);
    glColor3f(0.8f, 0.8f, 0.8f);
    glPushMatrix();
    glScalef(0.6f, 1.2f, 1);
    gluCylinder(robot.quadric, 15, 6, 10, 30, 30);
    glPopMatrix();
}
