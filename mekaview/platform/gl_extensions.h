// Extension lists as GL and GLX give them: names separated by spaces.
#pragma once

// Whether name is one whole word of list: a plain substring search would
// take "GLX_EXT_swap_control_tear" for "GLX_EXT_swap_control". A null list
// holds nothing.
bool hasExtension(const char* list, const char* name);
