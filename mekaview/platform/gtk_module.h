// What the program and mekaview-gtk.so agree on: the module's file name,
// found beside the program, and the one function it exports.
#pragma once

struct DesktopBackend;

constexpr const char* gtkModuleFile = "mekaview-gtk.so";
constexpr const char* gtkModuleEntry = "mekaviewDesktopBackend";

extern "C" const DesktopBackend* mekaviewDesktopBackend();
