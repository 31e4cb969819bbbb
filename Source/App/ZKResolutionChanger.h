#pragma once

#include "engine/Component.h"
#include "engine/Platform.h"

#include <functional>

// On devices with little graphics memory the game renders at the reference
// size instead of the screen's own, at most four times a run.
class ZKResolutionChanger final : public engine::Component
{
public:
    static constexpr int MaxChanges = 4;
    using ScreenSource = std::function<engine::PixelSize()>;
    using Apply = std::function<void(engine::PixelSize, bool fullscreen)>;

    // Once: a persistent object "ResolutionChanger"; enabled unless the
    // device has graphics memory to spare.
    static ZKResolutionChanger* Create(engine::World& world, bool largeGraphicsMemory);
    static ZKResolutionChanger* Instance();

    // The reference-size resolution for a screen of this shape.
    static engine::PixelSize TargetFor(engine::PixelSize screen);

    void SetScreenSource(ScreenSource source) { m_screen = std::move(source); }
    void SetApply(Apply apply) { m_apply = std::move(apply); }
    bool IsEnabled() const { return m_enabled; }
    int GetChangeCount() const { return m_changes; }
    engine::PixelSize GetCurrentSize() const { return m_seen; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    ScreenSource m_screen;
    Apply m_apply;
    bool m_enabled = false;
    int m_changes = 0;
    engine::PixelSize m_seen;
    bool m_justChanged = false;
};
