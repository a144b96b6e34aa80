// The window of a test or benchmark on the X server, for either program:
// the display check and the read-back of what the window shows.
#pragma once

#include <cstdint>
#include <vector>

#include "glut_events.h"

// Exits with status 2 and a line naming who, when there is no display to
// open a window on.
void requireDisplay(const char* who);

// Fills rgb with w x h pixels of the window of the current GL context,
// bottom row first as glReadPixels gives them, each channel scaled to 8
// bits. Mesa's software renderer does not read its front buffer back
// through GL after a swap, and what the X server shows is what the user
// sees anyway, so this asks the X server. False on failure.
bool readWindowPixels(int w, int h, std::vector<std::uint8_t>& rgb);
