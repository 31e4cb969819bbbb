#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

// A marker that rides along a time line: it stands where the current time is.
class ZKUIIngameTimeLineEffect final : public engine::Component
{
public:
    engine::Handle<engine::Object> m_PositionTransform;
    engine::Handle<engine::Object> m_OffsetTransform;

    static ZKUIIngameTimeLineEffect* Create(engine::Object& parent);

    void SetCurrentTimePos(engine::Vector3 worldPosition);
    void SetActive(bool on);
    // The marker hides until the next time is set and it is shown again.
    void ResetCurrentTimeSlider();
    void SetParent(engine::Object& parent);
    // Kept for the board kinds that call them; the marker needs neither.
    void SetPisitionInfo(engine::Vector3 /*position*/, float /*value*/) {}
    void SetBoardDivideType(int /*kind*/) {}
};
