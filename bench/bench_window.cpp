#include "bench_window.h"

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "assets/texture_images.h"
#include "x11_window.h"

void openBenchWindow(int* argc, char** argv)
{
    requireDisplay("bench");
    // Mesa's and NVIDIA's switches for "never wait for the vertical blank";
    // read when the context is made, so set before the window exists. A
    // value the caller already set is kept.
    setenv("vblank_mode", "0", 0);
    setenv("__GL_SYNC_TO_VBLANK", "0", 0);

    // As the program starts: the images from the working folder (a missing
    // one leaves its image black and costs the same to upload).
    loadTextureImages();

    openWindow(argc, argv);
}

std::vector<unsigned char> readBackBuffer()
{
    glFinish();
    const int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
    std::vector<unsigned char> rgb((std::size_t)width * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

bool startBenchmarks(int* argc, char** argv)
{
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv))
        return false;
    openBenchWindow(argc, argv);
    return true;
}

void runBenchmarks()
{
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
