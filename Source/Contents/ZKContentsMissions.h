#pragma once

#include "ZKRequestShared.h"

#include <cstdint>

enum class ZKAchievementType : int32_t;
enum class ZKQuestComplementType : int32_t;

// Achievement states: the current step under way, its goal reached, or no
// entry for the achievement.
enum class ZKAchievementState : int32_t
{
    During = 0,
    Goal = 1,
    None = 2,
};

// The achievement, quest and mail rules over the contents rules' context:
// the missions a reward pays, how progress reaches them, and the mails a
// grant sends.
namespace ZKContentsMissions
{
ZKAchievementState GetAchievementState(uint32_t uid);
// The reward of the highest step reached whose reward still gives something
// new; the first step's reward when none does; 0 without a row.
uint32_t GetAchievementRewardID(uint32_t uid);
// Moves the achievement of the type on; its reward mark is set when this
// reaches the step's goal. Saves.
void AddAchievementProgress(ZKAchievementType type, int32_t amount);
// Every entry's step from its accumulated value; no save.
void RecomputeAchievementSteps();

// The open quests of the kind still below their goal grow by the amount
// (not capped); each changed quest is appended to the list (made on first
// use). Nothing while quests are not running. Saves when one changed.
void AddQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed, ZKQuestComplementType kind, int32_t amount);
// The same for a play: each open quest grows by the play's count of its own
// kind, where that count is above 0.
void AddQuestProgressFromPlay(ZKOptionalList<ZKQuestServerItem>& changed, const ZKStagePlayStats& stats);

// The wings, stripes and diamonds a play made move their achievements on.
void AddAchievementProgressFromPlay(const ZKStagePlayStats& stats);
// Every step reward reached that is a costume, guitar, accessory or music is
// held: a step's avatar reward cannot be lost to an old or restored save.
void RegrantAchievementAvatars();

// A new post of the feed, its likes started at a random count of the
// table's range; none for a type the feed does not have. No save.
ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2, int64_t createdUtcSec = 0);

// Appends a mail of the item, which its text names as a decimal uid; no save.
void AddMail(uint32_t itemUID, int32_t count, int32_t mailType, int64_t lifeTimeSec);
// One mail of that many continue tickets. Saves.
void MailPremiumContinueTickets(int32_t count);
} // namespace ZKContentsMissions
