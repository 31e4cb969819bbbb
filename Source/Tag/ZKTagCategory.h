#pragma once

#include "ZKTagData.h"

#include <cstdint>
#include <string>

// The base of every table. Name and version text travel in the category
// header of both forms, so they are not tagged fields.
class ZKTagCategory : public ZKTagData
{
public:
    ZKTagCategory() = default;
    explicit ZKTagCategory(std::string name) : Name(std::move(name)) {}

    // Option bits of the text form (ZKTagOptionFlags); the binary form ignores them.
    uint32_t OptionFlags = 0;
    std::string VersionString = "1.0";
    std::string Name;

    // Hooks for a table to build or drop derived lookups; the root calls
    // Clear on every table when it is cleared.
    virtual void Initialize() {}
    virtual void Clear() {}
};
