/*
 * Builds the start of a single stage from its uid: the stage's mode gives the game kind, the kind
 * picks which field lists are searched, and the field found goes to the shared builder. Build runs
 * these steps in that order and then sets the first player's bot profile on the result. A missing
 * stage or a PvP stage ends in an error before any field is looked up.
 */
#include "ZKStageStartInfo.h"

#include "ZKAICategory.h"
#include "ZKFieldData.h"
#include "ZKIStartInfoSource.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKStageData.h"

#include <optional>
#include <string>

namespace
{
// Empty entries are skipped and the first match wins, so list order decides when several fields
// share a stage.
std::optional<ZKIngameFieldRecord> FindIn(const ZKFieldCategory::FieldList& list, uint32_t stageUid)
{
    for (const auto& field : list)
        if (field && field->StageMapUID == stageUid)
            return ZKIngameFieldRecord{field->UID, field->Level, field->StageMapUID};
    return std::nullopt;
}
} // namespace

// Any mode without a case of its own plays as Normal.
ZKIngameGameKind ZKStageStartInfo::KindOf(const ZKStageData& stage)
{
    switch (stage.StageMode)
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

// In the order the lobby lists the fields.
ZKIngameFieldRecord ZKStageStartInfo::FieldOf(const ZKFieldCategory* fields, uint32_t stageUid,
                                              ZKIngameGameKind kind)
{
    if (fields)
    {
        std::optional<ZKIngameFieldRecord> found;
        switch (kind)
        {
        case ZKIngameGameKind::Normal:
            // Types are tried from 0 up until a match or the first type without a list, so a gap
            // in the types would hide the lists after it.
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
    // Stage 57 that no field names becomes field uid 0, level 1, stage 57.
    return ZKIngameFieldRecord{0, 1, stageUid};
}

engine::Result<ZKIngameStartInfo> ZKStageStartInfo::Build(const ZKIStartInfoSource& source,
                                                          const ZKFieldCategory* fields,
                                                          const ZKAICategory* ai, uint32_t stageUid,
                                                          bool isInfinite)
{
    const ZKStageData* data = source.FindStage(stageUid);
    if (!data)
        return engine::MakeError("no stage " + std::to_string(stageUid));
    if (data->StageMode == ZKStageMode::Pvp)
        return engine::MakeError("stage " + std::to_string(stageUid) +
                                 " is a PvP map; only the single-player stages start on their own");
    const ZKIngameGameKind kind = KindOf(*data);
    auto start = ZKIngameStartInfoBuilder::BuildFromField(
        source, 0, isInfinite, FieldOf(fields, stageUid, kind), stageUid, {}, 0, kind);
    if (!start.ok())
        return start;
    // A profile that is not there would play the built-in default and say so
    // on every play.
    if (ai != nullptr && !start->Players.empty())
    {
        // With keys 3 and 7 in the table, a stage naming 7 gets 7, while one naming 9 or 0 gets
        // the first key, 3. An empty table leaves the builder's value.
        if (data->PlayerAIRefUID != 0 && ai->GetDataByUID(data->PlayerAIRefUID) != nullptr)
            start->Players[0].AIRefID = data->PlayerAIRefUID;
        else if (!ai->Datas.Empty())
            start->Players[0].AIRefID = ai->Datas.At(0).first;
    }
    return start;
}
