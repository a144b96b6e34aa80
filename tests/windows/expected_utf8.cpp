// Built for this machine: writes, one line each in hex, the UTF-8 that the
// Linux build (iconv) makes of every case in text_cases.h, for the Windows
// build's conversion test to compare with.
#include <cstdio>

#include "platform/text_encoding.h"
#include "text_cases.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: expected_utf8 OUTPUT\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    for (const std::string& bytes : conversionCases())
        std::fprintf(out, "%s\n", hexOf(big5ToUtf8(bytes.c_str())).c_str());
    return std::fclose(out) == 0 ? 0 : 1;
}
