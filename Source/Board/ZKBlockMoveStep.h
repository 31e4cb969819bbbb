#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"

// One recorded move of a block, replayed by the presentation. A value: copied,
// never shared.
struct ZKBlockMoveStep
{
    int Time = 0;
    int RecordedTime = 0;
    ZKGridPoint From;
    ZKGridPoint To;
    ZKBoardDirection FromDirection = ZKBoardDirection::Top;
    ZKBoardDirection ToDirection = ZKBoardDirection::Top;
    bool IsSlide = false;
    bool IsPortal = false;
    bool SideFlag = false;
    ZKPipeRole PipeRole = ZKPipeRole::None;
    int WaitCount = 0;
    int SlideUntil = 0;

    bool IsSlideHolding() const { return IsSlide && SlideUntil >= Time; }
};
