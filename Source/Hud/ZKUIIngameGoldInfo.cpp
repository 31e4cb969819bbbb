/*
 * Shows an amount of reward gold beside an icon and swells the whole group when gold is set or
 * added. The amount is held in m_gold, and the counter either runs up to it or shows it at once.
 * SetActive zeroes m_gold, so the group has to be activated before an amount is given.
 */
#include "ZKUIIngameGoldInfo.h"

#include "ZKHudBuild.h"
#include "ZKUIUtilText.h"
#include "ZKValueAnimation.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

ZKUIIngameGoldInfo* ZKUIIngameGoldInfo::Create(engine::Object& parent)
{
    engine::Object* root = ZKHudBuild::Child(parent, "GoldRewardInfo", {}, false);
    auto* info = root->AddComponent<ZKUIIngameGoldInfo>();
    info->m_Icon = ZKHudBuild::AddSprite(*root, "Icon", ZKHudBuild::CommonAtlas,
                                         ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold), {56, 56},
                                         {-90, 0, 0}, 6);
    info->m_CurrGradePointLabel = ZKHudBuild::AddLabel(*root, "Gold", 40, {180, 50}, {40, 0, 0});
    info->m_CurrGradePointLabelAnim = ZKHudBuild::AddCounter(*info->m_CurrGradePointLabel.Get());
    // Out to the full swell at half time and back, as straight lines.
    auto* punch = ZKHudBuild::AddTween<engine::ui::TweenScale>(*root);
    // A slope of 2 climbs from 0 to 1 in half the time. Over the 0.3 s of PunchSeconds the scale
    // of 1.25 is reached at 0.15 s.
    punch->SetCurve(engine::ui::AnimationCurve({{0, 0, 0, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, 0}}));
    info->m_Tween = punch;
    return info;
}

// SetGold counts up to the gold; an added portion and the no-direct form
// show it at once.
void ZKUIIngameGoldInfo::SetGold(int32_t n)
{
    m_gold = n;
    if (ZKValueAnimation* counter = m_CurrGradePointLabelAnim.Get())
        counter->PlayAnimation(m_gold);
    Punch();
}

void ZKUIIngameGoldInfo::AddGold(int32_t n)
{
    // The counter gets the new sum, not the portion: 100 held and 50 added shows 150.
    m_gold += n;
    Show();
    Punch();
    m_Sound.Play();
}

void ZKUIIngameGoldInfo::SetGoldNoDirect(int32_t n)
{
    m_gold = n;
    Show();
}

void ZKUIIngameGoldInfo::ResetInfo()
{
    // Back to 0, from where the next reward counts up.
    if (ZKValueAnimation* counter = m_CurrGradePointLabelAnim.Get())
        counter->Clear();
    if (engine::ui::TweenScale* punch = m_Tween.Get())
        punch->SetEnabled(false);
    // Set after the tween is off, since a punch stopped half-way would leave the group swollen.
    GetTransform().SetLocalScale({1, 1, 1});
}

void ZKUIIngameGoldInfo::SetActive(bool on)
{
    GetObject().SetActive(on);
    // Zeroed when switched on as well as off, even if the group already was in that state.
    m_gold = 0;
}

engine::Vector3 ZKUIIngameGoldInfo::GetIconWorldPos() const
{
    const engine::ui::Sprite* icon = m_Icon.Get();
    return icon ? icon->GetObject().GetTransform().GetPosition() : engine::Vector3{};
}

void ZKUIIngameGoldInfo::Show()
{
    if (ZKValueAnimation* counter = m_CurrGradePointLabelAnim.Get())
        counter->Set(m_gold);
}

void ZKUIIngameGoldInfo::Punch()
{
    if (engine::ui::TweenScale* punch = m_Tween.Get())
        ZKHudBuild::Glide(*punch, engine::Vector3{1, 1, 1}, engine::Vector3{PunchScale, PunchScale, 1}, PunchSeconds);
}
