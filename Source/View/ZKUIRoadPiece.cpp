#include "ZKUIRoadPiece.h"

#include "ZKUICellObject.h"
#include "ZKUIClipAnimator.h"

#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <algorithm>
#include <string>
#include <vector>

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

namespace
{
// Over the carpet's resting sprite (the cell's carpet piece draws at 13).
constexpr int kClothDepth = 14;
constexpr int kRollDepth = 15;
// The rolled carpet, at its picture's own proportions.
constexpr float kRollWidth = 52.0f;
constexpr float kRollHeight = 52.0f;
// The end clip's roll shrinks to this as its last turn lies down.
constexpr float kRollEndScale = 0.35f;
} // namespace

ZKCellCarpetAnimObject* ZKCellCarpetAnimObject::Create(engine::World& world, engine::Object* parent)
{
    engine::Object* o = world.CreateObject("CellCarpetAnimObject", parent);
    // The clip's clock first, so the roll poses on this frame's time.
    auto* clip = o->AddComponent<ZKUIClipAnimator>();
    auto* roll = o->AddComponent<ZKCellCarpetAnimObject>();
    roll->m_animation = clip;
    roll->m_animation->AddClip(std::string(kRollEndAnimName), kRollSeconds);
    roll->m_animation->AddClip(std::string(kRollContinueAnimName), kRollSeconds);
    roll->m_cloth = Layer(*o, "Carpet", {}, kClothDepth);
    roll->m_roll = Layer(*o, "Roll", kRollSprite, kRollDepth);
    roll->m_roll->SetAtlas(std::string(kRollAtlas));
    roll->m_roll->SetDimensions(kRollWidth, kRollHeight);
    o->SetActive(false);
    return roll;
}

void ZKCellCarpetAnimObject::SetParent(engine::Object* parent)
{
    engine::Transform& t = GetObject().GetTransform();
    t.SetParent(parent ? &parent->GetTransform() : nullptr, false);
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale({1, 1, 1});
}

void ZKCellCarpetAnimObject::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

bool ZKCellCarpetAnimObject::IsActive() const
{
    return GetObject().IsActiveSelf();
}

void ZKCellCarpetAnimObject::SetCarpetSpriteName(std::string_view name)
{
    m_cloth->SetSpriteName(std::string(name));
}

void ZKCellCarpetAnimObject::SetDirect(bool flip)
{
    m_flipped = flip;
    GetObject().GetTransform().SetLocalRotation(flip ? engine::Quaternion::Euler(0, 180, 0)
                                                     : engine::Quaternion::Identity());
}

void ZKCellCarpetAnimObject::ModDepth(int depth)
{
    m_modDepth = depth;
    ApplyDepth();
}

void ZKCellCarpetAnimObject::SetAddDepth(int depth)
{
    m_addDepth = depth;
    ApplyDepth();
}

void ZKCellCarpetAnimObject::ApplyDepth()
{
    m_cloth->SetDepth(kClothDepth + m_modDepth + m_addDepth);
    m_roll->SetDepth(kRollDepth + m_modDepth + m_addDepth);
}

void ZKCellCarpetAnimObject::ResetAnimInfo()
{
    m_animation->Stop();
    m_animation->SetEnabled(false);
    // A roll cut short gives the cell back to the resting sprite.
    const bool was = m_running;
    m_running = false;
    if (was)
        GiveBackCovered();
}

void ZKCellCarpetAnimObject::GiveBackCovered()
{
    if (!m_covered)
        return;
    if (const engine::Object* parent = GetObject().GetParent())
    {
        std::vector<ZKCellCarpetAnimObject*> rolls;
        parent->GetComponentsInChildren(rolls, true);
        for (const ZKCellCarpetAnimObject* r : rolls)
            if (r != this && r->m_running && r->m_covered == m_covered)
                return;
    }
    m_covered->SetEnabled(true);
}

void ZKCellCarpetAnimObject::PlayAnimation(bool end)
{
    if (!m_animation->IsEnabled())
        m_animation->SetEnabled(true);
    m_end = end;
    m_running = m_animation->Play(end ? kRollEndAnimName : kRollContinueAnimName);
    // Switched off, not faded: a widget's alpha passes to the roll under it.
    if (m_covered)
        m_covered->SetEnabled(false);
    // Posed at once, so the first frame already shows the roll at its edge.
    Pose(0);
}

void ZKCellCarpetAnimObject::Pose(float at)
{
    at = std::clamp(at, 0.0f, 1.0f);
    // The cloth lies from the edge it came in by to the roll; the widget
    // draws upright, so the part shown is the one on the screen's side.
    m_cloth->SetAlpha(1);
    m_cloth->SetDrawRegion(m_flipped ? engine::ui::Sprite::Region{1 - at, 0, 1, 1}
                                     : engine::ui::Sprite::Region{0, 0, at, 1});
    // The roll's place is turned with the object: from the entry edge over
    // the cell; the end clip's last turn shrinks where it lies down, the
    // continue clip's roll goes on at its size past the far edge.
    const float half = kCell * 0.5f;
    m_roll->GetObject().GetTransform().SetLocalPosition({-half + kCell * at, 0, 0});
    const float scale = m_end ? 1 - (1 - kRollEndScale) * at : 1.0f;
    m_roll->GetObject().GetTransform().SetLocalScale({scale, scale, 1});
    m_roll->SetAlpha(1);
}

void ZKCellCarpetAnimObject::Update()
{
    if (!m_running)
        return;
    const bool done = !m_animation->IsPlaying() || m_animation->GetNormalizedTime() >= 1;
    Pose(done ? 1.0f : m_animation->GetNormalizedTime());
    if (!done)
        return;
    // The clip's last pose: the carpet's resting sprite takes the cell back.
    m_running = false;
    m_cloth->SetAlpha(0);
    m_roll->SetAlpha(0);
    GiveBackCovered();
}
