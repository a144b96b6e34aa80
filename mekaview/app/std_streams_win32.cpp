#include "std_streams.h"

// Windows hands out handles, not the lowest free number, and the window
// system talks through none of them: a missing standard handle cannot be
// taken by anything else. The pass word read then fails (a wrong word) and
// the prompt and warnings go nowhere, which is all there is to it.
void openClosedStandardStreams()
{
}
