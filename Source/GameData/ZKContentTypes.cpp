/*
 * Registers the content classes, the tables and their post-load work with the data system.
 * ZK_CONTENT_TABLES drives it: the same list yields the root classes and the named table
 * registrations. Registering the tables first registers the types, then adds one post-load step
 * that checks and links the tables, and finally sets how TriPeaks stages and tutorials are split
 * into files of their own. Each split pairs a callback that lists the files with one that removes
 * the split data from the table.
 */
#include "ZKContentTypes.h"

#include "ZKAchievementData.h"
#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKCollectionData.h"
#include "ZKContentLinkCheck.h"
#include "ZKContentLinking.h"
#include "ZKContentsCommonData.h"
#include "ZKDailyRewardData.h"
#include "ZKFieldData.h"
#include "ZKGameDataTypes.h"
#include "ZKItemData.h"
#include "ZKLoadingData.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKSoundData.h"
#include "ZKStoryData.h"
#include "ZKTagDataManager.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagTool.h"
#include "ZKTriPeaksData.h"
#include "ZKTutorialData.h"

// A table added here becomes both a root class and a registered table. The quoted name has to
// agree with the one passed to AddExportSplit, as it does for TriPeaksStageCategory and
// TutorialCategory.
#define ZK_CONTENT_TABLES(X)                                                                                 \
    X(ZKItemCategory, "ItemCategory")                                                                        \
    X(ZKRewardDropCategory, "RewardDropCategory")                                                            \
    X(ZKShopCategory, "ShopCategory")                                                                        \
    X(ZKChestCategory, "ChestCategory")                                                                      \
    X(ZKDailyRewardCategory, "DailyRewardCategory")                                                          \
    X(ZKQuestCategory, "QuestCategory")                                                                      \
    X(ZKAchievementCategory, "AchievementCategory")                                                          \
    X(ZKCollectionCategory, "CollectionCategory")                                                            \
    X(ZKAlbumDataCategory, "AlbumDataCategory")                                                              \
    X(ZKFieldCategory, "FieldCategory")                                                                      \
    X(ZKLoadingCategory, "LoadingCategory")                                                                  \
    X(ZKStoryCategory, "StoryCategory")                                                                      \
    X(ZKSoundCategory, "SoundCategory")                                                                      \
    X(ZKContentsCommonCategory, "ContentsCommonCategory")                                                    \
    X(ZKTriPeaksStageCategory, "TriPeaksStageCategory")                                                      \
    X(ZKTriPeaksFieldCategory, "TriPeaksFieldCategory")                                                      \
    X(ZKTutorialCategory, "TutorialCategory")

std::vector<const ZKTagClassMeta*> ZKContentRootClasses()
{
    // The pointers are borrowed from the classes' static metas, so callers must not delete them.
    std::vector<const ZKTagClassMeta*> roots;
#define ZK_CONTENT_ROOT_TABLE_(Class, name) roots.push_back(&Class::StaticClassMeta());
    ZK_CONTENT_TABLES(ZK_CONTENT_ROOT_TABLE_)
#undef ZK_CONTENT_ROOT_TABLE_
    // Held through a base type, so no member names them.
#define ZK_CONTENT_ROOT_KIND_(kind, Class) roots.push_back(&Class::StaticClassMeta());
    ZK_ITEM_KINDS(ZK_CONTENT_ROOT_KIND_)
    ZK_REWARD_DROP_RANDOM_KINDS(ZK_CONTENT_ROOT_KIND_)
#undef ZK_CONTENT_ROOT_KIND_
    roots.push_back(&ZKRewardDropAssign::StaticClassMeta());
    roots.push_back(&ZKRewardDropRandom::StaticClassMeta());
    // Registered record types that no table holds yet.
    roots.push_back(&ZKMenuOpenCondData::StaticClassMeta());
    roots.push_back(&ZKStartConditionData::StaticClassMeta());
    roots.push_back(&ZKTutorialSequenceTalkerData::StaticClassMeta());
    return roots;
}

void ZKRegisterContentTypes()
{
    // A local static is initialised once, even when several threads call, so the lambda registers
    // everything on the first call and later calls do nothing more. Nothing reached from the
    // lambda may call this function again, since re-entering the initialisation of a static is
    // undefined.
    static const bool registered = []
    {
        // Stage records are part of the tutorial and checksum paths.
        ZKRegisterGameDataTypes();
        auto& registry = ZKTagMetaRegistry::GetInstance();
        for (const ZKTagClassMeta* meta : ZKContentRootClasses())
            registry.Register(*meta);
        return true;
    }();
    (void)registered;
}

void ZKRegisterContentTables()
{
    ZKRegisterContentTypes();
#define ZK_CONTENT_REGISTER_CATEGORY_(Class, name) ZKTagDataManager::RegisterCategory<Class>(name);
    ZK_CONTENT_TABLES(ZK_CONTENT_REGISTER_CATEGORY_)
#undef ZK_CONTENT_REGISTER_CATEGORY_
    // What the tables derive from their rows and imply across each other.
    ZKTagDataManager::AddPostLoadStep("ContentLookups",
                                      [](ZKTagRoot&, ZKTagLinkReport& report)
                                      {
                                          // The check goes first and just fills the report;
                                          // linking follows whatever it found.
                                          ZKCheckContentLinks(report);
                                          ZKLinkContentTables();
                                      });
    // The compiled tables carry one file per TriPeaks stage and per tutorial
    // beside them, where the game reads them on first request.
    const auto binaryFolder = [](std::string_view resourceFolder)
    { return std::string(resourceFolder.substr(std::string_view("Exteral Resources/Tag/Binary/").size())); };
    // binaryFolder cuts off as many characters as its prefix has without comparing them, so
    // ms_FilePath must begin with that prefix; a path shorter than it would make substr throw. The
    // first callback hands out pointers to records the category still owns, so the files have to
    // be written before the second callback empties that category.
    ZKTagTool::AddExportSplit(
        "TriPeaksStageCategory",
        [binaryFolder](const ZKTagCategory& category, ZKTagTool::ExportedFiles& files)
        {
            // A category of another class adds no files and raises no error.
            const auto* stages = dynamic_cast<const ZKTriPeaksStageCategory*>(&category);
            if (!stages)
                return;
            for (const auto& [uid, stage] : stages->Datas)
                files.emplace_back(binaryFolder(ZKTriPeaksStageCategory::ms_FilePath) +
                                       ZKTriPeaksStageCategory::GetStageKeyName(uid) +
                                       std::string(ZKTriPeaksStageCategory::ms_Ext),
                                   stage.get());
        },
        [](ZKTagCategory& category)
        {
            // Drops every stage row, so the table itself ends up without stages; each is found in
            // its own file by the key name built from its uid.
            if (auto* stages = dynamic_cast<ZKTriPeaksStageCategory*>(&category))
                stages->Datas.Clear();
        });
    ZKTagTool::AddExportSplit(
        "TutorialCategory",
        [binaryFolder](const ZKTagCategory& category, ZKTagTool::ExportedFiles& files)
        {
            const auto* tutorials = dynamic_cast<const ZKTutorialCategory*>(&category);
            if (!tutorials)
                return;
            // The file receives the whole tutorial, steps included. The second callback clears
            // just the steps, so the other fields exist both in the table and in the file.
            for (const auto& tutorial : tutorials->Datas)
                files.emplace_back(binaryFolder(ZKTutorialData::ms_FilePath) +
                                       ZKTutorialData::GetFileKeyName(tutorial->UID) +
                                       std::string(ZKTutorialData::ms_Ext),
                                   tutorial.get());
        },
        [](ZKTagCategory& category)
        {
            // The tutorials stay in the table; their steps are read on request.
            if (auto* tutorials = dynamic_cast<ZKTutorialCategory*>(&category))
                for (const auto& tutorial : tutorials->Datas)
                    tutorial->SequenceDataList.clear();
        });
}
