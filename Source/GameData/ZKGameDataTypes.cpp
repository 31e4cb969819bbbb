#include "ZKGameDataTypes.h"

#include "ZKAICategory.h"
#include "ZKActorCategory.h"
#include "ZKIngameCommonCategory.h"
#include "ZKSkillCategory.h"
#include "ZKStageCategory.h"
#include "ZKTagDataManager.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagTool.h"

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

void ZKRegisterGameDataTables()
{
    ZKRegisterGameDataTypes();
    ZKTagDataManager::RegisterCategory<ZKStageCategory>("StageCategory");
    ZKTagDataManager::RegisterCategory<ZKActorCategory>("ActorCategory");
    ZKTagDataManager::RegisterCategory<ZKSkillCategory>("SkillCategory");
    ZKTagDataManager::RegisterCategory<ZKAICategory>("AICategory");
    ZKTagDataManager::RegisterCategory<ZKIngameCommonCategory>("IngameCommonCategory");
    ZKTagTool::AddExportSplit("StageCategory",
                              [](const ZKTagCategory& category, ZKTagTool::ExportedFiles& files)
                              {
                                  const auto* stages = dynamic_cast<const ZKStageCategory*>(&category);
                                  if (!stages)
                                      return;
                                  for (const auto& [uid, stage] : stages->Datas)
                                      files.emplace_back("Stage/" + ZKStageCategory::GetStageKeyName(uid) +
                                                             std::string(ZKStageCategory::ms_Ext),
                                                         stage.get());
                              });
}
