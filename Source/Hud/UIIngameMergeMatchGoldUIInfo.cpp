/*
 * Builds a horizontal strip of gold rungs with a progress bar and scrolls it as the best merge
 * level rises. Create lays out the hidden objects, Set builds the rungs while there are none, and
 * UpdateUIState turns the bound info into two targets, the strip's offset and the bar's fill.
 * Update eases the shown values towards those targets, while Set jumps straight to them. The info
 * is a borrowed pointer read again by UpdateUIState, so it must stay alive until Clear or another
 * Set replaces it.
 */
#include "UIIngameMergeMatchGoldUIInfo.h"

#include "UIIngameMergeMatchGoldUIItemObject.h"
#include "ZKGamePropertyData.h"
#include "ZKHudBuild.h"
#include "ZKIngameInfoData.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

UIIngameMergeMatchGoldUIInfo* UIIngameMergeMatchGoldUIInfo::Create(engine::Object& parent)
{
    using B = ZKHudBuild;
    engine::Object* root = B::Child(parent, "MergeMatchGoldGroup", {}, false);
    auto* track = root->AddComponent<UIIngameMergeMatchGoldUIInfo>();
    // The strip scrolls under a clip that shows m_ShowItemCount rungs.
    auto* clip = root->AddComponent<engine::ui::Panel>();
    clip->SetDepth(18);
    clip->SetClipping(engine::ui::Clipping::SoftClip);
    clip->SetClipSize({track->m_CellWidth * static_cast<float>(track->m_ShowItemCount), 130});
    // Both bars and the rungs hang under this strip, so moving it scrolls them together while the
    // clip on the root stays put.
    engine::Object* strip = B::Child(*root, "Track", track->Home());
    track->m_MoveTransform = strip;
    track->m_SliderBackground =
        B::AddSprite(*strip, "SliderBG", B::CommonAtlas, "UI_Bar_BG", {10, 14}, {}, 1);
    track->m_SliderForeground = B::AddFill(*strip, "SliderFill", "UI_Bar_Fill", {10, 14}, {}, 2);
    track->m_ItemParent = B::Child(*strip, "Items", {0, 10, 0});
    return track;
}

void UIIngameMergeMatchGoldUIInfo::Set(const ZKIngameInfoData* info, const ZKGamePropertyData* properties)
{
    m_info = info;
    // Rungs are kept once built, so a later call with other properties does not change their gold.
    if (m_items.empty())
        BuildItems(properties);
    // The targets must be worked out before the snap below; with a null info they keep their
    // earlier values.
    UpdateUIState();
    if (engine::Object* strip = m_MoveTransform.Get())
        strip->GetTransform().SetLocalPosition(Home() + m_targetTrackPosition);
    m_sliderValue = m_targetSliderValue;
    ApplySlider();
}

void UIIngameMergeMatchGoldUIInfo::BuildItems(const ZKGamePropertyData* properties)
{
    engine::Object* parent = m_ItemParent.Get();
    if (!parent || !properties)
        return;
    for (int kind = 0; kind <= UIIngameMergeMatchGoldUIItemObject::MaxKind; ++kind)
    {
        const int32_t gold = properties->GetMergeMatchMakeBlockGold(kind);
        if (gold <= 0)
            continue;
        UIIngameMergeMatchGoldUIItemObject* item = UIIngameMergeMatchGoldUIItemObject::Create(*parent);
        item->Set(kind, gold);
        // The place follows the number of rungs already built, not the kind, so kinds without gold
        // leave no gap: if kinds 0 to 2 pay nothing, kind 3 stands at x 0 and kind 4 at 100.
        item->GetTransform().SetLocalPosition({m_CellWidth * static_cast<float>(m_items.size()), 0, 0});
        m_items.emplace_back(item);
    }
    // The bar runs under every rung, from the first one's middle on.
    const float width = std::round(m_CellWidth * static_cast<float>(m_items.size()));
    for (engine::ui::Sprite* bar : {m_SliderBackground.Get(), m_SliderForeground.Get()})
        if (bar)
        {
            bar->SetWidth(std::max(width, 2.0f));
            bar->GetTransform().SetLocalPosition({width * 0.5f - m_CellWidth * 0.5f, -10, 0});
        }
}

void UIIngameMergeMatchGoldUIInfo::UpdateUIState()
{
    if (!m_info)
        return;
    const int level = m_info->BestMergeLevel;
    int checked = 0;
    for (const auto& handle : m_items)
        if (UIIngameMergeMatchGoldUIItemObject* item = handle.Get())
        {
            const bool reached = item->BlockType() <= level;
            item->SetCheck(reached);
            checked += reached ? 1 : 0;
        }
    const int count = GetItemCount();
    float x = 0;
    // The strip moves one cell for each reached rung beyond m_ShowCheckCount, but stops once the
    // last rungs are in view. With ten rungs and the default fields, five reached give min(3, 6)
    // and x -300, and ten reached give min(8, 6) and x -600.
    if (checked > m_ShowCheckCount)
        x = -m_CellWidth * static_cast<float>(std::min(checked - m_ShowCheckCount, count - m_ShowItemCount));
    // With fewer rungs than m_ShowItemCount the bound above is negative: three rungs, all reached,
    // give x +100, which is cut to 0 here so a short strip stays at home.
    m_targetTrackPosition = {std::min(x, 0.0f), 0, 0};
    // No rung pays gold: an empty bar.
    m_targetSliderValue = count > 0 ? static_cast<float>(checked) / static_cast<float>(count) : 0.0f;
}

void UIIngameMergeMatchGoldUIInfo::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

UIIngameMergeMatchGoldUIItemObject* UIIngameMergeMatchGoldUIInfo::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(index)].Get();
}

void UIIngameMergeMatchGoldUIInfo::Update()
{
    // The share of the remaining gap closed in this frame: at speed 5 a frame of 0.02 s closes a
    // tenth. The upper clamp makes a frame of 0.2 s or longer land on the target instead of
    // overshooting it.
    const float t = std::clamp(m_MoveSpeed * GetWorld().GetClock().GetSmoothDeltaTime(), 0.0f, 1.0f);
    if (engine::Object* strip = m_MoveTransform.Get())
    {
        const engine::Vector3 target = Home() + m_targetTrackPosition;
        engine::Vector3 p = strip->GetTransform().GetLocalPosition();
        if (std::fabs(p.x - target.x) >= 0.001f)
        {
            p.x += (target.x - p.x) * t;
            strip->GetTransform().SetLocalPosition(p);
        }
    }
    if (std::fabs(m_sliderValue - m_targetSliderValue) >= 0.001f)
    {
        m_sliderValue += (m_targetSliderValue - m_sliderValue) * t;
        ApplySlider();
    }
}

void UIIngameMergeMatchGoldUIInfo::ApplySlider()
{
    if (engine::ui::Sprite* fill = m_SliderForeground.Get())
        fill->SetFillAmount(m_sliderValue);
}

// Where the strip starts: the first rungs centred in the clip.
engine::Vector3 UIIngameMergeMatchGoldUIInfo::Home() const
{
    // Four cells of 100 give -150, so the first rungs stand at -150, -50, 50 and 150 and fill the
    // 400 wide clip.
    return {-m_CellWidth * (static_cast<float>(m_ShowItemCount) - 1) * 0.5f, 0, 0};
}
