#pragma once

#include "engine/FileStore.h"
#include "engine/Result.h"
#include "engine/Texture2D.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The pictures of album decoration posts: PNG files in the folder "SNS" of
// the data folder, one per album position ("Deco0003.png"), replaced when a
// new picture of that album is saved.
class ZKSNSImageStore final
{
public:
    struct Settings
    {
        std::filesystem::path DataFolder;
        engine::FileStore* Store = &engine::FileStore::Disk();
        // The application version, for the failure reports.
        std::string Version;
        // The common toast with a string-table text; a full disk shows one.
        // It leaves the account saves alone: a picture that does not fit
        // stops no other write.
        std::function<void(uint32_t textID)> ShowToast;
        // The platform's share sheet; without one a share is reported as failed.
        std::function<engine::Status(const std::filesystem::path&)> Share;
        size_t MaxFileBytes = 32u << 20;
    };

    // Creates the folder when it is missing; a failure there only logs, and
    // the first save tries again.
    explicit ZKSNSImageStore(Settings settings);

    std::filesystem::path GetFolderPath() const;
    std::filesystem::path GetDecoImagePath(int32_t albumPosition) const;
    // None for a missing, empty or unreadable file.
    std::unique_ptr<engine::Texture2D> LoadDecoImage(int32_t albumPosition) const;
    // Writes the PNG in one step (the old picture stays whole if the write fails).
    bool SaveDecoImage(int32_t albumPosition, const engine::Texture2D* texture);
    // The text of the toast a full disk shows.
    static constexpr uint32_t DiskFullTextID = 649218;
    void ShareImage(const std::filesystem::path& path, const engine::Texture2D* texture) const;

private:
    void Report(const char* event, const std::string& message) const;

    Settings m_settings;
};
