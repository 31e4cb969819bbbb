#pragma once

#include "ZKAlbumData.h"
#include "ZKItemData.h"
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
// album's pose first. A tap wears an owned item of the current pose at once;
// anything else (the other pose, for sale, the one worn) opens the try-on.
class ZKUICharacterInventoryItemList final : public engine::Component
{
public:
    static constexpr int Columns = 4;
    static constexpr engine::Vector2 Step{166, 216};

    // Played once an equip has been accepted.
    static constexpr uint32_t ChangeSoundID = 261123;

    engine::Handle<engine::Object> m_Table;
    engine::Handle<ZKUISound> m_ChangeSound;

    static ZKUICharacterInventoryItemList* Create(engine::Object& parent);
    bool Initialize(ZKItemType type);
    void UpdateUIState();
    void UpdateItemItemGuideAll();
    void SetActive(bool on);

    void OnItemClick(uint32_t itemUID);
    void OnEquipResponse(ZKItemType type, uint32_t itemUID, const ZKRequestRecordPtr& response);
    void OnPreviewBought(uint32_t itemUID);

    ZKItemType GetItemType() const { return m_itemType; }
    ZKAvatarStateType GetPose() const { return m_pose; }
    const std::vector<engine::Handle<ZKUICharacterInventoryItemObject>>& GetCards() const { return m_cards; }
    // The shown cards in the table's order (falling sorting points).
    std::vector<ZKUICharacterInventoryItemObject*> ShownInOrder() const;
    int ChangeSoundsPlayed() const { return m_changeSounds; }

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
};
