// Reads what the current GL window shows from the X server.
#pragma once

#include <cstdint>
#include <vector>

// Fills rgb with w x h pixels of the window of the current GL context,
// bottom row first as glReadPixels gives them. Mesa's software renderer
// does not read its front buffer back through GL after a swap, so this
// asks the X server for the window's contents instead. False on failure.
bool readWindowPixels(int w, int h, std::vector<std::uint8_t>& rgb);
