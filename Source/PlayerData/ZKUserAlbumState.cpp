/*
 * Builds the runtime state of albums, their decorations and the avatar collections from the
 * tables, then moves it forward from what the player owns. Building gives each entry its starting
 * state and the uid of the one before it. Owned or bought decorations are then marked, their
 * children put on sale, and a refresh opens whatever that unlocks. Collections follow the same
 * chain, but read their completed ones from the account save. Entries point into the table rows,
 * so the tables must outlive them or Clear must run first.
 */
#include "ZKUserAlbumState.h"

#include "ZKLocalData_Account.h"

#include <algorithm>

namespace
{
const std::string& TextOf(const ZKAlbumData* row, std::string ZKAlbumData::*field)
{
    // Static, because the function returns a reference that must outlive the call when there is no
    // row.
    static const std::string none;
    return row != nullptr ? row->*field : none;
}

template <class List, class Key> auto FindByUID(const List& list, Key uid) -> decltype(list.front().get())
{
    // A linear search in which the first match wins; the elements are dereferenced unchecked, so
    // the list must not hold null.
    const auto it =
        std::find_if(list.begin(), list.end(), [uid](const auto& e) { return e->GetUID() == uid; });
    return it == list.end() ? nullptr : it->get();
}

template <class List> auto ItemAt(const List& list, int32_t index) -> decltype(list.front().get())
{
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}
} // namespace

void ZKAlbumItemState::Set(const ZKAlbumData& row, uint32_t prevAlbumUID)
{
    m_row = &row;
    PrevAlbumUID = prevAlbumUID;
    // Slots are appended, so an album that is already filled needs Release before another Set, or
    // it would hold both sets.
    for (const auto& deco : row.AlbumDecoDataList)
        if (deco)
            m_decos.push_back({ZKAlbumDecoState::None, 0, deco.get()});
}

void ZKAlbumItemState::Release()
{
    m_row = nullptr;
    PrevAlbumUID = 0;
    for (ZKAlbumDecoSlot& slot : m_decos)
        slot.Release();
    m_decos.clear();
}

const std::string& ZKAlbumItemState::GetDisplayName() const
{
    return TextOf(m_row, &ZKAlbumData::DisplayName);
}

const std::string& ZKAlbumItemState::GetIconAtlas() const
{
    return TextOf(m_row, &ZKAlbumData::IconAtlas);
}

const std::string& ZKAlbumItemState::GetIconSprite() const
{
    return TextOf(m_row, &ZKAlbumData::IconSprite);
}

ZKAlbumDecoSlot* ZKAlbumItemState::FindDeco(uint32_t decoUID)
{
    // The pointer handed out goes into the vector, so it is good only until the next Set or
    // Release.
    const auto it = std::find_if(m_decos.begin(), m_decos.end(),
                                 [decoUID](const ZKAlbumDecoSlot& d) { return d.GetUID() == decoUID; });
    return it == m_decos.end() ? nullptr : &*it;
}

ZKAlbumDecoSlot* ZKAlbumItemState::GetDecoAt(int32_t index)
{
    return index >= 0 && index < GetDecoCount() ? &m_decos[static_cast<size_t>(index)] : nullptr;
}

int32_t ZKAlbumItemState::GetOpenDecoCount() const
{
    return static_cast<int32_t>(std::count_if(
        m_decos.begin(), m_decos.end(), [](const auto& d) { return d.State == ZKAlbumDecoState::Open; }));
}

bool ZKAlbumItemState::AreAllDecosOpen() const
{
    return std::all_of(m_decos.begin(), m_decos.end(),
                       [](const auto& d) { return d.State == ZKAlbumDecoState::Open; });
}

void ZKAlbumItemState::RefreshDecos()
{
    for (ZKAlbumDecoSlot& slot : m_decos)
        ApplyDecoSaleRule(&slot);
}

void ZKAlbumItemState::ApplyDecoSaleRule(ZKAlbumDecoSlot* slot)
{
    // Only an untouched top-level slot with listed predecessors passes. Slots with a parent are
    // left to OpenChildrenForSale, and an empty list does not count as fulfilled.
    if (slot == nullptr || slot->Row == nullptr || slot->Row->ParentUID != 0 ||
        slot->Row->PreOpenDecoIDList.empty() || slot->State != ZKAlbumDecoState::None)
        return;
    for (uint32_t uid : slot->Row->PreOpenDecoIDList)
    {
        // Predecessors are looked up in this album alone, and one that is not found blocks the
        // sale just like one not owned. With the list 3, 4 and only 3 owned, the slot stays None.
        const ZKAlbumDecoSlot* before = FindDeco(uid);
        if (before == nullptr || before->State != ZKAlbumDecoState::Open)
            return;
    }
    slot->State = ZKAlbumDecoState::ReadyForSale;
}

void ZKAlbumItemState::OwnDeco(ZKAlbumDecoSlot& slot, int32_t selectItemOrder)
{
    // Marks this slot only; both callers open the children with a separate call to
    // OpenChildrenForSale.
    slot.State = ZKAlbumDecoState::Open;
    slot.SelectItemOrder = selectItemOrder;
}

void ZKAlbumItemState::OpenChildrenForSale(const ZKAlbumDecoSlot& slot)
{
    if (slot.Row == nullptr)
        return;
    for (int32_t i = 0; i < slot.Row->GetChildIDCount(); ++i)
    {
        ZKAlbumDecoSlot* child = FindDeco(slot.Row->GetChildIDAt(i));
        // Only None moves on, so a child that is already owned is not put back on sale.
        if (child != nullptr && child->State == ZKAlbumDecoState::None)
            child->State = ZKAlbumDecoState::ReadyForSale;
    }
}

void ZKUserAlbumState::Clear()
{
    for (const auto& album : m_albums)
        album->Release();
    m_albums.clear();
}

void ZKUserAlbumState::BuildFromTable(const ZKAlbumDataCategory* albums)
{
    // Without a table the list stays as it was. Rows are appended to it, which is why Reset clears
    // first.
    if (albums == nullptr)
        return;
    const ZKAlbumData* first = albums->AlbumDataList.empty() ? nullptr : albums->AlbumDataList.front().get();
    uint32_t prev = 0;
    for (const auto& row : albums->AlbumDataList)
    {
        if (!row)
            continue;
        auto album = std::make_unique<ZKAlbumItemState>();
        // Each album remembers the uid of the row before it: rows 10, 20, 30 get 0, 10, 20.
        album->Set(*row, prev);
        // The first album is always open, even one marked as not in use.
        if (first != nullptr && row->UID == first->UID)
            album->State = ZKAlbumState::Open;
        else
            album->State = row->IsUse ? ZKAlbumState::Lock : ZKAlbumState::NotUse;
        m_albums.push_back(std::move(album));
        prev = row->UID;
    }
}

ZKAlbumItemState* ZKUserAlbumState::FindAlbum(uint32_t albumUID) const
{
    return FindByUID(m_albums, albumUID);
}

ZKAlbumItemState* ZKUserAlbumState::GetAlbumAt(int32_t index) const
{
    return ItemAt(m_albums, index);
}

void ZKUserAlbumState::RefreshAll()
{
    for (const auto& album : m_albums)
    {
        album->RefreshDecos();
        // A previous uid of 0 marks the head of the chain, which has nothing to wait for. NotUse
        // albums are passed over too, so a refresh does not open them.
        if (album->State != ZKAlbumState::Lock || album->PrevAlbumUID == 0)
            continue;
        // The earlier album was already updated in this pass. With 10 open and all decorations of
        // 10 and 20 owned, 20 opens first and 30 right after it.
        const ZKAlbumItemState* before = FindAlbum(album->PrevAlbumUID);
        if (before != nullptr && before->State == ZKAlbumState::Open && before->AreAllDecosOpen())
            album->State = ZKAlbumState::Open;
    }
}

void ZKUserAlbumState::ApplyOwnedDecos(std::span<const ZKOwnedDeco> owned)
{
    const auto slotOf = [this](const ZKOwnedDeco& d) -> std::pair<ZKAlbumItemState*, ZKAlbumDecoSlot*>
    {
        ZKAlbumItemState* album = FindAlbum(d.AlbumID);
        // A slot is found only through its album, so the loops below need to test just the slot.
        return {album, album != nullptr ? album->FindDeco(d.DecoID) : nullptr};
    };
    for (const ZKOwnedDeco& d : owned)
        if (auto [album, slot] = slotOf(d); slot != nullptr)
            album->OwnDeco(*slot, d.SelectItemOrder);
    // Owned children are already Open here, so this pass puts only the unowned ones on sale.
    for (const ZKOwnedDeco& d : owned)
        if (auto [album, slot] = slotOf(d); slot != nullptr)
            album->OpenChildrenForSale(*slot);
    RefreshAll();
}

bool ZKUserAlbumState::ApplyBoughtDeco(const ZKOwnedDeco& bought)
{
    ZKAlbumItemState* album = FindAlbum(bought.AlbumID);
    ZKAlbumDecoSlot* slot = album != nullptr ? album->FindDeco(bought.DecoID) : nullptr;
    // An unknown album or decoration returns false before anything has changed.
    if (slot == nullptr)
        return false;
    album->OwnDeco(*slot, bought.SelectItemOrder);
    album->OpenChildrenForSale(*slot);
    RefreshAll();
    return true;
}

void ZKUserCollectionState::Clear()
{
    for (const auto& entry : m_entries)
        entry->Release();
    m_entries.clear();
}

void ZKUserCollectionState::BuildFromTable(const ZKCollectionCategory* collections)
{
    if (collections == nullptr)
        return;
    for (const auto& [group, rows] : collections->GetGroupDataIter())
    {
        // Starts afresh for each group, so every group has its own open head. Rows 5, 6, 7 get the
        // previous uids 0, 5, 6, and only 5 starts Open.
        const ZKCollectionEntry* before = nullptr;
        for (const ZKCollectionData* row : rows)
        {
            if (row == nullptr)
                continue;
            auto entry = std::make_unique<ZKCollectionEntry>();
            entry->Set(*row, before != nullptr ? before->GetUID() : 0);
            entry->State = before == nullptr || before->GetUID() == 0 ? ZKCollectionState::Open
                                                                      : ZKCollectionState::Lock;
            // The entry is owned through a unique_ptr, so this pointer stays good when the vector
            // grows.
            before = m_entries.emplace_back(std::move(entry)).get();
        }
    }
}

ZKCollectionEntry* ZKUserCollectionState::FindCollection(uint32_t uid) const
{
    return FindByUID(m_entries, uid);
}

ZKCollectionEntry* ZKUserCollectionState::GetCollectionAt(int32_t index) const
{
    return ItemAt(m_entries, index);
}

void ZKUserCollectionState::RefreshAll()
{
    // List order matters: with 5 and 6 taken, both become Complete before 7 is looked at, so 7
    // opens in the same pass.
    for (const auto& entry : m_entries)
        ApplyRule(entry.get());
}

void ZKUserCollectionState::ApplyRule(ZKCollectionEntry* entry)
{
    if (entry == nullptr || entry->State == ZKCollectionState::Complete)
        return;
    const auto& taken = m_account.AvatarCollectionData.AvatarCollectionItemList;
    const uint32_t uid = entry->GetUID();
    // Tested before the lock, so a collection recorded as taken becomes Complete even if the one
    // before it is not.
    if (std::any_of(taken.begin(), taken.end(), [uid](const auto& c) { return c.ID == uid; }))
    {
        entry->State = ZKCollectionState::Complete;
        return;
    }
    if (entry->State != ZKCollectionState::Lock || entry->PrevCollectionUID == 0)
        return;
    const ZKCollectionEntry* before = FindCollection(entry->PrevCollectionUID);
    if (before != nullptr && before->State == ZKCollectionState::Complete)
        entry->State = ZKCollectionState::Open;
}
