#include "ZKRenderKindPort.h"

#include "ZKRenderPorts.h"
#include "ZKRenderProcessor.h"

#include "engine/Log.h"

ZKIRenderKindPort* ZKRenderKindPortOf(const ZKRenderServices& services)
{
    auto* port = dynamic_cast<ZKIRenderKindPort*>(services.Effects);
    static bool s_reported = false;
    if (!port && services.Effects && !s_reported)
    {
        s_reported = true;
        engine::Log::Warning("render: the effect port shows no block-kind effects; they are skipped");
    }
    return port;
}
