// armview's drawing and callbacks on a real freeglut window under Xvfb:
// every check reads back a frame the real code drew.
#include <gtest/gtest.h>

#include <GL/freeglut.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <unistd.h>
#include <vector>

#include "arm_view.h"
#include "frame.h"
#include "test_main.h"
#include "x11_window.h"

namespace {

float initialWristAngle = -1.0f;  // as the program starts, before any test
int framesDrawn = 0;
int reshapedW = 0, reshapedH = 0;

// GL state as the reshape callback left it, before any frame is drawn.
struct ViewState {
    GLint viewport[4];
    GLint matrixMode;
    GLfloat projection[16], modelview[16];
};
ViewState afterReshape;

ViewState readViewState()
{
    ViewState v;
    glGetIntegerv(GL_VIEWPORT, v.viewport);
    glGetIntegerv(GL_MATRIX_MODE, &v.matrixMode);
    glGetFloatv(GL_PROJECTION_MATRIX, v.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, v.modelview);
    return v;
}

void countingDisplay()
{
    framesDrawn++;
    armDisplay();
}

void recordingReshape(int w, int h)
{
    reshapedW = w;
    reshapedH = h;
    armReshape(w, h);
    afterReshape = readViewState();
}

// Opens the window the way armview's main does.
void openWindow(char* name)
{
    requireDisplay("arm_view_test");
    char* argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(600, 600);
    glutInitWindowPosition(100, 100);
    glutCreateWindow(name);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    armInit();
    glutDisplayFunc(countingDisplay);
    glutReshapeFunc(recordingReshape);
    glutKeyboardFunc(armKey);
    armReshape(600, 600);
    pumpEvents(20);
}

// Resizes the real window and waits until freeglut has delivered the reshape.
bool resizeWindow(int w, int h)
{
    if (glutGet(GLUT_WINDOW_WIDTH) == w && glutGet(GLUT_WINDOW_HEIGHT) == h) {
        recordingReshape(w, h);
        return true;
    }
    reshapedW = reshapedH = 0;
    glutReshapeWindow(w, h);
    for (int i = 0; i < 400; i++) {
        glutMainLoopEvent();
        if (reshapedW == w && reshapedH == h)
            return true;
        usleep(5000);
    }
    return false;
}

bool isWhite(const Frame& f, int x, int y)
{
    return f.isColor(x, y, 255, 255, 255, 0);
}
bool isRed(const Frame& f, int x, int y)
{
    return f.isColor(x, y, 255, 0, 0, 0);
}
bool isBlack(const Frame& f, int x, int y)
{
    return f.isColor(x, y, 0, 0, 0, 0);
}

// What the window shows after the last swap.
Frame readFront()
{
    Frame f;
    f.width = glutGet(GLUT_WINDOW_WIDTH);
    f.height = glutGet(GLUT_WINDOW_HEIGHT);
    if (!readWindowPixels(f.width, f.height, f.rgb))
        ADD_FAILURE() << "could not read the window's pixels";
    return f;
}

Frame drawAt(float angle)
{
    wristAngle = angle;
    armDisplay();
    return readFront();
}

// A pixel rectangle [x0, x1) x [y0, y1), clipped to the frame by users.
struct Rect {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// A box in the forearm frame: the origin at the forearm centre, 44 below
// the shoulder, +y up, +z the arm's front.
struct Box {
    double lo[3], hi[3];
};

// Screen rectangle covered by a forearm-frame box, through the camera the
// arm is drawn with and the projection armReshape set, grown by pad pixels.
Rect project(const Box& box, int pad = 0)
{
    GLdouble model[16], proj[16];
    GLint view[4];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslated(0, 30, -200);
    glRotated(90, 0, 1, 0);
    glTranslated(0, -44, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, view);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int c = 0; c < 8; c++) {
        double wx, wy, wz;
        gluProject(c & 1 ? box.hi[0] : box.lo[0], c & 2 ? box.hi[1] : box.lo[1],
                   c & 4 ? box.hi[2] : box.lo[2], model, proj, view, &wx, &wy, &wz);
        x0 = std::fmin(x0, wx), y0 = std::fmin(y0, wy);
        x1 = std::fmax(x1, wx), y1 = std::fmax(y1, wy);
    }
    return {(int)std::floor(x0) - pad, (int)std::floor(y0) - pad, (int)std::ceil(x1) + pad,
            (int)std::ceil(y1) + pad};
}

int countWhite(const Frame& f, Rect r)
{
    int n = 0;
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, f.height); y++)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, f.width); x++)
            n += isWhite(f, x, y);
    return n;
}

// Where things lie in the forearm frame. The hand's fingers reach from
// y = -10 down to about -21 and out to |x|, |z| < 9; the elbow ball is
// centred at y = 14 and the shoulder ball at y = 38, both of radius 4.
const Box shoulderBall = {{-4, 34, -4}, {4, 42, 4}};
const Box elbowBall = {{-4, 10, -4}, {4, 18, 4}};
// Folded up (180): block behind the forearm, barrel up toward the elbow.
const Box behindForearm = {{-6, -9, -18}, {6, 14, -7}};
const Box gunFolded = {{-6, -10, -18}, {6, 14, -6}};
// Hanging down (0): block under the hand, barrel below the fingers.
const Box belowHand = {{-1, -34, -1}, {1, -24, 1}};
const Box gunDown = {{-6, -34, -6}, {6, -10, 6}};
// Half way (90): the barrel points back, at the screen's left.
const Box barrelBack = {{-1, -17, -30}, {1, -15, -19}};
const Box barrelFront = {{-1, -17, 19}, {1, -15, 30}};

class ArmView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resizeWindow(600, 600));
        wristAngle = 180.0f;
    }
    void TearDown() override
    {
        if (HasFailure()) {
            const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
            char path[256];
            std::snprintf(path, sizeof path, "%s.%s.ppm", t->test_suite_name(), t->name());
            saveFrame(readFront(), path);
        }
    }
};

TEST(ArmStart, WristAngleStartsAt180)
{
    EXPECT_EQ(initialWristAngle, 180.0f);
}

TEST_F(ArmView, FirstFrameIsWhiteAndRedOnBlack)
{
    wristAngle = initialWristAngle;
    armDisplay();
    Frame f = readFront();
    ASSERT_EQ(f.width, 600);
    ASSERT_EQ(f.height, 600);
    int white = 0, red = 0, black = 0;
    for (int y = 0; y < f.height; y++)
        for (int x = 0; x < f.width; x++) {
            white += isWhite(f, x, y);
            red += isRed(f, x, y);
            black += isBlack(f, x, y);
        }
    EXPECT_EQ(white + red + black, f.width * f.height) << "colours other than black, white and red";
    EXPECT_GT(white, 2000);
    EXPECT_GT(red, 200);
    EXPECT_GT(black, f.width * f.height * 9 / 10) << "a wireframe on black";
    // The corners and the whole outer band are background.
    Rect arm = project({{-12, -36, -20}, {12, 50, 12}}, 2);
    for (int y = 0; y < f.height; y++)
        for (int x = 0; x < f.width; x++)
            if (!arm.contains(x, y)) {
                ASSERT_TRUE(isBlack(f, x, y)) << "drawn outside the arm at " << x << "," << y;
            }
}

TEST_F(ArmView, RedOnlyInTheTwoJointBalls)
{
    Frame f = drawAt(180.0f);
    Rect shoulder = project(shoulderBall, 1), elbow = project(elbowBall, 1);
    int inShoulder = 0, inElbow = 0;
    for (int y = 0; y < f.height; y++)
        for (int x = 0; x < f.width; x++) {
            if (!isRed(f, x, y))
                continue;
            if (shoulder.contains(x, y))
                inShoulder++;
            else if (elbow.contains(x, y))
                inElbow++;
            else
                ADD_FAILURE() << "red pixel outside the joints at " << x << "," << y;
        }
    EXPECT_GT(inShoulder, 50);
    EXPECT_GT(inElbow, 50);
}

TEST_F(ArmView, ShoulderPadCentredInTheUpperMiddle)
{
    Frame f = drawAt(180.0f);
    // The shoulder sits 30 above the eye's axis, 200 in front of it, under a
    // 45 degree field of view 600 pixels high.
    const double pxPerUnit = 300.0 / (200.0 * std::tan(22.5 * M_PI / 180.0));
    const int row = (int)std::lround(300.0 + 30.0 * pxPerUnit);  // about 409
    EXPECT_NEAR(row, 409, 1);
    ASSERT_TRUE(isWhite(f, 300, row)) << "the solid pad covers the shoulder centre";
    ASSERT_TRUE(isWhite(f, 299, row));
    int left = 300, right = 299;
    while (left > 0 && isWhite(f, left - 1, row))
        left--;
    while (right < f.width - 1 && isWhite(f, right + 1, row))
        right++;
    EXPECT_GT(right - left, 20) << "the pad is a solid shape about 35 pixels wide";
    EXPECT_LT(right - left, 60);
    EXPECT_NEAR((left + right) / 2.0, 299.5, 1.0) << "pad from " << left << " to " << right;
    // Nothing but the pad on that row: the arm hangs below it.
    for (int x = 0; x < f.width; x++)
        if (x < left || x > right) {
            ASSERT_TRUE(isBlack(f, x, row)) << x;
        }
}

TEST_F(ArmView, NoLightingTextureOrDepthTest)
{
    armDisplay();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0] + clear[1] + clear[2] + clear[3], 0.0f);
    GLint shade = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    EXPECT_EQ(shade, GL_SMOOTH);
}

TEST_F(ArmView, ShoulderBallShowsOverTheSolidPad)
{
    // With no depth test the red ball, drawn after the pad, is seen even
    // where the pad is nearer the eye: along the pad's lower rows, 3 and 4
    // units under its centre.
    Frame f = drawAt(180.0f);
    Rect band = project({{0, 40, -2}, {0, 41, 2}});
    int red = 0, white = 0;
    for (int y = band.y0; y < band.y1; y++)
        for (int x = band.x0; x < band.x1; x++) {
            red += isRed(f, x, y);
            white += isWhite(f, x, y);
        }
    EXPECT_GT(red, 5);
    EXPECT_GT(white, 0) << "the pad itself shows between the ball's lines";
}

TEST_F(ArmView, HandOpensOutward)
{
    // The front and back fingers lean 25 degrees out from the forearm's
    // faces at z = +-6 and bend back in: their outer corners reach past
    // |z| = 7, and nothing of the hand goes past |z| = 9.
    for (float angle : {180.0f, 0.0f}) {
        Frame f = drawAt(angle);
        EXPECT_GT(countWhite(f, project({{-6, -16, 7}, {6, -11, 8.5}})), 3) << "front, at " << angle;
        EXPECT_GT(countWhite(f, project({{-6, -16, -8.5}, {6, -11, -7}})), 3) << "back, at " << angle;
        EXPECT_EQ(countWhite(f, project({{-6, -24, 9.5}, {6, -10.5, 20}})), 0) << "front, at " << angle;
    }
    Frame down = drawAt(0.0f);
    EXPECT_EQ(countWhite(down, project({{-6, -24, -20}, {6, -10.5, -9.5}})), 0) << "back";
}

struct GunCase {
    float angle;
    const char* where;
    Box box;
    bool drawn;
};

std::ostream& operator<<(std::ostream& out, const GunCase& c)
{
    return out << c.where << " at " << c.angle << (c.drawn ? ": drawn" : ": empty");
}

class GunPosition : public ArmView, public ::testing::WithParamInterface<GunCase> {};

TEST_P(GunPosition, DrawnOnlyWhereTheSwingPutsIt)
{
    const GunCase& c = GetParam();
    Frame f = drawAt(c.angle);
    int n = countWhite(f, project(c.box));
    if (c.drawn) {
        EXPECT_GT(n, 15) << c.where << " at " << c.angle;
    } else {
        EXPECT_EQ(n, 0) << c.where << " at " << c.angle;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Swing, GunPosition,
    ::testing::Values(GunCase{180, "behind the forearm", behindForearm, true},
                      GunCase{180, "below the hand", belowHand, false},
                      GunCase{180, "barrel pointing back", barrelBack, false},
                      GunCase{180, "barrel pointing forward", barrelFront, false},
                      GunCase{90, "barrel pointing back", barrelBack, true},
                      GunCase{90, "barrel pointing forward", barrelFront, false},
                      GunCase{90, "below the hand", belowHand, false},
                      GunCase{0, "behind the forearm", behindForearm, false},
                      GunCase{0, "below the hand", belowHand, true},
                      GunCase{0, "barrel pointing back", barrelBack, false},
                      GunCase{0, "barrel pointing forward", barrelFront, false}));

TEST_F(ArmView, SwingChangesOnlyTheGun)
{
    Frame folded = drawAt(180.0f), down = drawAt(0.0f);
    Rect a = project(gunFolded, 1), b = project(gunDown, 1);
    int changed = 0;
    for (int y = 0; y < folded.height; y++)
        for (int x = 0; x < folded.width; x++) {
            bool same =
                folded.isColor(x, y, down.at(x, y)[0], down.at(x, y)[1], down.at(x, y)[2], 0);
            if (same)
                continue;
            changed++;
            if (!a.contains(x, y) && !b.contains(x, y))
                ADD_FAILURE() << "pixel changed away from the gun at " << x << "," << y;
        }
    EXPECT_GT(changed, 100);
}

TEST_F(ArmView, HundredEightyPressesOfRLowerTheGunToZero)
{
    Frame start = drawAt(180.0f);
    for (int i = 1; i <= 180; i++) {
        armKey('r', 0, 0);
        ASSERT_EQ(wristAngle, 180.0f - (float)i);
    }
    framesDrawn = 0;
    pumpEvents(5);
    EXPECT_GE(framesDrawn, 1) << "the presses asked for a redisplay";
    Frame down = readFront();
    EXPECT_EQ(wristAngle, 0.0f);
    EXPECT_GT(countWhite(down, project(belowHand)), 15) << "gun hangs below the hand";
    EXPECT_EQ(countWhite(down, project(behindForearm)), 0);
    EXPECT_NE(start.rgb, down.rgb);

    // One press more: still 0, same picture, still a redisplay.
    armKey('r', 0, 0);
    EXPECT_EQ(wristAngle, 0.0f);
    framesDrawn = 0;
    pumpEvents(5);
    EXPECT_EQ(framesDrawn, 1);
    EXPECT_EQ(readFront().rgb, down.rgb);
}

struct KeyCase {
    float before;
    unsigned char key;
    float after;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << "key " << (int)c.key << " at " << c.before << " -> " << c.after;
}

class KeyPress : public ArmView, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyPress, ChangesTheAngleOnlyForLowerCaseRAboveZeroAndAlwaysRedraws)
{
    const KeyCase& c = GetParam();
    Frame before = drawAt(c.before);
    pumpEvents(5);
    framesDrawn = 0;
    armKey(c.key, 10, 20);
    EXPECT_EQ(wristAngle, c.after) << "key " << (int)c.key << " from " << c.before;
    pumpEvents(5);
    EXPECT_EQ(framesDrawn, 1) << "key " << (int)c.key << " posts one redisplay";
    if (c.after == c.before) {
        EXPECT_EQ(readFront().rgb, before.rgb) << "key " << (int)c.key;
    } else {
        EXPECT_NE(readFront().rgb, before.rgb) << "key " << (int)c.key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPress,
    ::testing::Values(KeyCase{180, 'r', 179}, KeyCase{1, 'r', 0}, KeyCase{0, 'r', 0},
                      KeyCase{0.5f, 'r', -0.5f},  // above 0, so it still steps by 1
                      KeyCase{-3, 'r', -3}, KeyCase{180, 'R', 180}, KeyCase{0, 'R', 0},
                      KeyCase{90, 'x', 90}, KeyCase{90, ' ', 90}, KeyCase{90, 27, 90},
                      KeyCase{90, 'q', 90}, KeyCase{90, 0, 90}, KeyCase{90, 255, 90}));

// The matrix gluPerspective(45, aspect, 1, 400) makes, read back from GL.
void perspective(float aspect, GLfloat out[16])
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45.0, aspect, 1.0, 400.0);
    glGetFloatv(GL_PROJECTION_MATRIX, out);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

struct Size {
    int w, h;
};

std::ostream& operator<<(std::ostream& out, const Size& s)
{
    return out << s.w << "x" << s.h;
}

class Reshape : public ArmView, public ::testing::WithParamInterface<Size> {};

TEST_P(Reshape, KeepsTheViewOverTheWholeWindowWithTheNewAspect)
{
    const int w = GetParam().w, h = GetParam().h;
    ASSERT_TRUE(resizeWindow(w, h)) << "window did not resize to " << w << "x" << h;

    // What the reshape callback left, read before any frame was drawn.
    const ViewState& v = afterReshape;
    EXPECT_EQ(v.viewport[0], 0);
    EXPECT_EQ(v.viewport[1], 0);
    EXPECT_EQ(v.viewport[2], w);
    EXPECT_EQ(v.viewport[3], h);
    EXPECT_EQ(v.matrixMode, GL_MODELVIEW);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(v.modelview[i], i % 5 == 0 ? 1.0f : 0.0f) << "model-view identity at " << i;
    GLfloat want[16];
    perspective((float)w / (float)h, want);
    const GLfloat* proj = v.projection;
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(proj[i], want[i]) << "projection element " << i;
    // And by hand: cot(22.5 degrees) over the aspect, cot(22.5 degrees).
    const double cot = 1.0 / std::tan(22.5 * M_PI / 180.0);
    EXPECT_NEAR(proj[0], cot * h / w, 1e-5);
    EXPECT_NEAR(proj[5], cot, 1e-5);
    EXPECT_NEAR(proj[10], -401.0 / 399.0, 1e-5);
    EXPECT_NEAR(proj[14], -800.0 / 399.0, 1e-5);
    EXPECT_EQ(proj[11], -1.0f);

    // The arm is drawn over the new window: centred across it, the shoulder
    // 30 units above the middle at the scale the window's height gives.
    armDisplay();
    Frame f = readFront();
    ASSERT_EQ(f.width, w);
    ASSERT_EQ(f.height, h);
    const int row = (int)std::lround(h / 2.0 + 30.0 * (h / 2.0) * cot / 200.0);
    const int mid = w / 2;
    ASSERT_TRUE(isWhite(f, mid, row)) << "no shoulder pad at " << mid << "," << row;
    int left = mid, right = mid;
    while (left > 0 && isWhite(f, left - 1, row))
        left--;
    while (right < f.width - 1 && isWhite(f, right + 1, row))
        right++;
    EXPECT_NEAR((left + right) / 2.0, (w - 1) / 2.0, 1.0);
    const double padWidth = 600.0 / h * (right - left);  // in 600-high pixels
    EXPECT_GT(padWidth, 20);
    EXPECT_LT(padWidth, 60);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Reshape,
                         ::testing::Values(Size{800, 400}, Size{500, 700}, Size{1000, 300}));

TEST_F(ArmView, ReshapeToZeroHeightGivesAFiniteView)
{
    recordingReshape(600, 0);
    const ViewState& v = afterReshape;
    for (int i = 0; i < 16; i++)
        EXPECT_TRUE(std::isfinite(v.projection[i])) << "projection element " << i;
    GLfloat want[16];
    perspective(600.0f, want);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(v.projection[i], want[i]) << "height taken as 1: element " << i;
    EXPECT_EQ(v.viewport[2], 600);
    EXPECT_GE(v.viewport[3], 0);
    EXPECT_EQ(v.matrixMode, GL_MODELVIEW);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    armDisplay();  // drawing into it must not fail either
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace

// The shared gtest main opens it before the first test.
void openTestWindow()
{
    initialWristAngle = wristAngle;
    static char name[] = "armview-test";
    openWindow(name);
}
