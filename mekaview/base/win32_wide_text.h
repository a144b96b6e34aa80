// The program holds its text in UTF-8; Windows takes any name only in
// UTF-16, through its "W" calls (the "A" calls go through the ANSI code
// page, which cannot hold most names: a Chinese folder on an English
// Windows comes back as "??"). These convert at those calls.
#pragma once

#include <string>

// utf8 as UTF-16; invalid bytes become U+FFFD.
std::wstring wideFromUtf8(const std::string& utf8);

// The first length units of wide (all of it, up to its zero, if length is
// -1) as UTF-8.
std::string utf8FromWide(const wchar_t* wide, int length = -1);
