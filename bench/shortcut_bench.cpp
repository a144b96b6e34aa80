// Our frame against the plain frame in the same process: the plain frame
// makes every texture upload and no flush between the views
// (drawWithoutShortcuts), ours skips the uploads of an image the texture
// already holds and flushes after the first view. The two take turns frame by
// frame, plain on the even frames and ours on the odd ones, so both are
// drawn under the same conditions. Each frame ends with its swap and a
// glFinish. Before timing, a pair of frames of each pose is read back and
// compared: the two pictures must be the same in every pixel.
//
// llvmpipe reads LP_NUM_THREADS when the context is made, so one run
// measures one thread count; `make bench` runs this at 2, 4 and all CPUs.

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
#include "render/frame_shortcuts.h"
#include "render/texture_upload.h"
#include "state/robot_state.h"

namespace {

bool picturesDiffer = false;

// The frame display() drew, from the back buffer (readBackBuffer says why
// that is the frame; were it not kept, the check would report a difference,
// never hide one).
std::vector<unsigned char> frameDrawn(bool plain)
{
    drawWithoutShortcuts(plain);
    display();
    return readBackBuffer();
}

// Pixels that differ between the plain and our frame, in both orders.
long differingPixels()
{
    long pixels = 0;
    for (bool plainFirst : {true, false}) {
        std::vector<unsigned char> first = frameDrawn(plainFirst);
        std::vector<unsigned char> second = frameDrawn(!plainFirst);
        for (std::size_t i = 0; i < first.size(); i += 3)
            pixels += first[i] != second[i] || first[i + 1] != second[i + 1] ||
                      first[i + 2] != second[i + 2];
    }
    return pixels;
}

double timedFrame(bool plain)
{
    drawWithoutShortcuts(plain);
    Clock::time_point start = Clock::now();
    display();
    glFinish();
    return secondsSince(start);
}

// One iteration is a pair: the plain frame, then ours. The benchmark's time
// is that of our frame.
void BM_Shortcuts(benchmark::State& state, int pose)
{
    setPose(pose);
    const long differing = differingPixels();
    picturesDiffer |= differing != 0;
    if (differing)
        std::fprintf(stderr, "bench: %s pose: our frame differs from the plain frame in %ld pixels\n",
                     poseName(pose), differing);

    double plainSeconds = 0, oursSeconds = 0;
    long plainUploads = 0, oursUploads = 0;
    for (auto _ : state) {
        long before = textureUploadCount();
        plainSeconds += timedFrame(true);
        long between = textureUploadCount();
        double seconds = timedFrame(false);
        oursUploads += textureUploadCount() - between;
        plainUploads += between - before;
        state.SetIterationTime(seconds);
        oursSeconds += seconds;
    }
    drawWithoutShortcuts(false);

    const double n = (double)state.iterations();
    const char* threads = std::getenv("LP_NUM_THREADS");
    state.counters["lp_threads"] = threads ? std::atof(threads) : 0;
    state.counters["plain_fps"] = n / plainSeconds;
    state.counters["ours_fps"] = n / oursSeconds;
    state.counters["speedup"] = plainSeconds / oursSeconds;
    state.counters["uploads_plain"] = plainUploads / n;
    state.counters["uploads_ours"] = oursUploads / n;
    state.counters["diff_px"] = (double)differing;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!startBenchmarks(&argc, argv))
        return 1;
    for (int pose : {restPose, walkPose}) {
        std::string name = std::string("shortcuts/") + poseName(pose);
        // 300 pairs: 600 frames a repetition.
        benchmark::RegisterBenchmark(name.c_str(), BM_Shortcuts, pose)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)
            ->Repetitions(5)->ReportAggregatesOnly(true);
    }
    runBenchmarks();
    return picturesDiffer ? 1 : 0;
}
