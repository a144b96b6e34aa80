// Many real frames: drawing holds no memory from frame to frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

#include "gl_window.h"
#include "render/display.h"
#include "state/robot_state.h"

namespace {

long residentKiB()
{
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
        resident = -1;
    std::fclose(f);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes handed out by malloc and not freed, over all arenas: what a leak
// of the drawing code would make grow, without the slack that llvmpipe's
// threads leave in their arenas.
long heapInUseKiB()
{
    struct mallinfo2 m = mallinfo2();
    return (long)((m.uordblks + m.hblkhd) / 1024);
}

TEST(FrameSoak, TenThousandFramesDoNotGrowResidentMemory)
{
    // Every four frames run every combination of solid or wire and textured
    // or not, so the warm-up has seen every state the GL builds code for;
    // the pose turns too.
    auto frame = [](int i) {
        robot.solidMode = i % 2;
        robot.texturing = (i / 2) % 2;
        robot.bodyYaw = (float)(i % 360);
        display();
        if (i % 50 == 0)
            pumpEvents(1);
    };
    for (int i = 0; i < 1000; i++)
        frame(i);
    long warmRss = residentKiB(), warmHeap = heapInUseKiB();
    for (int i = 0; i < 5000; i++)
        frame(i);
    long midRss = residentKiB();
    for (int i = 5000; i < 10000; i++)
        frame(i);
    long endRss = residentKiB(), endHeap = heapInUseKiB();
    ASSERT_GT(warmRss, 0);
    std::printf("resident memory: %ld KiB after warm-up, %ld KiB after 5000 frames, %ld KiB after 10000;"
                " heap in use %ld KiB -> %ld KiB\n",
                warmRss, midRss, endRss, warmHeap, endHeap);
    // A leak of 26 bytes a frame would show in the heap. The test runs
    // llvmpipe without its threads (CMakeLists.txt), so the heap is the same
    // however busy the machine is. Resident memory may still grow a little
    // in the second half, but not by what a leak outside the heap (800 bytes
    // a frame, 4 MiB over 5000 frames) would add.
    EXPECT_LT(endHeap - warmHeap, 256) << "heap in use grew from " << warmHeap << " KiB to " << endHeap << " KiB";
    EXPECT_LT(endRss - midRss, 4096) << "resident memory grew from " << midRss << " KiB to " << endRss << " KiB";
    robot.solidMode = 1;
    robot.texturing = 1;
    robot.bodyYaw = 0;
}

}  // namespace
