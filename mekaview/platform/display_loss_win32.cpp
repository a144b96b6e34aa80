// Windows: the window's desktop does not go away under the program.
#include "display_loss.h"

void watchForLostDisplay() {}
