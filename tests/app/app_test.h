// Helpers for the menu and input tests: boxes recorded instead of shown,
// standard input fed from a pipe, the record compared byte for byte.
#pragma once

#include <string>
#include <vector>

#include "platform/idle_loop.h"
#include "record_snapshot.h"
#include "state/robot_state.h"

struct Box {
    std::string title;  // UTF-8, as the desktop would show it
    std::string text;
};

// Boxes shown since the last clearBoxes(); installs the recording hook.
std::vector<Box>& boxes();
void clearBoxes();

// Replaces standard input with a pipe holding bytes (then end of input)
// for its lifetime.
struct StdinFeed {
    explicit StdinFeed(const std::string& bytes);
    ~StdinFeed();
    // Bytes still unread on the pipe.
    std::string unread();
    int saved;
};

// Back to the start-up state (resetToStart), with no boxes recorded.
void resetApp();

// A pose away from rest in every field the pose functions touch.
void scribblePose();
