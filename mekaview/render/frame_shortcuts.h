// For the tests and the benchmark; the program never sets it. With `on`
// every frame is drawn call for call without its two shortcuts, the flush
// between the views (display.cpp) and the skipped texture uploads
// (texture_upload.cpp), so that our frame can be compared with that one in
// the same process.
#pragma once

void drawWithoutShortcuts(bool on);
bool drawingWithoutShortcuts();
