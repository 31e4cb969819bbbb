#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <string>

namespace engine
{
class Object;
namespace ui
{
class Label;
}
} // namespace engine

// The heroine's speech balloon over the album: a line fades in at a point
// and fades out again.
class ZKAlbumUICharacterBalloon final : public engine::Component
{
public:
    static constexpr float ShowSeconds = 2.5f;
    static constexpr engine::Vector2 BodySize{300, 90};
    // The body's middle from the point it is shown at: its left edge there.
    static constexpr engine::Vector3 BodyOffset{BodySize.x / 2, 10, 0};
    static constexpr float HalfScreenWidth = 360;
    // How far the body rises when it cannot stand beside her head.
    static constexpr float LiftOverHead = BodySize.y + 40;

    engine::Handle<engine::Object> m_BalloonObject;
    engine::Handle<engine::ui::Label> m_BalloonLabel;

    static ZKAlbumUICharacterBalloon* Create(engine::Object& parent);
    void Initialize();
    void ShowBalloon(const std::string& text, engine::Vector3 worldPos);
    // The balloon is still on its way in or out.
    bool IsPlayingTween() const { return m_left > 0; }
    std::string GetText() const;

protected:
    void Update() override;

private:
    float m_left = 0;
};
