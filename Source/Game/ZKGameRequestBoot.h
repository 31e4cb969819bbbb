#pragma once

#include "ZKIPvpRules.h"

#include <cstdint>
#include <functional>
#include <string>

// The boot's contents step and player-logic step: the contents rules get the
// local data manager's save, the request processor is installed with the
// contents rules behind its handlers and the runtime modules behind its
// receivers, and the login scene and the in-game scene send through it. So a
// login, a heart spent on a stage and the gold of its clear reach the save.
namespace ZKGameRequestBoot
{
void Register();

// Game-wide operations over the booted game; each does nothing before the
// contents step ran.
// Through the intro scene, after the account is written.
void RestartToIntro();
// The disk-full notice, when due and the screen is idle.
void ShowDiskFullError();
// True when no input lock, popup or error box is busy.
bool IsUIIdle();

// Where a Merge Match clear and a PvP result send the player's rank score
// (the backend's rank store); none by default, which keeps the game
// offline. Kept across boots.
using MergeMatchRankScoreSender = std::function<void(int32_t season, const std::string& id, const std::string& name,
                                                     int64_t score, int32_t bestNumber)>;
using PvpRankScoreSender = std::function<void(const ZKIPvpRules::RankScore&)>;
void SetRankScoreSenders(MergeMatchRankScoreSender mergeMatch, PvpRankScoreSender pvp);
} // namespace ZKGameRequestBoot
