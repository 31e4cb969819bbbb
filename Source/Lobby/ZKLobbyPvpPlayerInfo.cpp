/*
 * Builds the player's PvP record as ordered JSON from the saved account and turns it back into the
 * structures a match shows. Current gathers account, rank and region and passes them to Of; Text
 * serialises the result, while Player and Card read it. Opponent leaves the record aside and
 * copies a matched opponent field by field. The key strings in Of and Player must stay the same,
 * because a key that is missing falls back to a default without any error.
 */
#include "ZKLobbyPvpPlayerInfo.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKIngamePlayerInfo.h"
#include "ZKLocalData_Account.h"
#include "ZKPopup_PvpMatching.h"
#include "ZKRankLines.h"
#include "ZKStringUtil.h"

#include <algorithm>
#include <cctype>

nlohmann::ordered_json ZKLobbyPvpPlayerInfo::Of(const ZKLocalData_Account& account, int32_t rank,
                                                std::string_view region)
{
    std::string country(region);
    // The unsigned char parameter keeps tolower defined for bytes above 127, which a plain char
    // may hold as negative numbers. "KR" becomes "kr".
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const ZKLocalPvpData& pvp = account.PvpData;
    nlohmann::ordered_json record;
    record["NickName"] = ZKStringUtil::Truncate(account.UserData.PlayGameUserName, MaxNameCharacters, "");
    record["Rank"] = rank;
    record["Score"] = pvp.Score > 0 ? pvp.Score : ZKGameConstants::DefaultPvpScore;
    record["Country"] = country;
    record["Win"] = pvp.WinCount;
    record["Lose"] = pvp.LoseCount;
    record["PortraitID"] = account.PortraitData.EquipID;
    record["WeaponID"] = account.WeaponData.SelectWeaponID;
    record["WeaponLevel"] = 0;
    record["EmotionList"] = account.EmotionData.EquipIDList;
    return record;
}

nlohmann::ordered_json ZKLobbyPvpPlayerInfo::Current()
{
    const ZKLocalData_Account& account = ZKContentsRules::Account();
    const ZKContentsContext& context = ZKContentsRules::Context();
    // Without a rank table or a PlayGameID there is nothing to look up, so line stays null and
    // rank 0 goes out.
    const ZKLocalPvpRankUserData* line =
        context.PvpRank && !account.UserData.PlayGameID.empty()
            ? ZKFindRankLine(context.PvpRank->CurrRankInfo, account.UserData.PlayGameID)
            : nullptr;
    // The temporary region string lives until Of returns, and Of copies the view into its own
    // string.
    return Of(account, line ? line->Rank : 0, context.Region ? context.Region() : std::string{});
}

std::string ZKLobbyPvpPlayerInfo::Text(const nlohmann::ordered_json& record)
{
    // The -1 keeps the text on one line. The default strict handler would throw on malformed UTF-8
    // instead of replacing it.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

ZKIngamePlayerInfo ZKLobbyPvpPlayerInfo::Player(const nlohmann::ordered_json& record)
{
    ZKIngamePlayerInfo p;
    p.NickName = record.value("NickName", std::string());
    p.PortraitID = record.value("PortraitID", uint32_t{0});
    p.Country = record.value("Country", std::string());
    p.Win = record.value("Win", int32_t{0});
    p.Lose = record.value("Lose", int32_t{0});
    p.Score = record.value("Score", int64_t{0});
    p.Rank = record.value("Rank", int32_t{0});
    p.EmotionList = record.value("EmotionList", std::vector<uint32_t>{});
    return p;
}

ZKIngamePlayerInfo ZKLobbyPvpPlayerInfo::Opponent(const ZKPvpMatchPlayer& opponent,
                                                  const std::vector<uint32_t>& myEmotions)
{
    ZKIngamePlayerInfo bot;
    bot.NickName = opponent.NickName;
    bot.Score = opponent.Score;
    bot.Rank = opponent.Rank;
    bot.Country = opponent.Country;
    bot.Win = opponent.Win;
    bot.Lose = opponent.Lose;
    // An ID of 0 means none was given, so the default of ZKIngamePlayerInfo stays; the same goes
    // for the two checks below.
    if (opponent.PortraitID != 0)
        bot.PortraitID = opponent.PortraitID;
    if (opponent.AIRefID != 0)
        bot.AIRefID = opponent.AIRefID;
    if (opponent.WeaponID != 0)
        bot.Weapons = {{opponent.WeaponID, 0}};
    bot.EmotionList = myEmotions;
    return bot;
}

ZKPvpMatchPlayer ZKLobbyPvpPlayerInfo::Card(const nlohmann::ordered_json& record)
{
    const ZKIngamePlayerInfo p = Player(record);
    // These values are matched by position, not by name, so their order must follow
    // ZKPvpMatchPlayer.
    return ZKPvpMatchPlayer{p.NickName, p.Rank, p.Score, p.PortraitID, p.Country, 0};
}
