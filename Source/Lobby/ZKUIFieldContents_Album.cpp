#include "ZKUIFieldContents_Album.h"

#include "ZKHudBuild.h"
#include "ZKUIAlbumItemList.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
using V = ZKUIFieldContents_Album;
} // namespace

V* ZKUIFieldContents_Album::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "UIFieldContents_Album", {}, false);
    auto* view = root->AddComponent<V>();
    engine::ui::Sprite* bg = B::AddSprite(*root, "BG", B::CommonAtlas, "UI_Panel", {680, 480}, {0, -200, 0}, 30);
    bg->SetColor({1, 0.97f, 0.90f, 0.96f});
    bg->SetHitTarget(true);
    engine::Object* list = B::Child(*root, "List", {0, -60, 0});
    view->m_ItemList = ZKUIAlbumItemList::Create(*list);
    return view;
}

bool ZKUIFieldContents_Album::Initialize()
{
    const engine::Handle<V> self(this);
    if (ZKUIAlbumItemList* list = m_ItemList.Get())
        list->Initialize(
            [self]
            {
                if (V* v = self.Get())
                    v->UpdateUIState();
            });
    return true;
}

void ZKUIFieldContents_Album::UpdateUIState()
{
    if (ZKUIAlbumItemList* list = m_ItemList.Get())
        list->UpdateUIState();
}

void ZKUIFieldContents_Album::Show()
{
    GetObject().SetActive(true);
    UpdateUIState();
}

void ZKUIFieldContents_Album::Hide()
{
    GetObject().SetActive(false);
}
