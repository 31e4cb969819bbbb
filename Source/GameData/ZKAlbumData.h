/*
 * Models the album table as nested records: the category owns a list of albums, an album owns a
 * list of decorations, and a decoration owns a list of item records. The stored fields of a record
 * come from its F(...) list, while the derived uid lists are private vectors outside it.
 * BuildDecoLinks fills those vectors once loading is done, and the count and index getters read
 * what it left there. Lookups return raw pointers to records that the lists go on owning, so a
 * pointer must not outlive the table.
 */
#pragma once

// Character albums and their decorations. Child and free-open lists are not
// stored: the linking pass derives them after every load.

#include "ZKChestData.h"
#include "ZKItemData.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>
#include <vector>

#define ZK_AVATAR_SKIN_TYPES(X) X(Normal, 0) X(Twist, 1)
ZK_TAG_ENUM(ZKAvatarSkinType, ZK_AVATAR_SKIN_TYPES)

#define ZK_ALBUM_DECO_SALE_BUTTON_TYPES(X) X(TypeA_1, 0) X(TypeA_2, 1) X(TypeA_3, 2) X(TypeA_4, 3)
ZK_TAG_ENUM(ZKAlbumDecoSaleButtonType, ZK_ALBUM_DECO_SALE_BUTTON_TYPES)

#define ZK_ALBUM_DECO_ITEM_DATA_FIELDS(F)                                                                    \
    F(Prefab, std::string, PrefabPath, "PrefabPath")                                                         \
    F(Translation, uint32_t, BuyCompleteDescUID, "BuyCompleteDescUID", BuyCompleteDesc)                      \
    F(None, std::string, BuyCompleteDesc, "")
class ZKAlbumDecoItemData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKAlbumDecoItemData, ZKTagData, "AlbumDecoItemData", ZK_ALBUM_DECO_ITEM_DATA_FIELDS)
};

// A row gives the field's kind, C++ type, member name and stored name. A fifth argument depends on
// the kind: for Price it is the default 1, for a Translation row it is the string member that
// belongs to the uid, here DisplayName. That string has a None row of its own with an empty stored
// name.
#define ZK_ALBUM_DECO_DATA_FIELDS(F)                                                                         \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(UInt, uint32_t, ParentUID, "ParentUID")                                                                \
    F(String, std::string, NameTool, "NameTool")                                                             \
    F(Translation, uint32_t, DisplayNameUID, "DisplayNameUID", DisplayName)                                  \
    F(Int, int32_t, Price, "Price", 1)                                                                       \
    F(Enum, ZKAlbumDecoSaleButtonType, AlbumDecoSaleButtonType, "AlbumDecoSaleButtonType")                   \
    F(Float, float, SaleLocalPositionX, "SaleLocalPositionX")                                                \
    F(Float, float, SaleLocalPositionY, "SaleLocalPositionY")                                                \
    F(Float, float, LocalPositionX, "LocalPositionX")                                                        \
    F(Float, float, LocalPositionY, "LocalPositionY")                                                        \
    F(List, ZKAlbumDecoItemData, AlbumDecoItemDataList, "AlbumDecoItemDataList")                             \
    F(List, uint32_t, PreOpenDecoIDList, "PreOpenDecoIDList")                                                \
    F(None, std::string, DisplayName, "")
// One decoration of an album. Decorations form a tree through ParentUID, with 0 at the top.
// PreOpenDecoIDList matters to the linking pass only for a decoration without a parent: one that
// has a parent stays out of the free-open list even if its own pre-open list is empty.
class ZKAlbumDecoData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKAlbumDecoData, ZKTagData, "AlbumDecoData", ZK_ALBUM_DECO_DATA_FIELDS)

public:
    // False, keeping one copy, when the id is there already.
    bool AddChildID(uint32_t childID);
    void ClearChildIDList() { m_ChildUIDList.clear(); }
    // Signed, to match the int32_t index of GetChildIDAt: valid positions run from 0 to this count
    // minus 1.
    int32_t GetChildIDCount() const { return static_cast<int32_t>(m_ChildUIDList.size()); }
    // Children come in the order in which they stand in the album's decoration list, not sorted by
    // uid.
    uint32_t GetChildIDAt(int32_t idx) const;

private:
    // Holds uids, not pointers; a child is resolved through GetAlbumDecoByID of the album that
    // owns both.
    std::vector<uint32_t> m_ChildUIDList;
};

// The three scale rows name 1.0f as their default, because a scale of 0 would shrink the picture
// to nothing. The position rows name no default.
#define ZK_ALBUM_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, NameTool, "NameTool")                                                             \
    F(Translation, uint32_t, DisplayNameUID, "DisplayNameUID", DisplayName)                                  \
    F(Class, ZKInstaExplainTextData, InstaExplainText, "InstaExplainText")                                   \
    F(Bool, bool, IsUse, "IsUse", true)                                                                      \
    F(Atlas, std::string, IconAtlas, "IconAtlas")                                                            \
    F(Sprite, std::string, IconSprite, "IconSprite")                                                         \
    F(Float, float, AlbumScaleField, "AlbumScaleField", 1.0f)                                                \
    F(Float, float, AlbumPosXField, "AlbumPosXField")                                                        \
    F(Float, float, AlbumScaleIngame, "AlbumScaleIngame", 1.0f)                                              \
    F(Float, float, AlbumPosXIngame, "AlbumPosXIngame")                                                      \
    F(Float, float, AlbumPosYIngame, "AlbumPosYIngame")                                                      \
    F(Float, float, AlbumPosYIngame_MaxHeight, "AlbumPosYIngame_MaxHeight")                                  \
    F(Float, float, CharacterPosX, "CharacterPosX")                                                          \
    F(Float, float, CharacterPosY, "CharacterPosY")                                                          \
    F(Float, float, CharacterScale, "CharacterScale", 1.0f)                                                  \
    F(Enum, ZKAvatarStateType, UseAvatarStateType, "UseAvatarStateType")                                     \
    F(Enum, ZKAvatarSkinType, UseAvatarSkinType, "UseAvatarSkinType")                                        \
    F(UInt, uint32_t, CompleteRewardUID, "CompleteRewardUID")                                                \
    F(List, ZKAlbumDecoData, AlbumDecoDataList, "AlbumDecoDataList")                                         \
    F(None, std::string, DisplayName, "")
// One album with its decorations. Decoration uids are resolved within a single album, so a
// ParentUID cannot reach a decoration of another album.
class ZKAlbumData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKAlbumData, ZKTagData, "AlbumData", ZK_ALBUM_DATA_FIELDS)

public:
    // Returns nullptr for an uid the album does not have. The method is const but the decoration
    // it returns is not, which the linking pass relies on when it adds a child to the parent it
    // found.
    ZKAlbumDecoData* GetAlbumDecoByID(uint32_t decoID) const;

    // Appends without a check for repeats, so a rebuild has to start with
    // ClearFreeOpenDecoUIDList.
    void AddFreeOpenDecoUID(uint32_t id) { m_FreeOpenDecoUIDList.push_back(id); }
    void ClearFreeOpenDecoUIDList() { m_FreeOpenDecoUIDList.clear(); }
    uint32_t GetFreeOpenDecoUIDAt(int32_t idx) const;
    int32_t FreeOpenDecoIDCount() const { return static_cast<int32_t>(m_FreeOpenDecoUIDList.size()); }

private:
    // Uids of the decorations that have neither a parent nor a pre-open id, in the order of the
    // album's decoration list.
    std::vector<uint32_t> m_FreeOpenDecoUIDList;
};

// A list and not a map, as the actor table has, because the position of an album counts: it can be
// asked for by uid and by index.
#define ZK_ALBUM_DATA_CATEGORY_FIELDS(F) F(List, ZKAlbumData, AlbumDataList, "AlbumDataList")
class ZKAlbumDataCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKAlbumDataCategory, ZKTagCategory, "AlbumDataCategory", ZK_ALBUM_DATA_CATEGORY_FIELDS)

public:
    ZKAlbumDataCategory() : ZKTagCategory("AlbumDataCategory") {}

    // Goes through GetAlbumDataIndexByAlbumID, so both agree on the first album when a uid occurs
    // twice. Returns nullptr when there is none.
    ZKAlbumData* GetAlbumDataByUID(uint32_t id) const;
    // Position in list order, or -1 when no album has the uid. With albums 10, 20 and 30, uid 20
    // gives 1 and uid 40 gives -1. IsUse plays no part, so an album with IsUse false is found and
    // takes up a position too.
    int32_t GetAlbumDataIndexByAlbumID(uint32_t albumID) const;
    // Takes the same zero-based position that GetAlbumDataIndexByAlbumID returns.
    ZKAlbumData* GetAlbumDataByAt(int32_t idx) const;

    // After a load: each decoration joins its parent's child list (a parent
    // missing from the album is skipped), and a top decoration that needs no
    // other first is open from the start.
    void BuildDecoLinks();
};
