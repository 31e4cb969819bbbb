/*
 * Prepares a stage's start info at lookup and hands it to the play entry for each seed. FindStage
 * fills a map that Play only searches, so a stage must be looked up before it is played.
 */
#include "ZKSimGame.h"

#include "ZKSimContent.h"
#include "ZKSimPlayEntry.h"

ZKSimGame::ZKSimGame(const ZKSimContent& content, PlayEntry entry)
    : m_content(content), m_entry(std::move(entry))
{
    // Held by shared_ptr because std::function needs a copyable callable; copies share one play
    // entry.
    if (!m_entry)
        m_entry = [real = std::make_shared<ZKSimPlayEntry>(content.GetSource(), content.GetAITable())](
                      const ZKIngameStartInfo& start, int32_t seed) { return real->Play(start, seed); };
}

engine::Result<ZKSimStage> ZKSimGame::FindStage(std::string_view name) const
{
    auto stage = m_content.FindStage(name);
    if (!stage.ok())
        return stage;
    auto start = m_content.MakeStartInfo(*stage);
    if (!start.ok())
    {
        engine::Error error = start.error();
        error.message = "stage " + std::to_string(stage->UID) + " cannot start: " + error.message;
        return error;
    }
    // Never replaced once there: plays of an earlier lookup may be reading it.
    std::lock_guard lock(m_mutex);
    // Two lookups of one stage may both build a start info; the later one is dropped here.
    m_starts.try_emplace(stage->UID, std::move(*start));
    return stage;
}

engine::Result<ZKSimPlayResult> ZKSimGame::Play(const ZKSimStage& stage, int32_t seed) const
{
    const ZKIngameStartInfo* start = nullptr;
    {
        // Locked for the search only, so plays run side by side. The pointer outlives the lock
        // because map nodes stay put on insertion and none is erased.
        std::lock_guard lock(m_mutex);
        auto it = m_starts.find(stage.UID);
        if (it != m_starts.end())
            start = &it->second;
    }
    if (start == nullptr)
        return engine::MakeError("stage " + std::to_string(stage.UID) + " was not looked up first");
    return m_entry(*start, seed);
}
