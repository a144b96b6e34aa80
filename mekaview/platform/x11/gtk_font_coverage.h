// Whether the installed fonts can show the texts the desktop is asked to
// show. Needs GTK started.
#pragma once

#include <string>
#include <vector>

// The characters of the UTF-8 texts that no installed font can show, each
// once ("" if none).
std::string uncoveredCharacters(const std::vector<std::string>& textsUtf8);

// One line on stderr naming them and the font package to install, if there
// are any.
void reportFontCoverage(const std::vector<std::string>& textsUtf8);
