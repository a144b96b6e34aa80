#include "arm_view.h"

#include <GL/freeglut.h>

float wristAngle = 180.0f;

void armInit()
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glShadeModel(GL_SMOOTH);
}

namespace {

// One finger segment: a 2 x 5 x 2 white wire block.
void fingerSegment()
{
    glPushMatrix();
    glScalef(1.0f, 2.5f, 1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glutWireCube(2.0);
    glPopMatrix();
}

struct Finger {
    float root[3];
    float axis[3];
    float first, second;  // joint angles, the open hand of mekaview's rest pose
    float a[3];           // from a joint to the segment centre, and on to the next joint
    float b[3];           // from the second joint to the second segment's centre
};

const Finger fingers[4] = {
    {{0, -10, 6}, {1, 0, 0}, -25, 35, {0, -2.5f, -1}, {0, -2.5f, 1}},   // front
    {{0, -10, -6}, {1, 0, 0}, 25, -35, {0, -2.5f, 1}, {0, -2.5f, -1}},  // back
    {{-6, -10, 0}, {0, 0, 1}, -25, 35, {1, -2.5f, 0}, {-1, -2.5f, 0}},  // -x side
    {{6, -10, 0}, {0, 0, 1}, 25, -35, {-1, -2.5f, 0}, {1, -2.5f, 0}},   // +x side
};

void drawFinger(const Finger& f)
{
    glPushMatrix();
    glTranslatef(f.root[0], f.root[1], f.root[2]);
    glRotatef(f.first, f.axis[0], f.axis[1], f.axis[2]);
    glTranslatef(f.a[0], f.a[1], f.a[2]);
    fingerSegment();
    glTranslatef(f.a[0], f.a[1], f.a[2]);
    glRotatef(f.second, f.axis[0], f.axis[1], f.axis[2]);
    glTranslatef(f.b[0], f.b[1], f.b[2]);
    fingerSegment();
    glPopMatrix();
}

}  // namespace

void armDisplay()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Side view: the arm's -x side faces the viewer, its front points right,
    // so the gun swings in the plane of the screen.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 30.0f, -200.0f);
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);

    glPushMatrix();

    // Shoulder pad, the one solid shape.
    glColor3f(1.0f, 1.0f, 1.0f);
    glPushMatrix();
    glScalef(7.0f, 3.0f, 3.0f);
    glutSolidDodecahedron();
    glPopMatrix();

    // Shoulder joint; the arm does not turn here.
    glTranslatef(0.0f, -6.0f, 0.0f);
    glColor3f(1.0f, 0.0f, 0.0f);
    glutWireSphere(4.0, 15, 15);

    // Upper arm, 8 x 16 x 8.
    glTranslatef(0.0f, -12.0f, 0.0f);
    glPushMatrix();
    glScalef(1.0f, 2.0f, 1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glutWireCube(8.0);
    glPopMatrix();

    // Elbow joint, fixed as well.
    glTranslatef(0.0f, -12.0f, 0.0f);
    glColor3f(1.0f, 0.0f, 0.0f);
    glutWireSphere(4.0, 15, 15);

    // Forearm, 12 x 20 x 12; its centre is the origin from here on.
    glTranslatef(0.0f, -14.0f, 0.0f);
    glPushMatrix();
    glScalef(1.5f, 2.5f, 1.5f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glutWireCube(8.0);
    glPopMatrix();

    for (const Finger& f : fingers)
        drawFinger(f);

    // Gun block, hinged on the bottom edge of the forearm's back face.
    glTranslatef(0.0f, -10.0f, -6.0f);
    glRotatef(wristAngle, 1.0f, 0.0f, 0.0f);
    glTranslatef(0.0f, -6.0f, 6.0f);
    glPushMatrix();
    glScalef(1.5f, 1.5f, 1.5f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glutWireCube(8.0);
    glPopMatrix();

    // Barrel, 2 x 12 x 2, out of the block's lower face.
    glTranslatef(0.0f, -12.0f, 0.0f);
    glPushMatrix();
    glScalef(1.0f, 6.0f, 1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glutWireCube(2.0);
    glPopMatrix();

    glPopMatrix();

    glutSwapBuffers();
}

void armReshape(int w, int h)
{
    // A window can be made 0 pixels high; take that as 1 so the aspect
    // stays finite instead of dividing by zero.
    if (h <= 0)
        h = 1;
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    float aspect = (float)w / (float)h;
    gluPerspective(45.0, aspect, 1.0, 400.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void armKey(unsigned char key, int, int)
{
    if (key == 'r' && wristAngle > 0.0f)
        wristAngle -= 1.0f;
    glutPostRedisplay();
}
