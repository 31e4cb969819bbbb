/*
 * Turns missions from a stage's data or a running play into one common record and prints each on a
 * line. FromStage and FromPlay fill the same fields, so ToText works without knowing the source.
 */
#include "ZKStageMissionDataDebug.h"

#include "ZKIngameInfoData.h"
#include "ZKStageData.h"

namespace
{
// A member's name; a value no member has (a colour mix) as its number.
template <class E> std::string NameOf(E value)
{
    const std::string_view name = ZKTagEnumTraits<E>::Meta().FindName(static_cast<int32_t>(value));
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}
} // namespace

std::vector<ZKStageMissionDataDebug> ZKStageMissionDataDebug::FromStage(const ZKStageData& stage,
                                                                        bool puzzleContents)
{
    std::vector<ZKStageMissionDataDebug> list;
    // Null entries are skipped, so the result can be shorter than the stage's list. A Count of 20
    // with an AddCount of 5 gives a goal of 25.
    for (const auto& m : stage.MissionDataList)
        if (m)
            list.push_back({m->Count + m->AddCount, 0, m->BlockType, m->BlockTypeExt, m->BlockPropType,
                            m->BlockPropTypeExt, m->IsAnimal, puzzleContents});
    return list;
}

std::vector<ZKStageMissionDataDebug> ZKStageMissionDataDebug::FromPlay(const ZKIngameInfoData& info)
{
    std::vector<ZKStageMissionDataDebug> list;
    // The values go in by position, and the names differ between the two types: the target's Color
    // fills BlockType, while its BlockType fills BlockTypeExt.
    for (const ZKMissionTarget& t : info.MissionTargets)
        list.push_back({t.TargetCount, t.CurrentCount, t.Color, t.BlockType, t.CoverType, t.CementType,
                        t.IsAnimal, info.IsPuzzleMode()});
    return list;
}

std::string ZKStageMissionDataDebug::ToText() const
{
    std::string text = std::to_string(CurrCount) + "/" + std::to_string(MaxCount) + " " + NameOf(BlockType) +
                       " " + NameOf(BlockTypeExt) + " " + NameOf(BlockPropType) + " " +
                       NameOf(BlockPropTypeExt);
    if (IsAnimal)
        text += " 동물";
    if (IsPuzzleContentsMission)
        text += " 퍼즐";
    return text;
}
