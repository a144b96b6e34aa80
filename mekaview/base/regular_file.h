// The one system-specific step of the texture loader.
#pragma once

#include <cstdio>

// Opens path for reading as raw bytes only if it is a regular file, so a
// FIFO, a device or a folder can never block or break start-up. nullptr if
// not, with *why saying why in a few words.
FILE* openRegularFile(const char* path, const char** why);
