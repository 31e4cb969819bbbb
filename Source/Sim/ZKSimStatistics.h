#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The few statistics the simulator reports, computed the same way on every
// machine: inputs are walked in the order given.
class ZKSimStatistics final
{
public:
    struct Interval
    {
        double Low = 0;
        double High = 0;
    };

    // z of a two-sided 95% interval of the normal distribution.
    static constexpr double Z95 = 1.959963984540054;

    // Wilson score interval of a success rate. Unlike the plain normal
    // interval it stays inside [0, 1] and is not zero-width at 0 or n
    // successes, which is where easy and impossible stages sit.
    static Interval Wilson(size_t successes, size_t trials, double z = Z95);

    struct Summary
    {
        size_t Count = 0;
        double Mean = 0;
        double Median = 0;
        // Sample standard deviation (n - 1); 0 for fewer than two values.
        double StdDev = 0;
        int32_t Min = 0;
        int32_t Max = 0;
        // Lower and upper quartile, by the same midpoint rule as the median.
        double Q1 = 0;
        double Q3 = 0;
    };

    static Summary Summarize(std::vector<int32_t> values);
};
