/*
 * Builds a small counter and keeps its icon, text, bar and pop in step with the blocks collected.
 * Create places the visuals under one "Pop" object and stores handles to them; the other methods
 * work through those handles and skip a part that is gone. SetCountInfo changes the numbers and
 * PlayCollectIncCountDirect plays the pop, so a landing that should do both needs both calls.
 */
#include "ZKUISkillObjectCollectInfo.h"

#include "ZKHudBuild.h"
#include "ZKUIUtil.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <algorithm>
#include <string>

namespace
{
using B = ZKHudBuild;
// The pop of a landing: this much larger, settling back.
constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.2f;
} // namespace

ZKUISkillObjectCollectInfo* ZKUISkillObjectCollectInfo::Create(engine::Object& parent, ZKBlockColor color)
{
    engine::Object* root = B::Child(parent, "UISkillObjectCollectInfo");
    auto* info = root->AddComponent<ZKUISkillObjectCollectInfo>();
    info->m_BlockType = color;
    // The tween scales this child, so icon, bar and text pop together while the root keeps its own
    // scale and place.
    engine::Object* pop = B::Child(*root, "Pop");
    auto* tween = B::AddTween<engine::ui::TweenScale>(*pop);
    tween->from = {PopScale, PopScale, 1};
    tween->to = {1, 1, 1};
    tween->SetDuration(PopSeconds);
    info->m_Tween = tween;
    const ZKBlockType normal = ZKBlockType::Normal;
    info->m_TypeIcon = B::AddSprite(*pop, "TypeIcon",
                                    ZKUIUtil::GetBlockAtlasPath(color, normal, ZKBlockOverlay::None,
                                                                ZKBlockCover::None, ZKCellFloor::None),
                                    ZKUIUtil::GetColorBlockSpriteName(color, normal), {44, 44}, {-60, 0, 0}, 3);
    engine::ui::Sprite* back = B::AddSprite(*pop, "Slider", B::CommonAtlas, "UI_Bar_BG", {90, 18}, {20, -12, 0}, 2);
    engine::ui::Sprite* fill =
        B::AddSprite(back->GetObject(), "Foreground", B::CommonAtlas, "hud_skill_fill", {90, 18}, {}, 3);
    auto* bar = back->GetObject().AddComponent<engine::ui::ProgressBar>();
    bar->SetBackground(back);
    bar->SetForeground(fill);
    info->m_Slider = bar;
    info->m_CountLabel = B::AddLabel(*pop, "Count", 20, {90, 22}, {20, 10, 0}, 4);
    info->SetCountInfo(0, 0);
    return info;
}

void ZKUISkillObjectCollectInfo::SetCountInfo(int32_t current, int32_t required)
{
    // Limits the upper end only: 7 of 5 is shown as 5, giving "5 / 5" and a bar set from 5 over 5.
    const int32_t shown = std::min(required, current);
    if (engine::ui::Label* label = m_CountLabel.Get())
        label->SetText(std::to_string(shown) + " / " + std::to_string(required));
    if (engine::ui::ProgressBar* bar = m_Slider.Get())
        bar->SetValue(B::Ratio(shown, required));
}

void ZKUISkillObjectCollectInfo::PlayCollectIncCountDirect()
{
    if (engine::ui::Tween* tween = m_Tween.Get())
    {
        tween->PlayForward();
        // The rewind makes a landing during a running pop start again from the large scale instead
        // of going on from the scale reached.
        tween->ResetToBeginning();
    }
}

void ZKUISkillObjectCollectInfo::ResetInfo()
{
    engine::ui::Tween* tween = m_Tween.Get();
    if (!tween)
        return;
    // Stopped before the transform is restored; a pop still running would write its own scale over
    // the 1 set below.
    tween->SetEnabled(false);
    engine::Transform& transform = tween->GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale({1, 1, 1});
}

engine::Vector3 ZKUISkillObjectCollectInfo::GetCollectIconWorldPos() const
{
    const engine::ui::Sprite* icon = m_TypeIcon.Get();
    // The icon sits under the popping object, so its place moves with the pop: its x of -60 is at
    // -72 in the root's frame at scale 1.2. Without an icon the result is the world origin, which
    // a caller can't tell from a real position.
    return icon ? icon->GetTransform().GetPosition() : engine::Vector3{};
}
