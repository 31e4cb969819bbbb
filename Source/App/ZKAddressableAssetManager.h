#pragma once

#include "engine/Component.h"
#include "engine/Result.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

// Fetches stage maps of later levels into the runtime stage folder, where the
// stage table looks first. Our content source is a folder named by a setting;
// without one nothing is fetched. One fetch at a time; a fetched file is read
// as a stage file before it is written, and written atomically, so a broken
// download never replaces anything. A failed fetch is logged, reported and
// tried again later.
class ZKAddressableAssetManager final : public engine::Component
{
public:
    static constexpr const char* ContentFolderKey = "ContentSourceFolder";
    static constexpr double RetryDelaySeconds = 30.0;
    static constexpr int MaxTries = 5;
    using Callback = std::function<void(bool ok, const std::string& error)>;

    static ZKAddressableAssetManager* Instance();

    void SetContentFolder(std::filesystem::path folder) { m_source = std::move(folder); }
    const std::filesystem::path& GetContentFolder() const { return m_source; }

    engine::Status CreateDirectory() const;
    void AddSaveStageUID(uint32_t uid);
    // Once per frame while no loading screen shows (the field calls it).
    void UpdateSaveStage();
    // Reads the key's stage file from the content folder, checks it and writes it to path.
    engine::Status SaveStage(const std::string& key, const std::filesystem::path& path) const;
    // The same on a later frame, as a download completes; done gets the outcome.
    bool SaveStageLater(const std::string& key, const std::filesystem::path& path, Callback done);
    // What fetching the key's stage would download, in bytes.
    engine::Result<int64_t> GetDownloadSize(const std::string& key) const;

    size_t QueuedCount() const { return m_queue.size(); }
    bool IsSaving() const { return m_saving; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SaveRoutine(uint32_t uid, int tries);
    engine::Routine SaveLaterRoutine(std::string key, std::filesystem::path path, Callback done);

    std::filesystem::path m_source;
    struct Queued
    {
        uint32_t uid;
        int tries;
        double notBefore;
    };
    std::deque<Queued> m_queue;
    bool m_saving = false;
};
