#include "ZKSimStatistics.h"

#include <algorithm>
#include <cmath>

namespace
{
// The value at fraction q of sorted data, interpolating between the two
// nearest ranks (q = 0.5 gives the usual median of an even count).
double At(const std::vector<int32_t>& sorted, double q)
{
    const double pos = q * static_cast<double>(sorted.size() - 1);
    const size_t lo = static_cast<size_t>(std::floor(pos));
    const size_t hi = std::min(lo + 1, sorted.size() - 1);
    const double frac = pos - static_cast<double>(lo);
    return sorted[lo] + (sorted[hi] - static_cast<double>(sorted[lo])) * frac;
}
} // namespace

ZKSimStatistics::Interval ZKSimStatistics::Wilson(size_t successes, size_t trials, double z)
{
    if (trials == 0)
        return {0, 1};
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = z * z;
    const double denom = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denom;
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denom;
    // At 0 or n successes one end is exactly 0 or 1; the subtraction would
    // leave a rounding crumb there.
    return {successes == 0 ? 0.0 : std::max(0.0, centre - half),
            successes == trials ? 1.0 : std::min(1.0, centre + half)};
}

ZKSimStatistics::Summary ZKSimStatistics::Summarize(std::vector<int32_t> values)
{
    Summary s;
    s.Count = values.size();
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (int32_t v : values)
        sum += v;
    s.Mean = sum / static_cast<double>(values.size());
    if (values.size() > 1)
    {
        double squares = 0;
        for (int32_t v : values)
            squares += (v - s.Mean) * (v - s.Mean);
        s.StdDev = std::sqrt(squares / static_cast<double>(values.size() - 1));
    }
    s.Min = values.front();
    s.Max = values.back();
    s.Median = At(values, 0.5);
    s.Q1 = At(values, 0.25);
    s.Q3 = At(values, 0.75);
    return s;
}
