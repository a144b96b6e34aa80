// The translators' catalogues, read the port's way: the installed .mo
// files through glibc's gettext on Linux (x11/x11_catalogue.cpp), the .po
// files built into the program where there is no gettext, on Windows and
// in the page (builtin_catalogue.cpp).
#pragma once

#include <string>
#include <vector>

#include "translation.h"

// The catalogue of language (a gettext name: "en", "pt_BR"; one of
// "pt_BR" is looked for as "pt" too), from folder, where the .mo files are
// installed (unused where catalogues are built in). True if there is one:
// then header is its header entry and translations holds the texts it has
// for msgids.
bool readCatalogue(const std::string& language, const std::string& folder,
                   const std::vector<std::string>& msgids, std::string* header,
                   Translations* translations);

// The languages there are catalogues of (as readCatalogue takes them:
// "en", "pt_BR"), sorted; for the line on a language with none.
std::vector<std::string> catalogueLanguages(const std::string& folder);
