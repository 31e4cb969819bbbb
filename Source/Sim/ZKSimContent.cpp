/*
 * Loads the text tables into the process-wide category instances and answers stage lookups from
 * them. LoadText registers the tables, sets the load type, reads the files and only then builds
 * the start-info source. After that a name is resolved to a stage, and its uid leads to the record
 * or the start info.
 */
#include "ZKSimContent.h"

#include "ZKAICategory.h"
#include "ZKContentTypes.h"
#include "ZKFieldData.h"
#include "ZKGameDataTypes.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKStageStartInfo.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"

#include <charconv>

namespace
{
const ZKStageCategory* Stages()
{
    return ZKTagCategoryInstance<ZKStageCategory>::Get();
}

const ZKFieldCategory* Fields()
{
    return ZKTagCategoryInstance<ZKFieldCategory>::Get();
}
} // namespace

ZKSimContent::ZKSimContent() = default;
ZKSimContent::~ZKSimContent()
{
    // Also runs when LoadText gives up early, since its half-built content is destroyed on return.
    if (m_manager)
        m_manager->Clear();
}

engine::Result<std::unique_ptr<ZKSimContent>> ZKSimContent::LoadText(const std::filesystem::path& tagFolder)
{
    ZKRegisterGameDataTables();
    ZKRegisterContentTables();
    // Changes the load type in a copy, so the other environment settings go back as they were.
    auto env = ZKStageCategory::GetEnvironment();
    env.LoadType = ZKTagLoadType::Debug;
    ZKStageCategory::SetEnvironment(std::move(env));

    // The constructor is private, out of reach for make_unique.
    std::unique_ptr<ZKSimContent> content(new ZKSimContent());
    content->m_manager = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
    const engine::Status loaded =
        content->m_manager->LoadText((tagFolder / "TagRoot.txt").string(), ZKLanguage::ENG, false, 0);
    if (!loaded.ok())
        return loaded.error();
    if (!Stages())
        return engine::MakeError("the tables hold no stage table", (tagFolder / "TagRoot.txt").string());
    // Has to follow the load, because the source is handed the table pointers themselves.
    content->m_source =
        std::make_unique<ZKTableStartInfoSource>(ZKTagCategoryInstance<ZKStageCategory>::Get(), Fields());
    return content;
}

engine::Result<ZKSimStage> ZKSimContent::FindStage(std::string_view name) const
{
    uint32_t uid = 0;
    const auto r = std::from_chars(name.data(), name.data() + name.size(), uid);
    // A uid only if the whole text is a number that fits 32 bits: "101" is one, while "101a" and
    // "4294967296" are compared as tool names.
    const bool isNumber = !name.empty() && r.ec == std::errc() && r.ptr == name.data() + name.size();
    // Gathered during the search, so a miss can list the uids without a second pass.
    std::string known;
    for (const auto& [key, stage] : Stages()->Datas)
    {
        if (!stage)
            continue;
        if (isNumber ? key == uid : stage->NameTool == name)
            return ZKSimStage{key, stage->NameTool};
        if (!known.empty())
            known += ", ";
        known += std::to_string(key);
    }
    return engine::MakeError("no stage '" + std::string(name) + "' (the stages are " + known + ")");
}

engine::Result<ZKIngameStartInfo> ZKSimContent::MakeStartInfo(const ZKSimStage& stage) const
{
    // The caller may have filled in the stage by hand, so the uid is checked before Build uses it.
    if (!FindStage(stage.UID))
        return engine::MakeError("no stage " + std::to_string(stage.UID));
    return ZKStageStartInfo::Build(*m_source, Fields(), GetAITable(), stage.UID);
}

const ZKStageData* ZKSimContent::FindStage(uint32_t stageUid) const
{
    // Only rows that are there: a missing one would be loaded into the table
    // while plays read it.
    const auto* found = Stages()->Datas.Find(stageUid);
    // A row that exists but holds no record gives null as well.
    return found ? found->get() : nullptr;
}

const ZKAICategory* ZKSimContent::GetAITable() const
{
    return ZKTagCategoryInstance<ZKAICategory>::Get();
}
