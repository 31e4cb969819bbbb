#pragma once

#include "ZKRankContentsManager.h"

#include <cstdint>
#include <string>
#include <vector>

// The player's own lines in the local Merge Match and PvP rank lists, over
// the contents rules' context. Each does nothing unless its mode is open and
// the player is signed in to the game service.
namespace ZKContentsRankLines
{
// At login: the lines of the entered seasons follow the save's scores and
// the lists are re-ranked. The rank saves change in memory only; the caller
// marks what changed.
void PutMergeMatchLines();
void PutPvpLines();

// When the game clock has moved past the entered season (or none was ever
// entered): the season ends; when its reward is still owed it becomes the
// previous season with its list, and a new season starts now. Needs the
// game clock; marks the account and the rank save dirty when it ran.
void ChangeMergeMatchSeason();
void ChangePvpSeason();

// Another player's line of a season as the rank store answers it.
using OtherLine = ZKRankFetchedLine;

// The current list is taken on the game clock: once when it was never taken,
// and once more after the season's ranks became final (Merge Match: its
// reward time; PvP: a day before its end), so the season reward can be
// asked. Due: whether it is to be taken now; the season number of the list
// (0: none entered). Taking it puts the other players' lines of that
// season, when given, in place of the list's others (else the list is the
// device's own: the season's bots and the player), then the player's line,
// and marks the rank save dirty.
bool IsMergeMatchListDue();
bool IsPvpListDue();
int32_t MergeMatchListSeason();
int32_t PvpListSeason();
void TakeMergeMatchList(const std::vector<OtherLine>* others = nullptr, int32_t season = 0);
void TakePvpList(const std::vector<OtherLine>* others = nullptr, int32_t season = 0);

// The contents managers' refresh: the current (or previous) list's others
// become the fetched lines, the player's line follows the save (the season's
// score, or the previous one's), the list is taken at `now`, ranked and
// marked dirty. Nothing without that season entered.
void FillMergeMatchList(bool previous, const std::vector<OtherLine>& others, int64_t now);
void FillPvpList(bool previous, const std::vector<OtherLine>& others, int64_t now);
} // namespace ZKContentsRankLines
