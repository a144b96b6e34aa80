// Reading the texture files on Windows, where the loader's open step is its
// own (CreateFileA, then only files on disk): every case leaves a valid
// full-size image, and what is not a file on disk is refused without
// waiting on it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/texture_images.h"

namespace {

unsigned char pattern(std::size_t i)
{
    return (unsigned char)((i * 7 + 1) & 0xff);
}

void writeBytes(const char* path, std::size_t n)
{
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    for (std::size_t i = 0; i < n; i++)
        std::fputc(pattern(i), f);
    std::fclose(f);
}

TEST(TextureFileOnWindows, CasesLeaveAFullImage)
{
    const std::size_t full = imageBytes(footImage);
    // The pattern holds LF, CR and Ctrl+Z bytes (at 111, 148 and 223),
    // which a read in text mode would change or stop at.
    enum Kind { Bytes, Missing, Directory, Device, NamedPipe };
    const struct {
        const char* name;
        Kind kind;
        std::size_t size;      // bytes in the file
        std::size_t readBack;  // bytes that should land in the image
        const char* why;       // in the warning line; nullptr: no line
    } cases[] = {
        {"exact size", Bytes, full, full, nullptr},
        {"one byte short", Bytes, full - 1, full - 1, "file too short"},
        {"empty", Bytes, 0, 0, "file too short"},
        {"missing", Missing, 0, 0, "No such file"},
        {"longer", Bytes, full + 1000, full, nullptr},
        {"a directory", Directory, 0, 0, "is a directory"},
        {"the NUL device", Device, 0, 0, "not a regular file"},
        {"a named pipe nobody writes", NamedPipe, 0, 0, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "foot-case.raw";
        HANDLE pipe = INVALID_HANDLE_VALUE;
        DeleteFileA(path.c_str());
        RemoveDirectoryA(path.c_str());
        if (c.kind == Bytes) {
            writeBytes(path.c_str(), c.size);
        } else if (c.kind == Directory) {
            ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
        } else if (c.kind == Device) {
            path = "NUL";
        } else if (c.kind == NamedPipe) {
            path = "\\\\.\\pipe\\mekaview-texture-test";
            pipe = CreateNamedPipeA(path.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096,
                                    4096, 0, nullptr);
            ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
        }
        std::memset(footImage.pixels, 0xee, full);  // stale bytes must go
        testing::internal::CaptureStderr();
        std::size_t got = loadTextureImage(footImage, path.c_str());
        std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(got, c.readBack);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < full; i++)
            wrong += footImage.pixels[i] != (i < c.readBack ? pattern(i) : 0u);
        EXPECT_EQ(wrong, 0u);
        if (c.why) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(path), std::string::npos) << err;
            EXPECT_NE(err.find(c.why), std::string::npos) << err;
            EXPECT_NE(err.find("read " + std::to_string(c.readBack) + " of 98304 bytes"),
                      std::string::npos)
                << err;
        } else {
            EXPECT_EQ(err, "");
        }
        if (pipe != INVALID_HANDLE_VALUE)
            CloseHandle(pipe);
        RemoveDirectoryA("foot-case.raw");
        DeleteFileA("foot-case.raw");
    }
}

}  // namespace
