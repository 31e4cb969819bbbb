/*
 * Builds the common pieces of the mode tabs' screens in code (card, captions, buttons, phase
 * strips) and refreshes them later through handles. The builders go through ZKHudBuild, and Text
 * is the shared step under the others, so caption colour and translation are decided in one place.
 * PhaseText and Repeat serve the running tab: one words the countdown, the other tells when to
 * refresh.
 */
#include "ZKUIFieldContents_ModeBuild.h"

#include "ZKHudBuild.h"
#include "ZKObjectSpawnUtil.h"
#include "ZKPopupText.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
} // namespace

engine::Object& ZKUIFieldContents_ModeBuild::Card(engine::Object& root, uint32_t titleTextId, const std::string& title,
                                                 float height)
{
    // The centre moves down by half the height, which pins the top edge: 900 gives y = -30, and
    // the title, at 400 inside the card, lands at 370 as it would for any other height.
    engine::Object* card = B::Child(root, "Card", {0, 420 - height / 2, 0});
    B::AddSprite(*card, "BG", B::CommonAtlas, "UI_Panel", {660, height}, {}, 10)->SetHitTarget(true);
    Text(*card, "Label_Title", 46, {560, 60}, {0, height / 2 - 50, 0}, titleTextId, title);
    return *card;
}

engine::ui::Label* ZKUIFieldContents_ModeBuild::Text(engine::Object& parent, std::string name, int fontSize,
                                                     engine::Vector2 size, engine::Vector3 position, uint32_t textId,
                                                     std::string fallback)
{
    engine::ui::Label* label = B::AddLabel(parent, std::move(name), fontSize, size, position, 24);
    label->SetColor(B::TextColor);
    // Id 0 means the text has no translation, so the fallback is set once as plain text.
    if (textId != 0)
        ZKUITextTranslation::Attach(label, textId, std::move(fallback));
    else
        label->SetText(std::move(fallback));
    return label;
}

engine::Object* ZKUIFieldContents_ModeBuild::Button(engine::Object& parent, std::string name, std::string sprite,
                                                    engine::Vector3 position, engine::Vector2 size, uint32_t textId,
                                                    std::string fallback, std::function<void()> onClick)
{
    engine::ui::Sprite* bg = B::AddSprite(parent, std::move(name), B::CommonAtlas, std::move(sprite), size, position, 20);
    bg->SetHitTarget(true);
    B::AddButton(*bg, std::move(onClick));
    engine::ui::Label* label = Text(bg->GetObject(), "Label", 34, {size.x - 24, size.y - 16}, {}, textId, fallback);
    label->SetColor(engine::Color::White());
    // Text puts labels at depth 24; the caption is raised further above the button's background at
    // 20.
    label->SetDepth(28);
    return &bg->GetObject();
}

engine::Object* ZKUIFieldContents_ModeBuild::PhaseGroup(engine::Object& parent, std::string name,
                                                        engine::Vector3 position, uint32_t textId,
                                                        std::string fallback, engine::Color tint)
{
    engine::Object* group = B::Child(parent, std::move(name), position, false);
    B::AddSprite(*group, "BG", B::CommonAtlas, "UI_Panel", {560, 70}, {}, 18)->SetColor(tint);
    Text(*group, "Label", 30, {520, 50}, {}, textId, std::move(fallback));
    return group;
}

void ZKUIFieldContents_ModeBuild::Show(const engine::Handle<engine::Object>& object, bool shown)
{
    // A handle whose object is gone is skipped, so callers need no check of their own.
    if (engine::Object* o = object.Get())
        ZKObjectSpawnUtil::SetActiveIfChanged(o, shown);
}

void ZKUIFieldContents_ModeBuild::SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text)
{
    if (engine::ui::Label* l = label.Get())
        l->SetText(text);
}

// The lookup has two steps: the game's own words for the phase are fetched first, then serve as
// the fallback for phase.TextId. A phase other than Play and RewardCalculation takes the
// next-season words.
std::string ZKUIFieldContents_ModeBuild::PhaseText(const ZKUIFieldContents_ModeRules::PhaseView& phase)
{
    using R = ZKUIFieldContents_ModeRules;
    // Tables without the phase words show the game's own.
    const std::string own = phase.Shown == R::Phase::Play ? ZKPopupText::Get(R::PlayTextId, "Time left")
                            : phase.Shown == R::Phase::RewardCalculation
                                ? ZKPopupText::Get(RewardCalculationOwnText, "Counting rewards")
                                : ZKPopupText::Get(WaitNextSeasonOwnText, "Next season in");
    return ZKPopupText::Get(phase.TextId, own) + " : " + ZKUIUtilText::FormatRemainTime(phase.RemainSec);
}

bool ZKUIFieldContents_ModeBuild::Repeat::Step(float deltaSeconds)
{
    m_left -= deltaSeconds;
    if (m_left > 0)
        return false;
    // The overshoot is dropped, not carried over, so the interval is a minimum. With interval 1
    // and frames of 0.4, m_left goes 0.6, 0.2, -0.2 and the answer comes after 1.2 seconds; one
    // very long frame still gives a single true.
    m_left = m_interval;
    return true;
}
