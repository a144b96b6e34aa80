// mekaview holds its labels and texts in Big5; the desktop (GTK, the
// console) wants UTF-8.
#pragma once

// The UTF-8 form of a NUL-terminated Big5 text. Converted once per distinct
// text and kept for the life of the process, so the pointer stays valid.
// A byte sequence that is not Big5 comes out as U+FFFD, never as a crash.
const char* big5ToUtf8(const char* big5);
