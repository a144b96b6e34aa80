// One frame of mekaview in a given state, the same program built for Linux
// and for the page, so that the two pictures and poses can be compared:
//
//   frame_probe STATE [FRAME.ppm]
//
// starts as mekaview does and draws a frame, puts the robot in STATE (a
// mode after some steps, drawn once more before the last, or a settings
// entry, as the menus choose them), draws the frame (or, for a few states,
// a scene of the probe's own) and prints the pose, every float as a hex
// float, after a sum of each texture image it read: the page's, which it
// draws as it starts, are the Linux build's files byte for byte. The Linux build writes the last frame to FRAME.ppm; in the page
// the test reads the canvas. The frames before it are those of a program
// running: the page's GL draws the last with what they left.
#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/menus.h"
#include "app/startup.h"
#include "assets/texture_images.h"
#include "platform/idle_loop.h"
#include "probe_frame.h"
#include "render/display.h"
#include "state/robot_state.h"

namespace {

struct Probe {
    const char* name;
    void (*menu)(int value);  // the entry chosen, or none
    int value;
    int steps;                // animation steps after it
    void (*scene)();          // drawn instead of the robot, or none
};

// Face culling: a floor seen from above that runs from in front of the
// eye to behind it, its front face up, with culling on (its triangles
// reach behind the eye, where their projected winding says nothing of the
// way they face); above it two squares turned away from the eye, the left
// one with culling off, which shows, the right one with culling on, which
// does not; and two squares mirrored by the model-view, which turns their
// winding round: the one clockwise before the mirror shows, the other
// does not.
void drawCullingScene()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, 1200, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 2.0, 1.0, 400.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glColor3f(0.9f, 0.6f, 0.2f);
    glBegin(GL_QUADS);
    glVertex3f(-100, -20, 50);
    glVertex3f(100, -20, 50);
    glVertex3f(100, -20, -300);
    glVertex3f(-100, -20, -300);
    glEnd();
    for (int side = 0; side < 2; side++) {
        if (side == 0)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        const float x = side == 0 ? -60.0f : 20.0f;
        glColor3f(0.2f, 0.7f, 0.3f);
        glBegin(GL_QUADS);  // clockwise as seen from the eye
        glVertex3f(x, 10, -150);
        glVertex3f(x, 50, -150);
        glVertex3f(x + 40, 50, -150);
        glVertex3f(x + 40, 10, -150);
        glEnd();
    }
    glPushMatrix();
    glScalef(-1, 1, 1);
    glColor3f(0.3f, 0.4f, 0.9f);
    glBegin(GL_QUADS);  // clockwise before the mirror, at x 60 to 100 after it
    glVertex3f(-100, 55, -250);
    glVertex3f(-100, 95, -250);
    glVertex3f(-60, 95, -250);
    glVertex3f(-60, 55, -250);
    glEnd();
    glBegin(GL_QUADS);  // counter-clockwise before the mirror, at x 110 to 150 after it
    glVertex3f(-150, 55, -250);
    glVertex3f(-110, 55, -250);
    glVertex3f(-110, 95, -250);
    glVertex3f(-150, 95, -250);
    glEnd();
    glPopMatrix();
    glutSwapBuffers();
}

// Two frames, the second a little unlike the first, as the page's GL
// keeps a frame and compares the next with it: two images of one size
// given in turn to one texture name, the other way round the second time;
// a batch that ends sooner than before (its second square left out); a
// primitive that ends sooner, and one with a vertex moved; and ribbons of
// 20,000 vertices, more of them than one batch holds.
void drawChangingFrame(int frame)
{
    static GLuint name;
    static unsigned char images[2][8 * 8 * 3];
    if (!name) {
        glGenTextures(1, &name);
        for (int i = 0; i < 64; i++) {
            unsigned char* a = images[0] + 3 * i;
            unsigned char* b = images[1] + 3 * i;
            const bool on = (i / 8 + i % 8) % 2 == 0;  // a checker, and stripes
            a[0] = on ? 230 : 40, a[1] = 40, a[2] = on ? 40 : 230;
            b[0] = 40, b[1] = (i % 8) < 4 ? 220 : 90, b[2] = 60;
        }
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, 1200, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);

    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    for (int k = 0; k < 2; k++) {
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, images[(k + frame) % 2]);
        const float x = -0.9f + 0.5f * k;
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex3f(x, 0.3f, 0);
        glTexCoord2f(1, 0);
        glVertex3f(x + 0.4f, 0.3f, 0);
        glTexCoord2f(1, 1);
        glVertex3f(x + 0.4f, 0.9f, 0);
        glTexCoord2f(0, 1);
        glVertex3f(x, 0.9f, 0);
        glEnd();
    }
    glDisable(GL_TEXTURE_2D);

    glColor3f(0.9f, 0.8f, 0.2f);
    for (int k = 0; k < (frame == 0 ? 2 : 1); k++) {
        const float x = 0.1f + 0.4f * k;
        glBegin(GL_QUADS);
        glVertex3f(x, 0.3f, 0);
        glVertex3f(x + 0.3f, 0.3f, 0);
        glVertex3f(x + 0.3f, 0.9f, 0);
        glVertex3f(x, 0.9f, 0);
        glEnd();
    }
    // Fans, each in a batch of its own: the first ends a vertex sooner the
    // second time, the second has a vertex moved.
    for (int fan = 0; fan < 2; fan++) {
        glShadeModel(GL_SMOOTH);
        glColor3f(0.3f, 0.8f - 0.4f * fan, 0.9f);
        const float cx = -0.5f + 0.8f * fan;
        glBegin(GL_TRIANGLE_FAN);
        glVertex3f(cx, -0.3f, 0);
        for (int k = 0; k <= (fan == 0 && frame == 1 ? 3 : 4); k++) {
            const float a = k * 0.7f, r = fan == 1 && k == 2 && frame == 1 ? 0.45f : 0.25f;
            glVertex3f(cx + r * std::cos(a), -0.3f + r * std::sin(a) * 2, 0);
        }
        glEnd();
    }

    glDisable(GL_TEXTURE_2D);  // and another
    for (int band = 0; band < 3; band++) {
        glColor3f(0.2f + 0.3f * band, 0.5f, 0.9f - 0.3f * band);
        const float y = -0.95f + 0.1f * band;
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k < 10000; k++) {
            const float x = -0.9f + 1.8f * k / 9999;
            glVertex3f(x, y, 0);
            glVertex3f(x, y + 0.05f + 0.02f * std::sin(k * 0.01f), 0);
        }
        glEnd();
    }
    glutSwapBuffers();
}

void drawChangingScene()
{
    drawChangingFrame(0);
    drawChangingFrame(1);
}

// The modes after some steps (armed: its first shot, the step after which
// the red spot light is on), every settings entry that changes the
// picture (the others are the start-up settings of "rest"), and scenes
// that reach what the robot does not.
const Probe probes[] = {
    {"rest",              nullptr,         0, 0,   nullptr},
    {"walk",              onModeMenu,      2, 37,  nullptr},
    {"walk200",           onModeMenu,      2, 200, nullptr},
    {"kick",              onModeMenu,      4, 25,  nullptr},
    {"armed",             onModeMenu,      5, 100, nullptr},
    {"flight",            onModeMenu,      6, 50,  nullptr},
    {"transform",         onModeMenu,      7, 60,  nullptr},
    {"wireframe",         onStructureMenu, 2, 0,   nullptr},
    {"flat",              onDrawingMenu,   2, 0,   nullptr},
    {"depth-off",         onDrawingMenu,   4, 0,   nullptr},
    {"lighting-off",      onLightMenu,     2, 0,   nullptr},
    {"modulate",          onTextureMenu,   1, 0,   nullptr},
    {"replace",           onTextureMenu,   2, 0,   nullptr},
    {"decal",             onTextureMenu,   3, 0,   nullptr},
    {"blend",             onTextureMenu,   4, 0,   nullptr},
    {"no-texture",        onTextureMenu,   5, 0,   nullptr},
    {"culling",           nullptr,         0, 0,   drawCullingScene},
    {"changing",          nullptr,         0, 0,   drawChangingScene},
};

void printFloats(const char* name, const float* v, int n)
{
    for (int i = 0; i < n; i++)
        std::printf("%s[%d] %a\n", name, i, (double)v[i]);
}

void printPose()
{
    const RobotState& r = robot;
    printFloats("bodyYaw", &r.bodyYaw, 1);
    printFloats("yawAxisX", &r.yawAxisX, 1);
    printFloats("bodyPitch", &r.bodyPitch, 1);
    printFloats("bodyZ", &r.bodyZ, 1);
    printFloats("bodyLift", &r.bodyLift, 1);
    printFloats("headYaw", &r.headYaw, 1);
    printFloats("packPitch", &r.packPitch, 1);
    printFloats("thrusterZ", &r.thrusterZ, 1);
    printFloats("wingRoot", r.wingRoot, 2);
    printFloats("wingTip", r.wingTip, 2);
    printFloats("armAxis", &r.armAxis[0][0], 6);
    printFloats("shoulder", r.shoulder, 2);
    printFloats("elbow", r.elbow, 2);
    for (int side = 0; side < 2; side++) {
        printFloats("finger", r.hand[side].finger, 8);
        printFloats("gunAngle", &r.hand[side].gunAngle, 1);
    }
    printFloats("gunColor", r.gunColor, 3);
    printFloats("muzzleZ", &r.muzzleZ, 1);
    printFloats("legAxis", &r.legAxis[0][0], 6);
    for (int side = 0; side < 2; side++) {
        printFloats("hip", &r.leg[side].hip, 1);
        printFloats("knee", &r.leg[side].knee, 1);
        printFloats("ankle", &r.leg[side].ankle, 1);
    }
    printFloats("liftHip", r.liftHip, 2);
    printFloats("liftKnee", r.liftKnee, 2);
    printFloats("hipBoxZ", &r.hipBoxZ, 1);
    std::printf("phase %d %d transformed %d\n", r.phase, r.phaseFrames, r.transformed);
}

// Each texture image's bytes as one 64-bit FNV-1a sum.
void printTextureSums()
{
    for (const TextureImage* image : {&buttonImage, &footImage, &gunImage, &winImage}) {
        unsigned long long sum = 14695981039346656037ull;
        for (std::size_t i = 0; i < imageBytes(*image); i++)
            sum = (sum ^ image->pixels[i]) * 1099511628211ull;
        std::printf("%s %016llx\n", image->fileName, sum);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const Probe* probe = nullptr;
    for (const Probe& p : probes)
        if (argc > 1 && std::strcmp(argv[1], p.name) == 0)
            probe = &p;
    if (!probe) {
        std::fprintf(stderr, "frame_probe: say which state:");
        for (const Probe& p : probes)
            std::fprintf(stderr, " %s", p.name);
        std::fprintf(stderr, "\n");
        return 2;
    }

    loadTextureImages();
    printTextureSums();
    createWindow(&argc, argv);
    initRendering();
    resetPose();
    glutDisplayFunc(display);
    display();
    if (probe->menu)
        probe->menu(probe->value);
    for (int i = 0; i < probe->steps; i++) {
        if (i == probe->steps - 1)
            display();
        if (IdleStep step = installedIdleStep())
            step();
    }

    if (probe->scene)
        probe->scene();
    else
        display();
    printPose();
    std::fflush(stdout);
    return saveProbeFrame(argc > 2 ? argv[2] : nullptr) ? 0 : 1;
}
