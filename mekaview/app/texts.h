// Every label and text mekaview shows, in Big5 as the program holds them.
#pragma once

#include <vector>

// Main menu.
extern const char* const labelModes;      // 五花八門
extern const char* const labelStructure;  // 機械人結構
extern const char* const labelDrawing;    // 繪圖設定
extern const char* const labelLight;      // 光線設定
extern const char* const labelTexture;    // 貼圖設定
extern const char* const labelAbout;      // 相關資訊
extern const char* const labelExit;       // 離開程式

// Submenus, in the order of their values (index 0 is value 1).
extern const char* const modeLabels[7];
extern const char* const structureLabels[2];
extern const char* const drawingLabels[4];
extern const char* const lightLabels[2];
extern const char* const textureLabels[6];

// Boxes.
extern const char* const boxTitle;           // 使用說明
extern const char* const textTurnBackFirst;  // 請先變回機械人
extern const char* const textEnterPassword;  // 請輸入密碼
extern const char* const textWrongPassword;  // 錯誤密碼

// The help text: five lines joined by line feeds, no line feed at the end.
const char* helpText();

// The About text: the help lines and a credits line.
const char* aboutText();

// Every label and box text above, the help and About texts included: what
// the desktop's fonts must be able to show.
std::vector<const char*> everyText();

// The console prompt of the squat dance (plain ASCII, no line break).
extern const char* const passwordPrompt;
