#pragma once

#include "ZKIngameStartInfo.h"
#include "ZKSceneChangeArgs.h"

#include <cstdint>
#include <optional>
#include <vector>

// What entering the in-game scene carries: a start info, or a stage by its
// uid or by its level of the normal field, whose start the scene makes from
// the tables (the field's and the developer's direct entry).
class ZKIRoomClient;

class ZKIngameSceneArgs final : public ZKSceneChangeArgs
{
public:
    std::optional<ZKIngameStartInfo> StartInfo;
    // Without a start info: the stage of this uid, else the stage of this
    // level of the normal field.
    uint32_t StageUID = 0;
    int32_t FieldLevel = 0;
    // That stage played as the endless stage (its own turn limit and results).
    bool IsInfinite = false;
    // The start routine waits for the loaded flag.
    bool WaitForLoaded = false;
    // The player's own bot makes the moves (demos, tests).
    bool AutoPlay = false;
    // The entry was sent and answered before the scene change.
    bool EntryPaid = false;
    // The boosters that entry paid for (the free one too), in slot order:
    // the player starts with them.
    std::vector<uint32_t> BoostIDList;
    // A PvP map entered on its own: the battle bot of this row of the
    // tables, and whether the first turn is drawn (else the player's).
    int32_t PvpBotIndex = 0;
    bool PvpRandomFirstTurn = false;
    // A developer's test play: a PvP match of it sends no result.
    bool IsDebugStart = false;
    // The developer's start (zk-game --stage): a main level the player has
    // not reached is played all the same, unentered: it pays nothing, and
    // its result, of no play in progress, is refused, so the progress stays.
    bool DeveloperStart = false;
    // A PvP match against a person: the room it is played over (the game's
    // client, which outlives the scene); null for every other play.
    ZKIRoomClient* RoomClient = nullptr;
};
