// Start-up of mekaview and the fixed GL state it sets once.
#pragma once

// GLUT initialised with the command line, then the double-buffered RGB
// window with a depth buffer, of the size that holds both views side by
// side, at the screen's top left corner, titled with argv[0].
void createWindow(int* argc, char** argv);

// Needs the window's GL context. Writes robot.quadric and robot.textureIds.
void initRendering();
