/*
 * Keeps one process-wide flag, false until drawPlainFrames overwrites it.
 */
#include "plain_frames.h"

static bool plain = false;

void drawPlainFrames(bool on)
{
    plain = on;
}

bool plainFrames()
{
    return plain;
}
