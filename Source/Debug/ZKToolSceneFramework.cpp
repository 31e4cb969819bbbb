/*
 * Gives the shared editor scene its name, its title and a line counting the achievements, worked
 * out on call; a missing table counts as 0.
 */
#include "ZKToolSceneFramework.h"

#include "ZKAchievementData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextFormat.h"

ZKToolSceneFramework::ZKToolSceneFramework()
    : ZKEditorScene({SceneName, true, "업적 에디터",
                     []
                     {
                         const auto* table = ZKTagCategoryInstance<ZKAchievementCategory>::Get();
                         return ZKTextFormat::Format("업적 {0}개", table ? table->Datas.Size() : size_t{0});
                     }})
{
}
