// The password moment as 爽啦模式 runs it, with the real window and the
// real console, for password_terminal_test.cpp, which starts this program
// on a terminal of its own. Each box's text goes out on descriptor 3 as
// one line, and the box stays up until one byte comes back there. Exits
// with 10 when the squat dance started, 11 when it did not, 0 when its
// window was closed.
#include <GL/freeglut.h>
#include <string>
#include <unistd.h>

#include "anim/animations.h"
#include "app/menus.h"
#include "gl_window.h"
#include "platform/idle_loop.h"
#include "platform/system.h"
#include "recording_desktop.h"

static void onBox(const char*, const char* text)
{
    std::string line = std::string(text) + "\n";
    if (write(3, line.data(), line.size()) != (ssize_t)line.size())
        _exit(20);
    char answer;
    if (read(3, &answer, 1) != 1)
        _exit(21);
}

int main()
{
    openTestWindow();
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);  // a close ends it, as mekaview
    watchForLostDisplay();  // as start-up does
    recordBoxes(onBox);
    onModeMenu(3);
    return installedIdleStep() == squatStep ? 10 : 11;
}
