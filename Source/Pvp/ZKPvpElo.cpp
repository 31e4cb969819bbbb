#include "ZKPvpElo.h"

#include "ZKGameConstants.h"

#include <cmath>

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
} // namespace

int64_t ZKPvpElo::ModPoint(int64_t score, int64_t enemyScore, bool won)
{
    const int64_t start = ZKGameConstants::PvpInitialScore;
    const double mine = static_cast<double>(score == 0 ? start : score);
    const double other = static_cast<double>(enemyScore == 0 ? start : enemyScore);
    const double scale = ZKGameConstants::PvpEloValue1;
    const double factor = ZKGameConstants::PvpEloValue2;
    const double expected = 1.0 / (std::pow(10.0, (other - mine) / scale) + 1.0);
    // Scores are far inside the double's exact range; the change is small.
    const auto change = static_cast<int64_t>(RoundHalfToEven(((won ? 1.0 : 0.0) - expected) * factor));
    return won ? change : change + ZKGameConstants::PvpEloValue3;
}
