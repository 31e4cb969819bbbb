/*
 * Searches albums and decorations by walking their lists, and links the decorations of each album.
 * BuildDecoLinks reads ParentUID and PreOpenDecoIDList and fills two kinds of derived lists, the
 * children of a decoration and the free-open uids of an album. The index getters then read from
 * those lists, so the linking pass has to come before them.
 */
#include "ZKAlbumData.h"

#include "ZKContentListUtil.h"

#include <algorithm>

bool ZKAlbumDecoData::AddChildID(uint32_t childID)
{
    // The list keeps its insertion order, so a repeat is found by a scan instead of by sorting.
    if (std::find(m_ChildUIDList.begin(), m_ChildUIDList.end(), childID) != m_ChildUIDList.end())
        return false;
    m_ChildUIDList.push_back(childID);
    return true;
}

uint32_t ZKAlbumDecoData::GetChildIDAt(int32_t idx) const
{
    return ZKContentValueAt(m_ChildUIDList, idx);
}

ZKAlbumDecoData* ZKAlbumData::GetAlbumDecoByID(uint32_t decoID) const
{
    // The first match wins if a uid occurs twice. The pointer is borrowed, as the list goes on
    // owning the decoration.
    for (const auto& deco : AlbumDecoDataList)
        if (deco->UID == decoID)
            return deco.get();
    return nullptr;
}

uint32_t ZKAlbumData::GetFreeOpenDecoUIDAt(int32_t idx) const
{
    return ZKContentValueAt(m_FreeOpenDecoUIDList, idx);
}

ZKAlbumData* ZKAlbumDataCategory::GetAlbumDataByUID(uint32_t id) const
{
    const int32_t index = GetAlbumDataIndexByAlbumID(id);
    // The sign is tested before the cast, because -1 as size_t would turn into a huge index.
    return index < 0 ? nullptr : AlbumDataList[static_cast<size_t>(index)].get();
}

int32_t ZKAlbumDataCategory::GetAlbumDataIndexByAlbumID(uint32_t albumID) const
{
    for (size_t i = 0; i < AlbumDataList.size(); ++i)
        if (AlbumDataList[i]->UID == albumID)
            return static_cast<int32_t>(i);
    return -1;
}

ZKAlbumData* ZKAlbumDataCategory::GetAlbumDataByAt(int32_t idx) const
{
    return ZKContentRecordAt(AlbumDataList, idx);
}

void ZKAlbumDataCategory::BuildDecoLinks()
{
    for (const auto& album : AlbumDataList)
    {
        // AddFreeOpenDecoUID appends without looking for repeats, so a second pass would double
        // every entry without this clear. AddChildID refuses repeats by itself.
        album->ClearFreeOpenDecoUIDList();
        for (const auto& deco : album->AlbumDecoDataList)
        {
            // ParentUID 0 means no parent. Example: 1 has no parent and no pre-open ids, 2 has
            // parent 1, and 3 has no parent but lists 1 as pre-open. The free-open list becomes
            // {1}, the children of 1 become {2}, and 3 enters neither list.
            if (deco->ParentUID != 0)
            {
                // The search covers the album's whole list, so a child may stand before its parent
                // in the data.
                if (ZKAlbumDecoData* parent = album->GetAlbumDecoByID(deco->ParentUID))
                    parent->AddChildID(deco->UID);
            }
            else if (deco->PreOpenDecoIDList.empty())
                album->AddFreeOpenDecoUID(deco->UID);
        }
    }
}
