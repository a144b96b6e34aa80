/*
 * Opens the window once per process and draws frames into it for reading back; openWindow must run
 * before drawFrame.
 */
#include "gl_window.h"

#include <GL/freeglut.h>

#include "app/startup.h"
#include "platform/idle_loop.h"
#include "render/display.h"
#include "state/robot_state.h"

void openWindow(int* argc, char** argv)
{
    static bool open = false;
    // A second call changes nothing, not even argc or the pose.
    if (open)
        return;
    open = true;

    createWindow(argc, argv);
    desktopDisplayFunc(display);
    // Return from glutMainLoopEvent instead of exiting when a test closes it.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);

    initRendering();
    resetPose();
    pumpEvents(10);
}

Frame drawFrame()
{
    display();
    return readFrontBuffer();
}
