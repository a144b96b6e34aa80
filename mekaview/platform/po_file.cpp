/*
 * Turns the text of a .po file into a map from msgid to msgstr, line by line. Keyword lines fill
 * the current Entry, lines holding only a string extend the field filled last, and the entry is
 * filtered into the map when the next one begins or the text ends. Lines that fit no pattern are
 * skipped without an error.
 */
#include "po_file.h"

#include <cstring>

namespace {

struct Entry {
    std::string context, id, plural, str;
    bool hasContext = false, hasId = false, hasPlural = false, hasStr = false, fuzzy = false;
};

// The flags tell a missing msgid from an empty one, so the header's empty msgid is kept. A
// repeated msgid overwrites the earlier translation.
void keep(const Entry& entry, Translations& out)
{
    if (entry.hasId && entry.hasStr && !entry.hasContext && !entry.hasPlural && !entry.fuzzy &&
        !entry.str.empty())
        out[entry.id] = entry.str;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The C string at line[at] (at its opening quote), escapes undone, added
// to out; false if there is none.
bool readQuoted(const std::string& line, std::size_t at, std::string& out)
{
    if (at >= line.size() || line[at] != '"')
        return false;
    // The two strings pair up by index: a letter added to one needs its character at the same
    // place in the other.
    static const char plain[] = "ntrabfv", made[] = "\n\t\r\a\b\f\v";
    for (std::size_t i = at + 1; i < line.size(); i++) {
        char c = line[i];
        if (c == '"')
            return true;
        if (c != '\\' || i + 1 >= line.size()) {
            out += c;
            continue;
        }
        char e = line[++i];
        if (const char* p = e ? std::strchr(plain, e) : nullptr) {
            out += made[p - plain];
        } else if (e >= '0' && e <= '7') {
            int value = 0;
            // Takes up to three octal digits and stops past the last, so the step back below lets
            // the outer loop land on the next character. \101 gives 1 * 64 + 0 * 8 + 1 = 65, an A.
            for (int n = 0; n < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7'; n++)
                value = value * 8 + (line[i++] - '0');
            i--;
            out += (char)value;
        } else if (e == 'x') {
            int value = 0;
            // Takes every hex digit that follows, and the mask keeps the last two: \x141 gives
            // 0x41.
            while (i + 1 < line.size() && hexValue(line[i + 1]) >= 0)
                value = (value * 16 + hexValue(line[++i])) & 0xff;
            out += (char)value;
        } else {
            out += e;  // \" \\ and anything else stand for themselves
        }
    }
    return true;  // no closing quote: what there was
}

// The word must end at a blank or at the line's end, so msgid does not match msgid_plural, nor
// msgstr match msgstr[0].
bool startsWith(const std::string& line, const char* word)
{
    std::size_t n = std::strlen(word);
    return line.compare(0, n, word) == 0 && (line.size() == n || line[n] == ' ' || line[n] == '\t');
}

}  // namespace

Translations parsePoFile(const std::string& text)
{
    static const struct {
        const char* word;
        std::string Entry::*text;
        bool Entry::*has;
    } keywords[] = {
        {"msgctxt", &Entry::context, &Entry::hasContext},
        {"msgid_plural", &Entry::plural, &Entry::hasPlural},
        {"msgid", &Entry::id, &Entry::hasId},
        {"msgstr", &Entry::str, &Entry::hasStr},
    };
    Translations out;
    Entry entry;
    std::string* field = nullptr;  // what a line holding a string alone goes on with
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) {
            field = nullptr;
            continue;
        }
        line = line.substr(first);
        if (line[0] == '"') {
            if (field)
                readQuoted(line, 0, *field);
            continue;
        }

        // A new entry begins with its comments, its context or its msgid.
        bool begins = line[0] == '#' || startsWith(line, "msgctxt") || startsWith(line, "msgid");
        // Only an entry that has its msgstr is closed here, so a fuzzy comment or a msgctxt ahead
        // of the msgid stays with the entry it introduces.
        if (begins && entry.hasStr) {
            keep(entry, out);
            entry = Entry();
        }
        field = nullptr;
        if (line[0] == '#') {
            if (line.compare(0, 2, "#,") == 0 && line.find("fuzzy") != std::string::npos)
                entry.fuzzy = true;
            continue;
        }
        if (line.compare(0, 7, "msgstr[") == 0) {
            // hasStr lets the next entry's first line close this one, and hasPlural makes keep
            // drop it.
            entry.hasPlural = entry.hasStr = true;  // a plural's, never asked for
            continue;
        }
        for (const auto& keyword : keywords) {
            if (!startsWith(line, keyword.word))
                continue;
            std::string value;
            // Without a quote on the line, find gives npos, which readQuoted turns down, and the
            // entry stays unchanged.
            if (readQuoted(line, line.find('"'), value)) {
                entry.*keyword.text = value;
                entry.*keyword.has = true;
                field = &(entry.*keyword.text);
            }
            break;
        }
    }
    // The last entry has no following line to close it.
    keep(entry, out);
    return out;
}
