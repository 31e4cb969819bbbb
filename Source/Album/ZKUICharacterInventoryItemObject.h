#pragma once

#include "ZKAlbumData.h"
#include "ZKItemData.h"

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

// One card of the avatar strip: the item's picture and name, whether it is
// owned, worn, new, for sale (its price) or locked (its level), greyed when
// it is made for the other pose, and its sorting point (owned first, then
// what can be bought, the current pose ahead).
class ZKUICharacterInventoryItemObject final : public engine::Component
{
public:
    static constexpr engine::Vector2 CardSize{150, 200};

    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::ui::Sprite> m_BGSprite;
    engine::Handle<engine::ui::Sprite> m_MainIconSprite;
    engine::Handle<engine::Object> m_CurrEquipUIGrouop;
    engine::Handle<engine::Object> m_CanEquipGroup;
    engine::Handle<engine::Object> m_NotEquipGroup;
    engine::Handle<engine::Object> m_PriceGroup;
    engine::Handle<engine::ui::Sprite> m_PriceIcon;
    engine::Handle<engine::ui::Label> m_PriceLabel;
    engine::Handle<engine::Object> m_LockGroup;
    engine::Handle<engine::ui::Label> m_OpenLevelLabel;
    engine::Handle<engine::Object> m_StarPassGroup;
    engine::Handle<engine::Object> m_NewIconGroup;

    static ZKUICharacterInventoryItemObject* Create(engine::Object& parent);
    void Set(uint32_t itemUID, ZKAvatarStateType pose, ZKGetterOwnType getterType,
             uint32_t getterShopItemUID);
    void SetEventListener(std::function<void(uint32_t)> onClick) { m_onClick = std::move(onClick); }
    void UpdateUIState(ZKAvatarStateType currentPose);
    void UpdateItemGuide(ZKAvatarStateType currentPose);
    void UpdateSortingPoint(ZKAvatarStateType currentPose);
    void OnClickEnter();

    uint32_t ItemUID() const { return m_itemUID; }
    uint32_t GetterShopItemUID() const { return m_getterShopItemUID; }
    ZKGetterOwnType GetterType() const { return m_getterType; }
    ZKAvatarStateType AvatarState() const { return m_pose; }
    int32_t SortingPoint() const { return m_sortingPoint; }
    bool IsGrey() const { return m_grey; }

    // The rank of a card before the pose bonus and the table's order.
    static int32_t Rank(bool owned, bool shop, bool buyable, bool priceInGold, bool needsLevel,
                        bool collectionLocked);
    // "D6" of 100000 minus the point: the table's name order is falling points.
    static std::string NameFor(int32_t point);

protected:
    void OnDestroy() override { m_onClick = nullptr; }

private:
    uint32_t m_itemUID = 0;
    uint32_t m_getterShopItemUID = 0;
    ZKGetterOwnType m_getterType = ZKGetterOwnType::None;
    ZKAvatarStateType m_pose = ZKAvatarStateType::Sit;
    int32_t m_sortingPoint = 0;
    bool m_grey = false;
    std::function<void(uint32_t)> m_onClick;
};
