// One frame of mekaview in a given state, the same program built for Linux
// and for the page, so that the two pictures and poses can be compared:
//
//   frame_probe STATE [FRAME.ppm]
//
// starts as mekaview does, puts the robot in STATE (a mode after some
// steps, or a settings entry, as the menus choose them), draws one frame
// and prints the pose, every float as a hex float. The Linux build writes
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
};

// The modes after some steps (armed: its first shot, the step after which
// the red spot light is on), and every settings entry that changes the
// picture (the others are the start-up settings of "rest").
const Probe probes[] = {
    {"rest",         nullptr,          0, 0},
    {"walk",         onModeMenu,       2, 37},
    {"walk200",      onModeMenu,       2, 200},
    {"kick",         onModeMenu,       4, 25},
    {"armed",        onModeMenu,       5, 100},
    {"flight",       onModeMenu,       6, 50},
    {"transform",    onModeMenu,       7, 60},
    {"wireframe",    onStructureMenu,  2, 0},
    {"flat",         onDrawingMenu,    2, 0},
    {"depth-off",    onDrawingMenu,    4, 0},
    {"lighting-off", onLightMenu,      2, 0},
    {"modulate",     onTextureMenu,    1, 0},
    {"replace",      onTextureMenu,    2, 0},
    {"decal",        onTextureMenu,    3, 0},
    {"blend",        onTextureMenu,    4, 0},
    {"no-texture",   onTextureMenu,    5, 0},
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

    display();
    printPose();
    std::fflush(stdout);
    return saveProbeFrame(argc > 2 ? argv[2] : nullptr) ? 0 : 1;
}
