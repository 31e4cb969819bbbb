#pragma once

#include "ZKLocalRankData.h"

#include <algorithm>
#include <string>

// The player's line in a rank list; none when the player has none.
template <class User> User* ZKFindRankLine(ZKLocalRankInfo<User>& list, const std::string& id)
{
    const auto it =
        std::find_if(list.UserList.begin(), list.UserList.end(), [&](const User& u) { return u.ID == id; });
    return it == list.UserList.end() ? nullptr : &*it;
}

// The player's line, appended when missing (which counts as a change).
template <class User>
User& ZKFindOrAddRankLine(ZKLocalRankInfo<User>& list, const std::string& id, const std::string& name,
                          bool& changed)
{
    if (User* line = ZKFindRankLine(list, id))
        return *line;
    User mine;
    mine.ID = id;
    mine.Name = name;
    list.UserList.push_back(std::move(mine));
    changed = true;
    return list.UserList.back();
}

// A list this short is fetched again from the rank service.
template <class User> void ZKMarkShortRankListStale(ZKLocalRankInfo<User>& list)
{
    if (list.UserList.size() <= 5)
        list.UpdatedTimeSec = 0;
}
