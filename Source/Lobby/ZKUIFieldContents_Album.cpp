/*
 * Builds the album tab from a panel, a card list and a photo button, and keeps the button in step
 * with the selected album. Create only makes the objects; Initialize must follow to connect the
 * list, whose callback refreshes the whole view. Show turns the tab on and refreshes it, and a
 * press on the photo button sends a capture message.
 */
#include "ZKUIFieldContents_Album.h"

#include "ZKHudBuild.h"
#include "ZKLobbyServices.h"
#include "ZKMessageSender.h"
#include "ZKPopupText.h"
#include "ZKUIAlbumItemList.h"
#include "ZKUIMessages.h"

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
    engine::Object* photo = B::Child(*root, "PhotoIconGroup", {250, 80, 0}, false);
    // The button's callback keeps a handle, so a press that comes after the view is gone finds
    // null and does nothing.
    const engine::Handle<V> self(view);
    B::AddTextButton(*photo, "Button_Photo", "UI_Button_Green", {180, 70}, {},
                     ZKPopupText::Get(901502, "Take photo"), 26,
                     [self]
                     {
                         if (V* v = self.Get())
                             v->OnClickPhoto();
                     });
    view->m_PhotoIconGroup = photo;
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

namespace
{
// False while either service is unset. OnClickPhoto leans on this: once it passes,
// CurrentAlbumIndex can be called without a test of its own.
bool HasSelectedAlbumPost()
{
    const ZKLobbyServices& s = ZKLobbyServices::Get();
    return s.CurrentAlbumIndex && s.HasAlbumPost && s.HasAlbumPost(s.CurrentAlbumIndex());
}
} // namespace

void ZKUIFieldContents_Album::UpdateUIState()
{
    if (ZKUIAlbumItemList* list = m_ItemList.Get())
        list->UpdateUIState();
    if (engine::Object* photo = m_PhotoIconGroup.Get())
        photo->SetActive(HasSelectedAlbumPost());
}

void ZKUIFieldContents_Album::OnClickPhoto()
{
    // Asked again at the press, as the button's visibility dates from the last refresh.
    if (!HasSelectedAlbumPost())
        return;
    // The home's photo flow, which the feed's button starts too.
    auto capture = std::make_shared<ZKCaptureAlbumMessage>();
    capture->CaptureValue = ZKLobbyServices::Get().CurrentAlbumIndex();
    ZKMessageSender::Send(capture);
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

void ZKUIFieldContents_Album::Destroy()
{
    GetObject().SetActive(false);
    GetObject().Destroy();
}
