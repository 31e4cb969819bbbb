/*
 * Copies stage files from the content folder to the runtime folder, one at a time, from a queue.
 * AddSaveStageUID fills the queue; UpdateSaveStage, called each frame, takes the first entry that
 * is due and starts SaveRoutine, which does the work a frame later and puts a failed entry back
 * with a delay. The m_saving flag joins the two: it goes up before the routine starts and must
 * come down when it ends, or the queue stands still. SaveStageLater runs beside the queue, with
 * neither flag nor retry.
 */
#include "ZKAddressableAssetManager.h"

#include "ZKAnalyticsEvents.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace
{
ZKAddressableAssetManager* s_instance = nullptr;
}

ZKAddressableAssetManager* ZKAddressableAssetManager::Instance()
{
    return s_instance;
}

void ZKAddressableAssetManager::Awake()
{
    // The first manager to wake stays the instance; a later one neither replaces it nor clears it
    // in OnDestroy.
    if (!s_instance)
        s_instance = this;
}

void ZKAddressableAssetManager::OnDestroy()
{
    if (s_instance == this)
        s_instance = nullptr;
}

engine::Status ZKAddressableAssetManager::CreateDirectory() const
{
    const std::string folder = ZKStageCategory::GetRuntimeFolderName();
    // No runtime folder name means there is nothing to create, and that counts as success.
    if (folder.empty())
        return {};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return engine::MakeError("cannot create the stage download folder: " + ec.message(), folder);
    return {};
}

void ZKAddressableAssetManager::AddSaveStageUID(uint32_t uid)
{
    // Only waiting entries are compared. The stage being fetched has already left the queue, so it
    // can be queued again.
    for (const Queued& q : m_queue)
        if (q.uid == uid)
            return;
    m_queue.push_back({uid, 0, 0.0});
}

void ZKAddressableAssetManager::UpdateSaveStage()
{
    // Without a content folder the entries stay queued until one is set.
    if (m_saving || m_queue.empty() || m_source.empty())
        return;
    const double now = GetWorld().GetClock().GetRealtimeSinceStartup();
    // A fetch waiting out its retry delay must not hold back the ones behind it.
    const auto due =
        std::find_if(m_queue.begin(), m_queue.end(), [now](const Queued& q) { return q.notBefore <= now; });
    if (due == m_queue.end())
        return;
    // The entry is copied first, since erase invalidates the iterator.
    const Queued next = *due;
    m_queue.erase(due);
    m_saving = true;
    if (!StartRoutine(SaveRoutine(next.uid, next.tries)))
        m_saving = false;
}

engine::Status ZKAddressableAssetManager::SaveStage(const std::string& key,
                                                    const std::filesystem::path& path) const
{
    const std::filesystem::path from = m_source / (key + ".bytes");
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return engine::MakeError("no such stage in the content folder", from.string());
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The parsed stage is only a test and is dropped; what gets written is the bytes as they were
    // read.
    ZKStageData check;
    if (const engine::Status read = ZKStageCategory::CreateByMemoryStream(check, bytes); !read.ok())
        return engine::MakeError("not a stage file: " + read.error().message, from.string());
    return engine::AtomicFile::Write(path, std::span<const uint8_t>(bytes),
                                     engine::AtomicFile::MissingFolder::Create);
}

// The result tells only whether the routine was started; whether the file was saved comes through
// the callback.
bool ZKAddressableAssetManager::SaveStageLater(const std::string& key, const std::filesystem::path& path,
                                               Callback done)
{
    return static_cast<bool>(StartRoutine(SaveLaterRoutine(key, path, std::move(done))));
}

// Key and path are taken by value because the coroutine goes on after the caller's arguments may
// be gone.
engine::Routine ZKAddressableAssetManager::SaveLaterRoutine(std::string key, std::filesystem::path path,
                                                            Callback done)
{
    co_await engine::NextFrame{};
    const engine::Status saved = SaveStage(key, path);
    if (!saved.ok())
        engine::Log::Warning("ZKAddressableAssetManager: stage " + key +
                             " not saved: " + saved.error().ToString());
    if (done)
        done(saved.ok(), saved.ok() ? std::string() : saved.error().ToString());
}

// Looks only at the size of the source file; its content is not checked, and a copy already in the
// runtime folder makes no difference.
engine::Result<int64_t> ZKAddressableAssetManager::GetDownloadSize(const std::string& key) const
{
    if (m_source.empty())
        return engine::MakeError("no content folder to download from");
    const std::filesystem::path from = m_source / (key + ".bytes");
    std::error_code ec;
    const auto size = std::filesystem::file_size(from, ec);
    if (ec)
        return engine::MakeError("no such stage in the content folder: " + ec.message(), from.string());
    return static_cast<int64_t>(size);
}

engine::Routine ZKAddressableAssetManager::SaveRoutine(uint32_t uid, int tries)
{
    // A frame of its own, as a download's completion would be.
    co_await engine::NextFrame{};
    const std::string key = ZKStageCategory::GetStageKeyName(uid);
    const std::string path = ZKStageCategory::GetRuntimeFileName(key);
    const engine::Status saved = SaveStage(key, path);
    if (!saved.ok())
    {
        const std::string message = saved.error().ToString();
        engine::Log::Warning("ZKAddressableAssetManager: stage " + key + " not saved: " + message);
        ZKAnalyticsEvents::LogAddressStageFailed(path, "Save Error " + message);
        // A first fetch has tries 0 and goes back with 1. When the entry with 4 fails, 4 + 1 is no
        // longer below MaxTries, so the fifth failure is the last. The retry joins the back of the
        // queue and is not due for 30 seconds.
        if (tries + 1 < MaxTries)
            m_queue.push_back(
                {uid, tries + 1, GetWorld().GetClock().GetRealtimeSinceStartup() + RetryDelaySeconds});
        else
            engine::Log::Error("ZKAddressableAssetManager: stage " + key + " given up after " +
                               std::to_string(MaxTries) + " tries");
    }
    // Reached after success and failure alike, so the next entry can start.
    m_saving = false;
}
