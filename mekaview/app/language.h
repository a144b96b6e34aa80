// The language of mekaview's menus and boxes: the program's own Traditional
// Chinese, whatever the locale, unless the user asks for another with
// --language=NAME or MEKAVIEW_LANGUAGE.
#pragma once

#include <string>

constexpr const char* languageVariable = "MEKAVIEW_LANGUAGE";
constexpr const char* languageOption = "--language=";

// The language asked for: --language=NAME (before any "--"; the last one
// counts), else the variable; "" for none. *source says which.
std::string askedLanguage(int argc, char** argv, const char** source);

// Where the installed catalogues are (share/locale, found from the
// program's own folder, or as configured where it cannot tell).
std::string catalogueFolder();

// Puts the texts in the language named (a gettext name, "en" or "pt_BR";
// "en-GB" is taken as en_GB), from the catalogues in folder. Where there is
// no catalogue of it, or the name is none, the program's own texts stay and
// one line says so. Before the menus are built.
void useLanguage(const std::string& name, const char* source, const std::string& folder);
