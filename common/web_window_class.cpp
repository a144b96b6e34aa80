// The page's canvas has the size the program asks for and no window
// manager: nothing to tell.
#include "window_class.h"

void setWindowClass(int, int, const char*, const char*) {}

// No other program reaches the page's canvas.
void endWhenWindowDestroyed() {}

// The page is the display: it cannot go away under the program.
void endWhenDisplayLost(void (*)(const char*)) {}
