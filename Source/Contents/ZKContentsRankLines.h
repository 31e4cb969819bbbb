#pragma once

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
} // namespace ZKContentsRankLines
