/*
 * Picks a language name, checks it and puts the matching catalogue into use. useLanguage() first
 * returns to the program's own texts and installs others only as its last act, so each early
 * return leaves the menus in Traditional Chinese.
 */
#include "language.h"

#include <cstdlib>
#include <cstring>

#include "base/build_info.h"
#include "base/program_path.h"
#include "base/warn.h"
#include "platform/catalogue.h"
#include "platform/translation.h"
#include "texts.h"

std::string askedLanguage(int argc, char** argv, const char** source)
{
    const char* name = nullptr;
    *source = languageVariable;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; i++)
        if (std::strncmp(argv[i], languageOption, std::strlen(languageOption)) == 0) {
            name = argv[i] + std::strlen(languageOption);
            *source = "--language";
        }
    // Only a missing option falls through to the variable: an empty --language= overrides it and
    // asks for no translation.
    if (!name)
        name = std::getenv(languageVariable);
    return name ? name : "";
}

std::string catalogueFolder()
{
    std::string folder = pathFromProgram(MEKAVIEW_LOCALE_FROM_PROGRAM);
    return folder.empty() ? MEKAVIEW_LOCALE_FOLDER : folder;
}

// Letters, digits and the separators of locale names only: the name goes
// into gettext's LANGUAGE (where ':' would list more) and into a path.
static bool isLanguageName(const std::string& name)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (unsigned char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.' || c == '@'))
            return false;
    return true;
}

// zh_TW, zh_HK, zh_MO, zh_Hant...: the texts the program has of its own.
static bool isOwnLanguage(std::string name)
{
    // Without a suffix find_first_of gives npos and the whole name is kept. zh_TW.UTF-8 becomes
    // zh_TW here and zh_tw below.
    name = name.substr(0, name.find_first_of(".@"));
    for (char& c : name)
        c = c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
    return name == "zh_tw" || name == "zh_hk" || name == "zh_mo" ||
           name.compare(0, 7, "zh_hant") == 0;
}

void useLanguage(const std::string& asked, const char* source, const std::string& folder)
{
    useTranslations({}, "");
    if (asked.empty())
        return;
    if (!isLanguageName(asked)) {
        // Names where the value came from instead of repeating it, since a refused value may hold
        // any bytes.
        warn("%s is not a language name (letters, digits, '_' and '-'); the menus and boxes "
             "stay in Traditional Chinese",
             source);
        return;
    }
    std::string name = asked;
    // Done before the own-language test, which knows underscores only: zh-Hant-TW has to arrive as
    // zh_Hant_TW.
    for (char& c : name)
        c = c == '-' ? '_' : c;
    if (isOwnLanguage(name))
        return;
    std::string header;
    Translations translations;
    if (!readCatalogue(name, folder, catalogueMsgids(everyText()), &header, &translations)) {
        std::string there;
        for (const std::string& language : catalogueLanguages(folder))
            there += (there.empty() ? "" : ", ") + language;
        // The last two arguments share one bracket: with de and en installed it reads "catalogues:
        // de, en", with none "there is no catalogue".
        warn("no catalogue for the language \"%s\" (%s); the menus and boxes stay in "
             "Traditional Chinese (%s%s)",
             asked.c_str(), source,
             there.empty() ? "there is no catalogue" : "catalogues: ", there.c_str());
        return;
    }
    // The catalogue's own Language field is preferred; where it is empty or malformed, the name
    // asked for serves. Language tags use hyphens, so pt_BR is passed on as pt-BR.
    std::string tag = catalogueHeaderField(header, "Language");
    if (!isLanguageName(tag))
        tag = name;
    for (char& c : tag)
        c = c == '_' ? '-' : c;
    useTranslations(translations, tag);
}
