/*
 * Backs the app tests with shared state: boxes land in one static list through a recording hook,
 * and standard input is swapped for a pipe and put back by scope. A test normally calls resetApp
 * first, which restores the start state and then empties the list, so boxes shown by the reset
 * itself don't count.
 */
#include "app_test.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "recording_desktop.h"
#include "start_state.h"

static std::vector<Box> recorded;

static void recordBox(const char* title, const char* text)
{
    recorded.push_back({title, text});
}

std::vector<Box>& boxes()
{
    return recorded;
}

void clearBoxes()
{
    // Installed again on every clear, because a test may have switched the hook off with
    // recordBoxes(nullptr).
    recordBoxes(recordBox);
    recorded.clear();
}

StdinFeed::StdinFeed(const std::string& bytes)
{
    int fds[2];
    if (pipe(fds) != 0)
        ADD_FAILURE() << "pipe failed";
    // Small enough for the pipe buffer: written whole before reading.
    if (!bytes.empty() && write(fds[1], bytes.data(), bytes.size()) != (ssize_t)bytes.size())
        ADD_FAILURE() << "short write to the pipe";
    // With no write end left open, a reader gets end of input after the last byte instead of
    // blocking.
    close(fds[1]);
    saved = dup(STDIN_FILENO);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
}

StdinFeed::~StdinFeed()
{
    dup2(saved, STDIN_FILENO);
    close(saved);
}

// Drains the descriptor itself, so bytes a buffered reader has already pulled in are not returned.
std::string StdinFeed::unread()
{
    int flags = fcntl(STDIN_FILENO, F_GETFL);
    fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
    std::string rest;
    char buffer[256];
    ssize_t n;
    while ((n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0)
        rest.append(buffer, n);
    fcntl(STDIN_FILENO, F_SETFL, flags);
    return rest;
}

void resetApp()
{
    resetToStart();
    clearBoxes();
}

void scribblePose()
{
    robot.bodyYaw = 11;
    robot.yawAxisX = 0.25f;
    robot.bodyPitch = 7;
    robot.bodyLift = 3;
    robot.headYaw = 9;
    robot.packPitch = 12;
    robot.thrusterZ = 4;
    robot.wingRoot[0] = robot.wingRoot[1] = 1;
    robot.wingTip[0] = robot.wingTip[1] = 2;
    for (int s = 0; s < 2; s++) {
        robot.armAxis[s][0] = 0;
        robot.armAxis[s][1] = 1;
        robot.shoulder[s] = 5;
        robot.elbow[s] = -6;
        for (float& f : robot.hand[s].finger)
            f = 3;
        robot.hand[s].gunAngle = 90;
        robot.legAxis[s][2] = 1;
        robot.leg[s] = {8, 9, 10};
        robot.liftHip[s] = 8;
        robot.liftKnee[s] = 9;
    }
    robot.gunColor[0] = 0.96f;
    robot.muzzleZ = 5;
    robot.hipBoxZ = 2;
}
