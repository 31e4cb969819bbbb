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
