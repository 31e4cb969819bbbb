/*
 * Builds the record, item and table classes the tests read and write, each from a field-list macro
 * handed to ZK_TAG_CLASS or ZK_TAG_CATEGORY. A field list applies F to a kind, a C++ type, a
 * member name and the name used in files. An optional last argument depends on the kind: a default
 * value, a map's value type or the member that a translation fills. Category classes hold the
 * records in maps, lists or single members. Including the header also registers the tables and the
 * derived item types, through the initializer of a variable at its end.
 */
#pragma once

// Record and table classes of the tests: the sound table as the game stores
// it, a polymorphic item family and a record with every field kind.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"
#include "ZKTagMetaRegistry.h"

#include <cstdint>
#include <string>

// Text files spell an enumeration value by its member name, so renaming one here breaks tables
// that use it. A name outside this list, such as 'Uii', is a read error.
#define ZK_TEST_SOUND_TYPES(X) X(None, 0) X(Effect, 1) X(Ui, 2) X(Music, 3)
ZK_TAG_ENUM(ZKSoundType, ZK_TEST_SOUND_TYPES)

#define ZK_SOUND_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, Name, "Name")                                                                     \
    F(Enum, ZKSoundType, SoundType, "SoundType")                                                             \
    F(Sound, std::string, SoundClip, "SoundClip")                                                            \
    F(Float, float, Volume, "Volume", 1.0f)                                                                  \
    F(Bool, bool, IsLoop, "IsLoop")
class ZKSoundData : public ZKTagData
{
    // Volume is the one field here with a default, 1.0f. A record whose text has no Volume keeps
    // that value, and tests rely on it to tell a skipped field from one that was read.
    ZK_TAG_CLASS(ZKSoundData, ZKTagData, "SoundData", ZK_SOUND_DATA_FIELDS)
};

// For a Map the second argument is the key type and the last one the value type. This gives the
// file header <Datas$Map<uint,ZKSoundData>$uint$ZKSoundData>, so changing either type also changes
// what the reader accepts.
#define ZK_SOUND_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKSoundData)
class ZKSoundCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKSoundCategory, ZKTagCategory, "SoundCategory", ZK_SOUND_CATEGORY_FIELDS)
};

// Name has no file name of its own. NameUID holds the id of a text, and its last argument makes
// Name the member that receives the translated string after loading.
#define ZK_TEST_ITEM_FIELDS(F)                                                                               \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(None, std::string, Name, "")                                                                           \
    F(Translation, uint32_t, NameUID, "NameUID", Name)                                                       \
    F(Sprite, std::string, IconSprite, "IconSprite")
class ZKTestItemData : public ZKTagData
{
    ZK_TAG_CLASS(ZKTestItemData, ZKTagData, "ItemData", ZK_TEST_ITEM_FIELDS)
};

// Only the fields added to ZKTestItemData are listed; the base class is passed to ZK_TAG_CLASS
// separately. Grade starts at 1, so a weapon text without it does not yield 0.
#define ZK_TEST_ITEM_WEAPON_FIELDS(F)                                                                        \
    F(Int, int32_t, Grade, "Grade", 1)                                                                       \
    F(List, uint32_t, SkillRefUIDList, "SkillRefUIDList")
class ZKTestItemData_Weapon : public ZKTestItemData
{
    ZK_TAG_CLASS(ZKTestItemData_Weapon, ZKTestItemData, "ItemData_Weapon", ZK_TEST_ITEM_WEAPON_FIELDS)
};

#define ZK_TEST_ITEM_MONEY_FIELDS(F) F(Int64, int64_t, Amount, "Amount")
class ZKTestItemData_Money : public ZKTestItemData
{
    ZK_TAG_CLASS(ZKTestItemData_Money, ZKTestItemData, "ItemData_Money", ZK_TEST_ITEM_MONEY_FIELDS)
};

// Both containers are declared with the base record but can hold derived ones, because the
// elements are held by pointer. The member Featured is called FeaturedList in files, so error
// texts and headers may show different names for it.
#define ZK_TEST_ITEM_CATEGORY_FIELDS(F)                                                                      \
    F(Map, uint32_t, Datas, "Datas", ZKTestItemData)                                                         \
    F(List, ZKTestItemData, Featured, "FeaturedList")
class ZKTestItemCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKTestItemCategory, ZKTagCategory, "ItemCategory", ZK_TEST_ITEM_CATEGORY_FIELDS)
};

// Member names differ from file names on purpose in most rows, so a mix-up of the two shows.
// DialogUID names a target that is listed after it, while the item records list the target first.
// "Replacement " ends in a blank that belongs to the name and must survive reading and writing.
// Tests pin the fixture lines of IntKeyMap, PlainMap, IntList and Nested, so a change that shifts
// that file's lines needs new numbers there.
#define ZK_TEST_ALL_KINDS_FIELDS(F)                                                                          \
    F(Int, int32_t, IntValue, "Int")                                                                         \
    F(Int64, int64_t, Int64Value, "Int64")                                                                   \
    F(UInt, uint32_t, UIntValue, "UInt")                                                                     \
    F(UInt64, uint64_t, UInt64Value, "UInt64")                                                               \
    F(Float, float, FloatValue, "Float")                                                                     \
    F(Double, double, DoubleValue, "Double")                                                                 \
    F(String, std::string, StringValue, "String")                                                            \
    F(Bool, bool, BoolValue, "Bool")                                                                         \
    F(Prefab, std::string, PrefabValue, "Prefab")                                                            \
    F(Sound, std::string, SoundValue, "Sound")                                                               \
    F(Material, std::string, MaterialValue, "Material")                                                      \
    F(Shader, std::string, ShaderValue, "Shader")                                                            \
    F(Texture, std::string, TextureValue, "Texture")                                                         \
    F(Map, int32_t, IntKeyMap, "IntKeyMap", ZKSoundData)                                                     \
    F(Map, uint32_t, PlainMap, "PlainMap", std::string)                                                      \
    F(List, int32_t, IntList, "IntList")                                                                     \
    F(List, float, FloatList, "FloatList")                                                                   \
    F(List, std::string, TextList, "TextList")                                                               \
    F(Class, ZKSoundData, Nested, "Nested")                                                                  \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Sprite, std::string, SpriteValue, "Sprite")                                                            \
    F(Atlas, std::string, AtlasValue, "Atlas")                                                               \
    F(Enum, ZKSoundType, EnumValue, "Enum", ZKSoundType::Music)                                              \
    F(Translation, uint32_t, DialogUID, "DialogUID", Dialog)                                                 \
    F(None, std::string, Dialog, "")                                                                         \
    F(String, std::string, TrailingBlank, "Replacement ")
class ZKTestAllKinds : public ZKTagData
{
    ZK_TAG_CLASS(ZKTestAllKinds, ZKTagData, "TestAllKinds", ZK_TEST_ALL_KINDS_FIELDS)
};

// The tests expect exactly one row from the fixture and go straight to Rows[0].
#define ZK_TEST_ALL_KINDS_CATEGORY_FIELDS(F) F(List, ZKTestAllKinds, Rows, "Rows")
class ZKTestAllKindsCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKTestAllKindsCategory, ZKTagCategory, "TestAllKindsCategory",
                    ZK_TEST_ALL_KINDS_CATEGORY_FIELDS)
};

// Shaped like the chest table of the text form's worked example.
#define ZK_TEST_CHEST_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, NameForTool, "NameForTool")                                                       \
    F(List, uint32_t, NormalSeasonRewardIDList, "NormalSeasonRewardIDList")
class ZKTestChestData : public ZKTagData
{
    ZK_TAG_CLASS(ZKTestChestData, ZKTagData, "ChestData", ZK_TEST_CHEST_FIELDS)
};

// A Class member is a pointer to one record. The writer needs it to be set: after reset() it
// reports an error on this member instead of leaving the field out.
#define ZK_TEST_CHEST_CATEGORY_FIELDS(F)                                                                     \
    F(Class, ZKTestChestData, StarTicketChestData, "StarTicketChestData")                                    \
    F(List, ZKTestChestData, StarChestList, "StarChestList")
class ZKTestChestCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKTestChestCategory, ZKTagCategory, "ChestCategory", ZK_TEST_CHEST_CATEGORY_FIELDS)
};

// What the tests' start-up registers.
inline void ZKRegisterTestTypes()
{
    // The weapon and money records are registered on their own because no field list above
    // mentions them; they appear only as record types inside files. A new derived item type needs
    // its own line here before a text can name it.
    auto& registry = ZKTagMetaRegistry::GetInstance();
    registry.Register<ZKSoundCategory>();
    registry.Register<ZKTestItemCategory>();
    registry.Register<ZKTestItemData_Weapon>();
    registry.Register<ZKTestItemData_Money>();
    registry.Register<ZKTestAllKindsCategory>();
    registry.Register<ZKTestChestCategory>();
}

// The comma expression runs the registration and then yields true, which gives the call a place at
// namespace scope. As an inline variable it is shared by all source files that include this
// header, so the registration runs once and not once per file.
inline const bool ZKTestTypesRegistered = (ZKRegisterTestTypes(), true);
