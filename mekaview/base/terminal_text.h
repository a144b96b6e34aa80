// What the program writes to a terminal (the warn() lines, the boxes the
// freeglut backend prints) is held as UTF-8; the terminal shows the user's
// locale's character set.
#pragma once

#include <string>

// utf8 in the character set of the user's locale (LC_ALL, LC_CTYPE, LANG),
// read without changing the C locale the program runs in. A character
// that set cannot hold becomes '?'; where no converter can be opened, the
// ASCII characters are kept and every other one becomes '?'. The C and
// POSIX locales name no character set of a terminal: there, as where the
// locale is UTF-8, the text is left as it is.
std::string terminalText(const std::string& utf8);

// The ASCII characters of utf8 and '?' for every other character.
std::string asciiOrQuestionMarks(const std::string& utf8);

// The bytes of the UTF-8 character that starts with lead (a stray byte
// counts as one), for the converters that step over what they cannot write.
std::size_t utf8CharacterLength(unsigned char lead);
