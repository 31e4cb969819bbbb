#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine
{
class Platform;
}

// What the program hands the app frame before the entry wakes: where the
// game's files are and which back end draws. Tests set their own.
struct ZKAppContext
{
    std::filesystem::path AssetsRoot;     // the folder holding "Exteral Resources"
    std::filesystem::path SoundFolder;    // the folder holding "Sound"; empty: no sound files
    std::filesystem::path AtlasFolder;    // the folder holding "Atlas"; empty: no atlases
    std::filesystem::path ContentFolder;  // downloaded stages come from here; empty: none
    engine::Platform* Platform = nullptr; // null: nothing is drawn
    std::filesystem::path FontFolder = "/usr/share/fonts";
    std::string Locale; // empty: the system locale
    // The developer's direct entry: the login goes straight into the stage
    // of this uid, or else of this level of the normal field, instead of the
    // field; 0: the field.
    uint32_t StartStage = 0;
    // Enter a level whatever the account's level lock says: the field's plain
    // stage list, which stands in for the map, offers every stage.
    bool OpenEveryStage = false;

    static ZKAppContext& Get();
};
