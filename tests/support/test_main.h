// The gtest main of the tests with a real window (gl_test_main.cpp): it
// opens the window before the first test runs (not when tests are only
// listed).
#pragma once

// Opens the test program's window, or exits with a message if no display is
// available. Defined by mekaview's test support (x11_gl_window.cpp, and
// win32_gl_window.cpp on Windows) or by a test of its own (armview's).
void openTestWindow();
