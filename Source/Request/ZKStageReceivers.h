#pragma once

#include "ZKIStageRules.h"
#include "ZKRequestReceiver.h"

#include <functional>
#include <optional>

class ZKContentsStateData;
class ZKGoodsState;
class ZKInventoryState;
class ZKSNSState;
class ZKUserQuestList;

// The receiver steps of the main-stage kinds: the goods, boosters, quests,
// feed and pending stage-clear reward, and the play's analytics events.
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
        // The piggy bank's cap, and the stored mark that it is full.
        int32_t PiggyBankMaxGold = 0;
        std::function<void()> MarkPiggyBankFull;
    };

    static void Register(ZKRequestReceiver& receiver, Services services);
};
