// Where the frame probe's picture goes: a PPM file on Linux; in the page
// the canvas is read by the test instead.
#pragma once

// Writes the frame just drawn to path (Linux); true if done or not needed.
bool saveProbeFrame(const char* path);
