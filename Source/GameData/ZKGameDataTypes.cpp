#include "ZKGameDataTypes.h"

#include "ZKAICategory.h"
#include "ZKActorCategory.h"
#include "ZKIngameCommonCategory.h"
#include "ZKSkillCategory.h"
#include "ZKStageCategory.h"
#include "ZKTagMetaRegistry.h"

void ZKRegisterGameDataTypes()
{
    static const bool registered = []
    {
        auto& registry = ZKTagMetaRegistry::GetInstance();
        // A table registers the record classes its members hold.
        registry.Register<ZKStageCategory>();
        registry.Register<ZKActorCategory>();
        registry.Register<ZKSkillCategory>();
        registry.Register<ZKAICategory>();
        registry.Register<ZKIngameCommonCategory>();
        return true;
    }();
    (void)registered;
}
