// Many real frames: drawing holds no memory from frame to frame.
#include <gtest/gtest.h>

#include <cstdio>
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
    long warm = residentKiB();
    for (int i = 0; i < 10000; i++)
        frame(i);
    long after = residentKiB();
    ASSERT_GT(warm, 0);
    RecordProperty("resident_kib_warm", (int)warm);
    RecordProperty("resident_kib_after", (int)after);
    std::printf("resident memory: %ld KiB after warm-up, %ld KiB after 10000 frames\n", warm, after);
    EXPECT_LT(after - warm, 1024) << "grew from " << warm << " KiB to " << after << " KiB";
    robot.solidMode = 1;
    robot.texturing = 1;
    robot.bodyYaw = 0;
}

}  // namespace
