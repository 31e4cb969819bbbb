#pragma once

#include "ZKBoardTypes.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

struct ZKCurtainRequirement;

namespace engine
{
class Object;
}
namespace engine::ui
{
class Label;
class Sprite;
} // namespace engine::ui

// A curtain's counter: the colour it waits for and how many are still to
// come. Once none is left the count hides (a curtain shows no check).
class ZKUIIngameCurtainMissionIconObject final : public engine::Component
{
public:
    engine::Handle<engine::ui::Sprite> m_MissionIconSprite;
    engine::Handle<engine::ui::Label> m_CurrCountLabel;
    engine::Handle<engine::Object> m_GoalTransform;

    static ZKUIIngameCurtainMissionIconObject* Create(engine::Object& parent);

    bool Set(int target, const ZKCurtainRequirement& requirement);
    void IncCurrCount();
    void IncMaxCount();
    engine::Vector3 GetWorldPosition() const;
    engine::Vector2 GetIconSize() const;
    void SetActive(bool on);
    bool IsActive() const;
    void SetParent(engine::Object& parent);
    int GetIconType() const { return m_iconType; }
    void SetMissionIconType(int value) { m_iconType = value; }

    ZKBlockColor GetTargetBlockType() const { return m_color; }
    int GetCurrCount() const { return m_currCount; }
    int GetMaxCount() const { return m_maxCount; }

private:
    void Refresh();

    int m_currCount = 0;
    int m_maxCount = 0;
    int m_iconType = 0;
    ZKBlockColor m_color = ZKBlockColor::None;
};
