#pragma once

#include "ZKBoardTypes.h"

#include <memory>

class ZKMatchPattern;

// Makes the pattern of a kind; none for a value outside the kinds.
class ZKMatchPatternFinderFactory final
{
public:
    void Init() {}
    void Release() {}
    std::unique_ptr<ZKMatchPattern> Create(ZKMatchPatternKind kind) const;
};
