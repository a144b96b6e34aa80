// The one process-wide record of mekaview: settings, render resources,
// the pose of every joint and the counters of the running animation.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

struct HandPose {
    float finger[8];  // finger[2k] base joint, finger[2k+1] second joint of finger k
    float gunAngle;   // swing of the forearm gun about x
};

struct LegPose {
    float hip;    // about legAxis
    float knee;   // about x
    float ankle;  // about legAxis, in the turned shin frame
};

struct RobotState {
    // Settings, changed only by the menus.
    int solidMode;
    GLenum shadeModel;
    int texturing;

    // Render resources, created once at start-up.
    GLUquadric* quadric;
    GLuint textureIds[2];

    // Body placement.
    float bodyYaw;
    float yawAxisX;
    float bodyPitch;
    float bodyZ;
    float bodyLift;

    // Head and torso.
    float headYaw;
    float packPitch;
    float thrusterZ;
    float wingRoot[2];
    float wingTip[2];

    // Arms.
    float armAxis[2][3];
    float shoulder[2];
    float elbow[2];
    HandPose hand[2];
    float gunColor[3];
    float muzzleZ;

    // Legs.
    float legAxis[2][3];
    LegPose leg[2];
    float liftHip[2];
    float liftKnee[2];
    float hipBoxZ;

    // Animation bookkeeping.
    int phase;
    int phaseFrames;
    int transformed;
    int morphReverse;
    int kickValue;
    int flightValue;
    int flashLit;
    int firing;
    int fingerCycle[2];
};

// Global state of mekaview, shared by every file.
//
// This is the one global record: whatever the program keeps from one
// callback to the next lives here. The only other variables that outlive a
// call are static to one file and listed, with the reason for each, in
// CONTRIBUTING.md; a new one goes on that list or into this record.
//
// Zero-filled at start except solidMode 1, shadeModel GL_SMOOTH, texturing 1.
extern RobotState robot;

// The look of both guns, shared by the fire blink, the armed mode's shot
// and the poses: lit is red barrels with the muzzle flash out, unlit grey
// barrels with the flash back in. The armed mode's aim frames turn
// the barrels red a frame before the flash comes out, hence the two halves.
void setGunLit(bool lit);
void setGunColorLit(bool lit);
void setMuzzleLit(bool lit);

// The rest pose; also switches GL light 1 off.
void resetPose();

// The first pose of the walk cycle.
void presetWalkPose();

// How far the body sinks for the given hip and knee angles (zero or negative).
double legLift(double hip0, double knee0, double hip1, double knee1);

// bodyLift from the lift angles as they are now, rounded to float: what the
// walk preset and every leg animation store after moving the lift angles.
void updateBodyLift();
