// The texture loader's result checked the same way on every platform: a
// file of a known pattern is loaded over stale bytes, and what lands in the
// image and what is said about it are compared with what the case expects.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/texture_images.h"

// The byte at i of every file the texture tests write. It holds LF, CR and
// Ctrl+Z bytes (at 111, 148 and 223), which a read in text mode would
// change or stop at.
inline unsigned char texturePattern(std::size_t i)
{
    return (unsigned char)((i * 7 + 1) & 0xff);
}

// A file of n bytes of the pattern.
inline void writePatternFile(const std::string& path, std::size_t n)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    for (std::size_t i = 0; i < n; i++)
        std::fputc(texturePattern(i), f);
    std::fclose(f);
}

// Loads path into footImage, whose bytes are stale, and checks that
// readBack bytes of the pattern landed and zeros after them. why: nullptr
// when nothing is to be said; else one line is, naming the file, holding
// why ("" for any reason) and the bytes read of the 98304 expected.
inline void expectFootImageLoaded(const std::string& path, std::size_t readBack, const char* why)
{
    const std::size_t full = imageBytes(footImage);
    std::memset(footImage.pixels, 0xee, full);  // stale bytes must go
    testing::internal::CaptureStderr();
    std::size_t got = loadTextureImage(footImage, path.c_str());
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(got, readBack);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < full; i++)
        wrong += footImage.pixels[i] != (i < readBack ? texturePattern(i) : 0u);
    EXPECT_EQ(wrong, 0u);
    if (why) {
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_NE(err.find(why), std::string::npos) << err;
        EXPECT_NE(err.find("read " + std::to_string(readBack) + " of 98304 bytes"),
                  std::string::npos)
            << err;
    } else {
        EXPECT_EQ(err, "");
    }
}
