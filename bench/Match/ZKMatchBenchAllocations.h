#pragma once

#include <cstddef>

// Allocations on this thread so far. MatchBench counts through the one
// counting allocator of the program (ZKMatchBenchAllocations.cpp); a bench
// file must not include ZKCountingAllocator.h itself, or the program has two.
size_t ZKMatchBenchAllocations();
