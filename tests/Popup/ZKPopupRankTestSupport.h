#pragma once

// What the PvP and Merge Match ranking tests share: the player's account,
// a season of players one point apart and the player's own line.

#include "ZKContentsRules.h"
#include "ZKLocalRankData.h"
#include "ZKPopupPictureSupport.h"

#include "engine/ui/Label.h"

#include <cstdint>
#include <string>

template <class User> class ZKPopupRankTest : public ZKPopupPictureTest
{
protected:
    ZKPopupRankTest()
    {
        account.UserData.PlayGameID = "me";
        account.UserData.PlayGameUserName = "Moonlight Pianist";
    }
    ~ZKPopupRankTest() override { ZKContentsRules::SetContext({}); }

    // `others` players one point apart from 5000 down, each finished by
    // `dress` with its index, then the player's own line at `mine`; the
    // player's line is returned to be finished too.
    template <class Dress> User& Players(int32_t others, int64_t mine, Dress dress)
    {
        auto& list = rank.CurrRankInfo;
        for (int32_t i = 0; i < others; ++i)
        {
            User line;
            line.ID = "p" + std::to_string(i);
            line.Name = "Player " + std::to_string(i + 1);
            line.Score = 5000 - i;
            dress(line, i);
            list.UserList.push_back(line);
        }
        User me;
        me.ID = "me";
        me.Name = "an old name";
        me.Score = mine;
        list.UserList.push_back(me);
        return list.UserList.back();
    }
    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        return label ? label.Get()->GetText() : "";
    }

    ZKLocalData_Account account;
    ZKLocalRankSave<ZKLocalRankInfo<User>> rank;
};
