/*
 * Accepts a substring hit only where spaces or the list's ends bound it.
 */
#include "gl_extensions.h"

#include <cstring>

bool hasExtension(const char* list, const char* name)
{
    // An empty name has length 0, so the search could never advance.
    if (!list || !name || !*name)
        return false;
    const std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool starts = p == list || p[-1] == ' ';
        const bool ends = p[length] == ' ' || p[length] == '\0';
        if (starts && ends)
            return true;
    }
    return false;
}
