/*
 * Forwards the counting allocator's running total, so callers subtract two readings.
 */
#include "ZKMatchBenchAllocations.h"

#include "ZKCountingAllocator.h"

size_t ZKMatchBenchAllocations()
{
    return ZKCountingAllocator::Count();
}
