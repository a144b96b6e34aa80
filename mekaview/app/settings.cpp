/*
 * Holds the password in force in one static string, which loadSettings replaces and squatPassword
 * lends out. A pointer from squatPassword must not be kept across a later loadSettings, which may
 * reallocate the string.
 */
#include "settings.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/warn.h"
#include "password.h"

static std::string squat = defaultSquatPassword;

const char* squatPasswordProblem(const char* value)
{
    std::size_t length = std::strlen(value);
    if (length == 0)
        return "it is empty";
    // One byte of the buffer is for the terminator: 12 - 1 = 11. The messages spell that number
    // out, so they must change with passwordBufferSize.
    if (length > (std::size_t)passwordBufferSize - 1)
        return "it is longer than 11 bytes";
    for (std::size_t i = 0; i < length; i++)
        if (isWhiteSpace((unsigned char)value[i]))
            return "it holds white space";
    return nullptr;
}

bool loadSettings(std::string* line)
{
    const char* value = std::getenv(squatPasswordVariable);
    if (!value) {
        squat = defaultSquatPassword;
        return true;
    }
    // A refused value leaves squat as it was.
    if (const char* problem = squatPasswordProblem(value)) {
        std::string said = std::string(squatPasswordVariable) +
                           " can never be typed at the prompt: " + problem +
                           " (use 1 to 11 bytes without white space, or unset it for the default)";
        warn("%s", said.c_str());
        if (line)
            *line = said;
        return false;
    }
    squat = value;
    return true;
}

const char* squatPassword()
{
    return squat.c_str();
}
