// What a port fills: the one list. A port is one folder,
// mekaview/platform/NAME/, whose files begin with the names of what they
// use (x11_, gtk_, win32_, web_, posix_), chosen by the top CMakeLists.txt
// and nowhere else. Its port.cmake finds its GL and GLUT and says what
// base/ is made of; its CMakeLists.txt adds the rest. No folder but its own
// includes a port's file: the port includes the contracts below, and the
// rest of the program calls only them.
//
//   contract (declared in)              x11/ (+ posix/)          win32/                 web/ (+ posix_os)
//   primaryDesktopStart()               gtk_desktop_loader.cpp   win32_desktop.cpp      web_desktop.cpp
//     (desktop_backend.h)               or glut_primary.cpp
//   the window system (system.h)        x11_system.cpp           win32_system.cpp       web_system.cpp
//   the console (console.h)             posix_console.cpp        win32_console.cpp      web_console.cpp
//   convertBig5ToUtf8 (text_encoding.h) posix_text_encoding.cpp  win32_text_encoding    web_text_encoding
//   readCatalogue, catalogueLanguages   x11_catalogue.cpp        ../builtin_catalogue   ../builtin_catalogue
//     (catalogue.h)
//   the program's folder, the regular   posix_os.cpp             win32_os.cpp           posix_os.cpp
//     file, the standard streams
//     (base/program_path.h,
//     regular_file.h, std_streams.h)
//   terminalText (base/terminal_text.h) posix_terminal_text.cpp  win32_os.cpp           web_os.cpp
//   the window's class (common/         common/x11_window_       common/win32_window_   common/web_window_
//     window_class.h)                   class.cpp                class.cpp              class.cpp
//
// Nothing to do looks like this: every function of a contract is defined,
// and where the platform has nothing to do the body says so in a line
// (common/web_window_class.cpp: "No other program reaches the page's
// canvas."), rather than a file of empty functions or an #if in a shared
// file. A desktop backend without a word
// dialog fills askWord with noWordDialog; of its two ways to the menu it
// fills one (runMenu, or attachMenus where the toolkit's own menu takes
// the button) and leaves the other nullptr.
#pragma once

#include "base/program_path.h"
#include "base/regular_file.h"
#include "base/std_streams.h"
#include "base/terminal_text.h"
#include "catalogue.h"
#include "console.h"
#include "desktop_backend.h"
#include "system.h"
#include "text_encoding.h"
