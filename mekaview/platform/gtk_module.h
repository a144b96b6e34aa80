// What the program and mekaview-gtk.so agree on: the module's file name,
// where the program finds it, and the one function it exports.
#pragma once

#include <string>

struct DesktopBackend;

constexpr const char* gtkModuleFile = "mekaview-gtk.so";
constexpr const char* gtkModuleEntry = "mekaviewDesktopBackend";

extern "C" const DesktopBackend* mekaviewDesktopBackend();

// The module's absolute path: in the installed module folder (a path from
// the program's folder fixed at configure time), or else beside the
// program, as in the build tree (gtk_module_path.cpp).
std::string gtkModulePath();
