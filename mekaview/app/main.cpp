// mekaview: a lit, textured robot in two side-by-side views.

#include <GL/freeglut.h>
#include <string>

#include "anim/start_animation.h"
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

// While a menu is up the desktop layer turns the loop itself, and runs the
// animation through this, paced as the loop's own idle calls are.
static bool runIdleStep()
{
    IdleStep step = installedIdleStep();
    if (step) {
        paceIdleStep();
        step();
    }
    return step != nullptr;
}

// A frame drawn: the idle step that asked for it was paced by its swap.
static void onDisplay()
{
    display();
    idleFrameDrawn();
}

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
    desktopSetIdleRunner(runIdleStep);
    // Idle steps with no frame drawn (the window not shown) at the
    // display's rate, not as fast as the loop turns.
    setIdlePacer(paceIdleStep);

    glutDisplayFunc(onDisplay);
    // Dropped while a menu or box is up; the right button goes to the menu.
    desktopKeyboardFunc(onKey);
    desktopMouseFunc(onMouse);
    desktopSpecialFunc(onSpecialKey);

    glutMainLoop();
    return 0;
}
