// armview: one robot arm in wireframe; the r key swings its gun down.
#include <GL/freeglut.h>

#include "arm_view.h"

int main(int argc, char** argv)
{
    // freeglut exports glutInit and glutCreateWindow themselves: no wrappers.
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(600, 600);
    glutInitWindowPosition(100, 100);
    glutCreateWindow(argv[0]);
    armInit();
    glutDisplayFunc(armDisplay);
    glutReshapeFunc(armReshape);
    glutKeyboardFunc(armKey);
    glutMainLoop();
    return 0;
}
