// mekaview: a lit, textured robot in two side-by-side views.

#include <GL/freeglut.h>
#include <string>

#include "assets/texture_images.h"
#include "base/std_streams.h"
#include "command_line.h"
#include "common/window_class.h"
#include "input.h"
#include "language.h"
#include "menus.h"
#include "platform/desktop.h"
#include "platform/idle_loop.h"
#include "platform/input_gate.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "render/display.h"
#include "settings.h"
#include "startup.h"
#include "state/robot_state.h"
#include "texts.h"

int main(int argc, char** argv)
{
    openClosedStandardStreams();

    // --help and --version answer, and an unknown option is refused,
    // before anything needs a display. SIGPIPE is ignored from here on: a
    // stream whose reader has gone (stderr or stdout into a closed pipe)
    // must not end the program: warn() drops the line, the prompt is lost.
    int status = 0;
    if (answerCommandLine(argc, argv, &status))
        return status;

    // A password that could never be typed is refused before anything
    // else, so the one line saying so is all the program prints; with no
    // terminal to read it, it is shown in a box too.
    std::string badSetting;
    if (!loadSettings(&badSetting)) {
        showStartupFailure(boxTitle, badSetting.c_str());
        return 2;
    }

    // The texts in the language asked for, before the menus take them.
    const char* languageSource = nullptr;
    std::string language = askedLanguage(argc, argv, &languageSource);
    useLanguage(language, languageSource, catalogueFolder());

    loadTextureImages();

    watchForLostDisplay();
    createWindow(&argc, argv);
    requestVsync();  // animations at the display's rate, not the CPU's
    endWhenWindowDestroyed();

    initRendering();
    resetPose();
    buildMenus();
    desktopSetTexts(everyText());

    // Through the loop (platform/idle_loop.h), which paces the idle steps
    // by the frames drawn.
    desktopDisplayFunc(display);
    // Dropped while a menu or box is up; the right button goes to the menu.
    desktopKeyboardFunc(onKey);
    desktopMouseFunc(onMouse);
    desktopSpecialFunc(onSpecialKey);

    glutMainLoop();
    return 0;
}
