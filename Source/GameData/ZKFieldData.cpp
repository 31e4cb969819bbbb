/*
 * Finds lobby fields by mode, map and level, and gathers the endless-mode levels into separate
 * lists. The normal and puzzle modes go through two steps, first the map's list and then the level
 * in it, while merge match and PVP each have a single list. BuildInfiniteFieldLists stores
 * pointers into the loaded rows, so it has to run again whenever those rows are replaced.
 */
#include "ZKFieldData.h"

#include "ZKContentListUtil.h"

namespace
{
const ZKFieldCategory::FieldList* ListAt(const std::vector<std::unique_ptr<ZKFieldListData>>& lists,
                                         int32_t idx)
{
    const ZKFieldListData* entry = ZKContentRecordAt(lists, idx);
    // The result points inside the entry, so it lasts only as long as the entry does.
    return entry ? &entry->FieldList : nullptr;
}

ZKFieldData* LevelIn(const ZKFieldCategory::FieldList* list, int32_t level)
{
    // Passing null through lets an unknown map index end as a null field, with no check needed in
    // the callers.
    return list ? ZKContentLevelAt(*list, level) : nullptr;
}
} // namespace

const ZKFieldCategory::FieldList* ZKFieldCategory::GetNormalFieldList(int32_t selectType) const
{
    return ListAt(NormalFieldLists, selectType);
}

const ZKFieldCategory::FieldList* ZKFieldCategory::GetPuzzleFieldList(int32_t fieldType) const
{
    return ListAt(PuzzleFieldLists, fieldType);
}

ZKFieldData* ZKFieldCategory::GetNormalFieldByLevel(int32_t mapSelectType, int32_t level) const
{
    return LevelIn(GetNormalFieldList(mapSelectType), level);
}

ZKFieldData* ZKFieldCategory::GetPuzzleFieldByLevel(int32_t mapSelectType, int32_t level) const
{
    return LevelIn(GetPuzzleFieldList(mapSelectType), level);
}

ZKFieldData* ZKFieldCategory::GetMergeMatchFieldByLevel(int32_t level) const
{
    return LevelIn(&MergeMatchFieldList, level);
}

ZKFieldData* ZKFieldCategory::GetPVPFieldByLevel(int32_t level) const
{
    return LevelIn(&PVPFieldList, level);
}

ZKFieldData* ZKFieldCategory::GetPVPFieldByUID(uint32_t fieldUID) const
{
    // A UID says nothing about a row's position, so the list is scanned and the first match wins.
    for (const auto& field : PVPFieldList)
        if (field->UID == fieldUID)
            return field.get();
    return nullptr;
}

namespace
{
void CollectInfinite(const ZKFieldCategory::FieldList* list, std::vector<ZKFieldData*>& out)
{
    // Clearing first keeps a repeated build from adding rows twice, and leaves the result empty
    // when the map has no list.
    out.clear();
    if (!list)
        return;
    for (const auto& field : *list)
    {
        // The first row without a stage ends the scan. With stages 5, 0, 7 only the first row is
        // considered, even if the third has UseInfiniteMode set.
        if (field->StageMapUID == 0)
            break;
        if (field->UseInfiniteMode)
            out.push_back(field.get());
    }
}
} // namespace

void ZKFieldCategory::BuildInfiniteFieldLists()
{
    // The enum value serves as the position in the outer list, so A, which is 0, selects the first
    // entry.
    CollectInfinite(GetNormalFieldList(static_cast<int32_t>(ZKNormalFieldSelectType::A)),
                    InfiniteFieldList_Normal_A);
    CollectInfinite(GetPuzzleFieldList(static_cast<int32_t>(ZKPuzzleFieldType::A)),
                    InfiniteFieldList_Puzzle_A);
}

void ZKFieldCategory::Clear()
{
    // These vectors hold plain pointers to rows owned by the field lists, so emptying them frees
    // no row.
    InfiniteFieldList_Normal_A.clear();
    InfiniteFieldList_Puzzle_A.clear();
    InfiniteFieldList_Normal_B.clear();
}
