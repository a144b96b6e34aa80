// Our frame takes two shortcuts: a flush between the views and no upload of
// an image the texture already holds. Both must leave every pixel as the
// plain frame draws it, call for call, in every drawing state; and the
// uploads left out must be exactly the ones that would not change what the
// texture holds.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "anim/animations.h"
#include "assets/texture_images.h"
#include "gl_window.h"
#include "render/display.h"
#include "render/frame_shortcuts.h"
#include "render/parts.h"
#include "render/texture_upload.h"
#include "start_state.h"
#include "state/robot_state.h"

namespace {

TextureImage* const images[] = {&buttonImage, &footImage, &gunImage, &winImage};

// Each image gets its own stripes, so a part drawn with another part's
// image shows in the frame (the test folder has no texture files, and
// four black images would all look alike).
void paintImages()
{
    int n = 0;
    for (TextureImage* image : images) {
        n++;
        for (std::size_t i = 0; i < imageBytes(*image); i++) {
            std::size_t pixel = i / 3, x = pixel % image->width, y = pixel / image->width;
            bool stripe = (x / (2 * n) + y / (3 * n)) % 2;
            image->pixels[i] = (unsigned char)(stripe ? 255 - 40 * n * (i % 3) : 20 * n * (i % 3 + 1));
        }
    }
}

class FrameShortcutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        restore();
        paintImages();
    }
    void TearDown() override
    {
        restore();
        for (TextureImage* image : images)
            std::memset(image->pixels, 0, imageBytes(*image));
    }
    // The start-up state: rest pose, solid, smooth, textured, modulated,
    // depth tested, and our own frame.
    static void restore()
    {
        drawWithoutShortcuts(false);
        resetToStart();
    }
};

long robotPixels(const Frame& f)
{
    return f.countNot(0, 0, f.width, f.height, clearR, clearG, clearB);
}

long differingPixels(const Frame& a, const Frame& b)
{
    long n = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3)
        n += std::memcmp(&a.rgb[i], &b.rgb[i], 3) != 0;
    return n;
}

// The drawing state to compare in, made by `prepare` from the start-up
// state; it may draw frames of its own first.
struct Case {
    const char* name;
    std::function<void()> prepare;
};

void midWalk()
{
    presetWalkPose();
    robot.phase = 1;
    robot.phaseFrames = 20;
    for (int i = 0; i < 50; i++)
        walkStep();
}

void textureMode(GLint mode)
{
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

// A frame with texturing off, a 1 x 1 image put into the texture meanwhile,
// then texturing on again.
void texturingOffAndOn()
{
    robot.texturing = 0;
    display();
    const unsigned char marker[4] = {9, 200, 9, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, marker);
    robot.texturing = 1;
}

const Case cases[] = {
    {"rest", [] {}},
    {"mid-walk", midWalk},
    {"wireframe", [] { robot.solidMode = 0; }},
    {"wireframe mid-walk", [] { robot.solidMode = 0; midWalk(); }},
    {"texturing 0", [] { robot.texturing = 0; }},
    {"texturing 0 and back to 1", texturingOffAndOn},
    {"modulate", [] { textureMode(GL_MODULATE); }},
    {"replace", [] { textureMode(GL_REPLACE); }},
    {"decal", [] { textureMode(GL_DECAL); }},
    {"blend", [] { textureMode(GL_BLEND); }},
    {"depth test off", [] { glDisable(GL_DEPTH_TEST); }},
    {"depth test off mid-walk", [] { glDisable(GL_DEPTH_TEST); midWalk(); }},
};

TEST_F(FrameShortcutTest, FrameEqualsThePlainFrameInEveryDrawingState)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame frames[2];
        for (bool plain : {false, true}) {
            restore();
            c.prepare();
            drawWithoutShortcuts(plain);
            frames[plain] = drawFrame();
        }
        EXPECT_GT(robotPixels(frames[0]), 40000);
        long differ = differingPixels(frames[0], frames[1]);
        EXPECT_EQ(differ, 0);
        if (differ) {
            saveFrame(frames[0], (std::string(c.name) + ".ours.ppm").c_str());
            saveFrame(frames[1], (std::string(c.name) + ".plain.ppm").c_str());
        }
    }
}

TEST_F(FrameShortcutTest, AnImageOnTheWrongPartWouldShow)
{
    // What the comparison above rests on: were a part drawn with the image
    // the texture held before it, the frame would differ.
    drawWithoutShortcuts(true);
    Frame right = drawFrame();
    const struct { TextureImage* part; const TextureImage* before; } swaps[] = {
        {&gunImage, &winImage}, {&buttonImage, &gunImage}, {&footImage, &buttonImage}};
    for (const auto& s : swaps) {
        SCOPED_TRACE(s.part->fileName);
        const TextureImage saved = *s.part;
        *s.part = *s.before;
        Frame wrong = drawFrame();
        *s.part = saved;
        EXPECT_GT(differingPixels(right, wrong), 20);
    }
}

long uploadsOf(const std::function<void()>& draw)
{
    long before = textureUploadCount();
    draw();
    return textureUploadCount() - before;
}

void expectTextureHolds(const TextureImage& image, const char* what)
{
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(width, image.width) << what;
    EXPECT_EQ(height, image.height) << what;
}

TEST_F(FrameShortcutTest, UploadsOnlyWhatChangesTheTexture)
{
    // Each view uploads win.raw for both wings, gun.raw for both barrels,
    // button.raw and foot.raw: 12 a frame. The second wing and the second
    // barrel of each view find their image in the texture already.
    const struct {
        const char* name;
        void (*prepare)();
        long plain, ours;
    } counts[] = {
        {"rest", [] {}, 12, 8},
        {"mid-walk", midWalk, 12, 8},
        {"wireframe", [] { robot.solidMode = 0; }, 12, 8},
        {"texturing 0", [] { robot.texturing = 0; }, 0, 0},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.name);
        restore();
        c.prepare();
        for (bool plain : {true, false}) {
            drawWithoutShortcuts(plain);
            // Twice: the second frame starts from what the first left.
            for (int frame = 0; frame < 2; frame++)
                EXPECT_EQ(uploadsOf(display), plain ? c.plain : c.ours) << (plain ? "plain" : "ours");
        }
        if (c.ours)
            expectTextureHolds(footImage, "foot.raw, the last one drawn");
    }
}

TEST_F(FrameShortcutTest, TheHeldImageIsForgottenWhenTheTextureMayHaveChanged)
{
    const unsigned char marker[4] = {9, 200, 9, 0};
    auto putMarker = [&] {
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, marker);
    };

    // The torso alone: both wings take win.raw, one upload.
    EXPECT_EQ(uploadsOf(drawTorso), 1);
    EXPECT_EQ(uploadsOf(drawTorso), 0) << "the texture still holds win.raw";

    // Texturing off, while something else uploads into the texture, and on
    // again: win.raw must be uploaded once more.
    robot.texturing = 0;
    EXPECT_EQ(uploadsOf(drawTorso), 0);
    putMarker();
    robot.texturing = 1;
    EXPECT_EQ(uploadsOf(drawTorso), 1) << "forgotten while texturing was off";
    expectTextureHolds(winImage, "after texturing came back on");

    // Every robot starts afresh, whatever happened since the last one.
    EXPECT_EQ(uploadsOf(drawTorso), 0);
    putMarker();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    EXPECT_EQ(uploadsOf(drawRobot), 4) << "win, gun, button and foot";
    glPopMatrix();
    expectTextureHolds(footImage, "after a robot");
}

}  // namespace
