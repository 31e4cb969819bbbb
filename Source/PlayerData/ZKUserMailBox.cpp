/*
 * Keeps the mails in one flat vector and finds them by a linear search on the id. Adding and
 * removing both go through that search, which is what keeps ids unique: a hit is overwritten, a
 * miss is appended. Returned pointers lead into the vector, so they must not be kept across an add
 * or a removal.
 */
#include "ZKUserMailBox.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace
{
template <class Items> auto FindIn(Items& items, int32_t id) -> decltype(items.data())
{
    const auto it =
        std::find_if(items.begin(), items.end(), [id](const ZKUserMailItem& m) { return m.ID == id; });
    return it == items.end() ? nullptr : &*it;
}
} // namespace

void ZKUserMailItem::Set(int32_t id, ZKMailType type, int32_t count, int64_t sendTimeSec, int64_t lifeTimeSec,
                         std::string text)
{
    ID = id;
    Type = type;
    Count = count;
    SendTimeSec = sendTimeSec;
    LifeTimeSec = lifeTimeSec;
    Text = std::move(text);
}

int64_t ZKMailExpireTime(int64_t sendTimeSec, int64_t lifeTimeSec)
{
    int64_t sum = 0;
    // Only two values of the same sign can overflow, so the sign of the life time tells which end
    // to stay at.
    if (__builtin_add_overflow(sendTimeSec, lifeTimeSec, &sum))
        return lifeTimeSec > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

std::optional<uint32_t> ZKUserMailItem::GetItemUID() const
{
    // Digits only: no sign, no blanks, nothing after the number.
    if (Text.empty() || !std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint32_t uid = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), uid);
    // "007" gives 7, while "4294967296" is one past the uint32_t range and gives none.
    if (error != std::errc{} || end != Text.data() + Text.size() || uid == 0)
        return std::nullopt;
    return uid;
}

const ZKUserMailItem* ZKUserMailBox::FindMail(int32_t id) const
{
    return FindIn(m_items, id);
}

bool ZKUserMailBox::AddOrUpdate(int32_t id, ZKMailType type, int32_t count, int64_t sendTimeSec,
                                int64_t lifeTimeSec, std::string text)
{
    ZKUserMailItem* item = FindIn(m_items, id);
    if (item == nullptr)
        item = &m_items.emplace_back();
    item->Set(id, type, count, sendTimeSec, lifeTimeSec, std::move(text));
    return true;
}

void ZKUserMailBox::RemoveMail(int32_t id)
{
    // The pointer's distance from the start is the index; erasing there keeps the order of the
    // rest.
    if (ZKUserMailItem* item = FindIn(m_items, id))
        m_items.erase(m_items.begin() + (item - m_items.data()));
}

const ZKUserMailItem* ZKUserMailBox::GetMailAt(int32_t index) const
{
    return index >= 0 && index < GetCount() ? &m_items[static_cast<size_t>(index)] : nullptr;
}
