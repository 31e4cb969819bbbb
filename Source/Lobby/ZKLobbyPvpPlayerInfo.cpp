#include "ZKLobbyPvpPlayerInfo.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKLocalData_Account.h"
#include "ZKRankLines.h"
#include "ZKStringUtil.h"

#include <algorithm>
#include <cctype>

nlohmann::ordered_json ZKLobbyPvpPlayerInfo::Of(const ZKLocalData_Account& account, int32_t rank,
                                                std::string_view region)
{
    std::string country(region);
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
    const ZKLocalPvpRankUserData* line =
        context.PvpRank && !account.UserData.PlayGameID.empty()
            ? ZKFindRankLine(context.PvpRank->CurrRankInfo, account.UserData.PlayGameID)
            : nullptr;
    return Of(account, line ? line->Rank : 0, context.Region ? context.Region() : std::string{});
}

std::string ZKLobbyPvpPlayerInfo::Text(const nlohmann::ordered_json& record)
{
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
