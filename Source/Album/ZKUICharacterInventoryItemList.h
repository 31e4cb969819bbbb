#pragma once

#include "ZKAlbumData.h"
#include "ZKItemData.h"
#include "ZKPopupScrollList.h"
#include "ZKRequestRecord.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

class ZKUICharacterInventoryItemObject;
class ZKUISound;

namespace engine
{
class Object;
}

// The strip of avatar cards of one kind on the lobby's costume, guitar and
// accessory tabs: what the player owns or can get now, owned and the current
// album's pose first, in a scrolled window that opens on the worn one. A tap
// wears an owned item of the current pose at once; anything else (the other
// pose, for sale, the one worn) opens the try-on.
class ZKUICharacterInventoryItemList final : public engine::Component
{
public:
    static constexpr int Columns = 4;
    static constexpr engine::Vector2 Step{166, 216};
    // The window: its top at the first row's top, a little under two rows high.
    static constexpr engine::Vector2 WindowSize{680, 400};
    static constexpr engine::Vector3 WindowPosition{0, Step.y / 2 - WindowSize.y / 2, 0};

    // Played once an equip has been accepted.
    static constexpr uint32_t ChangeSoundID = 261123;

    engine::Handle<engine::Object> m_Table;
    ZKPopupScrollList m_List;
    engine::Handle<ZKUISound> m_ChangeSound;

    static ZKUICharacterInventoryItemList* Create(engine::Object& parent);
    bool Initialize(ZKItemType type);
    void UpdateUIState();
    void UpdateItemItemGuideAll();
    void SetActive(bool on);

    void OnItemClick(uint32_t itemUID);
    void OnEquipResponse(ZKItemType type, uint32_t itemUID, const ZKRequestRecordPtr& response);
    void OnPreviewBought(uint32_t itemUID);
    // Back to the first row, then the worn item brought into view; a strip
    // not shown yet does it on its first frame shown, when its cards can be measured.
    void ResetScroll();

    ZKItemType GetItemType() const { return m_itemType; }
    ZKAvatarStateType GetPose() const { return m_pose; }
    const std::vector<engine::Handle<ZKUICharacterInventoryItemObject>>& GetCards() const { return m_cards; }
    // The shown cards in the table's order (falling sorting points).
    std::vector<ZKUICharacterInventoryItemObject*> ShownInOrder() const;
    int ChangeSoundsPlayed() const { return m_changeSounds; }

protected:
    void Update() override;

private:
    void BuildItems();
    void UpdateVisibility();
    void UpdateItemStates();
    void UpdateSorting();
    void Equip(uint32_t itemUID);
    void OpenPreview(uint32_t itemUID);
    ZKAvatarStateType TakePose() const;

    std::vector<engine::Handle<ZKUICharacterInventoryItemObject>> m_cards;
    ZKItemType m_itemType = ZKItemType::Costume;
    ZKAvatarStateType m_pose = ZKAvatarStateType::Sit;
    int m_changeSounds = 0;
    bool m_scrollPending = false;
};
