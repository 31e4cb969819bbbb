#pragma once

#include "ZKItemData.h"

#include "engine/Component.h"
#include "engine/Handle.h"

class ZKUICharacterInventoryItemList;

namespace engine
{
class Object;
namespace ui
{
class Label;
}
} // namespace engine

// The costume, guitar and accessory tabs: the selected album's name, the
// strip of the kind's avatar items for the album's pose, and the closet
// button. Leaving the tab clears the kind's new marks of that pose.
class ZKUIFieldContents_Character final : public engine::Component
{
public:
    // The heroine's area, left open by the panel above it, and its local
    // height by the selected album's pose.
    static constexpr float SubjectHeight = 380;
    // The panel's middle and size: it ends above the heroine's head.
    static constexpr float PanelY = 290;
    static constexpr float PanelHeight = 480;
    float m_SubjectOffsetY_Sit = -228;
    float m_SubjectOffsetY_Stand = -206;
    engine::Handle<engine::Object> m_SubjectTransform;
    engine::Handle<engine::Object> m_Panel;
    engine::Handle<engine::ui::Label> m_AlbumNameLabel;
    engine::Handle<ZKUICharacterInventoryItemList> m_ItemList;
    // Placed every frame: kept from its making rather than looked up by name.
    engine::Handle<engine::Object> m_ClosetButton;

    static ZKUIFieldContents_Character* Create(engine::Object& parent);
    bool Initialize(ZKItemType type);
    void Show();
    void Hide(bool immediate);
    // Put away for good: the next visit makes its own.
    void Destroy();
    void UpdateUIState();
    void UpdateGuideIconAll();
    void OnClickCloset();
    ZKItemType GetItemType() const { return m_type; }
    // The closet beside her, on her side with more of the screen, wherever the
    // room's pan and zoom have taken her; inside the screen's reference width.
    void PlaceClosetButton();
    static constexpr float ClosetWidth = 180;
    // Her half-width, guitar held, as a share of her height.
    static constexpr float HalfWidthPerHeight = 0.3f;
    static constexpr float ClosetGap = 16;

protected:
    void Update() override;

private:
    ZKItemType m_type = ZKItemType::Costume;
};
