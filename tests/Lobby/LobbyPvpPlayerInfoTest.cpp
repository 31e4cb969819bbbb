// The player's record in a PvP room, from which the other device shows it:
// the save's name, portrait, weapon and emotions, the season's rank and
// score, the device region as the flags name it.

#include "ZKLobbyPvpPlayerInfo.h"

#include "ZKIngamePlayerInfo.h"
#include "ZKLocalData_Account.h"
#include "ZKPopup_PvpMatching.h"
#include "ZKStringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
ZKLocalData_Account Account(std::string name, int64_t score)
{
    ZKLocalData_Account a;
    a.UserData.PlayGameUserName = std::move(name);
    a.PvpData.Score = score;
    a.PvpData.WinCount = 4;
    a.PvpData.LoseCount = 3;
    a.PortraitData.EquipID = 2003;
    a.WeaponData.SelectWeaponID = 1502;
    a.EmotionData.EquipIDList = {3004, 3001, 3002};
    return a;
}
} // namespace

TEST(LobbyPvpPlayerInfo, TheRecordCarriesThePlayersOwnValuesInItsFieldOrder)
{
    const struct
    {
        int64_t score;
        int32_t rank;
        const char* region;
        int64_t sentScore;
        const char* country;
    } cases[] = {
        {1350, 7, "de", 1350, "de"},
        {0, 0, "KR", 1000, "kr"},   // a new season's score goes out as the start score
        {-20, 0, "Us", 1000, "us"}, // as does one below it
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.score);
        const nlohmann::ordered_json r = ZKLobbyPvpPlayerInfo::Of(Account("Dana", c.score), c.rank, c.region);
        EXPECT_EQ(r["NickName"], "Dana");
        EXPECT_EQ(r["Rank"], c.rank);
        EXPECT_EQ(r["Score"], c.sentScore);
        EXPECT_EQ(r["Country"], c.country);
        EXPECT_EQ(r["Win"], 4);
        EXPECT_EQ(r["Lose"], 3);
        EXPECT_EQ(r["PortraitID"], 2003);
        EXPECT_EQ(r["WeaponID"], 1502);
        EXPECT_EQ(r["WeaponLevel"], 0);
        EXPECT_EQ(r["EmotionList"], (std::vector<uint32_t>{3004, 3001, 3002})) << "in equip order";
        std::vector<std::string> keys;
        for (const auto& [key, value] : r.items())
            keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"NickName", "Rank", "Score", "Country", "Win", "Lose",
                                                  "PortraitID", "WeaponID", "WeaponLevel", "EmotionList"}));
    }
}

// The room service refuses a name over 64 bytes, and the record must stay
// JSON whatever bytes the platform's name holds.
TEST(LobbyPvpPlayerInfo, ALongOrBrokenNameStillMakesARecordTheRoomTakes)
{
    std::string korean;
    for (int i = 0; i < 20; ++i)
        korean += "\xEA\xB0\x80"; // 가
    const nlohmann::ordered_json longName = ZKLobbyPvpPlayerInfo::Of(Account(korean, 1200), 0, "kr");
    const std::string cut = longName["NickName"].get<std::string>();
    EXPECT_EQ(ZKStringUtil::CharacterCount(cut), ZKLobbyPvpPlayerInfo::MaxNameCharacters);
    EXPECT_LE(cut.size(), 64u);
    EXPECT_EQ(korean.rfind(cut, 0), 0u) << "cut on a character, from the start";

    const nlohmann::ordered_json broken = ZKLobbyPvpPlayerInfo::Of(Account("Ab\xFF\xFE", 1200), 0, "kr");
    const std::string text = ZKLobbyPvpPlayerInfo::Text(broken);
    const nlohmann::json read = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(read.is_discarded()) << text;
    EXPECT_EQ(read["NickName"].get<std::string>().substr(0, 2), "Ab");
    EXPECT_NE(read["NickName"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << "U+FFFD";
    EXPECT_EQ(read["Score"], 1200);
}

// A match against a bot shows the player as a room match shows it to the
// other device: the record's name, portrait, flag, record and emotions on the
// HUD, the user info and the result, the rank and score on the matching card.
TEST(LobbyPvpPlayerInfo, TheOwnSideOfABotMatchAndTheMatchingCardAreTheRecordsValues)
{
    const nlohmann::ordered_json record = ZKLobbyPvpPlayerInfo::Of(Account("Dana", 0), 7, "DE");
    const ZKIngamePlayerInfo me = ZKLobbyPvpPlayerInfo::Player(record);
    EXPECT_EQ(me.NickName, "Dana");
    EXPECT_EQ(me.PortraitID, 2003u);
    EXPECT_EQ(me.Country, "de");
    EXPECT_EQ(me.Win, 4);
    EXPECT_EQ(me.Lose, 3);
    EXPECT_EQ(me.Score, 1000);
    EXPECT_EQ(me.Rank, 7);
    EXPECT_EQ(me.EmotionList, (std::vector<uint32_t>{3004, 3001, 3002}));
    EXPECT_EQ(me.AIRefID, ZKIngamePlayerInfo{}.AIRefID)
        << "the player's own bot profile until the rule gives one";
    EXPECT_TRUE(me.Weapons.empty()) << "the match gives the weapon";
    EXPECT_EQ(ZKLobbyPvpPlayerInfo::Card(record), (ZKPvpMatchPlayer{"Dana", 7, 1000, 2003, "de", 0}));
}

// A bot or AI opponent plays as its card names it, with the card's weapon,
// and its emotion button offers the player's own emotions, as it has none of
// its own.
TEST(LobbyPvpPlayerInfo, ABotOpponentPlaysAsItsCardWithThePlayersEmotions)
{
    const ZKPvpMatchPlayer card{"Rook", 500, 1130, 2005, "fr", 20490, 1504, 12, 5};
    const ZKIngamePlayerInfo bot = ZKLobbyPvpPlayerInfo::Opponent(card, {3004, 3001});
    EXPECT_EQ(bot.NickName, "Rook");
    EXPECT_EQ(bot.Rank, 500);
    EXPECT_EQ(bot.Score, 1130);
    EXPECT_EQ(bot.PortraitID, 2005u);
    EXPECT_EQ(bot.Country, "fr");
    EXPECT_EQ(bot.AIRefID, 20490u);
    EXPECT_EQ(bot.Win, 12) << "the card's record is the one its user info shows";
    EXPECT_EQ(bot.Lose, 5);
    EXPECT_EQ(bot.EmotionList, (std::vector<uint32_t>{3004, 3001})) << "in the player's equip order";
    EXPECT_EQ(bot.Weapons, (std::vector<ZKPlayerWeaponEntry>{{1504, 0}})) << "the card's weapon is played";
    const ZKIngamePlayerInfo plain =
        ZKLobbyPvpPlayerInfo::Opponent(ZKPvpMatchPlayer{"Ash", 0, 0, 0, "", 0}, {});
    EXPECT_EQ(plain.PortraitID, ZKIngamePlayerInfo{}.PortraitID) << "no portrait keeps the play's own";
    EXPECT_EQ(plain.AIRefID, ZKIngamePlayerInfo{}.AIRefID) << "no profile keeps the play's own";
    EXPECT_TRUE(plain.Weapons.empty()) << "no weapon is no weapon 0";
}
