#include "ZKAlbumUICharacterBalloon.h"

#include "ZKHudBuild.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace
{
using B = ZKHudBuild;
}

ZKAlbumUICharacterBalloon* ZKAlbumUICharacterBalloon::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "CharacterBalloon");
    auto* balloon = root->AddComponent<ZKAlbumUICharacterBalloon>();
    engine::Object* object = B::Child(*root, "Balloon", {}, false);
    balloon->m_BalloonObject = object;
    engine::ui::Sprite* bg = B::AddSprite(*object, "BG", B::CommonAtlas, "UI_Panel", {300, 90}, {}, 180);
    bg->SetColor({1, 1, 1, 0.95f});
    engine::ui::Label* label = B::AddLabel(*object, "Label", 26, {280, 70}, {}, 182);
    label->SetColor(B::TextColor);
    balloon->m_BalloonLabel = label;
    return balloon;
}

void ZKAlbumUICharacterBalloon::Initialize()
{
    if (engine::Object* o = m_BalloonObject.Get())
        o->SetActive(false);
    m_left = 0;
}

void ZKAlbumUICharacterBalloon::ShowBalloon(const std::string& text, engine::Vector3 worldPos)
{
    engine::Object* o = m_BalloonObject.Get();
    if (!o)
        return;
    o->GetTransform().SetPosition(worldPos);
    if (engine::ui::Label* l = m_BalloonLabel.Get())
        l->SetText(text);
    o->SetActive(true);
    m_left = ShowSeconds;
}

std::string ZKAlbumUICharacterBalloon::GetText() const
{
    const engine::ui::Label* l = m_BalloonLabel.Get();
    return l ? l->GetText() : std::string{};
}

void ZKAlbumUICharacterBalloon::Update()
{
    if (m_left <= 0)
        return;
    m_left = std::max(0.0f, m_left - GetObject().GetWorld().GetClock().GetUnscaledDeltaTime());
    if (engine::Object* o = m_BalloonObject.Get(); o && m_left <= 0)
        o->SetActive(false);
}
