// What the program and mekaview-gtk.so, the GTK backend (gtk_desktop.cpp),
// agree on: the module's file name (gtk_desktop_loader.cpp finds it), and the one
// function it exports, which starts GTK and returns its table.
#pragma once

#include "platform/desktop_backend.h"

constexpr const char* gtkDesktopFile = "mekaview-gtk.so";
constexpr const char* gtkDesktopEntry = "mekaviewStartGtkDesktop";

extern "C" const DesktopBackend* mekaviewStartGtkDesktop(const DesktopHost* host,
                                                         const std::vector<std::string>& textsUtf8,
                                                         std::string* cause);

// The table it returns (for the tests, which link the backend in).
extern const DesktopBackend gtkDesktopBackend;
