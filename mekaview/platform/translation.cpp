/*
 * Turns Big5 texts into the UTF-8 shown, replacing each line that the catalogue in force has.
 * useTranslations puts the catalogue and its tag in one static record; shownText looks lines up
 * there and keeps each finished text in it. catalogueMsgids splits and converts lines the same
 * way, so its msgids match those lookups. catalogueHeaderField uses only its arguments.
 */
#include "translation.h"

#include "text_encoding.h"

// The language in force and what has been shown in it.
struct Translation {
    Translations translations;
    std::string tag = "zh-Hant";
    std::unordered_map<std::string, std::string> shown;  // Big5 to what is shown
};
static Translation translation;

// Each line of a Big5 text (a line feed is never part of a Big5 pair).
static std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The rest after the last line feed counts even when empty: "a\n" gives "a" and "", so joining
    // with line feeds restores the text.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> catalogueMsgids(const std::vector<const char*>& big5Texts)
{
    std::vector<std::string> msgids;
    for (const char* text : big5Texts)
        for (const std::string& line : linesOf(text ? text : ""))
            msgids.push_back(big5ToUtf8(line.c_str()));
    return msgids;
}

void useTranslations(const Translations& translations, const std::string& tag)
{
    translation.translations = translations;
    translation.tag = translations.empty() || tag.empty() ? "zh-Hant" : tag;
    // Kept texts were built from the previous catalogue and would hide the new one.
    translation.shown.clear();
}

const char* shownText(const char* big5)
{
    // The program's own texts: exactly what the conversion gives.
    if (translation.translations.empty())
        return big5ToUtf8(big5);
    std::string key = big5 ? big5 : "";
    auto found = translation.shown.find(key);
    if (found == translation.shown.end()) {
        std::string text;
        std::vector<std::string> lines = linesOf(key);
        for (std::size_t i = 0; i < lines.size(); i++) {
            std::string line = big5ToUtf8(lines[i].c_str());
            auto translated = translation.translations.find(line);
            text += (i ? "\n" : "") +
                    (translated == translation.translations.end() ? line : translated->second);
        }
        found = translation.shown.emplace(key, text).first;
    }
    return found->second.c_str();
}

const char* shownLanguage()
{
    return translation.tag.c_str();
}

std::string catalogueHeaderField(const std::string& header, const std::string& field)
{
    std::string start = field + ":";
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find('\n', at);
        if (end == std::string::npos)
            end = header.size();
        // The colon in start keeps "Language" from matching a "Language-Team:" line.
        if (header.compare(at, start.size(), start) == 0) {
            std::size_t value = header.find_first_not_of(' ', at + start.size());
            // For "Language: en\n", value is 10 and end 12, giving "en"; a blank value puts value
            // at end or npos, giving "".
            return value < end ? header.substr(value, end - value) : "";
        }
        at = end + 1;
    }
    return "";
}
