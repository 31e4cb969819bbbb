#pragma once

#include "ZKUIClip.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace engine::ui
{
class TextureWidget;
}
class ZKUIClipAnimator;

// A shine that sweeps over textures at random pauses while running.
class ZKUIGlobalTextureLight final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UIGlobalTextureLight";
    static ZKUIGlobalTextureLight* CreateInstance();
    // The last one made, while it lives: the scenes start its sweeps.
    static ZKUIGlobalTextureLight* Get();

    // Under the parent with a reset transform and the parent's layer.
    void SetParent(engine::Object* parent);
    void StopAndPlay();
    void Stop();
    void Play() { m_running = true; }
    bool IsRunning() const { return m_running; }
    float GetCountdown() const { return m_countdown; }

    // Editor fields.
    float m_RandomMinTime = 3.5f;
    float m_RandomMaxTime = 7.0f;
    engine::Handle<ZKUIClipAnimator> m_Animation;
    ZKUIClip m_ShineClip{"Shine", 1.0f};
    engine::Handle<engine::ui::TextureWidget> m_Widget;

protected:
    void Start() override;
    void Update() override;

private:
    void DrawCountdown();
    void StopClip();

    float m_countdown = 0;
    bool m_running = false;
};
