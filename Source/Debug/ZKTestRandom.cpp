/*
 * Draws one random value per pixel, counts it in an equal-width bucket and paints it as a shade of
 * red. The generator is the caller's and moves on by Size * Size draws.
 */
#include "ZKTestRandom.h"

#include "ZKRandom.h"
#include "ZKUIUtilText.h"

#include <algorithm>
#include <cmath>

ZKTestRandom::Result ZKTestRandom::Run(ZKRandom& random) const
{
    Result r;
    r.pixels.resize(static_cast<size_t>(Size) * Size);
    // Buckets past the count array would be written outside it: they are not counted.
    const float width = m_MaxRate / m_DiviceCount;
    for (uint32_t& pixel : r.pixels)
    {
        const float v = random.NextFloat(m_MaxRate);
        // With a rate of 1 and 6 buckets, 0.4 first fits under 3/6 and lands in bucket 2. A value
        // on an edge goes to the lower bucket.
        for (int k = 0; static_cast<float>(k) < m_DiviceCount; ++k)
            if (v <= width * static_cast<float>(k + 1))
            {
                if (k < BucketCount)
                    ++r.counts[static_cast<size_t>(k)];
                break;
            }
        // A value of 0.4 becomes 102, giving the pixel 0xFF660000.
        const auto red = static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        pixel = 0xFF000000u | (red << 16);
    }
    int64_t total = 0;
    for (int i = 0; i < ShownBuckets; ++i)
    {
        total += r.counts[static_cast<size_t>(i)];
        r.labels[static_cast<size_t>(i)] = ZKUIUtilText::FormatThousands(r.counts[static_cast<size_t>(i)]);
    }
    r.total = std::to_string(total);
    return r;
}
