// What every platform's terminal conversion shares.
#include "terminal_text.h"

std::size_t utf8CharacterLength(unsigned char lead)
{
    if (lead >= 0xf0 && lead < 0xf8)
        return 4;
    // 0xe0 to 0xef lead three bytes; 0xf8 and above also land here and count as one.
    if (lead >= 0xe0)
        return lead < 0xf0 ? 3 : 1;
    if (lead >= 0xc0)
        return 2;
    return 1;
}

std::string asciiOrQuestionMarks(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = (unsigned char)utf8[i];
        out += c < 0x80 ? (char)c : '?';
        // A character cut off at the end may carry i past the size, which ends the loop.
        i += utf8CharacterLength(c);
    }
    return out;
}
