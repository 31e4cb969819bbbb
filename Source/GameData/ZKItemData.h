/*
 * Declares the rows of the item table, the category that holds them and the factory that makes
 * them. Macro lists spell the enums and the fields, and each row class stamps its own kind through
 * the protected ZKItemData constructor, which later kind checks read. A row carries two sorts of
 * data: the listed fields, and link members that setters fill in afterwards and ResetLinks puts
 * back. ZKItemCategory finds rows in Datas by uid or kind and keeps two lists of pointers into it,
 * so those lists depend on the rows staying alive.
 */
#pragma once

// The item table: everything the player can own or receive. A row is of the
// kind its class tag names; the kind's own fields come first in both forms.

#include "ZKBoardEnums.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The numbers carry meaning beyond identity: IsAvatar and IsUseGetterItemLink test ranges that
// start at Costume, so the worn kinds must stay next to each other with Music right after them. A
// new kind also needs a row class and an entry in ZK_ITEM_KINDS, or the factory returns null for
// it.
#define ZK_ITEM_TYPES(X)                                                                                     \
    X(None, 0)                                                                                               \
    X(Costume, 1)                                                                                            \
    X(Guitar, 2)                                                                                             \
    X(Accessory, 3)                                                                                          \
    X(Music, 4)                                                                                              \
    X(Weapon, 5)                                                                                             \
    X(Boost, 6)                                                                                              \
    X(Consume, 7)                                                                                            \
    X(Money, 8)                                                                                              \
    X(Event, 9)                                                                                              \
    X(Piece, 10)                                                                                             \
    X(TripeaksConsume, 11)                                                                                   \
    X(Portrait, 12)                                                                                          \
    X(Emotion, 13)
ZK_TAG_ENUM(ZKItemType, ZK_ITEM_TYPES)

#define ZK_GETTER_OWN_TYPES(X)                                                                               \
    X(None, 0)                                                                                               \
    X(Shop, 1)                                                                                               \
    X(Achievement, 2)                                                                                        \
    X(DailyReward, 3)                                                                                        \
    X(StarChestFree, 4)                                                                                      \
    X(StarChestTicket, 5)                                                                                    \
    X(AlbumComplete, 6)                                                                                      \
    X(PuzzleContents, 7)                                                                                     \
    X(WatermeloneShop, 8)                                                                                    \
    X(HalloweenShop, 9)                                                                                      \
    X(SummerEventDailyReward, 10)                                                                            \
    X(HalloweenEventDailyReward, 11)
ZK_TAG_ENUM(ZKGetterOwnType, ZK_GETTER_OWN_TYPES)

#define ZK_BUY_NEED_LEVEL_TYPES(X) X(BestClearStageLevel, 0) X(BestPvpScore, 1)
ZK_TAG_ENUM(ZKBuyNeedLevelType, ZK_BUY_NEED_LEVEL_TYPES)

#define ZK_BUY_PRICE_TYPES(X) X(Gold, 0) X(Chocolate, 1) X(Watermelone, 2)
ZK_TAG_ENUM(ZKBuyPriceType, ZK_BUY_PRICE_TYPES)

#define ZK_AVATAR_STATE_TYPES(X) X(Sit, 0) X(Stand, 1)
ZK_TAG_ENUM(ZKAvatarStateType, ZK_AVATAR_STATE_TYPES)

#define ZK_COLLECT_EFFECT_TYPES(X)                                                                           \
    X(StageClear_Gold, 0)                                                                                    \
    X(HardStageClear_Gold, 1)                                                                                \
    X(HardStageClear_Choco, 2)                                                                               \
    X(HardStageClear_Star, 3)                                                                                \
    X(Mission_Gold, 4)                                                                                       \
    X(Mission_Choco, 5)                                                                                      \
    X(Mail_Heart, 6)                                                                                         \
    X(Mail_Booster01, 7)                                                                                     \
    X(Mail_Booster02, 8)                                                                                     \
    X(Mail_Booster03, 9)                                                                                     \
    X(Mail_Consume01, 10)                                                                                    \
    X(Mail_Consume02, 11)                                                                                    \
    X(Mail_Consume03, 12)                                                                                    \
    X(Mail_AdsSkipTicket, 13)                                                                                \
    X(HeartTimeReducer, 14)                                                                                  \
    X(MusicPlayTotalRewardUp, 15)                                                                            \
    X(MusicPlayMaxTimeUp, 16)                                                                                \
    X(AddRevivalMoveTurnCount, 17)                                                                           \
    X(None, 18)
ZK_TAG_ENUM(ZKCollectEffectType, ZK_COLLECT_EFFECT_TYPES)

#define ZK_EFFECT_CALC_TYPES(X) X(Add, 0) X(Multiply, 1)
ZK_TAG_ENUM(ZKEffectCalcType, ZK_EFFECT_CALC_TYPES)

#define ZK_MONEY_TYPES(X)                                                                                    \
    X(Stamina, 0)                                                                                            \
    X(Gold, 1)                                                                                               \
    X(Chocolate, 2)                                                                                          \
    X(StarTicket, 3)                                                                                         \
    X(AdsSkipTicket, 4)                                                                                      \
    X(PuzzleTicket, 5)                                                                                       \
    X(Watermelone, 6)                                                                                        \
    X(ContinueTicket, 7)                                                                                     \
    X(HalloweenCandy, 8)
ZK_TAG_ENUM(ZKMoneyType, ZK_MONEY_TYPES)

#define ZK_EVENT_ITEM_TYPES(X) X(Infinite_Heart, 0) X(Maxup_Heart, 1)
ZK_TAG_ENUM(ZKEventItemType, ZK_EVENT_ITEM_TYPES)

#define ZK_ITEM_DATA_FIELDS(F)                                                                               \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Translation, uint32_t, NameUID, "NameUID", Name)                                                       \
    F(Translation, uint32_t, DescriptionUID, "DescriptionUID", Description)                                  \
    F(Atlas, std::string, IconAtlas, "IconAtlas")                                                            \
    F(Sprite, std::string, IconSprite, "IconSprite")                                                         \
    F(Int, int32_t, StackCount, "StackCount")                                                                \
    F(None, std::string, Name, "")                                                                           \
    F(None, std::string, Description, "")
class ZKItemData : public ZKTagData
{
    // The Translation entries refer to the Name and Description members by name, so renaming one
    // of those means changing two entries. The link members below are not in the field list.
    ZK_TAG_CLASS(ZKItemData, ZKTagData, "ItemData", ZK_ITEM_DATA_FIELDS)

public:
    // Has to be spelled out because the protected constructor suppresses the implicit one. A row
    // made this way keeps the kind None, so both range tests are false for it.
    ZKItemData() = default;

    // Set at construction and left alone by ResetLinks, so it stays in step with the row's class.
    ZKItemType itemType() const { return m_itemType; }
    // None until a linking call has recorded a source, and again after ResetLinks.
    ZKGetterOwnType GetterOwnType() const { return m_getterOwnType; }
    // Changed only by the SetGetterItemLink overload that takes a level type. BestClearStageLevel
    // is also the default, so this value alone does not show that a level was recorded.
    ZKBuyNeedLevelType BuyNeedLevelType() const { return m_buyNeedLevelType; }
    uint32_t GetterOwnLinkID() const { return m_getterOwnLinkID; }
    int32_t GetterOwnValue() const { return m_getterOwnValue; }
    // Kept apart from CollectionUID: each has its own setter, and writing one leaves the other
    // unchanged.
    uint32_t LockCollecionUID() const { return m_lockCollecionUID; }
    int32_t BuyPrice() const { return m_buyPrice; }
    // Reads Chocolate on a row that never got a price, so look at it together with BuyPrice, which
    // is 0 in that case.
    ZKBuyPriceType BuyPriceType() const { return m_buyPriceType; }
    uint32_t CollectionUID() const { return m_collectionUID; }

    // Written by the post-load linking pass only.
    void SetGetterOwnLinkID(uint32_t id) { m_getterOwnLinkID = id; }
    // Replaces the source type, link id and value as a group, but keeps the level type from an
    // earlier call. Call ResetLinks first when the row may hold older links.
    void SetGetterItemLink(ZKGetterOwnType getterType, uint32_t id, int32_t value);
    // The level type comes third and the value last. For example, (Shop, 7, BestPvpScore, 300)
    // stores 300 as the value and BestPvpScore as the level type; a later three-argument call with
    // (Achievement, 9, 1) replaces the rest but leaves BestPvpScore in place.
    void SetGetterItemLink(ZKGetterOwnType getterType, uint32_t id, ZKBuyNeedLevelType buyNeedLevelType,
                           int32_t value);
    void SetLockCollecionUID(uint32_t id) { m_lockCollecionUID = id; }
    void SetCollectionUID(uint32_t id) { m_collectionUID = id; }
    // Amount and currency are written in one call, so a new price cannot be left with the currency
    // of the old one.
    void SetPriceInfo(ZKBuyPriceType buyPriceType, int32_t price);
    // Back to what a freshly read row holds, before the pass links again.
    void ResetLinks();

    // Costume, guitar, accessory and music: the items whose source the
    // linking pass records.
    bool IsUseGetterItemLink() const;
    // Narrower than IsUseGetterItemLink by one kind: Music passes that test but not this one,
    // while Costume, Guitar and Accessory pass both. It decides which rows enter the avatar list.
    bool IsAvatar() const;

    // These virtual getters let code that holds a ZKItemData pointer read a kind's own field
    // without a cast. A kind that has no such field answers with the default, so a sort by this
    // value sees those rows as ties at 0.
    virtual int32_t GetUIOrderPoint() const { return 0; }
    // Overridden by the three worn kinds; a weapon, portrait or emotion has a UI order but still
    // returns 0 here.
    virtual int32_t GetClosetOrderPoint() const { return 0; }
    // Sit is the answer both for a worn item that is set to Sit and for a kind without the field.
    // Filtering Music rows by Sit therefore returns them all, and filtering them by Stand returns
    // none.
    virtual ZKAvatarStateType GetAvatarState() const { return ZKAvatarStateType::Sit; }
    // Only weapons override this, so 0 means either another kind or a weapon whose field is 0.
    virtual int32_t GetFreeChargeTimeSec() const { return 0; }

protected:
    // Protected so that outside code cannot pair a plain row with a kind; each row class passes
    // the one that belongs to it.
    explicit ZKItemData(ZKItemType type) : m_itemType(type) {}

private:
    ZKItemType m_itemType = ZKItemType::None;
    // The starting values from here down to m_collectionUID are repeated by hand in ResetLinks.
    // Change both places together, or a row that is linked again will differ from a fresh one.
    ZKGetterOwnType m_getterOwnType = ZKGetterOwnType::None;
    ZKBuyNeedLevelType m_buyNeedLevelType = ZKBuyNeedLevelType::BestClearStageLevel;
    uint32_t m_getterOwnLinkID = 0;
    int32_t m_getterOwnValue = 0;
    uint32_t m_lockCollecionUID = 0;
    int32_t m_buyPrice = 0;
    // Needs its explicit value, because Chocolate is number 1 and a zeroed member would read as
    // Gold.
    ZKBuyPriceType m_buyPriceType = ZKBuyPriceType::Chocolate;
    uint32_t m_collectionUID = 0;
};

// The four fields every worn item starts with.
#define ZK_ITEM_AVATAR_FIELDS(F)                                                                             \
    F(Enum, ZKAvatarStateType, AvatarStateType, "AvatarStateType")                                           \
    F(Int, int32_t, UIOrderPoint, "UIOrderPoint")                                                            \
    F(Int, int32_t, ClosetOrderPoint, "ClosetOrderPoint")                                                    \
    F(Prefab, std::string, ItemObjectPrefab, "ItemObjectPrefab")

// The worn kinds have no common base beyond ZKItemData, so each repeats these overrides through
// the macro. It compiles only in a class whose field list includes ZK_ITEM_AVATAR_FIELDS, since it
// returns those members by name.
#define ZK_ITEM_AVATAR_OVERRIDES_                                                                            \
    int32_t GetUIOrderPoint() const override                                                                 \
    {                                                                                                        \
        return UIOrderPoint;                                                                                 \
    }                                                                                                        \
    int32_t GetClosetOrderPoint() const override                                                             \
    {                                                                                                        \
        return ClosetOrderPoint;                                                                             \
    }                                                                                                        \
    ZKAvatarStateType GetAvatarState() const override                                                        \
    {                                                                                                        \
        return AvatarStateType;                                                                              \
    }

// Writes the default constructor that stamps the kind: Music gives ZKItemData_Music() :
// ZKItemData(ZKItemType::Music) {}. It must stand in a public section, because the factory calls
// it through make_unique. The kind given here and the one paired with the class in ZK_ITEM_KINDS
// must agree, or a created row would report another kind than the one asked for.
#define ZK_ITEM_KIND_CTOR_(Self, Kind)                                                                       \
    Self() : ZKItemData(ZKItemType::Kind) {}

// Its number, 1, is the lower bound of both range tests in ZKItemData.
class ZKItemData_Costume final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Costume, ZKItemData, "ItemData_Costume", ZK_ITEM_AVATAR_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Costume, Costume)
    ZK_ITEM_AVATAR_OVERRIDES_
};

// Has the same fields as a costume but is a type of its own, so GetItemByUID with this class
// returns null for a costume's uid.
class ZKItemData_Guitar final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Guitar, ZKItemData, "ItemData_Guitar", ZK_ITEM_AVATAR_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Guitar, Guitar)
    ZK_ITEM_AVATAR_OVERRIDES_
};

// The worn fields stay in front, as in the other worn kinds. EffectType names
// MusicPlayTotalRewardUp as its default, which is number 15, not the enumerator numbered 0.
#define ZK_ITEM_ACCESSORY_FIELDS(F)                                                                          \
    ZK_ITEM_AVATAR_FIELDS(F)                                                                                 \
    F(Enum, ZKCollectEffectType, EffectType, "EffectType", ZKCollectEffectType::MusicPlayTotalRewardUp)      \
    F(Enum, ZKEffectCalcType, EffectCalcType, "EffectCalcType")                                              \
    F(Int, int32_t, EffectValue, "EffectValue")
// The last kind that IsAvatar accepts, and the only worn one that carries an effect of its own.
class ZKItemData_Accessory final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Accessory, ZKItemData, "ItemData_Accessory", ZK_ITEM_ACCESSORY_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Accessory, Accessory)
    ZK_ITEM_AVATAR_OVERRIDES_
};

#define ZK_ITEM_MUSIC_FIELDS(F) F(UInt, uint32_t, SoundUID, "SoundUID")
// Not worn, yet its source is recorded like that of the worn kinds, because its number closes the
// IsUseGetterItemLink range. It overrides none of the virtual getters, so its order points are 0
// and its avatar state is Sit.
class ZKItemData_Music final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Music, ZKItemData, "ItemData_Music", ZK_ITEM_MUSIC_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Music, Music)
};

// SkillRefUIDList is the one field the factory prepares, with a 0 in each weapon skill slot.
// CollectBlockType starts at SpHeart.
#define ZK_ITEM_WEAPON_FIELDS(F)                                                                             \
    F(Int, int32_t, Grade, "Grade")                                                                          \
    F(Int, int32_t, UIOrderPoint, "UIOrderPoint")                                                            \
    F(List, uint32_t, SkillRefUIDList, "SkillRefUIDList")                                                    \
    F(Enum, ZKBlockColor, CollectBlockType, "CollectBlockType", ZKBlockColor::SpHeart)                       \
    F(Int, int32_t, CollectBlockCount, "CollectBlockCount")                                                  \
    F(Int, int32_t, FreeChargeTimeSec, "FreeChargeTimeSec")
// The factory recognises this class by dynamic_cast when it fills the skill slots. A weapon made
// directly with its constructor does not go through that step.
class ZKItemData_Weapon final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Weapon, ZKItemData, "ItemData_Weapon", ZK_ITEM_WEAPON_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Weapon, Weapon)
    int32_t GetUIOrderPoint() const override { return UIOrderPoint; }
    int32_t GetFreeChargeTimeSec() const override { return FreeChargeTimeSec; }
};

// Shares the name SkillRefUIDList with the weapon list, but the factory adds no slots here: a new
// boost has an empty list, so check the size before indexing.
#define ZK_ITEM_BOOST_FIELDS(F) F(List, uint32_t, SkillRefUIDList, "SkillRefUIDList")
class ZKItemData_Boost final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Boost, ZKItemData, "ItemData_Boost", ZK_ITEM_BOOST_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Boost, Boost)
};

#define ZK_ITEM_CONSUME_FIELDS(F)                                                                            \
    F(Int, int32_t, Grade, "Grade")                                                                          \
    F(UInt, uint32_t, SkillRefUID, "SkillRefUID")
// Refers to a single skill id, where weapons and boosts hold a list, so code that handles all
// three cannot treat the fields alike.
class ZKItemData_Consume final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Consume, ZKItemData, "ItemData_Consume", ZK_ITEM_CONSUME_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Consume, Consume)
};

// ZKMoneyType and ZKBuyPriceType number the same currencies differently: Gold is 1 here and 0
// there, Chocolate 2 and 1, Watermelone 6 and 2. Convert by name, because a cast would turn a Gold
// price into Stamina.
#define ZK_ITEM_MONEY_FIELDS(F) F(Enum, ZKMoneyType, MoneyType, "MoneyType")
class ZKItemData_Money final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Money, ZKItemData, "ItemData_Money", ZK_ITEM_MONEY_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Money, Money)
};

#define ZK_ITEM_EVENT_FIELDS(F)                                                                              \
    F(Enum, ZKEventItemType, EventItemType, "EventItemType")                                                 \
    F(Int, int32_t, Value01, "Value01")
// Its number, 9, lies above Music, so IsUseGetterItemLink is false for it, as it is for every kind
// from Weapon on.
class ZKItemData_Event final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Event, ZKItemData, "ItemData_Event", ZK_ITEM_EVENT_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Event, Event)
};

// Expands to nothing. ZK_TAG_CLASS takes a field list as an argument, so a kind without fields of
// its own passes this one.
#define ZK_ITEM_NO_FIELDS_(F)
// Adds no data to the base row; the class exists so that the kind has its own stamp, its own tag
// and a type that the templated GetItemByUID can test for.
class ZKItemData_Piece final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Piece, ZKItemData, "ItemData_Piece", ZK_ITEM_NO_FIELDS_)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Piece, Piece)
};

#define ZK_ITEM_TRIPEAKS_CONSUME_FIELDS(F) F(UInt, uint32_t, ConsumeRefUID, "ConsumeRefUID")
// Not derived from ZKItemData_Consume, so a typed lookup for one returns null for the other, and a
// search by kind must ask for 7 and 11 separately.
class ZKItemData_TripeaksConsume final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_TripeaksConsume, ZKItemData, "ItemData_TripeaksConsume",
                 ZK_ITEM_TRIPEAKS_CONSUME_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_TripeaksConsume, TripeaksConsume)
};

// Shared by Portrait and Emotion, so a field added here appears in both. Each class still has to
// override GetUIOrderPoint, because the base would go on returning 0.
#define ZK_ITEM_ORDERED_FIELDS(F) F(Int, int32_t, UIOrderPoint, "UIOrderPoint")
class ZKItemData_Portrait final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Portrait, ZKItemData, "ItemData_Portrait", ZK_ITEM_ORDERED_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Portrait, Portrait)
    int32_t GetUIOrderPoint() const override { return UIOrderPoint; }
};

// Last in the enum and the same in shape as Portrait; only the kind, the tag and the class tell
// the two apart.
class ZKItemData_Emotion final : public ZKItemData
{
    ZK_TAG_CLASS(ZKItemData_Emotion, ZKItemData, "ItemData_Emotion", ZK_ITEM_ORDERED_FIELDS)

public:
    ZK_ITEM_KIND_CTOR_(ZKItemData_Emotion, Emotion)
    int32_t GetUIOrderPoint() const override { return UIOrderPoint; }
};

// Every item kind with its class, for the factory, the registration and the
// tests that visit them all.
#define ZK_ITEM_KINDS(X)                                                                                     \
    X(Costume, ZKItemData_Costume)                                                                           \
    X(Guitar, ZKItemData_Guitar)                                                                             \
    X(Accessory, ZKItemData_Accessory)                                                                       \
    X(Music, ZKItemData_Music)                                                                               \
    X(Weapon, ZKItemData_Weapon)                                                                             \
    X(Boost, ZKItemData_Boost)                                                                               \
    X(Consume, ZKItemData_Consume)                                                                           \
    X(Money, ZKItemData_Money)                                                                               \
    X(Event, ZKItemData_Event)                                                                               \
    X(Piece, ZKItemData_Piece)                                                                               \
    X(TripeaksConsume, ZKItemData_TripeaksConsume)                                                           \
    X(Portrait, ZKItemData_Portrait)                                                                         \
    X(Emotion, ZKItemData_Emotion)

// The key is the uid that GetItemByUID looks up. The values are held through pointers to
// ZKItemData, so rows of different classes can share the map.
#define ZK_ITEM_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKItemData)
// The pointers it returns belong to Datas and must not be deleted or kept beyond the life of the
// rows. Lookups by uid and by kind read Datas afresh on each call; only the avatar and music lists
// are cached.
class ZKItemCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKItemCategory, ZKTagCategory, "ItemCategory", ZK_ITEM_CATEGORY_FIELDS)

public:
    // Passes an empty name to the other constructor, so the room for the cached lists is reserved
    // in one place.
    ZKItemCategory();
    // Explicit, so a string is not silently turned into a category.
    explicit ZKItemCategory(std::string name);

    // Null for an unknown uid. The method is const but the row it returns is not, so a caller can
    // still use the link setters on it.
    ZKItemData* GetItemByUID(uint32_t uid) const;
    // Null also when the item is of another kind.
    template <class T> T* GetItemByUID(uint32_t uid) const { return dynamic_cast<T*>(GetItemByUID(uid)); }

    // The caller's list is emptied first; map order.
    void GetItemListByType(ZKItemType itemType, std::vector<ZKItemData*>& list) const;
    // Useful for the worn kinds, whose rows store a state; the others are compared by the base
    // default.
    void GetItemListByTypeAndAvatar(ZKItemType itemType, ZKAvatarStateType avatarStateType,
                                    std::vector<ZKItemData*>& list) const;

    // Built on first use from Datas and kept; an empty cache is rebuilt on
    // every call.
    const std::vector<ZKItemData*>& GetAvatarItemList();
    // Not const, unlike the searches above, because the first call may fill the cache. A filled
    // list does not follow later changes to Datas until Clear empties it. The result refers to the
    // member itself, so copy it if it has to outlast a Clear.
    const std::vector<ZKItemData*>& GetMusicItemList();

    // Leaves both cached lists empty, so the next getter call builds them again from Datas.
    // References handed out earlier stay valid but show an empty list.
    void Clear() override;

private:
    // Called by GetAvatarItemList when its cache is empty. Rows are added in map order and chosen
    // by IsAvatar, so a change to that range changes this list too.
    void GenerateAvatarItemList();
    void GenerateMusicItemList();

    // Plain pointers that own nothing. An empty list can mean not built yet or no matching rows;
    // in the second case the getter scans the whole map each time.
    std::vector<ZKItemData*> m_AvatarItemList;
    std::vector<ZKItemData*> m_MusicItemList;
};

// Turns a kind number into the matching row class by way of ZK_ITEM_KINDS. It keeps no state, and
// the caller owns the row: it is in no category until the caller puts it there. Test the result
// for null before use.
class ZKItemDataFactory final
{
public:
    // A new empty row of the kind; null for None or an unknown type. A weapon
    // starts with one 0 skill id per weapon skill slot of
    // ZKGameConstants.
    static std::unique_ptr<ZKItemData> CreateItemData(ZKItemType itemType);
};
