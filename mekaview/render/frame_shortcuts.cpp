/*
 * Keeps one process-wide flag, off at start, that uploadTextureImage reads on every call.
 */
#include "frame_shortcuts.h"

static bool withoutShortcuts = false;

void drawWithoutShortcuts(bool on)
{
    withoutShortcuts = on;
}

bool drawingWithoutShortcuts()
{
    return withoutShortcuts;
}
