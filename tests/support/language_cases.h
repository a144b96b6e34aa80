// The language asked for, as every desktop must show it: none (the
// program's own texts), English, and one with no catalogue (the program's
// own texts and one line). Shared by the Linux and the Windows tests.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "app/language.h"

struct LanguageCase {
    const char* variable;  // MEKAVIEW_LANGUAGE, or nullptr for unset
    const char* option;    // on the command line, or nullptr
    std::vector<std::string> mainMenu, modes;
    const char* title;  // of the About box
    std::string about;
    const char* tag;   // shownLanguage()
    const char* line;  // on stderr
};

const std::vector<std::string> ownMain = {"五花八門", "機械人結構", "繪圖設定", "光線設定",
                                          "貼圖設定", "相關資訊",   "離開程式"};
const std::vector<std::string> ownModes = {"展示模式", "走路模式", "爽啦模式", "踢球模式",
                                           "武裝模式", "飛行模式", "變身模式"};
const char* const ownAbout =
    "按滑鼠右鍵啟動功能方塊\n按↑↓←→wsad可移動機械人\n按'p'鍵可移動左手手指\n"
    "按'o'鍵可移動右手手指\n按'f'鍵可開火\nmekaview 機械人展示程式，由本專案自行撰寫";

const LanguageCase languageCases[] = {
    {nullptr, nullptr, ownMain, ownModes, "使用說明", ownAbout, "zh-Hant", ""},
    // The command line over the variable.
    {"xx",
     "--language=en",
     {"Modes", "Robot structure", "Drawing settings", "Light settings", "Texture settings", "About",
      "Quit"},
     {"Rest pose", "Walk", "Squat dance", "Kick a ball", "Armed", "Flight", "Transform"},
     "Instructions",
     "Press the right mouse button for the menu\n"
     "Press the arrow keys or w, s, a, d to move the robot\n"
     "Press 'p' to move the left hand's fingers\n"
     "Press 'o' to move the right hand's fingers\n"
     "Press 'f' to fire\n"
     "mekaview, the robot show program, written by this project itself",
     "en",
     ""},
    {"xx", nullptr, ownMain, ownModes, "使用說明", ownAbout, "zh-Hant",
     "mekaview: no catalogue for the language \"xx\" (MEKAVIEW_LANGUAGE); the menus and boxes "
     "stay in Traditional Chinese (catalogues: en)\n"},
};

// The setting and the command line of the case, taken as the program takes
// them.
inline void askForLanguage(const LanguageCase& c, const std::string& folder)
{
#ifdef _WIN32
    _putenv_s(languageVariable, c.variable ? c.variable : "");
#else
    if (c.variable)
        setenv(languageVariable, c.variable, 1);
    else
        unsetenv(languageVariable);
#endif
    std::vector<std::string> args = {"mekaview"};
    if (c.option)
        args.push_back(c.option);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(&arg[0]);
    const char* source = nullptr;
    std::string name = askedLanguage((int)argv.size(), argv.data(), &source);
    useLanguage(name, source, folder);
}
