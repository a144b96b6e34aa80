// What the POSIX console needs of the user's character set beside
// terminalText (base/terminal_text.h), which posix_terminal_text.cpp fills.
#pragma once

#include <string>

// utf8 in the character set of the user's locale, exactly as a terminal
// in that locale would give the same characters: false (and *out empty)
// where the set cannot hold one of them, or utf8 is not UTF-8, so such a
// text can never pass for another. Where the locale is UTF-8, C or POSIX,
// the bytes as they are.
bool localeTextExactly(const std::string& utf8, std::string* out);
