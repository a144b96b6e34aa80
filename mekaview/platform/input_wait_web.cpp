// The page's console is a dialog that the pass word read awaits itself
// (app/console_web.cpp): it never waits here.
#include "input_wait.h"

InputWait waitForInput(int, int)
{
    return InputWait::Ready;
}

void inputWaitBegins(int) {}
void inputWaitEnds(int) {}
