// The right-button menu tree of mekaview and the switching of modes.
#pragma once

// Creates the six menus, fills them and attaches the main menu to the right
// mouse button. Called once by start-up, after the window exists.
void buildMenus();

void onMainMenu(int value);
void onModeMenu(int value);
void onStructureMenu(int value);
void onDrawingMenu(int value);
void onLightMenu(int value);
void onTextureMenu(int value);
