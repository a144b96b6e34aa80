// Words as they come through a pipe, and what the reader must make of
// them: the same table and the same check on every platform.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/password.h"

struct WordCase {
    const char* name;
    std::string input;
    WordRead result;
    std::string word;       // what the buffer holds
    std::string remaining;  // left unread on the pipe
    bool matchesVimpo;
};

inline std::vector<WordCase> wordCases()
{
    const std::string big(4096, 'x');
    return {
        {"right word", "vimpo\n", WordRead::Ok, "vimpo", "", true},
        {"wrong word", "vampo\n", WordRead::Ok, "vampo", "", false},
        {"upper case", "VIMPO\n", WordRead::Ok, "VIMPO", "", false},
        {"prefix", "vimp\n", WordRead::Ok, "vimp", "", false},
        {"longer", "vimpos\n", WordRead::Ok, "vimpos", "", false},
        {"empty input", "", WordRead::End, "", "", false},
        {"only white space", " \t\r\n\v\f ", WordRead::End, "", "", false},
        {"leading white space", " \t\n\r\v\fvimpo\n", WordRead::Ok, "vimpo", "", true},
        {"no line feed", "vimpo", WordRead::Ok, "vimpo", "", true},
        {"CR LF line end", "vimpo\r\nnext", WordRead::Ok, "vimpo", "\nnext", true},
        {"second word left", "vimpo extra\n", WordRead::Ok, "vimpo", "extra\n", true},
        {"11 characters", "abcdefghijk\n", WordRead::Ok, "abcdefghijk", "", false},
        {"12 characters", "abcdefghijkl next", WordRead::TooLong, "", "next", false},
        {"vimpo and 7 more", "vimpoXXXXXXX", WordRead::TooLong, "", "", false},
        {"4 KiB word", big + "\ntail", WordRead::TooLong, "", "tail", false},
        {"binary bytes", std::string("\x01\xff\x80\x7f", 4), WordRead::Ok,
         std::string("\x01\xff\x80\x7f", 4), "", false},
        // A byte like any other, not the end of input as Ctrl+Z is to a
        // Windows program reading in text mode.
        {"Ctrl+Z inside", "vimpo\x1a\n", WordRead::Ok, "vimpo\x1a", "", false},
        {"NUL after the word", std::string("vimpo\0zz", 8), WordRead::Ok,
         std::string("vimpo\0zz", 8), "", false},
        {"NUL first", std::string("\0vimpo", 6), WordRead::Ok, std::string("\0vimpo", 6), "",
         false},
    };
}

// The word buffer between guard bytes, to catch any write outside it.
struct GuardedWord {
    unsigned char before[32];
    char word[passwordBufferSize];
    unsigned char after[32];
};

// readWord on fd, which holds c.input, against what the case says: its
// result, nothing written outside the buffer, and the word with its
// terminator, or nothing kept at all.
inline void expectWordAsInCase(int fd, const WordCase& c)
{
    GuardedWord g;
    std::memset(&g, 0xa5, sizeof g);
    int length = -1;
    WordRead result = readWord(fd, g.word, &length);
    EXPECT_EQ((int)result, (int)c.result);
    for (unsigned char b : g.before)
        ASSERT_EQ(b, 0xa5);
    for (unsigned char b : g.after)
        ASSERT_EQ(b, 0xa5);
    if (result == WordRead::Ok) {
        EXPECT_EQ(std::string(g.word, length), c.word);
        EXPECT_EQ(g.word[length], '\0');
    } else {
        EXPECT_EQ(length, 0);
        for (char b : g.word)
            EXPECT_EQ(b, '\0');  // a word that does not fit is not kept
    }
}
