#pragma once

#include "ZKRequestReceiver.h"

#include <functional>
#include <string>

class ZKContentsStateData;
class ZKGoodsState;
class ZKInventoryState;
class ZKSNSState;
class ZKStarChestState;
class ZKUserMailBox;

// The receiver steps of the star chests, the clear bonus and the collected
// mail: the goods, items, star chest, mailbox, feed and pending stage-clear
// reward, and their events.
class ZKRewardReceivers final
{
public:
    struct Services
    {
        // The runtime modules, looked up at each response; none while a
        // module is not there.
        std::function<ZKGoodsState*()> Goods;
        std::function<ZKInventoryState*()> Inventory;
        std::function<ZKStarChestState*()> StarChest;
        std::function<ZKUserMailBox*()> MailBox;
        std::function<ZKSNSState*()> Feed;
        std::function<ZKContentsStateData*()> States;
        std::function<std::string()> UserID;
        // The backend account id; empty while nobody is signed in.
        std::function<std::string()> AuthID;
        std::function<int32_t()> BestClearStageLevel;
    };

    static void Register(ZKRequestReceiver& receiver, Services services);
};
