/*
 * Models a reward as a tree: the category maps ids to drops, a drop holds groups, and a group
 * holds alternative entries. To resolve a drop, code checks its DropType, goes through the groups
 * of the matching subclass, lets each choose one entry with a draw, and rolls that entry's count
 * where it has a range. Type tags are set by constructors and not by table fields, so an object's
 * tag follows from the class that was built. The factory makes empty or evenly weighted objects
 * for callers to fill in and own.
 */
#pragma once

// The reward-drop table: named descriptions of what the player receives. An
// assign drop gives one fixed entry per group; a random drop picks a reward
// kind per group, of which only consume entries resolve to an item.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// None is the tag of a plain ZKRewardDropBase; the other two each have a subclass, and CreateDrop
// builds only those.
#define ZK_REWARD_DROP_TYPES(X) X(None, 0) X(Assign, 1) X(Random, 2)
ZK_TAG_ENUM(ZKRewardDropType, ZK_REWARD_DROP_TYPES)

#define ZK_REWARD_DROP_ITEM_TYPES(X)                                                                         \
    X(None, 0) X(Buff, 1) X(Consume, 2) X(Money, 3) X(Weapon, 4) X(WeaponPiece, 5)
ZK_TAG_ENUM(ZKRewardDropItemType, ZK_REWARD_DROP_ITEM_TYPES)

#define ZK_PAYMENTS_TYPES(X) X(Immediate, 0) X(Mail, 1)
ZK_TAG_ENUM(ZKPaymentsType, ZK_PAYMENTS_TYPES)

// Uniform floats in [0, 1); the roll passes the play's or the shared source.
using ZKRewardDraw = std::function<float()>;

// Rate is a weight relative to the other entries of the same group: with rates 1 and 3 the second
// entry is chosen three times in four. MinCount and MaxCount follow the rule of
// ZKRewardDropRollCount, so 1 and 3 can give 1 or 2 but not 3, and 5 and 5 give exactly 5.
#define ZK_REWARD_DROP_ASSIGN_ITEM_FIELDS(F)                                                                 \
    F(UInt, uint32_t, ItemRefUID, "ItemRefUID")                                                              \
    F(Float, float, Rate, "Rate")                                                                            \
    F(Int, int32_t, MinCount, "MinCount")                                                                    \
    F(Int, int32_t, MaxCount, "MaxCount")                                                                    \
    F(Enum, ZKPaymentsType, PaymentsType, "PaymentsType")
class ZKRewardDropAssignItem final : public ZKTagData
{
    ZK_TAG_CLASS(ZKRewardDropAssignItem, ZKTagData, "RewardDropAssignItem", ZK_REWARD_DROP_ASSIGN_ITEM_FIELDS)
};

// The entries of a group are alternatives: one of them is given.
#define ZK_REWARD_DROP_ASSIGN_ITEM_GROUP_FIELDS(F) F(List, ZKRewardDropAssignItem, Datas, "Datas")
// A drop with three such groups calls for three separate choices, so entries that should be given
// together belong in different groups, not in the same one.
class ZKRewardDropAssignItemGroup final : public ZKTagData
{
    ZK_TAG_CLASS(ZKRewardDropAssignItemGroup, ZKTagData, "RewardDropAssignItemGroup",
                 ZK_REWARD_DROP_ASSIGN_ITEM_GROUP_FIELDS)

public:
    // By weight; uniformly when no weight is positive; null for an empty group.
    const ZKRewardDropAssignItem* ChooseEntry(const ZKRewardDraw& draw) const;
};

// The part shared by the random kinds. Group choice reads only Rate, so it works without knowing
// which kind an entry is.
#define ZK_REWARD_DROP_RANDOM_ITEM_BASE_FIELDS(F)                                                            \
    F(Float, float, Rate, "Rate")                                                                            \
    F(Enum, ZKPaymentsType, PaymentsType, "PaymentsType")
// Common base of the random reward kinds. Lists hold it by base pointer, so code that needs counts
// or grade rates checks ItemType() and then casts to the matching subclass.
class ZKRewardDropRandomItemBase : public ZKTagData
{
    ZK_TAG_CLASS(ZKRewardDropRandomItemBase, ZKTagData, "RewardDropRandomItemBase",
                 ZK_REWARD_DROP_RANDOM_ITEM_BASE_FIELDS)

public:
    // Declared explicitly because the constructor below would otherwise suppress the implicit one.
    // An object made this way keeps the type None.
    ZKRewardDropRandomItemBase() = default;
    ZKRewardDropItemType ItemType() const { return m_itemType; }

protected:
    // Protected, so only a subclass can claim a kind, and it does so once, while being
    // constructed.
    explicit ZKRewardDropRandomItemBase(ZKRewardDropItemType type) : m_itemType(type) {}

private:
    // Not in the field list above and without a setter, so the tag cannot drift away from the
    // class of the object.
    ZKRewardDropItemType m_itemType = ZKRewardDropItemType::None;
};

// Writes the constructor that hands a fixed kind to the base. Self has to be passed in because the
// preprocessor does not know the enclosing class. It sets no access itself and must be used under
// public, or make_unique could not reach the constructor.
#define ZK_REWARD_DROP_RANDOM_KIND_CTOR_(Self, Kind)                                                         \
    Self() : ZKRewardDropRandomItemBase(ZKRewardDropItemType::Kind) {}

// Meant to be spliced into other field lists: F is handed on, so the members land directly in the
// class that uses the list. A change here reaches the buff, piece, consume, weapon and money kinds
// alike.
#define ZK_REWARD_DROP_COUNT_FIELDS(F)                                                                       \
    F(Int, int32_t, MinCount, "MinCount")                                                                    \
    F(Int, int32_t, MaxCount, "MaxCount")
// Spliced in the same way, but only into the graded and money lists; buff and piece entries have
// no such members.
#define ZK_REWARD_DROP_CRITICAL_FIELDS(F)                                                                    \
    F(Float, float, CriRate, "CriRate")                                                                      \
    F(Int, int32_t, CriMinCount, "CriMinCount")                                                              \
    F(Int, int32_t, CriMaxCount, "CriMaxCount")

// Has only a count range beside the base fields, so CreateRandomItem returns it without preparing
// grade rates.
class ZKRewardDropRandomItemBuff final : public ZKRewardDropRandomItemBase
{
    ZK_TAG_CLASS(ZKRewardDropRandomItemBuff, ZKRewardDropRandomItemBase, "RewardDropRandomItemBuff",
                 ZK_REWARD_DROP_COUNT_FIELDS)

public:
    ZK_REWARD_DROP_RANDOM_KIND_CTOR_(ZKRewardDropRandomItemBuff, Buff)
};

// GradeRateList[i] weighs grade i + 1.
#define ZK_REWARD_DROP_GRADED_FIELDS(F)                                                                      \
    F(List, float, GradeRateList, "GradeRateList")                                                           \
    ZK_REWARD_DROP_COUNT_FIELDS(F)                                                                           \
    ZK_REWARD_DROP_CRITICAL_FIELDS(F)
// The list is a plain vector of floats whose position carries the meaning: index 0 is grade 1 and
// index 2 is grade 3. Inserting or removing a value in the middle therefore moves the weights
// after it to other grades.
class ZKRewardDropRandomItemConsume final : public ZKRewardDropRandomItemBase
{
    ZK_TAG_CLASS(ZKRewardDropRandomItemConsume, ZKRewardDropRandomItemBase, "RewardDropRandomItemConsume",
                 ZK_REWARD_DROP_GRADED_FIELDS)

public:
    ZK_REWARD_DROP_RANDOM_KIND_CTOR_(ZKRewardDropRandomItemConsume, Consume)
};

// Has three named rates in place of a grade list, one per currency, so a further currency would
// need a field of its own.
#define ZK_REWARD_DROP_MONEY_FIELDS(F)                                                                       \
    F(Float, float, StaminaRate, "StaminaRate")                                                              \
    F(Float, float, GoldRate, "GoldRate")                                                                    \
    F(Float, float, CashRate, "CashRate")                                                                    \
    ZK_REWARD_DROP_COUNT_FIELDS(F)                                                                           \
    ZK_REWARD_DROP_CRITICAL_FIELDS(F)
class ZKRewardDropRandomItemMoney final : public ZKRewardDropRandomItemBase
{
    ZK_TAG_CLASS(ZKRewardDropRandomItemMoney, ZKRewardDropRandomItemBase, "RewardDropRandomItemMoney",
                 ZK_REWARD_DROP_MONEY_FIELDS)

public:
    ZK_REWARD_DROP_RANDOM_KIND_CTOR_(ZKRewardDropRandomItemMoney, Money)
};

// Shares its field list with the consume kind, so the two differ only in tag string and kind, and
// a field added to the graded list appears in both.
class ZKRewardDropRandomItemWeapon final : public ZKRewardDropRandomItemBase
{
    ZK_TAG_CLASS(ZKRewardDropRandomItemWeapon, ZKRewardDropRandomItemBase, "RewardDropRandomItemWeapon",
                 ZK_REWARD_DROP_GRADED_FIELDS)

public:
    ZK_REWARD_DROP_RANDOM_KIND_CTOR_(ZKRewardDropRandomItemWeapon, Weapon)
};

// The tag string and the enumerator say WeaponPiece while the class name says Piece. The string is
// a literal, so renaming the class does not change it.
class ZKRewardDropRandomItemPiece final : public ZKRewardDropRandomItemBase
{
    ZK_TAG_CLASS(ZKRewardDropRandomItemPiece, ZKRewardDropRandomItemBase, "RewardDropRandomItemWeaponPiece",
                 ZK_REWARD_DROP_COUNT_FIELDS)

public:
    ZK_REWARD_DROP_RANDOM_KIND_CTOR_(ZKRewardDropRandomItemPiece, WeaponPiece)
};

// Pairs each item type except None with its class, so one definition of X can produce code for all
// of them. A new kind has to be added in step to the item type enum, this list and the switch in
// CreateRandomItem, along with a class whose constructor passes the same enumerator.
#define ZK_REWARD_DROP_RANDOM_KINDS(X)                                                                       \
    X(Buff, ZKRewardDropRandomItemBuff)                                                                      \
    X(Consume, ZKRewardDropRandomItemConsume)                                                                \
    X(Money, ZKRewardDropRandomItemMoney)                                                                    \
    X(Weapon, ZKRewardDropRandomItemWeapon)                                                                  \
    X(WeaponPiece, ZKRewardDropRandomItemPiece)

// Elements are of the base type, so one group can mix kinds, for example a buff entry beside a
// money entry.
#define ZK_REWARD_DROP_RANDOM_ITEM_BASE_GROUP_FIELDS(F) F(List, ZKRewardDropRandomItemBase, Datas, "Datas")
class ZKRewardDropRandomItemBaseGroup final : public ZKTagData
{
    ZK_TAG_CLASS(ZKRewardDropRandomItemBaseGroup, ZKTagData, "RewardDropRandomItemBaseGroup",
                 ZK_REWARD_DROP_RANDOM_ITEM_BASE_GROUP_FIELDS)

public:
    // By weight; null for a group without entries, which a table may carry
    // by mistake and which then gives nothing.
    const ZKRewardDropRandomItemBase* ChooseEntry(const ZKRewardDraw& draw) const;
};

// Description is a string stored as a field of its own, whereas DisplayName is paired with
// DisplayNameUID through the Translation entry. RepeatMin and RepeatMax sit in the base, so both
// drop types carry them.
#define ZK_REWARD_DROP_BASE_FIELDS(F)                                                                        \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, Description, "Description")                                                       \
    F(Translation, uint32_t, DisplayNameUID, "DisplayNameUID", DisplayName)                                  \
    F(Atlas, std::string, IconAtlas, "IconAtlas")                                                            \
    F(Sprite, std::string, IconSprite, "IconSprite")                                                         \
    F(Int, int32_t, RepeatMin, "RepeatMin")                                                                  \
    F(Int, int32_t, RepeatMax, "RepeatMax")                                                                  \
    F(None, std::string, DisplayName, "")
// Has no group list of its own. Each subclass has a member called Datas, but with different
// element types, so DropType() must be checked before casting to reach it.
class ZKRewardDropBase : public ZKTagData
{
    ZK_TAG_CLASS(ZKRewardDropBase, ZKTagData, "RewardDropBase", ZK_REWARD_DROP_BASE_FIELDS)

public:
    // Leaves the type at None; needed because declaring the protected constructor removes the
    // implicit default one.
    ZKRewardDropBase() = default;
    ZKRewardDropType DropType() const { return m_dropType; }

protected:
    explicit ZKRewardDropBase(ZKRewardDropType type) : m_dropType(type) {}

private:
    ZKRewardDropType m_dropType = ZKRewardDropType::None;
};

#define ZK_REWARD_DROP_ASSIGN_FIELDS(F) F(List, ZKRewardDropAssignItemGroup, Datas, "Datas")
class ZKRewardDropAssign final : public ZKRewardDropBase
{
    ZK_TAG_CLASS(ZKRewardDropAssign, ZKRewardDropBase, "RewardDropAssign", ZK_REWARD_DROP_ASSIGN_FIELDS)

public:
    ZKRewardDropAssign() : ZKRewardDropBase(ZKRewardDropType::Assign) {}
};

#define ZK_REWARD_DROP_RANDOM_FIELDS(F) F(List, ZKRewardDropRandomItemBaseGroup, Datas, "Datas")
class ZKRewardDropRandom final : public ZKRewardDropBase
{
    ZK_TAG_CLASS(ZKRewardDropRandom, ZKRewardDropBase, "RewardDropRandom", ZK_REWARD_DROP_RANDOM_FIELDS)

public:
    ZKRewardDropRandom() : ZKRewardDropBase(ZKRewardDropType::Random) {}
};

// The map's key type comes second and its value type last. Values are held as base pointers, so
// assign and random drops share one id space.
#define ZK_REWARD_DROP_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKRewardDropBase)
class ZKRewardDropCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKRewardDropCategory, ZKTagCategory, "RewardDropCategory", ZK_REWARD_DROP_CATEGORY_FIELDS)

public:
    // Null when the id is unknown. The category keeps ownership, and the drop can be changed
    // through the pointer despite the const.
    ZKRewardDropBase* GetByID(uint32_t uid) const;
    // A copy of the ids in the map's iteration order; drops added later do not appear in it.
    std::vector<uint32_t> GetIDList() const;
};

// Only static functions without state; each result belongs to the caller until it is moved into a
// group, drop or category.
class ZKRewardDropFactory final
{
public:
    // Null for None or an unknown type. The id is stored as given, without a check whether another
    // drop already uses it.
    static std::unique_ptr<ZKRewardDropBase> CreateDrop(uint32_t uid, ZKRewardDropType dropType);
    static std::unique_ptr<ZKRewardDropAssignItemGroup> CreateAssignGroup();
    static std::unique_ptr<ZKRewardDropRandomItemBaseGroup> CreateRandomGroup();
    static std::unique_ptr<ZKRewardDropAssignItem> CreateAssignItem();
    // Graded kinds start with an even spread over the grades.
    static std::unique_ptr<ZKRewardDropRandomItemBase> CreateRandomItem(ZKRewardDropItemType itemType);
};

// An entry's count: MinCount up to but not including MaxCount; exactly
// MinCount when the two are equal or the range is empty.
int32_t ZKRewardDropRollCount(int32_t minCount, int32_t maxCount, const ZKRewardDraw& draw);
