#include "bench_window.h"

#include <GL/freeglut.h>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "assets/texture_images.h"
#include "render/display.h"
#include "state/robot_state.h"

void openBenchWindow(int* argc, char** argv)
{
    static bool open = false;
    if (open)
        return;
    open = true;

    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench: no DISPLAY; run under tools/with-xvfb.sh\n");
        std::exit(2);
    }
    // Mesa's and NVIDIA's switches for "never wait for the vertical blank";
    // read when the context is made, so set before the window exists. A
    // value the caller already set is kept.
    setenv("vblank_mode", "0", 0);
    setenv("__GL_SYNC_TO_VBLANK", "0", 0);

    // As the program starts: the images from the working folder (a missing
    // one leaves its image black and costs the same to upload).
    loadTextureImages();

    createWindow(argc, argv);
    glutDisplayFunc(display);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);

    initRendering();
    resetPose();
    pumpBenchEvents(10);
}

void pumpBenchEvents(int rounds)
{
    for (int i = 0; i < rounds; i++)
        glutMainLoopEvent();
}
