// UTF-8, in which the program holds its text, and UTF-16, the only text
// Windows takes whole (its "W" calls; the "A" calls go through the ANSI
// code page, which cannot hold most names). What is not valid on the way
// in, bytes that are not UTF-8 or a lone surrogate, comes out as U+FFFD.
#pragma once

#include <cstddef>
#include <string>

std::wstring wideFromUtf8(const std::string& utf8);

// The first length units of wide.
std::string utf8FromWide(const wchar_t* wide, std::size_t length);

// The same into out, for text that is to be copied nowhere else (a typed
// word): the bytes written, or 0 if there are none or they do not fit in
// capacity (nothing is then to be read from out).
int utf8FromWideInto(const wchar_t* wide, int length, char* out, int capacity);
