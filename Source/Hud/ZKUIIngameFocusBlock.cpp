/*
 * Shows a blinking frame at a world position. Create builds it inactive, PlayDirect activates,
 * places and blinks it, and StopDirect hides it and halts the blink.
 */
#include "ZKUIIngameFocusBlock.h"

#include "ZKHudBuild.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

ZKUIIngameFocusBlock* ZKUIIngameFocusBlock::Create(engine::Object& parent)
{
    engine::Object* root = ZKHudBuild::Child(parent, "FocusBlock", {}, false);
    auto* focus = root->AddComponent<ZKUIIngameFocusBlock>();
    engine::ui::Sprite* marker =
        ZKHudBuild::AddSprite(*root, "Marker", ZKHudBuild::CommonAtlas, "UI_Frame", {76, 76}, {}, 60);
    marker->SetColor({1.0f, 0.9f, 0.3f, 1});
    auto* blink = ZKHudBuild::AddTween<engine::ui::TweenAlpha>(marker->GetObject());
    // The glide in PlayDirect covers one way, half of BlinkSeconds: 0.4 s down to 0.35 and,
    // through this style, 0.4 s back.
    blink->SetStyle(engine::ui::Tween::Style::PingPong);
    focus->m_twSelectedBlockAlpha = blink;
    return focus;
}

void ZKUIIngameFocusBlock::PlayDirect(engine::Vector3 worldPosition)
{
    GetObject().SetActive(true);
    // A world position, so the marker can be hung under another parent between two picks.
    GetTransform().SetPosition(worldPosition);
    // Each new pick blinks from full.
    if (engine::ui::TweenAlpha* blink = m_twSelectedBlockAlpha.Get())
        ZKHudBuild::Glide(*blink, 1.0f, BlinkAlpha, BlinkSeconds / 2);
}

void ZKUIIngameFocusBlock::StopDirect()
{
    GetObject().SetActive(false);
    if (engine::ui::TweenAlpha* blink = m_twSelectedBlockAlpha.Get())
        blink->SetEnabled(false);
}
