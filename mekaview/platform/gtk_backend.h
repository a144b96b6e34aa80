// The GTK backend's table, and what its tests look at inside it.
#pragma once

#include <gtk/gtk.h>

#include "desktop_backend.h"

extern const DesktopBackend gtkDesktopBackend;

// The log handler GTK's own messages go through once it has started.
void filterGtkMessage(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer data);
