/*
 * Looks up and changes the id lists and id counters of the saved collections. Searches are linear
 * and leave list order alone. Index readers answer 0 outside the list, and the changing methods
 * return whether anything changed, so a caller can tell when there is something to save.
 */
#include "ZKLocalCollectionData.h"

#include <algorithm>
#include <limits>

bool ZKLocalTutorialData::IsComplete(uint32_t id) const
{
    return std::find(CompleteTutorialIDList.begin(), CompleteTutorialIDList.end(), id) !=
           CompleteTutorialIDList.end();
}

bool ZKLocalTutorialData::AddComplete(uint32_t id)
{
    // Keeps each id at most once, so RemoveComplete needs to erase only one match.
    if (IsComplete(id))
        return false;
    CompleteTutorialIDList.push_back(id);
    return true;
}

bool ZKLocalTutorialData::RemoveComplete(uint32_t id)
{
    const auto it = std::find(CompleteTutorialIDList.begin(), CompleteTutorialIDList.end(), id);
    if (it == CompleteTutorialIDList.end())
        return false;
    CompleteTutorialIDList.erase(it);
    return true;
}

uint32_t ZKLocalTutorialData::GetCompleteIDAt(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < CompleteTutorialIDList.size()
               ? CompleteTutorialIDList[static_cast<size_t>(index)]
               : 0;
}

int32_t ZKLocalMailData::GetNextMailID() const
{
    // Starting at 0 makes the first id 1 and ignores negative ids; ids 3 and 7 give 8.
    int32_t largest = 0;
    for (const ZKLocalMailItemData& mail : MailItemList)
        largest = std::max(largest, mail.ID);
    // A save whose ids reached the top would wrap into a negative id that
    // could repeat; the top id is then reused and Add refuses it visibly.
    return largest == std::numeric_limits<int32_t>::max() ? largest : largest + 1;
}

int64_t ZKLocalSNSData::TakeNextUID()
{
    // A stored 0 counts as 1, so that call returns 1 and leaves 2; at the largest value the
    // counter stops instead of overflowing.
    const int64_t uid = NextUID == 0 ? 1 : NextUID;
    NextUID = uid == std::numeric_limits<int64_t>::max() ? uid : uid + 1;
    return uid;
}

bool ZKLocalEmotionData::IsEquipped(uint32_t id) const
{
    return std::find(EquipIDList.begin(), EquipIDList.end(), id) != EquipIDList.end();
}

uint32_t ZKLocalEmotionData::GetEquipIDAt(int slot) const
{
    return slot >= 0 && static_cast<size_t>(slot) < EquipIDList.size()
               ? EquipIDList[static_cast<size_t>(slot)]
               : 0;
}

bool ZKLocalEmotionData::SetEquipIDAt(int slot, uint32_t id)
{
    // Only this slot is compared, so the same id may also sit in another slot.
    if (slot < 0 || static_cast<size_t>(slot) >= EquipIDList.size() ||
        EquipIDList[static_cast<size_t>(slot)] == id)
        return false;
    EquipIDList[static_cast<size_t>(slot)] = id;
    return true;
}
