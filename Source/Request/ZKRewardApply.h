#pragma once

#include "ZKRequestShared.h"

class ZKGoodsState;
class ZKInventoryState;

// Copies what a grant changed in the save into the runtime modules (the
// handler changed the save already). Hearts follow from the charge time, so
// HeartChange is not applied; mail items reach the mailbox through the save.
// A piece grant learns how many pieces the player held before it.
// Either module may be absent (not created yet); its part is skipped.
void ZKApplyRewardResult(ZKRewardResult* result, ZKGoodsState* goods, ZKInventoryState* inventory);

// One line of text per number, as the analytics events send them.
std::string ZKPadded(int64_t value, int width);
