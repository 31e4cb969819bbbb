#pragma once

// Replaces the global allocation operators with ones that count, so a test or
// a benchmark can show what a call allocates once the board is warm. The
// operators are defined here: include this in exactly one source file of a
// program.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace ZKCountingAllocator
{
// Allocations made on this thread so far.
inline thread_local size_t t_allocations = 0;

inline size_t Count()
{
    return t_allocations;
}

inline void* Allocate(size_t size)
{
    ++t_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace ZKCountingAllocator

void* operator new(size_t size)
{
    return ZKCountingAllocator::Allocate(size);
}
void* operator new[](size_t size)
{
    return ZKCountingAllocator::Allocate(size);
}
// The nothrow forms must come from the same allocator as the others, or a
// nothrow allocation (std::stable_sort's buffer) freed by plain delete mixes heaps.
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return ZKCountingAllocator::Allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept
{
    std::free(p);
}
