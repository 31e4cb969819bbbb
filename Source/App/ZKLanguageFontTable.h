#pragma once

#include "ZKLanguage.h"

#include <filesystem>
#include <string_view>

// The font of each language: the game's resource name, and the Debian font
// that stands for it (with the face inside a collection).
class ZKLanguageFontTable final
{
public:
    struct Font
    {
        std::filesystem::path file; // below the font folder
        int face = 0;
    };
    static std::string_view GetFontPath(ZKLanguage language);
    static Font GetSystemFont(ZKLanguage language);
    // Sets the current language's font on the back end; false when it cannot be read.
    static bool ApplyCurrentLanguageFont();
};
