#include "ZKGameDataTypes.h"

#include "ZKStageCategory.h"
#include "ZKTagMetaRegistry.h"

void ZKRegisterGameDataTypes()
{
    static const bool registered = []
    {
        auto& registry = ZKTagMetaRegistry::GetInstance();
        // A table registers the record classes its members hold.
        registry.Register<ZKStageCategory>();
        return true;
    }();
    (void)registered;
}
