// The page's canvas is reached by no other program.
#include "window_gone.h"

void endWhenWindowDestroyed() {}
