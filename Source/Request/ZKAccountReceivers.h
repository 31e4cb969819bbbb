#pragma once

#include "ZKRequestReceiver.h"

#include <functional>
#include <string>

class ZKGoodsState;
class ZKInventoryState;

// Who is playing, as the account events name it.
struct ZKRequestAppInfo
{
    std::string AppVersion;
    std::string BuildVersion;
    std::string BuildNumber;
    std::string InstallerName;
    std::string InstallMode;
};

// The receiver steps of the account, daily, reward, tutorial and debug
// kinds, over the runtime modules that exist: the goods and the inventory.
// Steps that fill modules still to come (account info, mail box, quests,
// tutorial, album, star chest, SNS feed) are left to those modules.
class ZKAccountReceivers final
{
public:
    struct Services
    {
        // The runtime modules, looked up at each response (the registry
        // holds them); none while a module is not there.
        std::function<ZKGoodsState*()> Goods;
        std::function<ZKInventoryState*()> Inventory;
        ZKRequestAppInfo App;
        // The player's id, until the account module holds it.
        std::function<std::string()> UserID;
        // The backend account id; empty while nobody is signed in.
        std::function<std::string()> AuthID;
        // The best cleared normal level, for the events that name it.
        std::function<int32_t()> BestClearStageLevel;
    };

    static void Register(ZKRequestReceiver& receiver, Services services);
};
