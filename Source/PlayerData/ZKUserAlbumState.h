#pragma once

#include "ZKAlbumData.h"
#include "ZKCollectionData.h"
#include "ZKUserDataModule.h"
#include "ZKUserDataTables.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct ZKLocalData_Account;

enum class ZKAlbumState
{
    NotUse = 0,
    Open = 1,
    Lock = 2,
};

enum class ZKAlbumDecoState
{
    None = 0,         // not owned
    Open = 1,         // owned
    ReadyForSale = 2, // can be bought now
};

enum class ZKCollectionState
{
    Complete = 0,
    Open = 1,
    Lock = 2,
};

// One decoration of an album: whether the player owns it and the look chosen.
struct ZKAlbumDecoSlot
{
    ZKAlbumDecoState State = ZKAlbumDecoState::None;
    int32_t SelectItemOrder = 0;
    const ZKAlbumDecoData* Row = nullptr;

    uint32_t GetUID() const { return Row != nullptr ? Row->UID : 0; }
    void Release() { *this = ZKAlbumDecoSlot{}; }
};

// One album of the table and its decorations.
class ZKAlbumItemState final
{
public:
    uint32_t PrevAlbumUID = 0;
    ZKAlbumState State = ZKAlbumState::Lock;

    void Set(const ZKAlbumData& row, uint32_t prevAlbumUID);
    void Release();
    const ZKAlbumData* GetRow() const { return m_row; }
    uint32_t GetUID() const { return m_row != nullptr ? m_row->UID : 0; }
    const std::string& GetDisplayName() const;
    const std::string& GetIconAtlas() const;
    const std::string& GetIconSprite() const;
    ZKAlbumDecoSlot* FindDeco(uint32_t decoUID);
    ZKAlbumDecoSlot* GetDecoAt(int32_t index);
    const ZKAlbumDecoSlot* GetDecoAt(int32_t index) const
    {
        return const_cast<ZKAlbumItemState*>(this)->GetDecoAt(index);
    }
    int32_t GetDecoCount() const { return static_cast<int32_t>(m_decos.size()); }
    int32_t GetOpenDecoCount() const;
    // True for an album without decorations.
    bool AreAllDecosOpen() const;
    void RefreshDecos();
    // A top-level decoration whose listed predecessors are all owned becomes buyable.
    void ApplyDecoSaleRule(ZKAlbumDecoSlot* slot);
    // Owns the decoration with the look chosen, and makes its unowned children buyable.
    void OwnDeco(ZKAlbumDecoSlot& slot, int32_t selectItemOrder);
    void OpenChildrenForSale(const ZKAlbumDecoSlot& slot);

private:
    const ZKAlbumData* m_row = nullptr;
    std::vector<ZKAlbumDecoSlot> m_decos;
};

// A decoration the player owns, as the login names it.
struct ZKOwnedDeco
{
    uint32_t AlbumID = 0;
    uint32_t DecoID = 0;
    int32_t SelectItemOrder = 0;
};

// One state per album of the album table, in table order.
class ZKUserAlbumState final : public ZKUserDataModule
{
public:
    explicit ZKUserAlbumState(const ZKUserDataTables& tables) : m_tables(tables) {}

    void Clear();
    void BuildFromTable(const ZKAlbumDataCategory* albums);
    ZKAlbumItemState* FindAlbum(uint32_t albumUID) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_albums.size()); }
    ZKAlbumItemState* GetAlbumAt(int32_t index) const;
    // Decorations first, then whether the album opens; in list order, so
    // albums open one after another in one pass only while each earlier one
    // has every decoration owned.
    void RefreshAll();
    // The login's owned decorations: all owned first, then the children of
    // each for sale, then a refresh. Albums or decorations the module does not
    // hold are skipped.
    void ApplyOwnedDecos(std::span<const ZKOwnedDeco> owned);
    // A bought decoration: owned with its look, its children for sale, then a refresh.
    bool ApplyBoughtDeco(const ZKOwnedDeco& bought);

    void Reset() override
    {
        Clear();
        BuildFromTable(m_tables.Albums);
    }
    void Release() override { Clear(); }

private:
    const ZKUserDataTables& m_tables;
    std::vector<std::unique_ptr<ZKAlbumItemState>> m_albums;
};

// One avatar collection of the table; the collections of a group open one after another.
class ZKCollectionEntry final
{
public:
    uint32_t PrevCollectionUID = 0;
    ZKCollectionState State = ZKCollectionState::Lock;

    void Set(const ZKCollectionData& row, uint32_t prevCollectionUID)
    {
        m_row = &row;
        PrevCollectionUID = prevCollectionUID;
    }
    uint32_t GetUID() const { return m_row != nullptr ? m_row->UID : 0; }
    const ZKCollectionData* GetRow() const { return m_row; }
    void Release()
    {
        m_row = nullptr;
        PrevCollectionUID = 0;
        State = ZKCollectionState::Lock;
    }

private:
    const ZKCollectionData* m_row = nullptr;
};

// The avatar collections, group after group; a collection whose reward the
// save records as taken is Complete.
class ZKUserCollectionState final : public ZKUserDataModule
{
public:
    ZKUserCollectionState(const ZKUserDataTables& tables, const ZKLocalData_Account& account)
        : m_tables(tables), m_account(account)
    {
    }

    void Clear();
    void BuildFromTable(const ZKCollectionCategory* collections);
    ZKCollectionEntry* FindCollection(uint32_t uid) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    ZKCollectionEntry* GetCollectionAt(int32_t index) const;
    void RefreshAll();
    void ApplyRule(ZKCollectionEntry* entry);

    void Reset() override
    {
        Clear();
        BuildFromTable(m_tables.Collections);
    }
    void Release() override { Clear(); }

private:
    const ZKUserDataTables& m_tables;
    const ZKLocalData_Account& m_account;
    std::vector<std::unique_ptr<ZKCollectionEntry>> m_entries;
};
