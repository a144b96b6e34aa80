// mekaview: a lit, textured robot in two side-by-side views.

#include <GL/freeglut.h>

#include "app/startup.h"
#include "app/textures.h"
#include "render/display.h"
#include "state/robot_state.h"

int main(int argc, char** argv)
{
    loadTextureImages();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(1200, 600);
    glutInitWindowPosition(0, 0);
    glutCreateWindow(argv[0]);

    initRendering();
    resetPose();

    glutDisplayFunc(display);

    glutMainLoop();
    return 0;
}
