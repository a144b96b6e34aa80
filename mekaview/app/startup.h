// Start-up of mekaview and the fixed GL state it sets once.
#pragma once

// Needs the window's GL context. Writes robot.quadric and robot.textureIds.
void initRendering();
