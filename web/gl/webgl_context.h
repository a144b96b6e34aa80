// The WebGL 2 context the GL layer draws into: the page's canvas,
// Module.canvas, opened by the window's creation (web/glut).
#pragma once

// Opens the context (no alpha, a depth buffer, no antialiasing, as the
// programs' X visual) and sets up the shaders. False where the browser has
// no WebGL 2.
bool webglOpen();
