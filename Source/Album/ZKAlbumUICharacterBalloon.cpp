/*
 * Shows a line of text in a panel at a world point and takes it away after a set time. Create
 * builds the objects with the balloon switched off, ShowBalloon places it and starts the countdown
 * in m_left, and Update runs that down and switches the balloon off at zero. Initialize ends a
 * running balloon at once.
 */
#include "ZKAlbumUICharacterBalloon.h"

#include "ZKHudBuild.h"
#include "ZKUIRoot.h"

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
    // The anchor stands beside her head: the body opens from it, clear of her face.
    engine::Object* body = B::Child(*object, "Body", BodyOffset);
    engine::ui::Sprite* bg = B::AddSprite(*body, "BG", B::CommonAtlas, "UI_Panel", BodySize, {}, 180);
    bg->SetColor({1, 1, 1, 0.95f});
    engine::ui::Label* label = B::AddLabel(*body, "Label", 26, {BodySize.x - 20, BodySize.y - 20}, {}, 182);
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
    // Beside her head; where the screen's right edge leaves no room there,
    // above it, inside the edge.
    if (const ZKUIRoot* ui = ZKUIRoot::Instance(); ui && ui->UICamera())
    {
        // With the camera at x 0 the edge is 360 and the body's half width and offset take 150
        // each, so the point may go no further right than 60. A point at 100 is pulled back to 60
        // and raised by 130.
        const float right = ui->UICamera()->GetObject().GetTransform().GetPosition().x + HalfScreenWidth;
        const float most = right - BodyOffset.x - BodySize.x / 2;
        if (worldPos.x > most)
        {
            worldPos.x = most;
            worldPos.y += LiftOverHead;
        }
    }
    o->GetTransform().SetPosition(worldPos);
    if (engine::ui::Label* l = m_BalloonLabel.Get())
        l->SetText(text);
    o->SetActive(true);
    // A call during a running balloon replaces its text and starts the full time again.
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
    // Unscaled time keeps the countdown independent of the game's time scale.
    m_left = std::max(0.0f, m_left - GetObject().GetWorld().GetClock().GetUnscaledDeltaTime());
    if (engine::Object* o = m_BalloonObject.Get(); o && m_left <= 0)
        o->SetActive(false);
}
