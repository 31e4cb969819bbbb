#pragma once

#include <cstdint>
#include <functional>

// The PvP score change of one game: the Elo expectation on the game's scale
// and factor, rounded to the nearest whole point (halves to even), with the
// loss addend on a loss. A score of 0 on either side is a new player's score.
namespace ZKPvpElo
{
struct Factors
{
    int64_t Scale;
    int64_t Factor;
    int64_t LossAddend;
};
// The game's own defaults, used until the remote values are wired in.
Factors DefaultFactors();
// Where the factors in use come from (the remote values of the booted game);
// empty puts the defaults back.
void SetFactorSource(std::function<Factors()> source);
Factors CurrentFactors();

int64_t ModPoint(int64_t score, int64_t enemyScore, bool won);
int64_t ModPoint(int64_t score, int64_t enemyScore, bool won, const Factors& factors);
} // namespace ZKPvpElo
