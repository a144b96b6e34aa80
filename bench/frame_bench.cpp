// Cost of one full mekaview frame (both views, solid, textured) in the real
// 1200 x 600 window, against two baselines in the same window:
//   list   the same frame replayed from a display list compiled once, so
//          only the immediate-mode submission differs from display();
//   clear  a frame that only clears and swaps.
// The three are interleaved frame by frame, so the ratios compare frames
// drawn under the same conditions. Every frame ends with the swap and a
// glFinish, so the rasterising done by the GL's own threads is counted.

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_window.h"
#include "render/display.h"
#include "state/robot_state.h"
#include "walk_pose.h"

namespace {

enum Pose { restPose = 0, walkPose = 1 };

const char* poseName(int pose)
{
    return pose == walkPose ? "walk" : "rest";
}

void setPose(int pose)
{
    robot.solidMode = 1;
    robot.shadeModel = GL_SMOOTH;
    robot.texturing = 1;
    resetPose();
    if (pose == walkPose)
        setMidWalkPose();
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<unsigned char> readBackBuffer()
{
    glFinish();
    std::vector<unsigned char> rgb(1200 * 600 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 1200, 600, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

// The body of display() recorded once. display() ends with the swap, which
// is not a GL command: it runs during the compile and is left out of the
// list, so the list holds exactly the frame without its swap.
GLuint compileFrameList()
{
    GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    display();
    glEndList();
    return list;
}

// The replay must show the picture display() draws. Both pictures are read
// from the back buffer: display() swaps before it returns, and the swap of
// this GL copies the back buffer out and keeps it, while its front buffer
// cannot be read back. (Were the back buffer not kept, the check would
// report a difference, never hide one.) Mesa keeps the list's vertices in
// its own layout, so a few shaded pixels may round one step apart.
struct PictureDiff {
    long bytes = 0;   // bytes that differ
    int largest = 0;  // largest difference of one byte
};

PictureDiff comparePictures(GLuint list, int pose)
{
    glCallList(list);
    std::vector<unsigned char> replay = readBackBuffer();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    display();
    std::vector<unsigned char> direct = readBackBuffer();
    PictureDiff diff;
    for (std::size_t i = 0; i < direct.size(); i++) {
        int d = std::abs((int)direct[i] - (int)replay[i]);
        diff.bytes += d != 0;
        diff.largest = std::max(diff.largest, d);
    }
    if (diff.largest > 1)
        std::fprintf(stderr, "bench: the display list of the %s pose differs from display() "
                     "in %ld bytes, by up to %d\n", poseName(pose), diff.bytes, diff.largest);
    return diff;
}

void robotFrame()
{
    display();
    glFinish();
}

void listFrame(GLuint list)
{
    glCallList(list);
    glutSwapBuffers();
    glFinish();
}

void clearFrame()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
    glFinish();
}

// The benchmark's time is that of the robot frame alone; the two baseline
// frames run after it in the same iteration and are timed on their own.
void BM_Frame(benchmark::State& state)
{
    const int pose = (int)state.range(0);
    setPose(pose);
    GLuint list = compileFrameList();
    PictureDiff diff = comparePictures(list, pose);

    double robotSeconds = 0, listSeconds = 0, clearSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        robotFrame();
        double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        robotSeconds += seconds;

        start = Clock::now();
        listFrame(list);
        listSeconds += secondsSince(start);

        start = Clock::now();
        clearFrame();
        clearSeconds += secondsSince(start);
    }
    glDeleteLists(list, 1);

    const double n = (double)state.iterations();
    state.counters["robot_fps"] = n / robotSeconds;
    state.counters["list_fps"] = n / listSeconds;
    state.counters["clear_fps"] = n / clearSeconds;
    state.counters["robot/list"] = robotSeconds / listSeconds;
    state.counters["robot/clear"] = robotSeconds / clearSeconds;
    state.counters["list_diff_max"] = diff.largest;
    state.SetLabel(poseName(pose));
}

BENCHMARK(BM_Frame)->ArgName("walk")->Arg(restPose)->Arg(walkPose)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0)
    ->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    openBenchWindow(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
