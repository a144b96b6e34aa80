// The conversion loop the program's two uses of iconv share: Big5 to
// UTF-8 (posix_text_encoding.cpp) and UTF-8 to the terminal's
// character set (posix_terminal_text.cpp).
#pragma once

#include <cstddef>
#include <iconv.h>
#include <string>

// All of in through cd, from its initial state. A character cd cannot
// convert, or one cut off at the end, becomes replacement, and
// skip(its first byte) bytes of in (at least 1) are stepped over.
std::string convertAll(iconv_t cd, const std::string& in, const char* replacement,
                       std::size_t (*skip)(unsigned char lead));
