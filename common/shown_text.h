// Names that come from outside (a folder, a path, a display, an argument)
// as both programs show them: in a message, where a terminal would obey
// their control characters, and in a window's title. Inline, so that
// every part that writes a line (mekaview's warn(), in its GTK module too)
// has it without linking common/.
#pragma once

#include <string>

// The length of the well-formed UTF-8 sequence at text[i] (no overlong
// form, no surrogate, nothing past U+10FFFF), with its code point in
// *code; 0 for a byte that starts none.
inline std::size_t utf8SequenceAt(const std::string& text, std::size_t i, unsigned long* code)
{
    static const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
    unsigned char c = (unsigned char)text[i];
    std::size_t length = c < 0x80             ? 1
                         : (c & 0xe0) == 0xc0 ? 2
                         : (c & 0xf0) == 0xe0 ? 3
                         : (c & 0xf8) == 0xf0 ? 4
                                              : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    unsigned long value = length == 1 ? c : c & (0x7f >> length);
    for (std::size_t k = 1; k < length; k++) {
        unsigned char d = (unsigned char)text[i + k];
        if ((d & 0xc0) != 0x80)
            return 0;
        value = value << 6 | (d & 0x3f);
    }
    if (value < least[length] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0;
    *code = value;
    return length;
}

// C0, DEL and C1: what a terminal takes as an order, not a character.
inline bool isControlCharacter(unsigned long code)
{
    return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

// text for a one-line message: every control character written as an
// escape (\t, \n, \r and the like by their letter, the others in octal:
// \033, \177, \302\233 for U+009B), and so is every byte that is not
// UTF-8 (\377); the rest, valid UTF-8, as it is.
inline std::string escapeControls(const std::string& text)
{
    static const char letters[] = "abtnvfr";  // \a (7) to \r (13)
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned long code = 0;
        std::size_t length = utf8SequenceAt(text, i, &code);
        if (length > 0 && !isControlCharacter(code)) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        if (length == 0)
            length = 1;
        for (std::size_t k = 0; k < length; k++) {
            unsigned char c = (unsigned char)text[i + k];
            out += '\\';
            if (c >= 7 && c <= 13) {
                out += letters[c - 7];
            } else {
                out += (char)('0' + (c >> 6));
                out += (char)('0' + ((c >> 3) & 7));
                out += (char)('0' + (c & 7));
            }
        }
        i += length;
    }
    return out;
}

// text for a window's title, in UTF-8: every valid sequence kept, every
// byte that is not UTF-8 and every control character replaced by U+FFFD.
inline std::string titleText(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned long code = 0;
        std::size_t length = utf8SequenceAt(text, i, &code);
        if (length > 0 && !isControlCharacter(code))
            out.append(text, i, length);
        else
            out += "\xef\xbf\xbd";
        i += length > 0 ? length : 1;
    }
    return out;
}
