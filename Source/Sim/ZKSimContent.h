#pragma once

#include "ZKIngameStartInfo.h"
#include "ZKSimStage.h"
#include "ZKTableStartInfoSource.h"

#include "engine/Result.h"

#include <filesystem>
#include <memory>
#include <string_view>

class ZKAICategory;
class ZKTagDataManager;

// The shipped tables, loaded once for a whole run. Plays only read them, so
// every thread of a run shares one copy. Its start-info source has an empty
// inventory: the bot plays with what the stage gives, no bought items.
class ZKSimContent final
{
public:
    ~ZKSimContent();
    ZKSimContent(const ZKSimContent&) = delete;
    ZKSimContent& operator=(const ZKSimContent&) = delete;

    // The text tables of a folder holding TagRoot.txt. One content at a time:
    // the tables are the process's single instances.
    static engine::Result<std::unique_ptr<ZKSimContent>> LoadText(const std::filesystem::path& tagFolder);

    // A stage by uid ("101") or by its tool name ("Plain 9x9").
    engine::Result<ZKSimStage> FindStage(std::string_view name) const;
    // The start of a bot play of the stage from its own field entry, the
    // stage's own turn limit, no boosts; the bot plays the stage's
    // PlayerAIRefUID profile, or the AI table's first.
    engine::Result<ZKIngameStartInfo> MakeStartInfo(const ZKSimStage& stage) const;

    // The stage record of a uid FindStage has found; null for any other.
    const ZKStageData* FindStage(uint32_t stageUid) const;
    const ZKIStartInfoSource& GetSource() const { return *m_source; }
    // The bots' profiles; null when the tables have none.
    const ZKAICategory* GetAITable() const;

private:
    ZKSimContent();

    std::unique_ptr<ZKTagDataManager> m_manager;
    std::unique_ptr<ZKTableStartInfoSource> m_source;
};
