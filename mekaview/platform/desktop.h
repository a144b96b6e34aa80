// The desktop layer's core: which backend shows the menus and boxes, and
// the loop that keeps turning while one is up.
#pragma once

#include <vector>

struct DesktopBackend;
struct DesktopStart;

// The backend in use: the build's primary one, or freeglut's if that one
// could not start (which one line says). Started on the first call.
const DesktopBackend* desktopBackend();

// The build's primary backend where it starts and shows its boxes on the
// desktop, or nullptr (no desktop there, or only freeglut's, which prints
// them on stderr); nothing is said of why.
const DesktopBackend* desktopOwnBackend();

// The backend the tree is attached to as the program attaches it: the one
// in use, started now if it starts with the tree (freeglut's); nullptr
// while one that starts at the first right click or box has not yet.
const DesktopBackend* desktopBackendSoFar();

// Every label and text (Big5) the menus and boxes may show, handed to the
// backend when it starts, so that it can check its fonts show them all.
void desktopSetTexts(const std::vector<const char*>& big5Texts);

// For tests: start this instead of the build's (nullptr: the build's); the
// next use starts it.
void desktopUseStart(const DesktopStart* start);

// Waits until fd has something to read (or its end, or an error), the
// loop turning meanwhile as under a box: no idle step, keys and clicks
// dropped, an expose repainted, a close request ends the program. False
// if a signal cut the wait short (look again, then call again). Without a
// window it only waits.
bool desktopWaitForInput(int fd);

// Runs a menu or box of the backend: input to the program's window is
// dropped from begin to end, and what was queued meanwhile too.
void desktopBeginModal();
void desktopEndModal();

// Whether a menu or a box is up.
bool desktopModal();

// A click or key on the program's window was dropped while a menu or box
// is up: a box that went behind the window comes back in front of it.
void desktopRecallBox();
