// Whether the installed fonts can show mekaview's texts. Built only with
// MEKAVIEW_WITH_GTK; needs GTK started.
#pragma once

#include <string>

// The characters of the menu labels, the box title and the noted box texts
// that no installed font can show, each once, in UTF-8 ("" if none).
std::string uncoveredCharacters();

// Prints one line on stderr naming them and the font package to install,
// if there are any.
void reportFontCoverage();
