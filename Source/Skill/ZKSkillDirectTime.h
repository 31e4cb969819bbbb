#pragma once

#include "ZKSkillExecuter.h"
#include "ZKSkillPropertyData.h"

#include <functional>
#include <optional>

// How long a skill's presentation runs before its blocks may go.
class ZKSkillDirectTime final
{
public:
    // The seconds a piece needs between two direct targets; none when a
    // target's block is not known. The presentation side answers it.
    using MoveTime = std::function<std::optional<float>(const ZKSkillDirectSequenceData& sequence,
                                                        ZKDirectTarget from, ZKDirectTarget to)>;

    // 0 when presentations are skipped. A skill's pieces start at the weapon
    // icon; an item's or a boost's where the sequence says. The end delay is
    // not part of the total.
    static float GetTotalDuration(const ZKSkillDirectData& data, bool skipPresentation,
                                  ZKSkillUseKind useKind, const MoveTime& moveTime = {});
};
