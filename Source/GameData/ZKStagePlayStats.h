#pragma once

#include "ZKBoardEnums.h"
#include "ZKQuestData.h"

#include <cstdint>

// What one play did that quests and achievements count: normal blocks of
// each colour destroyed, special blocks made and merged, consume items used
// by their slot. The play counts it; the clear requests carry it.
struct ZKStagePlayStats
{
    int32_t CollectRed = 0;
    int32_t CollectGreen = 0;
    int32_t CollectPurple = 0;
    int32_t CollectYellow = 0;
    int32_t CollectSky = 0;
    int32_t CollectOrange = 0;
    int32_t WingMakeCount = 0;
    int32_t StripeXMakeCount = 0;
    int32_t StripeYMakeCount = 0;
    int32_t DiamondMakeCount = 0;
    int32_t CandyRainbowMakeCount = 0;
    int32_t SpecialBlockMergeCount = 0;
    int32_t ItemSlot0UseCount = 0;
    int32_t ItemSlot1UseCount = 0;
    int32_t ItemSlot2UseCount = 0;

    void Reset() { *this = ZKStagePlayStats{}; }
    // Other colours and types count nothing.
    void CountColor(ZKBlockColor color);
    void CountSpecialMade(ZKBlockKind type);
    void CountSpecialMerge();
    // Slots past the third count nothing.
    void CountItemSlotUse(int slot);
    // The play's count for a quest kind; 0 for kinds a play does not count.
    int32_t GetCount(ZKQuestComplementType kind) const;
};
