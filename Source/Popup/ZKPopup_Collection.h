/*
 * Declares a row that shows one collection, a popup that lists a row for each table entry, and a
 * popup that presents a single completed one. A row must get its collection through Set before
 * UpdateUIState can draw it. That call also caches the values which the list popup's CompareItems
 * sorts by, so sorting is only as fresh as the last update. The public handles are filled by the
 * template builders, and code that uses them has to allow for an empty one.
 */
#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupScrollList.h"
#include "ZKUIBase.h"
#include "ZKUserAlbumState.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine
class ZKUISound;

// What still keeps an open collection from completing, best first.
enum class ZKCollectionItemObjectState : int32_t
{
    // Holds only until a row's first full update, which ends in one of the values below. The
    // numbers are the sort order of open collections, lowest first.
    None = 0,
    IsAllCanBuy = 1,
    // Given to every uncompleted collection tied to a ticket season, without regard to its items.
    StartPass = 2,
    // Some item can't be had now, but none of those is held back by the shop's level lock.
    ExistOtherLock = 3,
    ExistLevelLock = 4,
};

class ZKPopupArgs_Collection final : public ZKPopupArgs
{
public:
    ZKPopupArgs_Collection() : ZKPopupArgs(ZKPopupType::Collection) {}
};

class ZKPopupArgs_CollectionComplete final : public ZKPopupArgs
{
public:
    ZKPopupArgs_CollectionComplete() : ZKPopupArgs(ZKPopupType::CollectionComplete) {}
    // To be set by whoever opens the popup; 0 names no collection.
    uint32_t CollectionUID = 0;
};

// One collection: its items (held ones ticked), its effect, and its
// completion reward while it waits.
class ZKUICollectionItemObject final : public ZKUIBase
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/Collection/UICollectionItemObject";
    // Sizes the icon arrays and the builder's loop; a longer item list is cut to this many.
    static constexpr size_t IconSlots = 6;
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUICollectionItemObject* Create(engine::Object& parent);

    void Set(uint32_t collectionUID, std::function<void(uint32_t itemUID)> onEnter,
             std::function<void(uint32_t collectionUID, engine::Vector3 at)> onReward);
    void UpdateUIState(bool showReward);
    void OnClickEnter(size_t slot);
    void OnClickReward();
    // Runs on a plain tap on the row's background, not on a drag.
    void OnClickDragItem();
    uint32_t CollectionUID() const { return m_uid; }
    ZKCollectionState State() const { return m_state; }
    ZKCollectionItemObjectState ItemObjectState() const { return m_itemState; }
    int32_t GroupID() const { return m_group; }
    int32_t Level() const { return m_level; }
    // The slot isn't checked and must be below IconSlots. 0 means the slot is empty.
    uint32_t IconItem(size_t slot) const { return m_iconItems[slot]; }

    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::ui::Label> m_DescLabel;
    engine::Handle<engine::Object> m_CompleteGroup;
    engine::Handle<engine::Object> m_NotCompleteGroup;
    engine::Handle<engine::Object> m_GuideGroup;
    engine::Handle<engine::Object> m_RewardGroup;
    engine::Handle<engine::Object> m_LockGroup;
    engine::Handle<engine::Object> m_AvatarIconParent;
    engine::Handle<engine::ui::Sprite> m_RewardIcon;
    engine::Handle<engine::ui::Label> m_RewardCount;
    // Added to the icon strip's X while a reward shows: slot 0 goes from -200 to -248, away from
    // the reward on the right.
    float m_AvatarIconOffsetPosXByReward = -48;
    std::array<engine::Handle<engine::Object>, IconSlots> m_AvatarIcon;
    std::array<engine::Handle<engine::ui::Sprite>, IconSlots> m_AvatarIconSprite;
    std::array<engine::Handle<engine::Object>, IconSlots> m_CompleteGroupCheckImg;

protected:
    bool OnInit() override { return true; }

private:
    uint32_t m_uid = 0;
    // These values are placeholders until the first UpdateUIState; reading them earlier gives a
    // locked collection of group 0.
    ZKCollectionState m_state = ZKCollectionState::Lock;
    ZKCollectionItemObjectState m_itemState = ZKCollectionItemObjectState::None;
    int32_t m_group = 0;
    int32_t m_level = 0;
    std::array<uint32_t, IconSlots> m_iconItems{};
    std::function<void(uint32_t)> m_onEnter;
    std::function<void(uint32_t, engine::Vector3)> m_onReward;
};

// Every collection of the table: completed first, then open ones by what
// still blocks them, then locked ones, each by group and level.
class ZKPopup_Collection final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_Collection";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901780;
        static constexpr uint32_t Close = 901781;
        static constexpr uint32_t Complete = 901782;
        static constexpr uint32_t Get = 901783;
        static constexpr uint32_t Locked = 901784;
    };
    static bool Open(std::function<void()> onClosed = nullptr);
    // Whether row a sorts before row b.
    static bool CompareItems(const ZKUICollectionItemObject* a, const ZKUICollectionItemObject* b);

    void OnClickClose() { Close(); }
    void RefreshItems();
    void RequestReward(uint32_t collectionUID, engine::Vector3 at);
    void OpenItemPreview(uint32_t itemUID);
    // The shown rows' collections from the top.
    std::vector<uint32_t> ShownOrder() const;
    // Includes rows that are hidden at the moment, unlike ShownOrder.
    const std::vector<engine::Handle<ZKUICollectionItemObject>>& GetRows() const { return m_rows; }
    int RewardSoundsPlayed() const { return m_rewardSounds; }

    ZKPopupScrollList m_list;
    engine::Handle<ZKUISound> m_RewardSound;

protected:
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override;
    void Update() override;

private:
    // Filled once by OnInitialize and re-sorted in place by RefreshItems, so an index is good only
    // until the next refresh.
    std::vector<engine::Handle<ZKUICollectionItemObject>> m_rows;
    int m_rewardSounds = 0;
};

// The collection an item-get result has just completed, in its own row
// without the reward (taken in the collection popup), with a fanfare.
class ZKPopup_CollectionComplete final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_CollectionComplete";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 900303;
        static constexpr uint32_t Ok = 900304;
    };
    static constexpr uint32_t SoundID = 196099;

    void OnClickOk() { Confirm(); }
    // Goes back to 0 when the popup hides.
    uint32_t ShownCollection() const { return m_collection; }
    int SoundsPlayed() const { return m_soundsPlayed; }

    engine::Handle<ZKUICollectionItemObject> m_CollectionItemObject;
    engine::Handle<ZKUISound> m_Sound;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_collection = 0; }
    bool OnInitialize() override { return true; }

private:
    uint32_t m_collection = 0;
    // Adds up over all showings, since OnHide doesn't reset it.
    int m_soundsPlayed = 0;
};
