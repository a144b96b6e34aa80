// mekaview: a lit, textured robot in two side-by-side views.

#include <GL/freeglut.h>

#include "app/input.h"
#include "app/menus.h"
#include "app/settings.h"
#include "app/startup.h"
#include "app/swap_control.h"
#include "app/textures.h"
#include "platform/popup_menu.h"
#include "render/display.h"
#include "state/robot_state.h"

int main(int argc, char** argv)
{
    // A pass word that could never be typed is refused before anything
    // else, so the one line saying so is all the program prints.
    if (!loadSettings())
        return 2;

    loadTextureImages();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(1200, 600);
    glutInitWindowPosition(0, 0);
    glutCreateWindow(argv[0]);
    requestVsync();  // animations at the display's rate, not the CPU's

    initRendering();
    resetPose();
    buildMenus();

    glutDisplayFunc(display);
    glutKeyboardFunc(onKey);
    menuMouseFunc(onMouse);  // the right button goes to the menu
    glutSpecialFunc(onSpecialKey);

    glutMainLoop();
    return 0;
}
