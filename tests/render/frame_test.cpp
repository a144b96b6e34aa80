// Real frames of both views, read back from the window.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "assets/texture_images.h"
#include "gl_window.h"
#include "render/display.h"
#include "render/parts.h"
#include "start_state.h"
#include "state/robot_state.h"

namespace {

// Each test starts from the start-up state.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { resetToStart(); }
    void TearDown() override { resetToStart(); }
};

struct Box {
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
    long count = 0;
    double sumX = 0;
};

Box robotPixels(const Frame& f, int x0, int x1)
{
    Box b;
    for (int y = 0; y < f.height; y++)
        for (int x = x0; x < x1; x++) {
            if (isClear(f, x, y))
                continue;
            b.x0 = std::min(b.x0, x);
            b.x1 = std::max(b.x1, x);
            b.y0 = std::min(b.y0, y);
            b.y1 = std::max(b.y1, y);
            b.count++;
            b.sumX += x;
        }
    return b;
}

// Window pixel of a body-frame point in the front view, robot at rest.
void projectFront(double x, double y, double z, double* px, double* py)
{
    double ex = x, ey = y + 35, ez = z - 200;
    double f = 1 / std::tan(22.5 * M_PI / 180);
    *px = (f * ex / -ez + 1) * 300;
    *py = (f * ey / -ez + 1) * 300;
}

bool isOrnamentBlue(int r, int g, int b)
{
    return r < 70 && g < 70 && std::abs(r - g) <= 4 && b > 120;
}

TEST_F(FrameTest, RestPoseFillsBothViews)
{
    Frame f = drawFrame();

    // Front view: face-on, centred in the left square. Nothing of the
    // second view reaches below column 600 at rest.
    Box front = robotPixels(f, 0, 600);
    ASSERT_GT(front.count, 40000);
    EXPECT_NEAR((front.x0 + front.x1) / 2.0, 299.5, 2.0);
    EXPECT_GT(front.x0, 40);
    EXPECT_LT(front.x1, 560);

    // Second view: turned, around the middle of the square at x = 500.
    Box second = robotPixels(f, 600, 1100);
    ASSERT_GT(second.count, 30000);
    EXPECT_NEAR(second.sumX / second.count, 800, 40);

    // It is not the front view moved over: compare the two silhouettes.
    long differ = 0;
    for (int y = 0; y < f.height; y++)
        for (int x = 100; x < 500; x++)
            differ += isClear(f, x, y) != isClear(f, x + 500, y);
    EXPECT_GT(differ, front.count / 10);
}

TEST_F(FrameTest, RightmostColumnsKeepTheClearColour)
{
    for (int solid : {1, 0}) {
        robot.solidMode = solid;
        robot.bodyYaw = 35;  // turned toward the second camera, still nothing there
        Frame f = drawFrame();
        EXPECT_EQ(f.countNot(1100, 0, 1200, 600, clearR, clearG, clearB, 0), 0) << "solid " << solid;
    }
}

TEST_F(FrameTest, WireframeCoversFarFewerPixels)
{
    long solid = robotPixels(drawFrame(), 0, 1200).count;
    robot.solidMode = 0;
    long wire = robotPixels(drawFrame(), 0, 1200).count;
    // The dense 30 x 30 shin and 50 x 50 backpack grids keep the wire
    // robot at about half the solid one's pixels.
    EXPECT_GT(wire, 1000);
    EXPECT_LT(wire * 3, solid * 2) << "wire " << wire << " solid " << solid;

    GLint modes[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_LINE);
    EXPECT_EQ(modes[1], GL_LINE);
}

// Pixels sampled up the inner panel of wing 0 (the viewer's right in the
// front view), clear of the arm and shoulder pad.
void sampleWingPanel(const Frame& f, int* bluish, int* notGrey)
{
    *bluish = *notGrey = 0;
    const double a = 30 * M_PI / 180, s = 32;  // 32 units out along the panel
    for (double y = 4; y <= 25; y += 0.5) {
        double px, py;
        projectFront(16 + s * std::cos(a), y, -12 - s * std::sin(a), &px, &py);
        const auto* p = f.at((int)px, (int)py);
        if (p[2] > p[0] + 40)
            (*bluish)++;
        if (std::abs(p[0] - p[1]) > 6 || std::abs(p[1] - p[2]) > 6)
            (*notGrey)++;
    }
}

TEST_F(FrameTest, TexturingOffLeavesTheWingPanelsPlainAndUploadsNothing)
{
    // A pure blue wing image, so the texture is plain to see.
    for (std::size_t i = 0; i < imageBytes(winImage); i++)
        winImage.pixels[i] = i % 3 == 2 ? 255 : 0;
    int bluish, notGrey;
    sampleWingPanel(drawFrame(), &bluish, &notGrey);
    std::memset(winImage.pixels, 0, imageBytes(winImage));
    EXPECT_GT(bluish, 30) << "win.raw should show when textured";

    // A 1 x 1 marker image in the bound texture object shows whether
    // anything is uploaded while texturing is off.
    const unsigned char marker[4] = {9, 9, 9, 9};
    glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, marker);
    robot.texturing = 0;
    Frame plain = drawFrame();
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 1);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    sampleWingPanel(plain, &bluish, &notGrey);
    EXPECT_EQ(bluish, 0);
    EXPECT_EQ(notGrey, 0);

    // Texturing off neither enables nor disables GL_TEXTURE_2D.
    glEnable(GL_TEXTURE_2D);
    display();
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    glDisable(GL_TEXTURE_2D);

    // Back on, every draw uploads again; foot.raw (leg 1) is the last one.
    robot.texturing = 1;
    display();
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, footImage.width);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

int chestOrnamentPixels(const Frame& f)
{
    double x0, y0, x1, y1;
    projectFront(-22, 2, 12, &x0, &y0);
    projectFront(22, 20, 12, &x1, &y1);
    return f.count((int)x0, (int)y0, (int)x1, (int)y1, isOrnamentBlue);
}

TEST_F(FrameTest, TurnedHalfwayTheFrontViewShowsTheBack)
{
    int front = chestOrnamentPixels(drawFrame());
    EXPECT_GT(front, 500);
    robot.bodyYaw = 180;
    int back = chestOrnamentPixels(drawFrame());
    EXPECT_LT(back, 10) << "front " << front;
    // Turning a full circle shows the front again.
    robot.bodyYaw = 360;
    EXPECT_NEAR(chestOrnamentPixels(drawFrame()), front, front / 20);
}

TEST_F(FrameTest, TorsoAndPelvisReturnTheMatrixAsFound)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, -150);
    glRotatef(20, 0, 1, 0);

    using Drawer = void (*)();
    const struct { const char* name; Drawer draw; } drawers[] = {
        {"drawTorso", drawTorso}, {"drawPelvis", drawPelvis}};
    for (const auto& d : drawers) {
        GLint depthBefore = 0, depthAfter = 0;
        GLfloat before[16], after[16];
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
        glGetFloatv(GL_MODELVIEW_MATRIX, before);
        d.draw();
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
        glGetFloatv(GL_MODELVIEW_MATRIX, after);
        EXPECT_EQ(depthAfter, depthBefore) << d.name;
        EXPECT_EQ(std::memcmp(before, after, sizeof before), 0) << d.name;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << d.name;
    }

    // Culling is on after the torso, whatever it was before.
    glDisable(GL_CULL_FACE);
    drawTorso();
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));

    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    drawRobot();
    GLint after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(after, depth) << "drawRobot pops everything it pushes";
}

TEST_F(FrameTest, TexturesFollowTheirImages)
{
    // Shin of leg 1 (the viewer's left) carries foot.raw, leg 0's does not:
    // with a checker pattern in foot.raw the two shins differ in variety.
    for (std::size_t i = 0; i < imageBytes(footImage); i++)
        footImage.pixels[i] = ((i / 3 / 4 + i / 3 / footImage.width / 8) % 2) ? 255 : 30;
    Frame f = drawFrame();
    std::memset(footImage.pixels, 0, imageBytes(footImage));

    auto darkPixels = [&](double legX) {
        double x0, y0, x1, y1;
        projectFront(legX - 5, -24 - 6 - 24 - 35, 0, &x0, &y0);
        projectFront(legX + 5, -24 - 6 - 24 - 8, 0, &x1, &y1);
        return f.count((int)x0, (int)y0, (int)x1, (int)y1,
                       [](int r, int g, int b) { return r + g + b < 60; });
    };
    EXPECT_GT(darkPixels(-10), 50) << "checker on leg 1";
    EXPECT_EQ(darkPixels(10), 0) << "leg 0 is plain";
}

}  // namespace

namespace {

// The hip box is the one purple part: full red and blue, no green.
bool isHipPurple(int r, int g, int b)
{
    return g < 30 && r > 50 && b > 50 && std::abs(r - b) < 30;
}

// Mean column of the hip box's pixels in view x0..x1, and how many there are.
double hipBoxColumn(const Frame& f, int x0, int x1, long* count)
{
    double sum = 0;
    *count = 0;
    for (int y = 0; y < f.height; y++)
        for (int x = x0; x < x1; x++) {
            const auto* p = f.at(x, y);
            if (isHipPurple(p[0], p[1], p[2])) {
                sum += x;
                (*count)++;
            }
        }
    return *count ? sum / *count : 0;
}

TEST_F(FrameTest, TheHipBoxSitsAtHipBoxZ)
{
    long atRest = 0, forward = 0;
    double rest = hipBoxColumn(drawFrame(), 600, 1200, &atRest);
    ASSERT_GT(atRest, 50);
    // Forward is +z, towards the cameras: the front view sees it head on,
    // the side camera sees it slide across (some 8 pixels).
    robot.hipBoxZ = 8;
    double moved = hipBoxColumn(drawFrame(), 600, 1200, &forward);
    ASSERT_GT(forward, 50);
    EXPECT_GT(std::abs(moved - rest), 4) << "at rest " << rest << ", forward " << moved;
}

}  // namespace
