// Reading the texture files on Windows, where the loader's open step is its
// own (CreateFileW, then only files on disk): every case leaves a valid
// full-size image, and what is not a file on disk is refused without
// waiting on it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "assets/texture_images.h"
#include "texture_load_check.h"

namespace {

TEST(TextureFileOnWindows, CasesLeaveAFullImage)
{
    const std::size_t full = imageBytes(footImage);
    // The pattern's LF, CR and Ctrl+Z bytes would be changed or stopped at
    // by a read in text mode.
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
            writePatternFile(path, c.size);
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
        expectFootImageLoaded(path, c.readBack, c.why);
        if (pipe != INVALID_HANDLE_VALUE)
            CloseHandle(pipe);
        RemoveDirectoryA("foot-case.raw");
        DeleteFileA("foot-case.raw");
    }
}

}  // namespace
