#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ZKIngamePlayerInfo;
struct ZKLocalData_Account;
struct ZKPvpMatchPlayer;

// The player as the other device of a PvP match sees it: the record put in
// the room as the player's "playerinfo", read there for the opponent's HUD,
// user info and result. The values are the ones the lobby's PvP tab shows.
class ZKLobbyPvpPlayerInfo final
{
public:
    // The room service takes names of up to 64 bytes: 16 characters always fit.
    static constexpr size_t MaxNameCharacters = 16;

    // From the save, the player's rank in the current season (0 without a
    // line) and the device region. A season score not above 0 goes out as the
    // start score, as the matching rules count it.
    static nlohmann::ordered_json Of(const ZKLocalData_Account& account, int32_t rank,
                                     std::string_view region);
    // The booted game's player.
    static nlohmann::ordered_json Current();
    // The record as the room carries it; bytes that are not UTF-8 become U+FFFD.
    static std::string Text(const nlohmann::ordered_json& record);

    // The player's own side in a match against a bot or an AI player, shown
    // as the other device of a room match shows it; the weapon and the bot
    // profile are the match's to give.
    static ZKIngamePlayerInfo Player(const nlohmann::ordered_json& record);
    // A bot or AI opponent as the play shows it. A bot has no emotions of
    // its own: it carries the player's equipped ones.
    static ZKIngamePlayerInfo Opponent(const ZKPvpMatchPlayer& opponent,
                                       const std::vector<uint32_t>& myEmotions);
    // The player's own card in the matching popup.
    static ZKPvpMatchPlayer Card(const nlohmann::ordered_json& record);
};
