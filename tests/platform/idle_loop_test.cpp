// The loop's idle turn (platform/idle_loop.cpp), the same whichever turns
// it: with the window shown or hidden, run by GLUT's own loop or by the
// desktop's turns while a menu is up, every step is paced once and asks
// for one frame, which is drawn where the window is shown; hidden, every
// pace after the first keeps to the refresh period instead of a swap.
// Each case runs in idle_loop_child, with the real window on this test's
// Xvfb server, as GLUT's loop ends its session when it returns.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Counts {
    unsigned long steps, paces, unshownPaces, frames, redisplays;
};

// Runs the child for one case; false if it did not end well.
bool runCase(const std::string& window, const std::string& turn, Counts* out)
{
    std::string command = std::string(IDLE_LOOP_CHILD) + " " + window + " " + turn;
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return false;
    int got = std::fscanf(child, "%lu %lu %lu %lu %lu", &out->steps, &out->paces,
                          &out->unshownPaces, &out->frames, &out->redisplays);
    int status = pclose(child);
    return got == 5 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(IdleLoop, OnePaceAndOneFramePerStepShownOrHiddenInTheLoopOrUnderAMenu)
{
    constexpr unsigned long n = 8;  // the child's steps
    struct Case {
        const char* window;
        const char* turn;
        unsigned long unshownPaces, frames;
    };
    const Case cases[] = {
        {"shown", "loop", 0, n},
        {"shown", "menu", 0, n},
        {"hidden", "loop", n - 1, 0},
        {"hidden", "menu", n - 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + ", " + c.turn);
        Counts got{};
        ASSERT_TRUE(runCase(c.window, c.turn, &got));
        EXPECT_EQ(got.steps, n);
        EXPECT_EQ(got.paces, n);
        EXPECT_EQ(got.redisplays, n);
        EXPECT_EQ(got.unshownPaces, c.unshownPaces);
        EXPECT_EQ(got.frames, c.frames);
    }
}

}  // namespace
