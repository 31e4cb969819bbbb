/*
 * Describes the shop editor's scene to its base class; the text callback looks the shop table up
 * when called and counts 0 without one.
 */
#include "ZKShopEditorScene.h"

#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextFormat.h"

ZKShopEditorScene::ZKShopEditorScene()
    : ZKEditorScene({SceneName, false, "상점 에디터",
                     []
                     {
                         const auto* table = ZKTagCategoryInstance<ZKShopCategory>::Get();
                         return ZKTextFormat::Format("상점 {0}개", table ? table->Datas.Size() : size_t{0});
                     }})
{
}
