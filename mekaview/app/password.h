// The password typed at the console to unlock the squat dance.
#pragma once

#include <cstdio>

// The bytes a word is held in: the longest word that can match, and a
// terminator.
constexpr int passwordBufferSize = 12;

enum class WordRead {
    Ok,       // a word that fits is in the buffer
    TooLong,  // the word was longer; it was read to its end and not kept
    End,      // end of input before any word
    Error,    // read error
};

// White space as the C locale has it, whatever locale is in force: what
// separates words at the prompt.
bool isWhiteSpace(unsigned char c);

// Reads one word from fd: skips leading white space, then takes bytes up to
// the next white space (which is consumed) or the end of input. Never writes
// outside word[0 .. passwordBufferSize - 1]; word is always terminated and
// holds nothing but a word that fits. *length gets the word's length in
// bytes (a word may hold NUL bytes).
WordRead readWord(int fd, char word[passwordBufferSize], int* length);

// Before the box that asks for the word: where inFd is a terminal or
// console, echo goes off from now on, so nothing typed while the box is up
// shows either. askPassword puts it back.
void turnEchoOffForPassword(int inFd);

// Writes prompt to out and flushes it, reads one word from inFd and says
// whether it equals expected byte for byte. While it waits the program's
// window stays alive, its keys and clicks dropped. When inFd is a
// terminal, echo is off while the word is typed (also after a stop and
// continue, when the prompt is written again), and the terminal settings
// are restored on every way out, a signal or the end of the program
// included (the signal then goes on with its old action), with whatever
// was typed beyond the word discarded; a terminal that is not the
// program's controlling terminal, or of which the program is not in the
// foreground, is not touched, and that counts as a failed read. Where inFd
// can bring nothing typed (closed, /dev/null), the word is asked in the
// desktop's dialog, its line read as a console's, Cancel as the end of
// input; on the page it always is, line after line.
// On Windows the same holds for a console, Ctrl+C, Ctrl+Break and closing
// the console included. End of input or a read error count as a wrong
// word. The word is wiped before returning.
bool askPassword(int inFd, FILE* out, const char* prompt, const char* expected);
