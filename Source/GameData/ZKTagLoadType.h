#pragma once

#include <cstdint>

// Which form of the tables a process reads, set once at start: the text form
// while authoring and debugging, the binary form in a release.
enum class ZKTagLoadType : int32_t
{
    Debug = 0,
    Release = 1,
};
