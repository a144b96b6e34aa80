// One arm: shoulder pad, shoulder and elbow joints, upper arm, forearm, a
// four-fingered hand and the gun hinged to the back of the forearm.

#include <GL/freeglut.h>

#include "assets/texture_images.h"
#include "parts.h"
#include "primitives.h"
#include "state/robot_state.h"

struct FingerLayout {
    float root[3];
    float axis[3];
    int firstJoint;   // index into HandPose::finger
    int secondJoint;
    float offsetA[3];
    float offsetB[3];
};

// Front, back, -x side, +x side; each root on an edge of the forearm's
// bottom face. Both arms use the same layout: nothing is mirrored.
static const FingerLayout fingers[4] = {
    {{0, -10, 6}, {1, 0, 0}, 0, 1, {0, -2.5f, -1}, {0, -2.5f, 1}},
    {{0, -10, -6}, {1, 0, 0}, 6, 7, {0, -2.5f, 1}, {0, -2.5f, -1}},
    {{-6, -10, 0}, {0, 0, 1}, 2, 3, {1, -2.5f, 0}, {-1, -2.5f, 0}},
    {{6, -10, 0}, {0, 0, 1}, 4, 5, {-1, -2.5f, 0}, {1, -2.5f, 0}},
};

static void drawFingerSegment(float r, float g, float b)
{
    glPushMatrix();
    glScalef(1, 2.5f, 1);
    glColor3f(r, g, b);
    switchedCube(2);
    glPopMatrix();
}

static void drawFinger(const FingerLayout& f, const HandPose& hand)
{
    glPushMatrix();
    glTranslatef(f.root[0], f.root[1], f.root[2]);
    glRotatef(hand.finger[f.firstJoint], f.axis[0], f.axis[1], f.axis[2]);
    glTranslatef(f.offsetA[0], f.offsetA[1], f.offsetA[2]);
    drawFingerSegment(1, 0.5f, 0.1f);
    glTranslatef(f.offsetA[0], f.offsetA[1], f.offsetA[2]);
    glRotatef(hand.finger[f.secondJoint], f.axis[0], f.axis[1], f.axis[2]);
    glTranslatef(f.offsetB[0], f.offsetB[1], f.offsetB[2]);
    drawFingerSegment(1, 1, 1);
    glPopMatrix();
}

// Five yellow ellipsoids in a star around the barrel axis, always solid.
static void drawMuzzleFlash()
{
    struct Spike {
        float angle, x, y, z;
        float length;
    };
    static const Spike spikes[5] = {
        {0, 0, 0, 0, 4},
        {-30, 1, 0, 0, 3},
        {30, 1, 0, 0, 3},
        {30, 0, 1, 0, 3},
        {-30, 0, 1, 0, 3},
    };

    glPushMatrix();
    glTranslatef(0, 0, robot.muzzleZ);
    for (const Spike& s : spikes) {
        glPushMatrix();
        if (s.angle != 0)
            glRotatef(s.angle, s.x, s.y, s.z);
        glTranslatef(0, 0, -8);
        glColor3f(1, 1, 0);
        glPushMatrix();
        glScalef(0.6f, 0.6f, s.length);
        glutSolidSphere(1, 10, 10);
        glPopMatrix();
        glPopMatrix();
    }
    glPopMatrix();
}

void drawArm(int side)
{
    const float* axis = robot.armAxis[side];
    const HandPose& hand = robot.hand[side];

    glPushMatrix();
    glColor3ub(222, 130, 53);
    glScalef(7, 3, 3);
    switchedDodecahedron();
    glPopMatrix();

    // Shoulder joint; the turn carries the rest of the arm.
    glTranslatef(0, -6, 0);
    glRotatef(robot.shoulder[side], axis[0], axis[1], axis[2]);
    drawJointBall(4);
    drawLimbSegment(0.7f, 0.7f, 0.7f);
    glRotatef(robot.elbow[side], axis[0], axis[1], axis[2]);
    drawJointBall(4);

    // Forearm; its centre is the origin from here on.
    glTranslatef(0, -14, 0);
    glPushMatrix();
    glScalef(1.5f, 2.5f, 1.5f);
    glColor3f(0.1f, 0.6f, 0.1f);
    switchedCube(8);
    glPopMatrix();

    for (const FingerLayout& f : fingers)
        drawFinger(f, hand);

    // Gun block, hinged on the bottom edge of the forearm's back face.
    glTranslatef(0, -10, -6);
    glRotatef(hand.gunAngle, 1, 0, 0);
    glTranslatef(0, -6, 6);
    glPushMatrix();
    glScalef(1.5f, 1.5f, 1.5f);
    glColor3f(0.2f, 0.2f, 0.2f);
    switchedCube(8);
    glPopMatrix();

    // Barrel: after the -90 turn its +z is the block's +y; the muzzle is
    // the cylinder's open end at z = 0, 18 below the block centre.
    glRotatef(-90, 1, 0, 0);
    glTranslatef(0, 0, -18);
    glPushMatrix();
    glScalef(1, 1, 9);
    textureOn(gunImage);
    glColor3f(robot.gunColor[0], robot.gunColor[1], robot.gunColor[2]);
    gluCylinder(robot.quadric, 1, 1, 2, 10, 10);
    textureOff();
    glPopMatrix();

    drawMuzzleFlash();
}
