// The page's loop runs at the browser's animation frames, which stop while
// the page is hidden: there is nothing to pace, and no rate to tell.
#include "idle_pacing.h"

double displayRefreshRate()
{
    return 0;
}
