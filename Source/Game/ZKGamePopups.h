#pragma once

#include "ZKGameRequestBoot.h"

#include <functional>

// The stage's popups joined to the booted game: the player's data they read,
// the field's stage pick through the enter popup (whose Play sends the
// entry), and the in-game results through the clear and failed popups.
class ZKPendingRewardEntry;

namespace ZKGamePopups
{
// pendingReward: what the plays earned and the lobby has not shown yet;
// piggyBank: what the last clear put into the piggy bank.
void Register(std::function<const ZKPendingRewardEntry*()> pendingReward,
              std::function<ZKGameRequestBoot::ClearPiggyBank()> piggyBank = {});
}
