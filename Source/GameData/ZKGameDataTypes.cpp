/*
 * Makes the game-data classes known to the meta registry, hands five tables to the data manager,
 * and gives the table tool an export rule and a check for stages. Registering the tables registers
 * the types first, so the classes are known before any table is added. The export rule and the
 * check are callbacks that the tool runs later on the tables it passes in.
 */
#include "ZKGameDataTypes.h"

#include "ZKAICategory.h"
#include "ZKActorCategory.h"
#include "ZKIngameCommonCategory.h"
#include "ZKSkillCategory.h"
#include "ZKStageCategory.h"
#include "ZKStageLayoutChecksum.h"
#include "ZKTagDataManager.h"
#include "ZKTagLinkReport.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagRoot.h"
#include "ZKTagTool.h"

void ZKRegisterGameDataTypes()
{
    // The lambda runs only when this static is first initialised, which C++ does once even if
    // several threads call at the same time.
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
    // The name must stay the same as in RegisterCategory above and FindCategory below, since it is
    // what links them.
    ZKTagTool::AddExportSplit(
        "StageCategory",
        [](const ZKTagCategory& category, ZKTagTool::ExportedFiles& files)
        {
            const auto* stages = dynamic_cast<const ZKStageCategory*>(&category);
            if (!stages)
                return;
            // Lists one file for each stage, named from its uid. The pointers lead to the table's
            // own stages, so the list must be used before those are cleared.
            for (const auto& [uid, stage] : stages->Datas)
                files.emplace_back("Stage/" + ZKStageCategory::GetStageKeyName(uid) +
                                       std::string(ZKStageCategory::ms_Ext),
                                   stage.get());
        },
        [](ZKTagCategory& category)
        {
            // Empties the stage rows of the table it is given, so stages are not held both there
            // and in their own files.
            if (auto* stages = dynamic_cast<ZKStageCategory*>(&category))
                stages->Datas.Clear();
        });
    // The layout checksum every start takes refuses such a stage, so it could never be played.
    ZKTagTool::AddCheck(
        "StageLayoutBytes",
        [](const ZKTagRoot& root, ZKTagLinkReport& report)
        {
            const auto* stages = dynamic_cast<const ZKStageCategory*>(root.FindCategory("StageCategory"));
            if (!stages)
                return;
            for (const auto& [uid, stage] : stages->Datas)
            {
                // A stage without a layer has no blocks to test.
                if (!stage || !stage->LayerData)
                    continue;
                const auto& blocks = stage->LayerData->BlockList;
                // Goes on after a failure, so one run reports every field that does not fit. A
                // value of 300 in block 7 of stage 12 is reported as "stage 12 block 7: 300 does
                // not fit in a byte".
                for (size_t i = 0; i < blocks.size(); ++i)
                    for (const auto& field : ZKStageLayoutChecksum::GetBlockBytes(*blocks[i]))
                        if (!ZKStageLayoutChecksum::FitsInByte(field.value))
                            report.Refused(blocks[i].get(), std::string("ZKBlockInfo.") + field.name,
                                           "stage " + std::to_string(uid) + " block " + std::to_string(i) +
                                               ": " + std::to_string(field.value) +
                                               " does not fit in a byte (0-255), so the "
                                               "stage cannot start");
            }
        });
}
