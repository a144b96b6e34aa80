// The page's canvas is no display that can go away: nothing to watch.
#include "display_loss.h"

void watchForLostDisplay() {}
