// A window can be destroyed only by the thread that made it: no other
// program can take it away.
#include "window_gone.h"

void endWhenWindowDestroyed() {}
