#pragma once

#include "ZKTriPeaksTypes.h"

#include <string>

class ZKItemCategory;
class ZKItemData_TripeaksConsume;

// One of the TriPeaks items the player may use in a play: copies owned, and
// free uses that are spent first.
class ZKTriPeaksConsumeItem final
{
public:
    // False for an item without a row or a row of another kind. A null table
    // reads the loaded one.
    bool Init(uint32_t itemUID, int32_t count, const ZKItemCategory* items = nullptr);
    int32_t GetTotalCount() const { return m_owned + m_free; }
    // Spent only when no free use is left, so the owned count drops by one.
    void UseOwned()
    {
        if (GetTotalCount() >= 1)
            m_owned = m_owned + m_free - 1;
    }
    void UseFree()
    {
        if (m_free > 0)
            --m_free;
    }
    void SetOwnedCount(int32_t n) { m_owned = n; }
    void SetFreeCount(int32_t n) { m_free = n; }
    int32_t GetOwnedCount() const { return m_owned; }
    int32_t GetFreeCount() const { return m_free; }
    uint32_t GetItemUID() const { return m_itemUID; }
    uint32_t GetConsumeRefUID() const { return m_refUID; }
    ZKTriPeaksConsumeKind GetKind() const { return m_kind; }
    std::string GetIconAtlas() const;
    void Release();

private:
    const ZKItemData_TripeaksConsume* m_item = nullptr;
    uint32_t m_itemUID = 0;
    uint32_t m_refUID = 0;
    int32_t m_owned = 0;
    int32_t m_free = 0;
    ZKTriPeaksConsumeKind m_kind = ZKTriPeaksConsumeKind::A;
};
