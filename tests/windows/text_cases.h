// What the Big5 conversion is checked on in both builds: every text the
// program shows, then byte strings that are not all Big5.
#pragma once

#include <string>
#include <vector>

#include "app/texts.h"

inline std::vector<std::string> conversionCases()
{
    std::vector<std::string> cases;
    for (const char* text : everyText())
        cases.push_back(text);
    const char* const notBig5[] = {
        "\xa4",              // a lead byte cut off at the end
        "A\xa4",             // the same after ASCII
        "\xa4\x20" "B",      // a lead byte before a space
        "\xa4\x40\xa4",      // a whole character, then a cut-off one
        "\xa4\x7f" "x",      // a trail byte out of range
        "\xa1\x40\x0a\xa4\x40",  // characters around a line feed
    };
    for (const char* bytes : notBig5)
        cases.push_back(bytes);
    return cases;
}

inline std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
