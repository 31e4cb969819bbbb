#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Where every completion of a platform service waits for the main thread:
// drained once per frame, so no answer runs inside the call that asked.
class ZKDispatchQueue final
{
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this call; work posted meanwhile waits a frame.
    static void Drain();
    static size_t Pending();
    static void Clear();
};
