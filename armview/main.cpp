// armview: one robot arm in wireframe; the r key swings its gun down.
#include <GL/freeglut.h>

#include "arm_view.h"
#ifndef _WIN32
#include "window_class_x11.h"
#endif

int main(int argc, char** argv)
{
    // freeglut exports glutInit and glutCreateWindow themselves: no wrappers.
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(600, 600);
    glutInitWindowPosition(100, 100);
    glutCreateWindow(argv[0]);
#ifndef _WIN32
    setWindowClass("armview", "Armview");  // and no size bounds: it reshapes
#endif
    armInit();
    glutDisplayFunc(armDisplay);
    glutReshapeFunc(armReshape);
    glutKeyboardFunc(armKey);
    glutMainLoop();
    return 0;
}
