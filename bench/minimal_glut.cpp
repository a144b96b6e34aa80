// The start-up baseline: the least freeglut program that does what
// mekaview's start-up pays for in GL. It opens the same window (display
// mode, size, position, title), sets the same kind of fixed state (depth
// test, culling, normalising, two lights with the second a spot left off,
// colour material, specular material, a GLU quadric with normals and
// texture coordinates, one bound texture object with repeat and linear
// filters, modulate) and draws a first frame of the same kind: two
// viewports, each a lit solid cube, sphere and dodecahedron, GLU cylinders
// and a textured quad, with the texture switched on and off. It links no
// code of mekaview, reads no file and builds no menu.

#include <GL/freeglut.h>

static GLUquadric* quadric;
static unsigned char image[64 * 64 * 3];

static void initState()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);

    quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricTexture(quadric, GL_TRUE);

    glEnable(GL_LIGHTING);
    const GLfloat grey[] = {0.6f, 0.6f, 0.6f, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, grey);
    glEnable(GL_LIGHT0);
    const GLfloat red[] = {0.9f, 0.1f, 0.1f, 1.0f};
    const GLfloat position[] = {0.0f, 20.0f, -100.0f, 1.0f};
    glLightfv(GL_LIGHT1, GL_DIFFUSE, red);
    glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 60.0f);
    glLightfv(GL_LIGHT1, GL_POSITION, position);

    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat specular[] = {0.8f, 0.8f, 0.8f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);

    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    for (int i = 0; i < (int)sizeof image; i++)
        image[i] = (unsigned char)(i * 7);

    glClearColor(0.58f, 0.71f, 0.91f, 0.0f);
}

static void drawScene()
{
    glTranslatef(0, 0, -200);
    glColor3f(0.2f, 0.15f, 0.6f);
    glutSolidCube(40);
    glPushMatrix();
    glTranslatef(0, 40, 0);
    glutSolidSphere(12, 20, 20);
    glTranslatef(30, 0, 0);
    glutSolidDodecahedron();
    glPopMatrix();
    gluCylinder(quadric, 8, 12, 30, 50, 50);

    glDisable(GL_CULL_FACE);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, image);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex3f(20, -20, 0);
    glTexCoord2f(1, 0); glVertex3f(60, 8, 0);
    glTexCoord2f(1, 1); glVertex3f(60, 28, 0);
    glTexCoord2f(0, 1); glVertex3f(20, 20, 0);
    glEnd();
    glTranslatef(-40, -40, 0);
    gluSphere(quadric, 10, 20, 20);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

static void display()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int left[2] = {0, 500};
    for (int x : left) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glViewport(x, 0, 600, 600);
        gluPerspective(45.0, 1.0, 1.0, 400.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        drawScene();
    }
    glutSwapBuffers();
}

int main(int argc, char** argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(1200, 600);
    glutInitWindowPosition(0, 0);
    glutCreateWindow(argv[0]);
    initState();
    glutDisplayFunc(display);
    glutMainLoop();
    return 0;
}
