#include "ZKSimContent.h"

#include "ZKAICategory.h"
#include "ZKContentTypes.h"
#include "ZKFieldData.h"
#include "ZKGameDataTypes.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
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

std::optional<ZKIngameFieldRecord> RecordOf(const ZKFieldData* field)
{
    if (!field)
        return std::nullopt;
    return ZKIngameFieldRecord{field->UID, field->Level, field->StageMapUID};
}

std::optional<ZKIngameFieldRecord> FindIn(const ZKFieldCategory::FieldList& list, uint32_t stageUid)
{
    for (const auto& field : list)
        if (field && field->StageMapUID == stageUid)
            return RecordOf(field.get());
    return std::nullopt;
}

// The first field entry that plays the stage, in the order the lobby lists
// them; a stage no field names plays as level 1 of a synthetic entry.
ZKIngameFieldRecord FieldOf(uint32_t stageUid, ZKIngameGameKind kind)
{
    if (const ZKFieldCategory* fields = Fields())
    {
        std::optional<ZKIngameFieldRecord> found;
        switch (kind)
        {
        case ZKIngameGameKind::Normal:
            for (int32_t t = 0; !found && fields->GetNormalFieldList(t); ++t)
                found = FindIn(*fields->GetNormalFieldList(t), stageUid);
            break;
        case ZKIngameGameKind::Puzzle:
            for (int32_t t = 0; !found && fields->GetPuzzleFieldList(t); ++t)
                found = FindIn(*fields->GetPuzzleFieldList(t), stageUid);
            break;
        case ZKIngameGameKind::MergeMatch:
            found = FindIn(fields->MergeMatchFieldList, stageUid);
            break;
        case ZKIngameGameKind::PVP:
            found = FindIn(fields->PVPFieldList, stageUid);
            break;
        }
        if (found)
            return *found;
    }
    return ZKIngameFieldRecord{0, 1, stageUid};
}

ZKIngameGameKind KindOf(ZKStageMode mode)
{
    switch (mode)
    {
    case ZKStageMode::Puzzle:
        return ZKIngameGameKind::Puzzle;
    case ZKStageMode::MergeMatch:
        return ZKIngameGameKind::MergeMatch;
    case ZKStageMode::Pvp:
        return ZKIngameGameKind::PVP;
    default:
        return ZKIngameGameKind::Normal;
    }
}
} // namespace

ZKSimContent::ZKSimContent() = default;
ZKSimContent::~ZKSimContent()
{
    if (m_manager)
        m_manager->Clear();
}

engine::Result<std::unique_ptr<ZKSimContent>> ZKSimContent::LoadText(const std::filesystem::path& tagFolder)
{
    ZKRegisterGameDataTables();
    ZKRegisterContentTables();
    auto env = ZKStageCategory::GetEnvironment();
    env.LoadType = ZKTagLoadType::Debug;
    ZKStageCategory::SetEnvironment(std::move(env));

    std::unique_ptr<ZKSimContent> content(new ZKSimContent());
    content->m_manager = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
    const engine::Status loaded =
        content->m_manager->LoadText((tagFolder / "TagRoot.txt").string(), ZKLanguage::ENG, false, 0);
    if (!loaded.ok())
        return loaded.error();
    if (!Stages())
        return engine::MakeError("the tables hold no stage table", (tagFolder / "TagRoot.txt").string());
    content->m_source =
        std::make_unique<ZKTableStartInfoSource>(ZKTagCategoryInstance<ZKStageCategory>::Get(), Fields());
    return content;
}

engine::Result<ZKSimStage> ZKSimContent::FindStage(std::string_view name) const
{
    uint32_t uid = 0;
    const auto r = std::from_chars(name.data(), name.data() + name.size(), uid);
    const bool isNumber = !name.empty() && r.ec == std::errc() && r.ptr == name.data() + name.size();
    std::string known;
    for (const auto& [key, stage] : Stages()->Datas)
    {
        if (!stage)
            continue;
        if (isNumber ? key == uid : stage->NameTool == name)
            return ZKSimStage{key, stage->NameTool};
        known += (known.empty() ? "" : ", ") + std::to_string(key);
    }
    return engine::MakeError("no stage '" + std::string(name) + "' (the stages are " + known + ")");
}

engine::Result<ZKIngameStartInfo> ZKSimContent::MakeStartInfo(const ZKSimStage& stage) const
{
    const ZKStageData* data = FindStage(stage.UID);
    if (!data)
        return engine::MakeError("no stage " + std::to_string(stage.UID));
    // Both sides of a PvP map would need a bot and a mode of their own.
    if (data->StageMode == ZKStageMode::Pvp)
        return engine::MakeError("stage " + std::to_string(stage.UID) +
                                 " is a PvP map; the simulator plays the single-player stages");
    const ZKIngameGameKind kind = KindOf(data->StageMode);
    auto start = ZKIngameStartInfoBuilder::BuildFromField(*m_source, 0, false, FieldOf(stage.UID, kind),
                                                          stage.UID, {}, 0, kind);
    if (!start.ok())
        return start;
    // The stage's own bot profile where it names one the table has, else
    // the table's first: a profile that is not there would play the
    // built-in default and say so on every play.
    if (const ZKAICategory* ai = GetAITable(); ai != nullptr && !start->Players.empty())
    {
        if (data->PlayerAIRefUID != 0 && ai->GetDataByUID(data->PlayerAIRefUID) != nullptr)
            start->Players[0].AIRefID = data->PlayerAIRefUID;
        else if (!ai->Datas.Empty())
            start->Players[0].AIRefID = ai->Datas.At(0).first;
    }
    return start;
}

const ZKStageData* ZKSimContent::FindStage(uint32_t stageUid) const
{
    // Only rows that are there: a missing one would be loaded into the table
    // while plays read it.
    const auto* found = Stages()->Datas.Find(stageUid);
    return found ? found->get() : nullptr;
}

const ZKAICategory* ZKSimContent::GetAITable() const
{
    return ZKTagCategoryInstance<ZKAICategory>::Get();
}
