/*
 * Reads one word from the console and compares it with the expected one. The console calls form a
 * bracket: turnEchoOffForPassword may open it early, askPassword opens it if that was not done,
 * and its consoleEnd closes it on both paths before the comparison.
 */
#include "password.h"

#include <cstring>

#include "platform/console.h"
#include "texts.h"

bool isWhiteSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

WordRead readWord(int fd, char word[passwordBufferSize], int* length)
{
    std::memset(word, 0, passwordBufferSize);
    *length = 0;
    unsigned char c = 0;
    int got;
    while ((got = consoleReadByte(fd, &c)) == 1 && isWhiteSpace(c)) {
    }
    if (got <= 0)
        return got == 0 ? WordRead::End : WordRead::Error;

    int n = 0;
    bool tooLong = false;
    // The first byte is already in c, hence the test at the end. Eleven bytes are stored; a
    // twelfth sets tooLong, and reading goes on so that the rest is not taken as the next word.
    do {
        if (n < passwordBufferSize - 1)
            word[n++] = (char)c;
        else
            tooLong = true;
    } while ((got = consoleReadByte(fd, &c)) == 1 && !isWhiteSpace(c));
    c = 0;

    if (got < 0) {
        wipeBytes(word, passwordBufferSize);
        return WordRead::Error;
    }
    if (tooLong) {
        wipeBytes(word, passwordBufferSize);
        return WordRead::TooLong;
    }
    *length = n;
    return WordRead::Ok;
}

void turnEchoOffForPassword(int inFd)
{
    consoleBegin(inFd);
}

bool askPassword(int inFd, FILE* out, const char* prompt, const char* expected)
{
    char word[passwordBufferSize];
    int length = 0;
    WordRead result = WordRead::Error;
    // A terminal the program may not use now is not prompted on or read:
    // that counts as a failed read.
    if (consoleBegin(inFd)) {
        if (out)
            consolePrompt(out, prompt, textEnterPassword);
        result = readWord(inFd, word, &length);
    } else {
        std::memset(word, 0, sizeof word);
    }
    consoleEnd();

    std::size_t expectedLength = expected ? std::strlen(expected) : 0;
    // Lengths are compared first, so memcmp stays within the word, and a typed NUL counts: "vimpo"
    // plus NUL has length 6, not 5.
    bool match = result == WordRead::Ok && expected && (std::size_t)length == expectedLength &&
                 std::memcmp(word, expected, expectedLength) == 0;
    wipeBytes(word, sizeof word);
    length = 0;
    return match;
}
