// Everything a descriptor still gives until its end: what a test reads back
// from a pipe or a pseudo-terminal after the program is done with it.
#pragma once

#include <string>
#include <unistd.h>

inline std::string readAll(int fd)
{
    std::string out;
    char buffer[512];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    return out;
}
