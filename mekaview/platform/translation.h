// The texts mekaview shows, in the reader's language. The program's own
// texts are Big5; a catalogue (GNU gettext's) is keyed by their UTF-8 form,
// line by line, and gives the UTF-8 text to show in their place.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// A catalogue's translations: msgid to text, both UTF-8.
using Translations = std::unordered_map<std::string, std::string>;

// The msgids of Big5 texts: the UTF-8 form of each line of each, in order,
// repeats kept.
std::vector<std::string> catalogueMsgids(const std::vector<const char*>& big5Texts);

// From now on the lines a catalogue has are shown as translated, in the
// language named tag (BCP 47: "en"). No translations: the program's own
// texts, as at start.
void useTranslations(const Translations& translations, const std::string& tag);

// What the desktop shows for a Big5 text: its UTF-8 form, each line of it
// translated where the language in force has that line. Kept for the life
// of the process, so the pointer stays valid.
const char* shownText(const char* big5);

// The language of what shownText gives, as a BCP 47 tag: "zh-Hant" for the
// program's own texts.
const char* shownLanguage();

// The value of a field of a catalogue's header ("Language"), "" if none.
std::string catalogueHeaderField(const std::string& header, const std::string& field);
