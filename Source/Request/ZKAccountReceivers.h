#pragma once

#include "ZKRequestReceiver.h"

#include <functional>
#include <string>

class ZKGoodsState;
class ZKInventoryState;
class ZKStarChestState;
class ZKSummerEventState;
class ZKUserAccountInfo;
class ZKUserMailBox;
class ZKUserQuestList;
class ZKPlayerTutorialManager;
class ZKSNSState;

// Who is playing, as the account events name it.
struct ZKRequestAppInfo
{
    std::string AppVersion;
    std::string BuildVersion;
    std::string BuildNumber;
    std::string InstallerName;
    std::string InstallMode;
};

// The receiver steps of the account, daily, mail, quest, tutorial, reward and
// debug kinds, over the goods, inventory, account, summer event, star chest,
// mail box, quest and tutorial modules. The album and feed steps of the login
// come with those modules' wiring.
class ZKAccountReceivers final
{
public:
    struct Services
    {
        // The runtime modules, looked up at each response (the registry
        // holds them); none while a module is not there.
        std::function<ZKGoodsState*()> Goods;
        std::function<ZKInventoryState*()> Inventory;
        std::function<ZKUserAccountInfo*()> Account;
        std::function<ZKSummerEventState*()> SummerEvent;
        std::function<ZKStarChestState*()> StarChest;
        std::function<ZKUserMailBox*()> MailBox;
        std::function<ZKUserQuestList*()> Quests;
        std::function<ZKPlayerTutorialManager*()> Tutorials;
        std::function<ZKSNSState*()> Feed;
        ZKRequestAppInfo App;
        // The backend account id; empty while nobody is signed in.
        std::function<std::string()> AuthID;
        // The best cleared normal level, for the events that name it.
        std::function<int32_t()> BestClearStageLevel;
    };

    static void Register(ZKRequestReceiver& receiver, Services services);
};
