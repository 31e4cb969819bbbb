/*
 * Builds and runs a tab for one kind of avatar item, with its strip and a closet button that
 * follows the heroine. Create makes the objects, and Initialize gives the kind, which the strip,
 * the closet and the clearing of new marks all use, so it comes before Show. Show refreshes the
 * strip, the album name and the height for the pose; Update then places the button again each
 * frame, since the room can move behind it.
 */
#include "ZKUIFieldContents_Character.h"

#include "ZKAlbumSceneManager.h"
#include "ZKAlbumServices.h"
#include "ZKAvatarServices.h"
#include "ZKHudBuild.h"
#include "ZKLobbyServices.h"
#include "ZKPopupText.h"
#include "ZKUICharacterInventoryItemList.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace
{
using B = ZKHudBuild;
using V = ZKUIFieldContents_Character;
} // namespace

V* ZKUIFieldContents_Character::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "UIFieldContents_Character", {}, false);
    auto* view = root->AddComponent<V>();
    // The heroine is dressed and shown in the open area by the pose, the
    // closet beside her; the album's name and the strip stand above her.
    engine::Object* subject = B::Child(*root, "Subject", {0, view->m_SubjectOffsetY_Sit, 0});
    view->m_SubjectTransform = subject;
    engine::Object* panel = B::Child(*root, "Panel", {0, PanelY, 0});
    view->m_Panel = panel;
    engine::ui::Sprite* bg =
        B::AddSprite(*panel, "BG", B::CommonAtlas, "UI_Panel", {700, PanelHeight}, {}, 30);
    bg->SetColor({1, 0.97f, 0.90f, 0.96f});
    bg->SetHitTarget(true);
    engine::ui::Label* name = B::AddLabel(*panel, "Label_AlbumName", 32, {600, 48}, {0, 192, 0}, 32);
    name->SetColor(B::TextColor);
    view->m_AlbumNameLabel = name;
    const engine::Handle<V> self(view);
    engine::ui::Sprite* closet =
        B::AddTextButton(*subject, "Button_Closet", "UI_Button_Blue", {ClosetWidth, 60}, {250, 0, 0},
                         ZKPopupText::Get(901506, "Closet"), 28,
                         [self]
                         {
                             if (V* v = self.Get())
                                 v->OnClickCloset();
                         });
    // Over the room, its words over it.
    closet->SetDepth(34);
    // The label is a child with a depth of its own, so raising the button to 34 does not raise its
    // words; they are set to 36 below.
    view->m_ClosetButton = &closet->GetObject();
    if (engine::Object* words = closet->GetObject().FindChild("Label"))
        if (auto* label = words->GetComponent<engine::ui::Label>())
            label->SetDepth(36);
    engine::Object* strip = B::Child(*panel, "ItemList", {0, 50, 0});
    view->m_ItemList = ZKUICharacterInventoryItemList::Create(*strip);
    return view;
}

bool ZKUIFieldContents_Character::Initialize(ZKItemType type)
{
    m_type = type;
    if (ZKUICharacterInventoryItemList* list = m_ItemList.Get())
        list->Initialize(type);
    return true;
}

void ZKUIFieldContents_Character::UpdateUIState()
{
    if (ZKUICharacterInventoryItemList* list = m_ItemList.Get())
        list->UpdateUIState();
}

void ZKUIFieldContents_Character::UpdateGuideIconAll()
{
    if (ZKUICharacterInventoryItemList* list = m_ItemList.Get())
        list->UpdateItemItemGuideAll();
}

void ZKUIFieldContents_Character::Show()
{
    UpdateUIState();
    GetObject().SetActive(true);
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const auto& current = ZKAlbumServices::Get().CurrentAlbumUID;
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    // The album service answers first, then the lobby state; with neither the album is 0.
    const uint32_t album = current ? current() : state ? state->CurrentAlbumUID() : 0;
    if (engine::ui::Label* label = m_AlbumNameLabel.Get(); label && s.AlbumName)
        label->SetText(s.AlbumName(album));
    if (engine::Object* subject = m_SubjectTransform.Get())
    {
        // Without a pose service she counts as sitting.
        const bool standing = s.CurrentPose && s.CurrentPose() == ZKAvatarStateType::Stand;
        engine::Vector3 at = subject->GetTransform().GetLocalPosition();
        at.y = standing ? m_SubjectOffsetY_Stand : m_SubjectOffsetY_Sit;
        subject->GetTransform().SetLocalPosition(at);
    }
    PlaceClosetButton();
}

void ZKUIFieldContents_Character::PlaceClosetButton()
{
    engine::Object* subject = m_SubjectTransform.Get();
    const ZKAlbumSceneManager* room = ZKAlbumSceneManager::Get();
    const engine::Object* place = room ? room->_trCharacterPosition.Get() : nullptr;
    engine::Object* closet = m_ClosetButton.Get();
    if (!subject || !place || !closet)
        return;
    const engine::Transform& space = subject->GetTransform();
    const engine::Transform& her = place->GetTransform();
    const float x = space.InverseTransformPoint(her.GetPosition()).x;
    // Her height as it looks at the room's present zoom, measured along x because the shift below
    // is along x. Only its size is used, so a mirrored room gives the same gap.
    const float tall =
        space.InverseTransformPoint(her.TransformPoint({ZKAlbumSceneManager::CharacterHeight, 0, 0})).x - x;
    const float side = x <= 0 ? 1.0f : -1.0f;
    const float limit = ZKAlbumSceneManager::ReferenceWidth / 2 - ClosetWidth / 2 - ClosetGap;
    engine::Vector3 at = closet->GetTransform().GetLocalPosition();
    // The button's middle goes past her half-width, the gap and half the button. At x -100 and a
    // height of 600 that is 180 + 16 + 90 = 286 to the right, so 186. The clamp keeps the whole
    // button and its gap inside the reference width, even if it then overlaps her.
    at.x = std::clamp(x + side * (std::abs(tall) * HalfWidthPerHeight + ClosetGap + ClosetWidth / 2), -limit,
                      limit);
    closet->GetTransform().SetLocalPosition(at);
}

void ZKUIFieldContents_Character::Update()
{
    PlaceClosetButton();
}

// The argument is ignored: the tab goes at once, and its kind's new marks are cleared each time.
void ZKUIFieldContents_Character::Hide(bool)
{
    GetObject().SetActive(false);
    if (const auto& clear = ZKAvatarServices::Get().ClearNewMarks)
        clear(m_type);
}

void ZKUIFieldContents_Character::Destroy()
{
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void ZKUIFieldContents_Character::OnClickCloset()
{
    const auto& open = ZKAvatarServices::Get().OpenCloset;
    if (!open)
        return;
    // Both callbacks hold a handle, as the closet may call them after this tab is gone. The first
    // refreshes the whole strip, the second only its guide marks.
    const engine::Handle<V> self(this);
    const auto guides = [self]
    {
        if (V* v = self.Get())
            v->UpdateGuideIconAll();
    };
    open(
        m_type,
        [self](uint32_t)
        {
            if (V* v = self.Get())
                v->UpdateUIState();
        },
        guides);
}
