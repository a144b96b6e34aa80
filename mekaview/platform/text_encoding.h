// mekaview holds its labels and texts in Big5; the desktop wants UTF-8.
// The platform's own file converts: iconv, the Windows code page 950 or the
// page's own table.
#pragma once

#include <string>

// The UTF-8 form of a NUL-terminated Big5 text. Converted once per distinct
// text and kept for the life of the process, so the pointer stays valid.
// A byte sequence that is not Big5 comes out as U+FFFD, never as a crash.
const char* big5ToUtf8(const char* big5);

// The conversion itself, the platform's own; big5ToUtf8 keeps what it gives.
std::string convertBig5ToUtf8(const std::string& big5);

// What big5ToUtf8 gives where no converter can be had: the ASCII bytes as
// they are, every other byte as U+FFFD.
std::string asciiOnlyUtf8(const std::string& big5);
