/*
 * Draws a time marker and moves it to a given world point. Position takes that point, and the
 * notch and dot hang from Offset below it, so moving Offset shifts both without losing the point.
 * Placing and showing are separate calls.
 */
#include "ZKUIIngameTimeLineEffect.h"

#include "ZKHudBuild.h"
#include "ZKUIHelper.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
} // namespace

ZKUIIngameTimeLineEffect* ZKUIIngameTimeLineEffect::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "UIIngameTimeLineEffect");
    auto* marker = root->AddComponent<ZKUIIngameTimeLineEffect>();
    engine::Object* position = B::Child(*root, "Position");
    engine::Object* offset = B::Child(*position, "Offset");
    // A bright notch across the bar with a dot on top.
    B::AddSprite(*offset, "Notch", "", "", {6, 34}, {}, 45)->SetColor({1, 1, 1, 0.95f});
    B::AddSprite(*offset, "Dot", B::CommonAtlas, "hud_skill_fill", {16, 16}, {0, 20, 0}, 46);
    marker->m_PositionTransform = position;
    marker->m_OffsetTransform = offset;
    return marker;
}

void ZKUIIngameTimeLineEffect::SetCurrentTimePos(engine::Vector3 worldPosition)
{
    if (engine::Object* position = m_PositionTransform.Get())
        position->GetTransform().SetPosition(worldPosition);
}

void ZKUIIngameTimeLineEffect::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

// Only hides: the last position stays, so SetCurrentTimePos has to come before the next
// SetActive(true), or the marker returns at its old place.
void ZKUIIngameTimeLineEffect::ResetCurrentTimeSlider()
{
    SetActive(false);
}

void ZKUIIngameTimeLineEffect::SetParent(engine::Object& parent)
{
    ZKUIHelper::SetParent(&GetObject(), &parent);
}
