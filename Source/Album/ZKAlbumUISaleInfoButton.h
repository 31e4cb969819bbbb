#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

// The sale panel of one decoration: its name, its price in stars and the buy
// button, opened below a decoration in the upper half of the screen and above
// one in the lower half, and kept inside the screen's width.
class ZKAlbumUISaleInfoButton final : public engine::Component
{
public:
    using BuyListener = std::function<void(uint32_t albumUID, uint32_t decoUID)>;
    struct Texts
    {
        static constexpr uint32_t Buy = 901500;
        static constexpr uint32_t NeedStars = 901501;
    };
    static constexpr engine::Vector2 PanelSize{330, 210};
    static constexpr float HalfScreenWidth = 360;

    float m_OffsetHeight = 10;
    engine::Handle<engine::ui::Sprite> m_BGSprite;
    engine::Handle<engine::Object> m_BuyButton;
    engine::Handle<engine::ui::Label> m_PriceStarLabel;
    engine::Handle<engine::ui::Label> m_PriceStarLabel2;
    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::Object> m_CanBuyGroup;
    engine::Handle<engine::Object> m_CanNotBuyGroup;

    static ZKAlbumUISaleInfoButton* Create(engine::Object& parent);

    void SetEventListener(BuyListener onBuy, std::function<void()> onClose);
    // The panel for a decoration at that world point; the offset and size are
    // the decoration's, already zoomed.
    void Show(uint32_t albumUID, uint32_t decoUID, int32_t price, const std::string& name,
              engine::Vector3 worldPos, engine::Vector3 centreOffset, engine::Vector2 size,
              int32_t freeStars);
    void Hide();
    void HideAndClear();
    bool IsShown() const;
    uint32_t AlbumID() const { return m_albumUID; }
    uint32_t DecoID() const { return m_decoUID; }
    // A touch somewhere else closes the panel, unless input is locked: any
    // click the UI delivers while the panel is on, and the room's own drags.
    void OnOutsideTouch(const engine::Object* target, bool inputLocked);
    // A touch on a popup, on the tutorial's screen or on a faded widget
    // leaves the panel open.
    static bool IsIgnoredTouchTarget(const engine::Object& target);
    void OnClickBuy();

    // Where the panel's centre goes for a decoration at local point p: below
    // it in the upper half, above it in the lower half, inside +-360.
    static engine::Vector3 PlaceFor(engine::Vector3 p, engine::Vector3 offset, engine::Vector2 size,
                                    float gap, engine::Vector2 panel);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BuyListener m_onBuy;
    int m_clickObserver = 0;
    int m_dragStartObserver = 0;
    std::function<void()> m_onClose;
    uint32_t m_albumUID = 0;
    uint32_t m_decoUID = 0;
};
