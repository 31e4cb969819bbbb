#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <string>
#include <string_view>

class ZKBoardCoordinateMapper;
class ZKCurtainMissionInfo;
class ZKUIClipAnimator;
class ZKUIIngameCurtainMissionIconObject;

namespace engine
{
class Object;
}
namespace engine::ui
{
class Sprite;
class TweenHeight;
} // namespace engine::ui

// The cloth over a curtain's cells: closed after its set-up, it shakes for
// every block counted and slides up when its colour is done. Its id is -1
// while it shows no curtain, so a lookup by id never finds a hidden one.
class ZKUIIngameCurtainInfo final : public engine::Component
{
public:
    // Clip lengths; the art's clips are short shakes and a slide.
    static constexpr float HitClipSeconds = 0.3f;
    static constexpr float HideClipSeconds = 0.5f;
    // How far the hit clip shakes the cloth aside, in UI units.
    static constexpr float HitShake = 6.0f;
    // The cloth's picture, the counter shows the colour.
    static constexpr std::string_view ClothSprite = "curtain_Cloth";

    std::string _hitAnim = "CurtainHit";
    std::string _hideAnim = "CurtainHide";
    engine::Handle<engine::ui::Sprite> m_BGSprite;
    engine::Handle<engine::Object> _lineGroup;
    engine::Handle<engine::ui::TweenHeight> _tweener;
    engine::Handle<ZKUIIngameCurtainMissionIconObject> _missionIcon;
    engine::Handle<ZKUIClipAnimator> _anim;

    // Made in code under the board's curtain layer, hidden until set up.
    static ZKUIIngameCurtainInfo* Create(engine::Object& parent);

    // False, leaving the overlay as it was, without an area.
    bool Initialize(const ZKCurtainMissionInfo* area, const ZKBoardCoordinateMapper& mapper);
    void SetActive(bool on);
    int GetID() const { return m_curtainId; }
    void IncMissionIconObjectCount();
    void StartHideDirectHide(float duration);
    engine::Vector3 GetMissionIconObjectWorldPos() const;
    ZKUIIngameCurtainMissionIconObject* GetMissionIconObject() const { return _missionIcon.Get(); }

protected:
    void Update() override;

private:
    void ResetHideAnimation();
    // The cloth from its top edge, the edge line at its foot and the counter
    // on its middle, with the hit clip's shake.
    void Pose();

    engine::Handle<engine::ui::Sprite> m_edge;
    int m_curtainId = -1;
    float m_fullHeight = 0;
};
