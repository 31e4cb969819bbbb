#pragma once

#include "ZKTriPeaksRenderData.h"
#include "ZKTriPeaksRenderProcessor.h"

#include <memory>

// A new record or processor of a kind; none for None, MaxCount and anything
// outside the list.
class ZKTriPeaksRenderFactory final
{
public:
    static std::unique_ptr<ZKTriPeaksRenderData> CreateRenderData(ZKTriPeaksRenderKind kind);
    static std::unique_ptr<ZKTriPeaksRenderProcessor> CreateProcessor(ZKTriPeaksRenderKind kind);
};
