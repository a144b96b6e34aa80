// One full mekaview frame (both views, solid, textured; display() then
// glFinish, so that the GL's own threads' drawing is counted), the same
// program built for Linux and for the page: page_bench.js runs both in one
// run and gives the page's frame as a ratio to the Linux one. Prints, for
// the rest pose and the middle of the walk, the median and the fastest
// milliseconds per frame over some rounds of frames.
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "assets/texture_images.h"
#include "bench_pose.h"
#include "render/display.h"

namespace {

const int rounds = 9;
const int framesPerRound = 20;

double frameMilliseconds()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < framesPerRound; i++) {
        display();
        glFinish();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / framesPerRound;
}

}  // namespace

int main(int argc, char** argv)
{
    loadTextureImages();
    createWindow(&argc, argv);
    initRendering();
    for (int pose : {restPose, walkPose}) {
        setPose(pose);
        frameMilliseconds();  // warm up: shaders, textures, caches
        std::vector<double> ms;
        for (int r = 0; r < rounds; r++)
            ms.push_back(frameMilliseconds());
        std::sort(ms.begin(), ms.end());
        std::printf("frame/%s median %.3f ms fastest %.3f ms\n", poseName(pose), ms[rounds / 2],
                    ms[0]);
    }
    std::fflush(stdout);
    return 0;
}
