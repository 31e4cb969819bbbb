#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class ZKMissionTarget;

namespace engine::ui
{
class Label;
class Sprite;
} // namespace engine::ui

// One mission of the top info: the goal's picture and what is still to
// collect, or a check once it is done. A goal already met shows 0 and its
// check, never a negative count.
class ZKUIIngameMissionIconObject final : public engine::Component
{
public:
    engine::Handle<engine::ui::Sprite> m_MissionIconSprite;
    engine::Handle<engine::ui::Label> m_CurrCountLabel;
    engine::Handle<engine::ui::Sprite> m_CheckSprite;

    // Made in code under parent, hidden until set.
    static ZKUIIngameMissionIconObject* Create(engine::Object& parent);

    bool Set(int current, int target);
    // The goal's picture; a target the sprite rules do not know keeps the last one.
    void SetPicture(const ZKMissionTarget& target);
    void IncCurrCount();
    void IncMaxCount();
    bool ShowOnlyIcon();
    engine::Vector3 GetWorldPosition() const;
    engine::Vector2 GetIconSize() const;

    int GetCurrCount() const { return m_currCount; }
    int GetMaxCount() const { return m_maxCount; }
    int GetIconKind() const { return m_kind; }
    void SetIconKind(int kind) { m_kind = kind; }
    void SetActive(bool on);
    bool IsActive() const;

private:
    void Refresh();

    int m_currCount = 0;
    int m_maxCount = 0;
    int m_kind = -1;
};
