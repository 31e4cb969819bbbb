#include "ZKUIRoadPiece.h"

#include "ZKUICellObject.h"

#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <string>

namespace
{
constexpr float kCell = 78.0f;
// The floor's clips, in seconds: a fade in, a fade out, and one flash.
constexpr float kFloorShowSeconds = 0.25f;
constexpr float kFloorHideSeconds = 0.25f;
constexpr float kFloorShowAndHideSeconds = 0.4f;
// A warm light under the rail.
constexpr engine::Color kFloorColor{1.0f, 0.86f, 0.45f, 1.0f};

engine::ui::Sprite* Layer(engine::Object& parent, const char* name, std::string_view sprite, int depth)
{
    engine::Object* o = parent.GetWorld().CreateObject(name, &parent);
    auto* s = o->AddComponent<engine::ui::Sprite>();
    s->SetAtlas(std::string(kBoardPieceAtlas));
    s->SetSpriteName(std::string(sprite));
    s->SetDimensions(kCell, kCell);
    s->SetDepth(depth);
    return s;
}
} // namespace

ZKUIRoadPiece& ZKUIRoadPiece::Of(ZKUICellPiece& piece)
{
    engine::Object& o = *piece.Object.Get();
    if (ZKUIRoadPiece* made = o.GetComponent<ZKUIRoadPiece>())
        return *made;
    auto* road = o.AddComponent<ZKUIRoadPiece>();
    road->m_railOff = piece.Sprite;
    // The lit rail lies over the plain one, the floor under both.
    const int depth = piece.Sprite->GetDepth();
    road->m_railOn = Layer(o, "RailOn", {}, depth + 1);
    road->m_floor = Layer(o, "Floor", "White_All", depth - 1);
    road->m_floor->SetColor(kFloorColor);
    road->m_floorClip = road->m_floor->GetObject().AddComponent<engine::ui::TweenAlpha>();
    road->m_floorClip->SetEnabled(false);
    road->ResetRoad();
    return *road;
}

void ZKUIRoadPiece::ResetRoad()
{
    SetActiveRailOnSprite(false);
    SetActiveFloorSprite(false);
    SetActiveRailOffGroup(true);
    StopAnimation();
    m_prev = ZKGridPoint::None();
    m_next = ZKGridPoint::None();
}

void ZKUIRoadPiece::SetNearCoordInfo(ZKGridPoint prev, ZKGridPoint next)
{
    m_prev = prev;
    m_next = next;
}

void ZKUIRoadPiece::SetRailOffSpriteName(std::string_view name)
{
    m_railOff->SetSpriteName(std::string(name));
}

void ZKUIRoadPiece::SetRailOnSpriteName(std::string_view name)
{
    m_railOn->SetSpriteName(std::string(name));
}

void ZKUIRoadPiece::SetActiveRailOnSprite(bool on)
{
    m_railOn->SetEnabled(on);
}

bool ZKUIRoadPiece::IsActiveRailOnSprite() const
{
    return m_railOn->IsEnabled();
}

void ZKUIRoadPiece::SetActiveRailOffGroup(bool on)
{
    m_railOff->SetEnabled(on);
}

void ZKUIRoadPiece::SetActiveFloorSprite(bool on)
{
    m_floor->SetEnabled(on);
}

bool ZKUIRoadPiece::IsActiveFloorSprite() const
{
    return m_floor->IsEnabled();
}

float ZKUIRoadPiece::GetAnimationDuration(ZKFloorAnimType kind)
{
    switch (kind)
    {
    case ZKFloorAnimType::Show:
        return kFloorShowSeconds;
    case ZKFloorAnimType::Hide:
        return kFloorHideSeconds;
    case ZKFloorAnimType::ShowAndHide:
        return kFloorShowAndHideSeconds;
    }
    return 0.0f;
}

float ZKUIRoadPiece::PlayFloorAnimation(ZKFloorAnimType kind)
{
    const float seconds = GetAnimationDuration(kind);
    engine::ui::TweenAlpha& clip = *m_floorClip;
    clip.SetEnabled(false);
    if (seconds <= 0.0f)
        return 0.0f;
    const bool hide = kind == ZKFloorAnimType::Hide;
    clip.from = hide ? 1.0f : 0.0f;
    clip.to = hide ? 0.0f : 1.0f;
    // The flash goes up and back down within its one run.
    clip.SetCurve(kind == ZKFloorAnimType::ShowAndHide
                      ? engine::ui::AnimationCurve({{0.0f, 0.0f, 2.0f, 2.0f},
                                                    {0.5f, 1.0f, 0.0f, 0.0f},
                                                    {1.0f, 0.0f, -2.0f, -2.0f}})
                      : engine::ui::AnimationCurve());
    clip.SetDuration(seconds);
    // Posed at once: the first frame already shows the clip's start.
    clip.PlayForward();
    clip.ResetToBeginning();
    clip.PlayForward();
    return seconds;
}

void ZKUIRoadPiece::StopAnimation()
{
    m_floorClip->SetEnabled(false);
    m_floor->SetAlpha(0.0f);
}
