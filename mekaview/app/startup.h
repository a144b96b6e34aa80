// Start-up of mekaview and the fixed GL state it sets once.
#pragma once

// GLUT initialised with the command line, then the double-buffered RGB
// window with a depth buffer, 1200 x 600 at (0, 0), titled with argv[0].
void createWindow(int* argc, char** argv);

// Needs the window's GL context. Writes robot.quadric and robot.textureIds.
void initRendering();
