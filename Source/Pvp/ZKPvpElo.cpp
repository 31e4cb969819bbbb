#include "ZKPvpElo.h"

#include "ZKGameConstants.h"

#include <cmath>
#include <utility>

namespace
{
// Not std::nearbyint: that follows the thread's rounding mode.
double RoundHalfToEven(double d)
{
    const double down = std::floor(d);
    const double rest = d - down;
    if (rest > 0.5)
        return down + 1;
    if (rest < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1;
}

std::function<ZKPvpElo::Factors()>& Source()
{
    static std::function<ZKPvpElo::Factors()> source;
    return source;
}
} // namespace

ZKPvpElo::Factors ZKPvpElo::DefaultFactors()
{
    return {ZKGameConstants::PvpEloValue1, ZKGameConstants::PvpEloValue2, ZKGameConstants::PvpEloValue3};
}

void ZKPvpElo::SetFactorSource(std::function<Factors()> source)
{
    Source() = std::move(source);
}

ZKPvpElo::Factors ZKPvpElo::CurrentFactors()
{
    return Source() ? Source()() : DefaultFactors();
}

int64_t ZKPvpElo::ModPoint(int64_t score, int64_t enemyScore, bool won)
{
    return ModPoint(score, enemyScore, won, CurrentFactors());
}

int64_t ZKPvpElo::ModPoint(int64_t score, int64_t enemyScore, bool won, const Factors& factors)
{
    const int64_t start = ZKGameConstants::PvpInitialScore;
    const double mine = static_cast<double>(score == 0 ? start : score);
    const double other = static_cast<double>(enemyScore == 0 ? start : enemyScore);
    // A scale of 0 or below has no expectation (it would divide by zero or
    // turn the odds round): such a remote value keeps the game's own scale.
    const double scale =
        static_cast<double>(factors.Scale > 0 ? factors.Scale : int64_t{ZKGameConstants::PvpEloValue1});
    const double expected = 1.0 / (std::pow(10.0, (other - mine) / scale) + 1.0);
    // Scores are far inside the double's exact range; the change is small.
    const auto change = static_cast<int64_t>(
        RoundHalfToEven(((won ? 1.0 : 0.0) - expected) * static_cast<double>(factors.Factor)));
    return won ? change : change + factors.LossAddend;
}
