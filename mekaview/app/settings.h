// mekaview's one setting: squatPassword, the password of the squat dance,
// taken from the environment variable MEKAVIEW_SQUAT_PASSWORD.
#pragma once

#include <string>

constexpr const char* squatPasswordVariable = "MEKAVIEW_SQUAT_PASSWORD";
constexpr const char* defaultSquatPassword = "vimpo";

// Why value can never be typed at the prompt, or nullptr if it can: it must
// be a word that fits passwordBufferSize with its terminator, with no white
// space.
const char* squatPasswordProblem(const char* value);

// Reads the setting from the environment (the default if unset). Returns
// false, with one line on stderr, if its value could never match; *line
// (if asked for) is that line's text, without the program's name.
bool loadSettings(std::string* line = nullptr);

// The password in force (the default until loadSettings has run).
const char* squatPassword();
