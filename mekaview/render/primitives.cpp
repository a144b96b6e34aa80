#include "primitives.h"

#include <GL/freeglut.h>

#include "assets/texture_images.h"
#include "state/robot_state.h"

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

void textureOn(const TextureImage& image)
{
    if (robot.texturing != 1)
        return;
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0,
                 GL_RGB, GL_UNSIGNED_BYTE, image.pixels);
    glEnable(GL_TEXTURE_2D);
}

void textureOff()
{
    if (robot.texturing != 1)
        return;
    glDisable(GL_TEXTURE_2D);
}
