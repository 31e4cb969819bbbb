#pragma once

#include "ZKBoardTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class ZKIngameCommonCategory;

// The grade points one in-game event of a kind is worth.
struct ZKGradePointDataDebug
{
    ZKGradePointEvent GradePointType = ZKGradePointEvent::None;
    int64_t GradePoint = 0;

    // Every kind from DestroyBlock to Combo, in order, by the in-game common
    // table: one destroyed block, one make or merge, the first combo of a turn.
    static std::vector<ZKGradePointDataDebug> FromTable(const ZKIngameCommonCategory& table);

    static const char* KindName(ZKGradePointEvent kind);
    // "kind : points".
    std::string ToText() const;
};
