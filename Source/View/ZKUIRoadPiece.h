#pragma once

#include "ZKGridPoint.h"

#include "engine/Component.h"

#include <string_view>

namespace engine::ui
{
class Sprite;
class TweenAlpha;
} // namespace engine::ui
struct ZKUICellPiece;

// A road floor's clips: it lights up under the vehicle, goes out behind it,
// or flashes once as the vehicle passes over.
enum class ZKFloorAnimType : int32_t
{
    Show = 0,
    Hide = 1,
    ShowAndHide = 2,
};

// One cell of a frog or car road, on the road piece its cell view shows:
// the plain rail (the piece's own sprite), the lit rail over it, and the
// floor under it with its clips, and the road's cells before and after it.
class ZKUIRoadPiece final : public engine::Component
{
public:
    // The road part of a shown road piece, made on its first use.
    static ZKUIRoadPiece& Of(ZKUICellPiece& piece);

    // Back to the plain rail: not lit, no floor, no neighbours.
    void ResetRoad();
    void SetNearCoordInfo(ZKGridPoint prev, ZKGridPoint next);
    ZKGridPoint PrevCoord() const { return m_prev; }
    ZKGridPoint NextCoord() const { return m_next; }

    void SetRailOffSpriteName(std::string_view name);
    void SetRailOnSpriteName(std::string_view name);
    void SetActiveRailOnSprite(bool on);
    bool IsActiveRailOnSprite() const;
    void SetActiveRailOffGroup(bool on);
    void SetActiveFloorSprite(bool on);
    bool IsActiveFloorSprite() const;

    // Restarts the clip from its first pose and answers its length.
    float PlayFloorAnimation(ZKFloorAnimType kind);
    // A clip's length; 0 for a value that names none.
    static float GetAnimationDuration(ZKFloorAnimType kind);
    // The floor rests in its hidden pose, no clip running.
    void StopAnimation();

    engine::ui::Sprite* GetRailOffSprite() const { return m_railOff; }
    engine::ui::Sprite* GetRailOnSprite() const { return m_railOn; }
    engine::ui::Sprite* GetFloorSprite() const { return m_floor; }

private:
    engine::ui::Sprite* m_railOff = nullptr;
    engine::ui::Sprite* m_railOn = nullptr;
    engine::ui::Sprite* m_floor = nullptr;
    engine::ui::TweenAlpha* m_floorClip = nullptr;
    ZKGridPoint m_prev = ZKGridPoint::None();
    ZKGridPoint m_next = ZKGridPoint::None();
};

class ZKUIClipAnimator;

// One roll of a carpet across its cell: the cloth unrolls from the edge it
// comes in by (the left one; SetDirect turns it about the vertical axis to
// come in from the right) while the rolled-up carpet travels over the cell.
// Its clips leave the cloth lying whole and then hand the cell back to the
// carpet's resting sprite, which stays out of sight while the roll runs.
class ZKCellCarpetAnimObject final : public engine::Component
{
public:
    static constexpr std::string_view kRollEndAnimName = "RollEndAnim";
    static constexpr std::string_view kRollContinueAnimName = "RollContinueAnim";
    // Both clips' length: the roll crosses one cell.
    static constexpr float kRollSeconds = 0.15f;
    // The rolled carpet's picture.
    static constexpr std::string_view kRollAtlas = "Atlas/IngameBlockAtlas2";
    static constexpr std::string_view kRollSprite = "G_CarpetBundle";

    // A roll object, inactive, under parent.
    static ZKCellCarpetAnimObject* Create(engine::World& world, engine::Object* parent);

    void SetParent(engine::Object* parent);
    void SetActive(bool on);
    bool IsActive() const;
    void SetCarpetSpriteName(std::string_view name);
    // Turned 180 degrees about the vertical axis when set.
    void SetDirect(bool flip);
    bool IsFlipped() const { return m_flipped; }
    // The cloth and the roll's depths: each keeps its own, shifted by the
    // modifier and the addition.
    void ModDepth(int depth);
    void SetAddDepth(int depth);
    int GetCurrModDepth() const { return m_modDepth; }
    // The carpet sprite the roll stands in for while it runs.
    void SetCoveredSprite(engine::ui::Sprite* resting) { m_covered = resting; }
    // Stops the clip and leaves the pose where it is.
    void ResetAnimInfo();
    // The end clip rolls the carpet out to its last turn on the cell; the
    // continue clip rolls it on past the far edge.
    void PlayAnimation(bool end);
    ZKUIClipAnimator* GetAnimation() const { return m_animation; }

    engine::ui::Sprite* GetCarpetSprite() const { return m_cloth; }
    engine::ui::Sprite* GetRollSprite() const { return m_roll; }

    void Update() override;

private:
    void Pose(float at);
    void ApplyDepth();
    // The resting sprite comes back when the last roll over it is done: an
    // earlier roll's end must not show it under one still rolling.
    void GiveBackCovered();

    ZKUIClipAnimator* m_animation = nullptr;
    engine::ui::Sprite* m_cloth = nullptr;
    engine::ui::Sprite* m_roll = nullptr;
    engine::ui::Sprite* m_covered = nullptr;
    bool m_flipped = false;
    bool m_end = false;
    bool m_running = false;
    int m_modDepth = 0;
    int m_addDepth = 0;
};
