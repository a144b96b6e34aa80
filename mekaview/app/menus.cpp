/*
 * Builds the right-button menu tree and turns a chosen entry into a change of the robot fields, of
 * GL state or of the running animation. An entry reaches its handler as a bare number, so the
 * order of the label arrays and the cases of the handlers must stay in step. A mode choice sets a
 * pose first and then starts a step function; the squat asks for the console password before
 * either. The submenu handlers end by requesting a redraw, so that the new state shows.
 */
#include "menus.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <unistd.h>

#include "anim/animations.h"
#include "anim/start_animation.h"
#include "password.h"
#include "platform/message_box.h"
#include "platform/popup_menu.h"
#include "settings.h"
#include "state/redisplay.h"
#include "state/robot_state.h"
#include "texts.h"

void buildMenus()
{
    int mainMenu = menuCreate(onMainMenu);
    int modeMenu = menuCreate(onModeMenu);
    int structureMenu = menuCreate(onStructureMenu);
    int drawingMenu = menuCreate(onDrawingMenu);
    int lightMenu = menuCreate(onLightMenu);
    int textureMenu = menuCreate(onTextureMenu);

    // Entries go to whichever menu is current, so this must come before the adds below. The values
    // 1 and 2 given to the last two entries are the cases of onMainMenu.
    menuSetCurrent(mainMenu);
    menuAddSubMenu(labelModes, modeMenu);
    menuAddSubMenu(labelStructure, structureMenu);
    menuAddSubMenu(labelDrawing, drawingMenu);
    menuAddSubMenu(labelLight, lightMenu);
    menuAddSubMenu(labelTexture, textureMenu);
    menuAddEntry(labelAbout, 1);
    menuAddEntry(labelExit, 2);
    menuAttachToRightButton();

    struct Submenu {
        int id;
        const char* const* labels;
        std::size_t count;
    };
    // The label arrays differ in length, so each row carries a pointer and a count taken from the
    // array itself: a label added there appears here without a change.
    const Submenu submenus[] = {
        {modeMenu, modeLabels, std::size(modeLabels)},
        {structureMenu, structureLabels, std::size(structureLabels)},
        {drawingMenu, drawingLabels, std::size(drawingLabels)},
        {lightMenu, lightLabels, std::size(lightLabels)},
        {textureMenu, textureLabels, std::size(textureLabels)},
    };
    for (const Submenu& submenu : submenus) {
        menuSetCurrent(submenu.id);
        // Values start at 1: modeLabels[2] is added with value 3, which onModeMenu takes as
        // ModeEntry::Squat. Reordering labels alone would therefore start the wrong mode.
        for (std::size_t i = 0; i < submenu.count; i++)
            menuAddEntry(submenu.labels[i], (int)i + 1);
    }
}

void onMainMenu(int value)
{
    switch (value) {
    case 1:
        showMessageBox(boxTitle, aboutText());
        break;
    case 2:
        std::exit(1);
    }
}

// 爽啦模式: the console password, then the dance.
static void startSquatDance()
{
    // Echo goes off before the box, so a word typed while it is up does
    // not show either.
    turnEchoOffForPassword(STDIN_FILENO);
    showMessageBox(boxTitle, textEnterPassword);
    // Returns with the terminal restored for either answer. A wrong word leaves pose and animation
    // as they were, since both are touched only after a match.
    if (askPassword(STDIN_FILENO, stdout, passwordPrompt, squatPassword())) {
        resetPose();
        startAnimation(squatStep, 20);
    } else {
        showMessageBox(boxTitle, textWrongPassword);
    }
}

// The entries of 五花八門 by value, in the order of modeLabels.
enum class ModeEntry {
    Show = 1,
    Walk,
    Squat,
    Kick,
    Armed,
    Flight,
    Transform
};

void onModeMenu(int value)
{
    // A value outside 1 to 7 matches no case below and only causes a redraw.
    const ModeEntry entry = ModeEntry(value);
    // Only the show and the change back are open to the changed form.
    if (entry >= ModeEntry::Walk && entry <= ModeEntry::Flight && robot.transformed == 1) {
        showMessageBox(boxTitle, textTurnBackFirst);
        requestRedisplay();
        return;
    }
    switch (entry) {
    case ModeEntry::Show:
        // The step is removed before the pose is reset, so no animation goes on moving the robot.
        // The flag is cleared here too, which makes this entry a way out of the changed form.
        installIdleStep(nullptr);
        resetPose();
        robot.transformed = 0;
        break;
    case ModeEntry::Walk:
        presetWalkPose();
        startAnimation(walkStep, 20);
        break;
    case ModeEntry::Squat:
        startSquatDance();
        break;
    case ModeEntry::Kick:
        resetPose();
        startAnimation(kickStep, 10);
        break;
    case ModeEntry::Armed:
        resetPose();
        startAnimation(armedStep, 20);
        break;
    case ModeEntry::Flight:
        // Every flight starts with its set-up (elbows, ankles), not only
        // the first one of the run of the program.
        resetPose();
        robot.flightValue = 0;
        startAnimation(flightStep, 20);
        break;
    case ModeEntry::Transform:
        // Only the change from the robot starts from the reset pose; the change back goes on from
        // the pose the robot has.
        if (robot.transformed == 0)
            resetPose();
        robot.yawAxisX = 1;
        startAnimation(transformStep, 20);
        // Flipped as the animation is started, not when it is over: after 0 becomes 1, a walk
        // chosen at once is already refused.
        robot.transformed = robot.transformed == 0 ? 1 : 0;
        break;
    }
    requestRedisplay();
}

void onStructureMenu(int value)
{
    switch (value) {
    case 1:
        robot.solidMode = 1;
        break;
    case 2:
        robot.solidMode = 0;
        break;
    }
    requestRedisplay();
}

void onDrawingMenu(int value)
{
    // The shade model is kept in robot, while the depth test is switched in the GL context at
    // once.
    switch (value) {
    case 1:
        robot.shadeModel = GL_SMOOTH;
        break;
    case 2:
        robot.shadeModel = GL_FLAT;
        break;
    case 3:
        glEnable(GL_DEPTH_TEST);
        break;
    case 4:
        glDisable(GL_DEPTH_TEST);
        break;
    }
    requestRedisplay();
}

void onLightMenu(int value)
{
    // This is the master switch: GL_LIGHT0 and GL_LIGHT1 keep their own enabled state while it is
    // off.
    switch (value) {
    case 1:
        glEnable(GL_LIGHTING);
        break;
    case 2:
        glDisable(GL_LIGHTING);
        break;
    }
    requestRedisplay();
}

void onTextureMenu(int value)
{
    // In the order of the first four texture labels: value 2 gives modes[1], GL_REPLACE. The range
    // check keeps the index within 0 to 3.
    static const GLint modes[4] = {GL_MODULATE, GL_REPLACE, GL_DECAL, GL_BLEND};
    if (value >= 1 && value <= 4)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, modes[value - 1]);
    else if (value == 5)
        robot.texturing = 0;
    else if (value == 6)
        robot.texturing = 1;
    requestRedisplay();
}
