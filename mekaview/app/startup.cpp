#include "startup.h"

#include <GL/freeglut.h>

#include "common/window_class.h"
#include "render/display.h"
#include "state/robot_state.h"

void createWindow(int* argc, char** argv)
{
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(2 * viewSize, viewSize);
    glutInitWindowPosition(0, 0);
    glutCreateWindow(argv[0]);
    // The two views are fixed square viewports: a bigger window would only
    // show blank margins, a smaller one cut the robot off.
    setWindowClass(2 * viewSize, viewSize, "mekaview", "Mekaview");
}

void initRendering()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);

    robot.quadric = gluNewQuadric();
    gluQuadricNormals(robot.quadric, GLU_SMOOTH);
    gluQuadricTexture(robot.quadric, robot.texturing ? GL_TRUE : GL_FALSE);

    glEnable(GL_LIGHTING);
    const GLfloat ambient0[] = {0.3f, 0.3f, 0.3f, 1.0f};
    const GLfloat diffuse0[] = {0.6f, 0.6f, 0.6f, 1.0f};
    const GLfloat specular0[] = {0.8f, 0.8f, 0.8f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient0);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse0);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular0);
    glEnable(GL_LIGHT0);

    // The red spot light of the armed mode, left off. Its position is given
    // while the model-view matrix is the identity, so it stays fixed
    // relative to the camera in both views.
    const GLfloat red1[] = {0.9f, 0.1f, 0.1f, 1.0f};
    const GLfloat specular1[] = {0.3f, 0.3f, 0.3f, 1.3f};
    const GLfloat direction1[] = {0.0f, 0.0f, -1.0f};
    const GLfloat position1[] = {0.0f, 20.0f, -100.0f, 1.0f};
    glLightfv(GL_LIGHT1, GL_AMBIENT, red1);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, red1);
    glLightfv(GL_LIGHT1, GL_SPECULAR, specular1);
    glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, direction1);
    glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 60.0f);
    glLightf(GL_LIGHT1, GL_SPOT_EXPONENT, 100.0f);
    glLightfv(GL_LIGHT1, GL_POSITION, position1);

    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);

    const GLfloat materialSpecular[] = {0.8f, 0.8f, 0.8f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, materialSpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);

    // Two texture names are made; only the first is bound, for good, and
    // every textured part re-uploads its image into it. The second stays
    // unused.
    glGenTextures(2, robot.textureIds);
    glBindTexture(GL_TEXTURE_2D, robot.textureIds[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    glClearColor(0.58f, 0.71f, 0.91f, 0.0f);
}
