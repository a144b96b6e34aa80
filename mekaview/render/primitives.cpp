#include "primitives.h"

#include <GL/freeglut.h>

#include "assets/texture_images.h"
#include "state/robot_state.h"
#include "texture_upload.h"

void switchedCube(double size)
{
    if (robot.solidMode == 1)
        glutSolidCube(size);
    else
        glutWireCube(size);
}

void switchedSphere(double radius, int slices, int stacks)
{
    if (robot.solidMode == 1)
        glutSolidSphere(radius, slices, stacks);
    else
        glutWireSphere(radius, slices, stacks);
}

void switchedDodecahedron()
{
    if (robot.solidMode == 1)
        glutSolidDodecahedron();
    else
        glutWireDodecahedron();
}

void drawJointBall(double radius)
{
    glColor3f(0.6f, 0, 0);
    switchedSphere(radius, 15, 15);
}

void drawLimbSegment(float red, float green, float blue)
{
    glTranslatef(0, -12, 0);
    glPushMatrix();
    glScalef(1, 2, 1);
    glColor3f(red, green, blue);
    switchedCube(8);
    glPopMatrix();
    glTranslatef(0, -12, 0);
}

void textureOn(const TextureImage& image)
{
    if (robot.texturing != 1) {
        // While texturing is off the drawers leave the texture alone and
        // stop keeping track of it: once back on, the first image is
        // uploaded whatever the texture held before.
        forgetTextureUpload();
        return;
    }
    uploadTextureImage(image);
    glEnable(GL_TEXTURE_2D);
}

void textureOff()
{
    if (robot.texturing != 1)
        return;
    glDisable(GL_TEXTURE_2D);
}
