// In the page every frame is shown at the display's refresh already: the
// loop waits for the browser's animation frames.
#include "swap_control.h"

void requestVsync() {}
