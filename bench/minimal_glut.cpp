// The start-up baseline: a bare freeglut program that opens the window
// mekaview opens (same display mode, size, position and title) and draws
// cleared frames, with nothing else to load or set up.

#include <GL/freeglut.h>

static void display()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(1200, 600);
    glutInitWindowPosition(0, 0);
    glutCreateWindow(argv[0]);
    glClearColor(0.58f, 0.71f, 0.91f, 0.0f);
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}
