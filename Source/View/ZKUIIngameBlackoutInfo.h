#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class ZKBoardCoordinateMapper;
struct ZKBlackoutArea;

namespace engine::ui
{
class Sprite;
}

// The dark layer over a blackout's cells: opaque on the turns it is on,
// letting the cells show through at 30 % on the others. Its id is -1 while
// it shows no area.
class ZKUIIngameBlackoutInfo final : public engine::Component
{
public:
    static constexpr float OnAlpha = 1.0f;
    static constexpr float OffAlpha = 0.3f;

    engine::Handle<engine::ui::Sprite> m_BGSprite;

    static ZKUIIngameBlackoutInfo* Create(engine::Object& parent);

    // False, leaving the overlay as it was, without an area.
    bool Initialize(const ZKBlackoutArea* area, const ZKBoardCoordinateMapper& mapper);
    void SetActive(bool on);
    int GetID() const { return m_blackoutId; }
    void UpdateBGActive(bool on);

private:
    int m_blackoutId = -1;
};
