#pragma once

#include "ZKAnalyticsEvents.h"

#include "ZKIStageRules.h"
#include "ZKRequestReceiver.h"

#include <functional>
#include <optional>
#include <string>

class ZKContentsStateData;
class ZKGoodsState;
class ZKInventoryState;
class ZKSNSState;
class ZKUserQuestList;

// The receiver steps of the play kinds (main stages, puzzle, TriPeaks, Merge
// Match, PvP): the goods, boosters and weapons, quests, feed and pending
// stage-clear reward, and the plays' analytics events.
class ZKStageReceivers final
{
public:
    struct Services
    {
        // The runtime modules, looked up at each response; none while a
        // module is not there.
        std::function<ZKGoodsState*()> Goods;
        std::function<ZKInventoryState*()> Inventory;
        std::function<ZKUserQuestList*()> Quests;
        std::function<ZKSNSState*()> Feed;
        std::function<ZKContentsStateData*()> States;
        // The field row of a level (its stage version), as the handlers read it.
        std::function<std::optional<ZKStageField>(int32_t)> Field;
        std::function<bool()> IsHeartFreeTime;
        // Who spends, and the name of a stage's type, as the goods events
        // of an entry name them.
        std::function<ZKAnalyticsPlayer()> Player;
        std::function<std::string(uint32_t stageMapUID)> StageTypeName;
        // The piggy bank's cap, and the stored mark that it is full.
        int32_t PiggyBankMaxGold = 0;
        std::function<void()> MarkPiggyBankFull;
        // A main stage's clear paid this into the bank, which now holds bank.
        std::function<void(int32_t added, int32_t bank)> PiggyBankPaid;
        // The device's region code and the season number of a season start,
        // as the PvP and Merge Match events name them.
        std::function<std::string()> Region;
        std::function<int32_t(int64_t)> PvpSeasonIndex;
        std::function<int32_t(int64_t)> MergeMatchSeasonIndex;
    };

    static void Register(ZKRequestReceiver& receiver, Services services);
};
