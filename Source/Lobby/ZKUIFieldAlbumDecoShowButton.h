#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>

namespace engine
{
class Object;
namespace ui
{
class TweenAlpha;
}
} // namespace engine

// The main screen's shortcut to the decoration room: its badge says a
// decoration of the newest album is affordable; its hint balloon fades in
// once a visit while that album is still bare.
class ZKUIFieldAlbumDecoShowButton final : public engine::Component
{
public:
    // The hint stops once the newest album has more pieces than this.
    static constexpr int32_t HintMaxOpenDecos = 4;

    engine::Handle<engine::Object> m_GuideGroup;
    engine::Handle<engine::Object> m_Balloon;
    engine::Handle<engine::ui::TweenAlpha> m_twBalloonAlpha;

    void Initialize();
    // The badge, and the hint when it is due.
    void UpdateUIState();
    // The badge only.
    void UpdateGuideIcon();
    void SetActive(bool active);
    bool IsBalloonShown() const { return m_balloonShown; }

private:
    bool m_balloonShown = false;
};
