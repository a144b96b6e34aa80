// The event pump of a test or benchmark window, for either program and
// every platform.
#pragma once

// Lets freeglut handle pending window-system events without blocking.
void pumpEvents(int rounds = 3);
