#pragma once

#include "ZKTriPeaksTypes.h"

// One tap on its way from the views to the process machine: the board card
// index or the consume item's item; 0 for a slot tap.
struct ZKTriPeaksInputCommand
{
    ZKTriPeaksInputType type = ZKTriPeaksInputType::SelectBoardCard;
    uint32_t value = 0;
    uint32_t value2 = 0;
    uint32_t value3 = 0;

    static ZKTriPeaksInputCommand Create(ZKTriPeaksInputType type, uint32_t value, uint32_t value2 = 0,
                                         uint32_t value3 = 0)
    {
        return {type, value, value2, value3};
    }
    void Set(ZKTriPeaksInputType t, uint32_t v, uint32_t v2 = 0, uint32_t v3 = 0) { *this = {t, v, v2, v3}; }
};

// Where the request queue hands taps: the process machine.
class ZKITriPeaksInputTarget
{
public:
    virtual ~ZKITriPeaksInputTarget() = default;
    virtual void SelectBoardCard(int32_t index) = 0;
    virtual void PopSlotCard() = 0;
    virtual void UseConsumeItem(uint32_t itemUID) = 0;
};
