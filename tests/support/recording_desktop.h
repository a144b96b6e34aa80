// A desktop backend for tests: boxes go to a function of the test and
// return at once instead of waiting for a person; menus are freeglut's.
#pragma once

using BoxRecorder = void (*)(const char* titleUtf8, const char* textUtf8);

// From now on every box calls recorder with its UTF-8 title and text.
// nullptr goes back to the build's own backend.
void recordBoxes(BoxRecorder recorder);
