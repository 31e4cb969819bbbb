#pragma once

#include "ZKBoardTypes.h"

#include <cstdint>

class ZKIngameInfoData;
struct ZKGradePointTable;

// Turns one play event into grade points and books them on the in-game info.
// Without Init (the skill demonstration) nothing is booked.
class ZKGradePointCalculator final
{
public:
    bool Init(ZKIngameInfoData* info, const ZKGradePointTable* table);
    void Release();
    // The points booked; 0 when nothing is booked.
    int32_t AddGradePoint(ZKGradePointEvent event, int32_t count);
    static int32_t GetSpecialBlockGradePoint(const ZKGradePointTable& table, int n);

private:
    int32_t PointsFor(ZKGradePointEvent event, int32_t count) const;

    ZKIngameInfoData* m_info = nullptr;
    const ZKGradePointTable* m_table = nullptr;
};
