// The Linux port's catalogues: the installed .mo files, read through
// glibc's gettext.
#include <dirent.h>
#include <libintl.h>
#include <sys/stat.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/catalogue.h"

static const char* const domain = "mekaview";

static bool isPlainC(const char* locale)
{
    return !locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

// gettext takes the language from LANGUAGE only where the messages' locale
// is not C, and finds none in C: both are set for the lookups and put back
// after, so the C library and GTK go on in the user's own. Every text is
// looked up here, once, at start.
bool readCatalogue(const std::string& language, const std::string& folder,
                   const std::vector<std::string>& msgids, std::string* header,
                   Translations* translations)
{
    const char* before = std::getenv("LANGUAGE");
    std::string languageBefore = before ? before : "";
    const char* locale = std::setlocale(LC_MESSAGES, nullptr);
    std::string localeBefore = locale ? locale : "C";
    if (isPlainC(std::setlocale(LC_MESSAGES, "")))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", language.c_str(), 1);
    bindtextdomain(domain, folder.c_str());
    bind_textdomain_codeset(domain, "UTF-8");

    const char* head = dgettext(domain, "");
    bool found = head && *head;
    if (found) {
        *header = head;
        for (const std::string& msgid : msgids) {
            const char* text = dgettext(domain, msgid.c_str());
            if (!msgid.empty() && text && msgid != text)
                (*translations)[msgid] = text;
        }
    }

    if (before)
        setenv("LANGUAGE", languageBefore.c_str(), 1);
    else
        unsetenv("LANGUAGE");
    std::setlocale(LC_MESSAGES, localeBefore.c_str());
    return found;
}

// Each FOLDER/LANGUAGE/LC_MESSAGES/mekaview.mo, as gettext looks for it;
// the folder may be the system's, with other programs' languages too.
std::vector<std::string> catalogueLanguages(const std::string& folder)
{
    std::vector<std::string> languages;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return languages;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        struct stat file;
        if (name[0] != '.' &&
            stat((folder + "/" + name + "/LC_MESSAGES/" + domain + ".mo").c_str(), &file) == 0 &&
            S_ISREG(file.st_mode))
            languages.push_back(name);
    }
    closedir(dir);
    std::sort(languages.begin(), languages.end());
    return languages;
}
