// UTF-8 to UTF-16 and back as the wide calls are given and give them:
// whole text through, and what is not valid as U+FFFD, never dropped or
// passed on as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/win32/win32_utf16.h"
#include "text_cases.h"

// UTF-16 units in hex, so a failure shows which unit is wrong.
static std::string hexOf(const std::wstring& wide)
{
    std::string out;
    char unit[8];
    for (wchar_t c : wide) {
        std::snprintf(unit, sizeof unit, "%04x ", (unsigned)c);
        out += unit;
    }
    return out;
}

namespace {

// A text in UTF-8 and in UTF-16: the same text, or the one the other
// becomes.
struct Case {
    const char* what;
    std::string utf8;
    std::wstring wide;
};

}  // namespace

// Valid text both ways, unit for unit and byte for byte.
TEST(Utf16, ValidTextBothWays)
{
    // clang-format off
    const Case cases[] = {
        {"empty",         "",                              L""},
        {"ASCII",         "mekaview 1.0",                  L"mekaview 1.0"},
        {"two-byte",      "\xc3\xa9t\xc3\xa9",             L"\x00e9t\x00e9"},
        {"CJK folder",    "\xe6\x88\x91\xe7\x9a\x84 \xe6\xa9\x9f\xe6\xa2\xb0\xe4\xba\xba Robot",
                          L"\x6211\x7684 \x6a5f\x68b0\x4eba Robot"},
        {"four-byte",     "\xf0\x9f\xa4\x96",              L"\xd83e\xdd16"},
        {"last of all",   "\xf4\x8f\xbf\xbf",              L"\xdbff\xdfff"},
        {"a NUL inside",  std::string("a\0b", 3),          std::wstring(L"a\0b", 3)},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(hexOf(wideFromUtf8(c.utf8)), hexOf(c.wide)) << c.what;
        EXPECT_EQ(hexOf(utf8FromWide(c.wide.data(), c.wide.size())), hexOf(c.utf8)) << c.what;
    }
}

TEST(Utf16, BadBytesBecomeReplacementCharacters)
{
    // clang-format off
    const Case cases[] = {
        {"no UTF-8 byte",          "a\xff" "b",       L"a\xfffd" L"b"},
        {"lone continuation",      "\x80" "z",        L"\xfffd" L"z"},
        {"cut off at the end",     "a\xe6\x88",       L"a\xfffd"},
        {"cut off before ASCII",   "\xe6\x88" "x",    L"\xfffd" L"x"},
        {"four-byte cut off",      "\xf0\x9f\xa4",    L"\xfffd"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(hexOf(wideFromUtf8(c.utf8)), hexOf(c.wide)) << c.what;
}

TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters)
{
    // clang-format off
    const Case cases[] = {
        {"high alone",         "\xef\xbf\xbd",               L"\xd83e"},
        {"low alone",          "a\xef\xbf\xbd" "b",          L"a\xdd16" L"b"},
        {"high before ASCII",  "\xef\xbf\xbd" "x",           L"\xd83e" L"x"},
        {"pair the wrong way", "\xef\xbf\xbd\xef\xbf\xbd",   L"\xdd16\xd83e"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(hexOf(utf8FromWide(c.wide.data(), c.wide.size())), hexOf(c.utf8)) << c.what;
}

TEST(Utf16, OnlyTheUnitsAskedFor)
{
    const std::wstring robot = L"\xd83e\xdd16!";
    EXPECT_EQ(utf8FromWide(robot.data(), 0), "");
    // A pair cut in two by the length is a lone surrogate.
    EXPECT_EQ(hexOf(utf8FromWide(robot.data(), 1)), hexOf(std::string("\xef\xbf\xbd")));
    EXPECT_EQ(hexOf(utf8FromWide(robot.data(), 2)), hexOf(std::string("\xf0\x9f\xa4\x96")));
}

// Into a buffer: the bytes when they fit, 0 and nothing to read when not.
TEST(Utf16, IntoABufferOnlyWhatFits)
{
    const std::wstring word = L"\x6a5f\x68b0\x4eba";  // 9 bytes of UTF-8
    char out[16];
    ASSERT_EQ(utf8FromWideInto(word.data(), (int)word.size(), out, sizeof out), 9);
    EXPECT_EQ(std::string(out, 9), "\xe6\xa9\x9f\xe6\xa2\xb0\xe4\xba\xba");
    EXPECT_EQ(utf8FromWideInto(word.data(), (int)word.size(), out, 8), 0);
    EXPECT_EQ(utf8FromWideInto(word.data(), 0, out, sizeof out), 0);
}
