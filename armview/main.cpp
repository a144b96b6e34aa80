// armview: one robot arm in wireframe; the r key swings its gun down.
#include <GL/freeglut.h>
#include <cstdio>
#include <cstring>

#include "arm_view.h"
#ifndef _WIN32
#include "window_class_x11.h"
#endif

static const char usage[] =
    "Usage: armview [--help | --version] [GLUT/X options]\n"
    "\n"
    "One arm of the mekaview robot in white and red wireframe, seen from the side.\n"
    "Each press of r swings its gun down one degree, from folded up (180) to hanging\n"
    "straight down (0); every other key only redraws. There is no menu and no mouse.\n"
    "\n"
    "Every other argument goes to GLUT: X options such as -display NAME work; the\n"
    "window opens at 600 x 600, at 100, 100.\n"
    "\n"
    "  -h, --help   print this and exit\n"
    "  --version    print the version and exit\n";

// --help, --version and unknown "--" options, before GLUT opens the
// display; true when the program ends there with *status.
static bool answerCommandLine(int argc, char** argv, int* status)
{
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "-display") == 0 || std::strcmp(arg, "-geometry") == 0) {
            i++;  // GLUT's, with its value
            continue;
        }
        if (std::strcmp(arg, "--") == 0)
            break;
        *status = 0;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(usage, stdout);
            return true;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("armview %s\n", MEKAVIEW_VERSION);
            return true;
        }
        if (std::strncmp(arg, "--", 2) == 0) {
            std::fprintf(stderr, "armview: unknown option %s; see armview --help\n", arg);
            *status = 2;
            return true;
        }
    }
    return false;
}

int main(int argc, char** argv)
{
    int status = 0;
    if (answerCommandLine(argc, argv, &status))
        return status;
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
