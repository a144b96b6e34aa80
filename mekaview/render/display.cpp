#include "display.h"

#include <GL/freeglut.h>

#include "frame_shortcuts.h"
#include "parts.h"
#include "state/robot_state.h"
#include "texture_upload.h"

static void setViewProjection(int x)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(x, 0, viewSize, viewSize);
    gluPerspective(45.0, 1.0, 1.0, 400.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void display()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (robot.solidMode == 1) {
        gluQuadricDrawStyle(robot.quadric, GLU_FILL);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    } else {
        gluQuadricDrawStyle(robot.quadric, GLU_LINE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    }
    glShadeModel(robot.shadeModel);

    // Front view: the camera at the origin looking down -z.
    setViewProjection(0);
    drawRobot();
    // Hands the first view to the GL's rasteriser threads, which would
    // otherwise wait for the swap, while this thread submits the second.
    // A flush changes no pixel and no state.
    if (!drawingWithoutShortcuts())
        glFlush();

    // Second view, overlapping the first in columns 500 to 599: from the
    // robot's left and in front of it, about 28 degrees off the front view.
    setViewProjection(500);
    gluLookAt(100, 0, -10, 0, 0, -200, 0, 1, 0);
    drawRobot();

    glutSwapBuffers();
}

void drawRobot()
{
    // Whatever ran since the last robot may have changed the texture.
    // Forgetting costs no upload: the first image a robot uploads (win.raw)
    // is never the last one (foot.raw).
    forgetTextureUpload();

    glTranslatef(0, robot.bodyLift + 35, robot.bodyZ - 200);
    glRotatef(robot.bodyYaw, robot.yawAxisX, 1, 0);
    glRotatef(robot.bodyPitch, 1, 0, 0);

    drawTorso();

    glPushMatrix();
    glTranslatef(0, 30, 0);
    drawHead();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-25, 18, 0);
    drawArm(1);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(25, 18, 0);
    drawArm(0);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(0, -24, 0);
    drawPelvis();

    glPushMatrix();
    glTranslatef(10, -6, 0);
    drawLeg(0);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-10, -6, 0);
    drawLeg(1);
    glPopMatrix();

    glPopMatrix();
}
