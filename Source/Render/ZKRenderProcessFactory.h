#pragma once

#include "ZKRenderData.h"

#include <memory>

class ZKRenderProcessor;

// Kind to record class and kind to processor class, both one switch
// expanded from the render kind list. A kind whose presentation is not built
// yet has a record but no processor.
class ZKRenderProcessFactory final
{
public:
    ZKRenderProcessFactory() = delete;
    static std::unique_ptr<ZKRenderData> CreateRenderData(ZKRenderKind kind);
    static std::unique_ptr<ZKRenderProcessor> CreateProcessor(ZKRenderKind kind);
    static bool HasProcessor(ZKRenderKind kind);
};
