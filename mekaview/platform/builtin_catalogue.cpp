// The catalogues where there is no gettext (Windows, the page): each .po of
// po/ built into the program as it stands (cmake/embed_catalogues.cmake),
// read when a language is asked for.
#include <algorithm>
#include <cstddef>
#include <string>

#include "catalogue.h"
#include "po_file.h"

struct BuiltinCatalogue {
    const char* language;  // the .po file's name: "en" for po/en.po
    const unsigned char* text;
    std::size_t size;
};

// builtinCatalogues[] and builtinCatalogueCount, one for each .po.
#include "platform/builtin_catalogues.inc"

static const BuiltinCatalogue* find(const std::string& language)
{
    for (std::size_t i = 0; i < builtinCatalogueCount; i++)
        if (language == builtinCatalogues[i].language)
            return &builtinCatalogues[i];
    return nullptr;
}

bool readCatalogue(const std::string& language, const std::string&,
                   const std::vector<std::string>& msgids, std::string* header,
                   Translations* translations)
{
    const BuiltinCatalogue* catalogue = find(language);
    if (!catalogue)
        catalogue = find(language.substr(0, language.find('_')));  // pt_BR as pt
    if (!catalogue)
        return false;
    Translations all = parsePoFile(std::string((const char*)catalogue->text, catalogue->size));
    *header = all[""];
    for (const std::string& msgid : msgids) {
        auto found = all.find(msgid);
        if (found != all.end() && !msgid.empty())
            (*translations)[msgid] = found->second;
    }
    return true;
}

std::vector<std::string> catalogueLanguages(const std::string&)
{
    std::vector<std::string> languages;
    for (std::size_t i = 0; i < builtinCatalogueCount; i++) {
        std::string language = builtinCatalogues[i].language;
        languages.insert(std::upper_bound(languages.begin(), languages.end(), language), language);
    }
    return languages;
}
