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

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "bench_pose.h"
#include "bench_window.h"
#include "render/display.h"
#include "state/robot_state.h"

namespace {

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
// report a difference, never hide one.) Mesa's list compiler splits the
// GL_QUADS into triangles along the other diagonal, so the textured wing
// panels, whose image is mapped onto a trapezoid, bend their stripes at
// another line: a few percent of the pixels differ by design, the work is
// the same. Shaded pixels elsewhere may round one step apart.
long differingPixels(GLuint list, int pose)
{
    glCallList(list);
    std::vector<unsigned char> replay = readBackBuffer();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    display();
    std::vector<unsigned char> direct = readBackBuffer();
    long pixels = 0;
    for (std::size_t i = 0; i < direct.size(); i += 3) {
        bool differs = false;
        for (std::size_t c = i; c < i + 3; c++)
            differs |= std::abs((int)direct[c] - (int)replay[c]) > 1;
        pixels += differs;
    }
    const long window = 1200 * 600;
    if (pixels > window / 20)
        std::fprintf(stderr, "bench: the display list of the %s pose is not the frame of display(): "
                     "%ld of %ld pixels differ\n", poseName(pose), pixels, window);
    return pixels;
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
void BM_Frame(benchmark::State& state, int pose)
{
    setPose(pose);
    GLuint list = compileFrameList();
    static long differing[2] = {-1, -1};
    if (differing[pose] < 0)
        differing[pose] = differingPixels(list, pose);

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
    state.counters["list_diff_px"] = (double)differing[pose];
}

}  // namespace

int main(int argc, char** argv)
{
    if (!startBenchmarks(&argc, argv))
        return 1;
    for (int pose : {restPose, walkPose}) {
        std::string name = std::string("frame/") + poseName(pose);
        benchmark::RegisterBenchmark(name.c_str(), BM_Frame, pose)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0)
            ->Repetitions(5)->ReportAggregatesOnly(true);
    }
    runBenchmarks();
    return 0;
}
