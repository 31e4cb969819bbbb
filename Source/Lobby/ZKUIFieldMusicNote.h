#pragma once

#include "ZKMusicPlayIncDirect.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <functional>
#include <memory>

namespace engine
{
class Object;
namespace ui
{
class Sprite;
}
} // namespace engine

// One music note on its way from the heroine's guitar to the music-play
// button: a picture that follows its direct every frame and goes once it
// has arrived.
class ZKUIFieldMusicNote final : public engine::Component
{
public:
    static constexpr float IconSize = 44;

    // A note under `parent`, idle until flown.
    static ZKUIFieldMusicNote* Create(engine::Object& parent, std::function<float()> draw);
    // Flies it on the way start, middle, end; it puts itself away (inactive,
    // to be flown again) once it has arrived.
    void Fly(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
             const ZKMusicPlayIncDirect::Tuning& tuning);
    bool IsFlying() const;
    const ZKMusicPlayIncDirect* GetDirect() const { return m_direct.get(); }

protected:
    void Update() override;

private:
    void Follow();

    std::unique_ptr<ZKMusicPlayIncDirect> m_direct;
    engine::Handle<engine::ui::Sprite> m_icon;
};
