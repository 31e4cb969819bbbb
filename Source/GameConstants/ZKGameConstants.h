#pragma once

#include "ZKGameConstantsTable.h"

#include <cstdint>

// The well-known ids and lists derived from the data tables after every load
// (the post-load pass writes them; the contents logic, shop, lobby and popups
// read them), and the few fixed values that sit beside them.
class ZKGameConstants final
{
public:
    // What the post-load pass fills; all of it is reset before every load.
    static inline ZKGameConstantsTable Table;

    // Fixed values the table load does not touch.
    static inline int32_t WeaponSkillSlotCount = 1;
    static inline int32_t RandomItemGradeCount = 1;
    static inline int64_t DefaultPvpScore = 1000;

    static void ResetTableValues() { Table = ZKGameConstantsTable(); }
};
