// A translator's .po file read as GNU gettext's msgfmt reads it, for the
// catalogues built into the program.
#pragma once

#include <string>

#include "translation.h"

// The entries of a .po file's text: msgid to msgstr, the header (msgid "")
// included. Entries msgfmt leaves out of a catalogue are left out here too:
// fuzzy ones, untranslated ones, and those this program never asks for
// (with a context or a plural). Text that is no .po is skipped, never read
// beyond its end.
Translations parsePoFile(const std::string& text);
