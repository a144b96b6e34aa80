// The console under the password prompt: reading bytes and turning echo
// off, in the platform's own file. The rules of the word itself are the
// same everywhere (password.cpp).
#pragma once

#include <cstddef>
#include <cstdio>

// From the moment the password is asked for until consoleEnd(): where fd
// is a terminal or console, echo goes off and stays off, also across a
// stop and continue, and it comes back on every way out, a signal, a
// Ctrl+C or the end of the program included. Where it is a pipe or a file,
// nothing changes. Called again for the same fd, it does nothing more.
// False when fd is a terminal the program may not use now (it runs in the
// background, or the terminal is not its controlling one): the terminal is
// left untouched and one line said so; then nothing is to be read.
bool consoleBegin(int fd);

// Writes the prompt to out and flushes it; after a stop and continue it is
// written again, as the echo went back on meanwhile. Where nothing typed
// can come on fd (on POSIX: closed, /dev/null, another device; on the page,
// always), the prompt is shown in the desktop's word dialog instead, if it
// has one, titled dialogTitle (Big5), and the bytes read are the dialog's
// lines (askLineInDialog, message_box.h): the one way a console asks.
void consolePrompt(FILE* out, const char* prompt, const char* dialogTitle);

// One byte from fd: 1 read, 0 end of input, -1 error. While nothing has
// come the program's window stays alive (the loop turns as under a box).
int consoleReadByte(int fd, unsigned char* c);

// After the word: echo is back as it was, and whatever the console holds
// beyond the word is discarded (a pipe or a file keeps it).
void consoleEnd();

// Overwrites n bytes at p with zeros, in a way the compiler keeps.
void wipeBytes(void* p, std::size_t n);
