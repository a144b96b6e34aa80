// The right-button menu tree of mekaview and the switching of modes.
#pragma once

// Creates the six menus, fills them and attaches the main menu to the right
// mouse button. Called once by start-up, after the window exists.
void buildMenus();

// The modal box titled 使用說明 with text (Big5); returns when dismissed.
void showHelpBox(const char* text);

void onMainMenu(int value);
void onModeMenu(int value);
void onStructureMenu(int value);
void onDrawingMenu(int value);
void onLightMenu(int value);
void onTextureMenu(int value);
