// gtest main for tests that need the real window: it is opened before the
// first test runs (not when tests are only listed).
#include <gtest/gtest.h>

#include "test_main.h"

namespace {
struct WindowEnvironment : ::testing::Environment {
    void SetUp() override { openTestWindow(); }
};
}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new WindowEnvironment);
    return RUN_ALL_TESTS();
}
