// One frame of mekaview in a given state, the same program built for Linux
// and for the page, so that the two pictures and poses can be compared:
//
//   frame_probe STATE [FRAME.ppm]
//
// starts as mekaview does, puts the robot in STATE (a mode after some
// steps, or a settings entry, as the menus choose them), draws one frame
// (or, for a few states, a scene of the probe's own) and prints the pose, every float as a hex float. The Linux build writes
// the frame to FRAME.ppm; in the page the test reads the canvas.
#include <GL/freeglut.h>

#include <cstdio>
#include <cstring>

#include "anim/idle_slot.h"
#include "app/menus.h"
#include "app/startup.h"
#include "assets/texture_images.h"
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
    glutSwapBuffers();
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
    createWindow(&argc, argv);
    initRendering();
    resetPose();
    glutDisplayFunc(display);
    if (probe->menu)
        probe->menu(probe->value);
    for (int i = 0; i < probe->steps; i++)
        if (IdleStep step = installedIdleStep())
            step();

    if (probe->scene)
        probe->scene();
    else
        display();
    printPose();
    std::fflush(stdout);
    return saveProbeFrame(argc > 2 ? argv[2] : nullptr) ? 0 : 1;
}
