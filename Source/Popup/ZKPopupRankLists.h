#pragma once

#include "ZKLocalRankData.h"
#include "ZKRankLists.h"

#include "InfiniteScroller.h"

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <functional>
#include <vector>


// What the PvP and Merge Match ranking popups share: the lines of their
// short and full lists, and the clipped scrolling window of the full list.
namespace ZKPopupRankLists
{
// The first `top` lines by position (an unranked one among them too), then
// the last line holding each milestone rank or better.
template <class User>
std::vector<const User*> SimpleLines(const ZKLocalRankInfo<User>& list, size_t top,
                                     const std::vector<int32_t>& milestones)
{
    std::vector<const User*> lines;
    const size_t n = std::min(list.TotalList.size(), top);
    for (size_t i = 0; i < n; ++i)
        lines.push_back(&list.TotalList[i]);
    for (int32_t milestone : milestones)
        if (const User* line = ZKRankLists::FindByRank(list, milestone))
            lines.push_back(line);
    return lines;
}

// The ranked lines in list order, stopping at the first ranked past `last`.
template <class User> std::vector<const User*> AllLines(const ZKLocalRankInfo<User>& list, int32_t last)
{
    std::vector<const User*> lines;
    for (const User& line : list.TotalList)
    {
        if (line.Rank <= 0)
            continue;
        if (line.Rank > last)
            break;
        lines.push_back(&line);
    }
    return lines;
}

// The full list's window of `size` at `position` under `parent`, one row of
// `item` per line made by `make`.
InfiniteScroller* MakeScroller(engine::Object& parent, engine::Vector2 size, engine::Vector3 position,
                               engine::Vector2 item, std::function<ScrollerItem*()> make);

// A full-list row of the row view `Row` (its Create under no parent, a
// Width and a Height); null without the template.
template <class Row> ScrollerItem* MakeScrollerRow()
{
    Row* row = Row::Create(nullptr);
    if (!row)
        return nullptr;
    row->GetObject().template AddComponent<engine::ui::Widget>()->SetDimensions(static_cast<int>(Row::Width),
                                                                                static_cast<int>(Row::Height));
    return row->GetObject().template AddComponent<ScrollerItem>();
}
} // namespace ZKPopupRankLists
