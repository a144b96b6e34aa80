#include "gtk_font_coverage.h"

#include <gtk/gtk.h>

#include "base/warn.h"

static int unknownGlyphs(PangoLayout* layout, const char* utf8, int length)
{
    pango_layout_set_text(layout, utf8, length);
    return pango_layout_get_unknown_glyphs_count(layout);
}

// Adds to missing each character of text that no font shows (Pango falls
// back through every installed font, so an unknown glyph means none has it).
static void collectMissing(PangoLayout* layout, const char* utf8, std::string& missing)
{
    if (unknownGlyphs(layout, utf8, -1) == 0)
        return;
    for (const char* p = utf8; *p; p = g_utf8_next_char(p)) {
        int length = (int)(g_utf8_next_char(p) - p);
        if (*p == '\n' || *p == ' ')
            continue;
        std::string one(p, length);
        if (missing.find(one) == std::string::npos && unknownGlyphs(layout, p, length) > 0)
            missing += one;
    }
}

std::string uncoveredCharacters(const std::vector<std::string>& textsUtf8)
{
    std::string missing;
    PangoContext* context = gdk_pango_context_get();
    if (!context)
        return missing;
    PangoLayout* layout = pango_layout_new(context);
    for (const std::string& text : textsUtf8)
        collectMissing(layout, text.c_str(), missing);
    g_object_unref(layout);
    g_object_unref(context);
    return missing;
}

void reportFontCoverage(const std::vector<std::string>& textsUtf8)
{
    std::string missing = uncoveredCharacters(textsUtf8);
    if (missing.empty())
        return;
    long count = g_utf8_strlen(missing.c_str(), -1);
    // Name the first few; the package covers them all.
    const long shown = 16;
    std::string list = missing;
    if (count > shown)
        list = missing.substr(0, g_utf8_offset_to_pointer(missing.c_str(), shown) - missing.c_str()) + "...";
    warn("no installed font can show %ld characters of the menus and boxes (%s); install a "
         "Chinese font, e.g. the package fonts-noto-cjk",
         count, list.c_str());
}
