#pragma once

#include "ZKRequestShared.h"

class ZKGoodsState;
class ZKInventoryState;
class ZKSNSState;
class ZKUserQuestList;

// Copies what a grant changed in the save into the runtime modules (the
// handler changed the save already). Hearts follow from the charge time, so
// HeartChange is not applied; mail items reach the mailbox through the save.
// A piece grant learns how many pieces the player held before it.
// Either module may be absent (not created yet); its part is skipped.
void ZKApplyRewardResult(ZKRewardResult* result, ZKGoodsState* goods, ZKInventoryState* inventory);

// A post a handler added to the save joins the feed module; either may be
// absent. Answers the post's uid, 0 for none.
int64_t ZKAddFeedPost(ZKSNSState* feed, const ZKSNSServerItemPtr& post);
int64_t ZKAddFeedPost(ZKSNSState* feed, const ZKSNSServerItem& post);
// The quests a handler moved, into the quest module; either may be absent.
void ZKApplyQuestUpdates(ZKUserQuestList* quests, const ZKOptionalList<ZKQuestServerItem>& list);

// One line of text per number, as the analytics events send them.
std::string ZKPadded(int64_t value, int width);
