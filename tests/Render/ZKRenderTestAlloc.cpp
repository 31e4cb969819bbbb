/*
 * Hands the counting allocator's current count out through a plain function.
 */
#include "ZKRenderTestAlloc.h"

#include "ZKCountingAllocator.h"

size_t ZKRenderTestAllocations()
{
    return ZKCountingAllocator::Count();
}
