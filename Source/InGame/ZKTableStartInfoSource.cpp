/*
 * Answers the start-info queries from the stage and field tables it was given, turning field rows
 * into small records held by value. Each lookup checks its table pointer first, so a source built
 * without tables reports nothing found.
 */
#include "ZKTableStartInfoSource.h"

#include "ZKFieldData.h"
#include "ZKStageCategory.h"
#include "ZKStageLayoutChecksum.h"

namespace
{
// Passes a failed table lookup on as an empty result, so the callers need no null check of their
// own.
std::optional<ZKIngameFieldRecord> ToRecord(const ZKFieldData* field)
{
    if (field == nullptr)
        return std::nullopt;
    return ZKIngameFieldRecord{field->UID, field->Level, field->StageMapUID};
}
} // namespace

const ZKStageData* ZKTableStartInfoSource::FindStage(uint32_t stageUid) const
{
    return m_stages != nullptr ? m_stages->GetStageByUID(stageUid) : nullptr;
}

engine::Result<uint32_t> ZKTableStartInfoSource::GetStageLayoutHash(const ZKStageData& stage) const
{
    return ZKStageLayoutChecksum::GetStageLayoutHash(&stage);
}

std::optional<ZKIngameFieldRecord> ZKTableStartInfoSource::FindFieldByLevel(ZKIngameGameKind kind,
                                                                            int32_t level) const
{
    if (m_fields == nullptr)
        return std::nullopt;
    switch (kind)
    {
    // Normal levels are looked up within the map type set in NormalMapType; puzzle levels use type
    // 0 whatever that is.
    case ZKIngameGameKind::Normal:
        return ToRecord(m_fields->GetNormalFieldByLevel(NormalMapType, level));
    case ZKIngameGameKind::Puzzle:
        return ToRecord(m_fields->GetPuzzleFieldByLevel(0, level));
    case ZKIngameGameKind::MergeMatch:
        return ToRecord(m_fields->GetMergeMatchFieldByLevel(level));
    // PvP fields are not found by level; FindPvpField takes their uid instead.
    case ZKIngameGameKind::PVP:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ZKIngameFieldRecord> ZKTableStartInfoSource::FindPvpField(uint32_t fieldUid) const
{
    return m_fields != nullptr ? ToRecord(m_fields->GetPVPFieldByUID(fieldUid)) : std::nullopt;
}
