// Keyboard, special keys and mouse of mekaview.
#pragma once

void onKey(unsigned char key, int x, int y);
void onSpecialKey(int key, int x, int y);
void onMouse(int button, int state, int x, int y);

// One press of the finger key of hand side: both halves of the gesture.
void fingerGesture(int side);
