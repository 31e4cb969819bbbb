#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZKRandom;

// The random-distribution test: one draw per pixel of a 256 x 256 picture
// into equal-width buckets; the picture's red is the drawn value. The first
// ten buckets are shown with their total.
class ZKTestRandom final
{
public:
    static constexpr int Size = 256;
    static constexpr int BucketCount = 20;
    static constexpr int ShownBuckets = 10;

    float m_MaxRate = 1.0f;
    float m_DiviceCount = 6.0f;

    struct Result
    {
        std::array<int32_t, BucketCount> counts{};
        std::vector<uint32_t> pixels; // 0xAARRGGBB, row by row
        std::array<std::string, ShownBuckets> labels;
        std::string total;
    };
    Result Run(ZKRandom& random) const;
};
