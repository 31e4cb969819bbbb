#pragma once

#include <cstddef>

// Allocations on this thread so far. RenderTests counts through the one
// counting allocator of the program (ZKRenderTestAlloc.cpp); a test file must
// not include ZKCountingAllocator.h itself, or the program has two.
size_t ZKRenderTestAllocations();
