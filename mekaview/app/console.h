// The console under the pass word prompt: reading bytes and turning echo
// off, one file per platform (console_posix.cpp, console_win32.cpp). The
// rules of the word itself are the same everywhere (password.cpp).
#pragma once

#include <cstddef>

// One byte from fd: 1 read, 0 end of input, -1 error.
int consoleReadByte(int fd, unsigned char* c);

// Before the prompt: where fd is a terminal or console, echo goes off and
// stays off until consoleEnd(), also if the program is interrupted. Where
// it is a pipe or a file, nothing changes.
void consoleBegin(int fd);

// After the word: echo is back as it was, and whatever the console read
// beyond the word is wiped.
void consoleEnd();

// Overwrites n bytes at p with zeros, in a way the compiler keeps.
void wipeBytes(void* p, std::size_t n);
