// Big5 through code page 950 on Windows gives the same UTF-8 as iconv on
// Linux, for every text the program shows and for bytes that are not
// Big5. The Linux side is written by expected_utf8 (built for the build
// machine) into the file named by MEKAVIEW_EXPECTED_UTF8.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/text_encoding.h"
#include "text_cases.h"

TEST(Big5OnWindows, EveryTextAndBadBytesAsOnLinux)
{
    const char* path = std::getenv("MEKAVIEW_EXPECTED_UTF8");
    ASSERT_NE(path, nullptr) << "MEKAVIEW_EXPECTED_UTF8 names the Linux build's conversions";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);

    const std::vector<std::string> cases = conversionCases();
    ASSERT_EQ(expected.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); i++)
        EXPECT_EQ(hexOf(big5ToUtf8(cases[i].c_str())), expected[i])
            << "case " << i << ", Big5 " << hexOf(cases[i]);
}

TEST(Big5OnWindows, LabelsComeOutAsWritten)
{
    // A few written out here too, so both converters agreeing on something
    // else cannot pass.
    EXPECT_STREQ(big5ToUtf8(boxTitle), "使用說明");
    EXPECT_STREQ(big5ToUtf8(labelExit), "離開程式");
    EXPECT_STREQ(big5ToUtf8(modeLabels[2]), "爽啦模式");
    EXPECT_STREQ(big5ToUtf8(textWrongPassword), "錯誤密碼");
    EXPECT_STREQ(big5ToUtf8(drawingLabels[2]), "景深測試(開)");
}
