// armview: one robot arm in wireframe; the r key swings its gun down.
#include <GL/freeglut.h>
#include <cstdio>

#include "arm_view.h"
#include "common/program_options.h"
#include "common/window_class.h"

// Answers the command-line options first and, unless they end the run, opens a GLUT window and
// hands control to the arm's callbacks. Those share wristAngle: a key press changes it and asks
// for a redraw, which draws the gun at the new angle. The small functions before main word this
// program's messages for the code they are passed to.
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

static void printUsage()
{
    // fputs adds no newline, so the text carries its own last one.
    std::fputs(usage, stdout);
}

static void sayUnknownOption(const char* arg)
{
    std::fprintf(stderr, "armview: unknown option %s; see armview --help\n", arg);
}

static void sayWriteError(const char* why)
{
    std::fprintf(stderr, "armview: write error: %s\n", why);
}

static void sayLostDisplay(const char* display)
{
    std::fprintf(stderr, "armview: lost the connection to the X display %s; armview ends\n",
                 display);
}

int main(int argc, char** argv)
{
    int status = 0;
    // Comes before glutInit, which under X11 needs a display, so an option answered here works
    // without one.
    if (answerProgramOptions(
            argc, argv,
            {"armview", MEKAVIEW_VERSION, printUsage, sayUnknownOption, sayWriteError, nullptr},
            &status))
        return status;
    endWhenDisplayLost(sayLostDisplay);
    // freeglut exports glutInit and glutCreateWindow themselves: no wrappers.
    glutInit(&argc, argv);
    // armDisplay ends with glutSwapBuffers, hence the double buffer.
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(600, 600);
    glutInitWindowPosition(100, 100);
    glutCreateWindow(argv[0]);
    setWindowClass(0, 0, "armview", "Armview");  // no size bounds: it reshapes
    endWhenWindowDestroyed();
    // Needs the GL context that glutCreateWindow made current; the callbacks below attach to that
    // same current window.
    armInit();
    glutDisplayFunc(armDisplay);
    glutReshapeFunc(armReshape);
    glutKeyboardFunc(armKey);
    glutMainLoop();
    return 0;
}
