#pragma once

#include <cstdint>
#include <string>

class ZKItemCategory;
class ZKItemData_Consume;

// One consume item an actor brought into the play: the uses left from the
// player's stock and the free uses (a tutorial's gift) spent before them.
class ZKIngameConsumeItem final
{
public:
    // False, and nothing kept, for an item the table lacks or that is not a
    // consume item. A negative count holds nothing.
    bool Setup(const ZKItemCategory* items, uint32_t itemUid, int32_t count);
    void Release();

    int32_t GetCount() const { return m_ownedCount + m_freeCount; }
    int32_t GetOwnedCount() const { return m_ownedCount; }
    int32_t GetFreeCount() const { return m_freeCount; }
    void SetOwnedCount(int32_t count);
    void SetFreeCount(int32_t count);
    // Bought during the play: the stock grows (never past the largest count).
    void AddCount(int32_t count);
    // One use: a free one while any is left, else one of the stock; false
    // when there was none to spend.
    bool UseOne() { return UseFreeCount() || UseOwnedCount(); }
    bool UseFreeCount();
    bool UseOwnedCount();

    const ZKItemData_Consume* GetItemData() const { return m_data; }
    uint32_t GetItemUid() const;
    uint32_t GetSkillRefUid() const;
    std::string GetIconAtlas() const;
    std::string GetIconSprite() const;

private:
    const ZKItemData_Consume* m_data = nullptr;
    int32_t m_ownedCount = 0;
    int32_t m_freeCount = 0;
};
