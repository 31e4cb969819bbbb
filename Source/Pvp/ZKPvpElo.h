#pragma once

#include <cstdint>

// The PvP score change of one game: the Elo expectation on the game's scale
// and factor, rounded to the nearest whole point (halves to even), with the
// loss addend on a loss. A score of 0 on either side is a new player's score.
namespace ZKPvpElo
{
int64_t ModPoint(int64_t score, int64_t enemyScore, bool won);
}
