// Reading the texture files: every kind of bad file still leaves a valid
// full-size image, and missing or short files are reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "assets/texture_images.h"
#include "texture_load_check.h"

namespace {

// Absolute path of name in the current directory; nothing is created. An empty name gives the
// directory with a trailing slash.
std::string scratch(const char* name)
{
    char cwd[4096];
    return std::string(getcwd(cwd, sizeof cwd)) + "/" + name;
}

// The cases share one path, so each builds its own file, folder or nothing there and removes it
// again before the next case starts.
TEST(TextureFile, CasesLeaveAFullImage)
{
    const std::size_t full = imageBytes(footImage);
    ASSERT_EQ(full, 98304u);

    enum Kind { Bytes, Missing, Directory };
    const struct {
        const char* name;
        Kind kind;
        std::size_t size;      // bytes in the file
        std::size_t readBack;  // bytes that should land in the image
        bool reported;
    } cases[] = {
        {"exact size", Bytes, full, full, false},
        {"one byte short", Bytes, full - 1, full - 1, true},
        {"empty", Bytes, 0, 0, true},
        {"missing", Missing, 0, 0, true},
        {"longer", Bytes, full + 1000, full, false},
        {"a directory", Directory, 0, 0, true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = scratch("foot-case.raw");
        // Clears whatever an aborted run left: unlink removes a file and rmdir an empty folder.
        // The call that does not fit fails harmlessly, so neither result is checked.
        unlink(path.c_str());
        rmdir(path.c_str());
        if (c.kind == Bytes) {
            writePatternFile(path, c.size);
        } else if (c.kind == Directory) {
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
        }

        // Reported: one line naming the file, the bytes read and the bytes
        // expected.
        expectFootImageLoaded(path, c.readBack, c.reported ? "" : nullptr);
        rmdir(path.c_str());
        unlink(path.c_str());
    }
}

TEST(TextureFile, OneByteShortLeavesTheLastBlueByteZero)
{
    std::string path = scratch("foot-short.raw");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // All bytes are 255, so a zero in the image can only be the byte the file lacks. The file
    // stops after the green of the last pixel.
    std::vector<unsigned char> white(imageBytes(footImage) - 1, 255);
    std::fwrite(white.data(), 1, white.size(), f);
    std::fclose(f);

    testing::internal::CaptureStderr();
    loadTextureImage(footImage, path.c_str());
    testing::internal::GetCapturedStderr();
    // The last pixel starts 3 bytes before the end: with 98304 bytes in the image, at 98301. Its
    // red and green are the file's last two bytes, and blue at 98303 has none.
    const unsigned char* last = footImage.pixels + imageBytes(footImage) - 3;
    EXPECT_EQ(last[0], 255);
    EXPECT_EQ(last[1], 255);
    EXPECT_EQ(last[2], 0);
    unlink(path.c_str());
}

TEST(TextureFile, AFifoIsNotWaitedOn)
{
    // Opening a FIFO with no writer would block for ever.
    std::string path = scratch("foot-fifo.raw");
    unlink(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    testing::internal::CaptureStderr();
    // If the loader did wait for a writer, the test would hang here instead of failing. A return
    // of 0 means that no bytes were read.
    EXPECT_EQ(loadTextureImage(footImage, path.c_str()), 0u);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    unlink(path.c_str());
}

TEST(TextureFile, StartUpReadsTheFourNamesFromTheWorkingDirectory)
{
    // The test runs in a scratch folder: give it two of the four files.
    writePatternFile("button.raw", imageBytes(buttonImage));
    writePatternFile("gun.raw", 10);
    // Removes leftovers of the other tests, which share this working directory, so that these two
    // names are really missing.
    unlink("foot.raw");
    unlink("win.raw");

    testing::internal::CaptureStderr();
    loadTextureImages();
    std::string err = testing::internal::GetCapturedStderr();

    // The last byte carries its pattern value only if the whole file landed in the image.
    EXPECT_EQ(buttonImage.pixels[imageBytes(buttonImage) - 1],
              texturePattern(imageBytes(buttonImage) - 1));
    // The file has 10 bytes, so index 9 is the last one read and index 10 the first that must be
    // zero.
    EXPECT_EQ(gunImage.pixels[9], texturePattern(9));
    EXPECT_EQ(gunImage.pixels[10], 0);
    EXPECT_EQ(winImage.pixels[0], 0);
    // One line each for the short gun.raw and the missing foot.raw and
    // win.raw, in the order they are read; none for button.raw.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
    EXPECT_LT(err.find("foot.raw"), err.find("gun.raw"));
    EXPECT_LT(err.find("gun.raw"), err.find("win.raw"));
    EXPECT_EQ(err.find("button.raw"), std::string::npos);
    unlink("button.raw");
    unlink("gun.raw");
}

// The search order, case by case: a regular file in the working directory wins even when it is
// short, while a folder of that name is passed over for the installed file. Only when both places
// have nothing to read does the image stay empty.
TEST(TextureFile, AFileNotInTheWorkingDirectoryIsReadFromTheInstalledFolder)
{
    const std::size_t full = imageBytes(footImage);
    const std::string installed = scratch("installed");
    mkdir(installed.c_str(), 0755);
    const std::string there = installed + "/foot.raw";

    enum Kind { None, Full, Short, Directory };
    const struct {
        const char* name;
        Kind here;  // foot.raw in the working directory
        Kind there;  // in the installed folder
        std::size_t readBack;
        const char* line;  // what the one line names; nullptr: no line
    } cases[] = {
        {"only installed", None, Full, full, nullptr},
        {"a folder here, installed", Directory, Full, full, nullptr},
        {"short here: the file found is used", Short, Full, 10, "foot.raw: file too short"},
        {"short installed", None, Short, 10, "installed/foot.raw: file too short"},
        {"in neither", None, None, 0, "foot.raw: cannot read from the working directory"},
    };
    // None creates nothing, and Short writes 10 bytes, the readBack of the two short cases.
    auto make = [](const std::string& path, Kind kind) {
        if (kind == Full || kind == Short)
            writePatternFile(path, kind == Full ? imageBytes(footImage) : 10);
        else if (kind == Directory)
            mkdir(path.c_str(), 0755);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make("foot.raw", c.here);
        make(there, c.there);

        // Fills the image with a value that is not zero, so zeros found afterwards were written by
        // this load and are not left from the case before.
        std::memset(footImage.pixels, 0xee, full);
        testing::internal::CaptureStderr();
        std::size_t got = findTextureImage(footImage, installed);
        std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(got, c.readBack);
        // Checks the last byte read: index full - 1 for a whole file and 9 for a short one. With
        // nothing read the subtraction is skipped, so index 0 is checked and must be zero.
        EXPECT_EQ(footImage.pixels[c.readBack - (c.readBack > 0)],
                  c.readBack ? texturePattern(c.readBack - 1) : 0u);
        // The image's last byte has its pattern value only after a full read; a short or failed
        // one must leave zero there.
        EXPECT_EQ(footImage.pixels[full - 1], c.readBack == full ? texturePattern(full - 1) : 0u);
        if (c.line) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(c.line), std::string::npos) << err;
        } else {
            EXPECT_EQ(err, "");
        }
        if (c.here == None && c.there == None) {
            // Both folders, each with why.
            std::string here = scratch("");
            // Drops the trailing slash that scratch("") leaves, since the message names the folder
            // without it.
            here.pop_back();
            EXPECT_NE(err.find(here + " (No such file or directory)"), std::string::npos) << err;
            EXPECT_NE(err.find(installed + " (No such file or directory)"), std::string::npos) << err;
        }
        // The name may be a file or a folder here, so both removals are tried. In the installed
        // folder the cases only ever make a file.
        unlink("foot.raw");
        rmdir("foot.raw");
        unlink(there.c_str());
    }
    // rmdir takes only an empty folder, so this relies on each case having removed its installed
    // file.
    rmdir(installed.c_str());
}

}  // namespace
