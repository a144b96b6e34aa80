// A running animation changes what the window shows.
#include <gtest/gtest.h>

#include "anim_test.h"
#include "gl_window.h"

namespace {

// Pixels of the front view (x 0 to 600) that differ between two frames.
int leftViewDifferences(const Frame& a, const Frame& b)
{
    int n = 0;
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 600; x++)
            if (std::memcmp(a.at(x, y), b.at(x, y), 3) != 0)
                n++;
    return n;
}

TEST_F(AnimTest, WalkFramesChangeTheFrontView)
{
    presetWalkPose();
    startAnimation(walkStep, 20);
    Frame first = drawFrame();
    Frame again = drawFrame();
    ASSERT_EQ(leftViewDifferences(first, again), 0) << "drawing the same pose differs";
    // The robot is in the picture at all.
    ASSERT_GT(first.countNot(0, 0, 600, 600, clearR, clearG, clearB), 10000);

    runFrames(walkStep, 30);  // well into phase 2: legs and arms have swung
    Frame later = drawFrame();
    int changed = leftViewDifferences(first, later);
    if (changed <= 500) {
        saveFrame(first, "walk_first.ppm");
        saveFrame(later, "walk_later.ppm");
    }
    EXPECT_GT(changed, 500);
}

}  // namespace
