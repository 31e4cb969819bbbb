/*
 * Builds the lobby's album cards and the scrolled list that holds them, and turns a tap on a card
 * into a request to change album. Initialize makes one card per album state and gives it a uid;
 * the looks come later, when UpdateUIState has the cards read their states anew through
 * ZKAlbumServices. A tap runs from the card's button through its listener to OnItemClick, which
 * asks the scene manager for the change and refreshes the cards once it has succeeded. Callbacks
 * hold engine handles instead of raw pointers, so one that fires after its card or list is gone
 * leaves it alone.
 */
#include "ZKUIAlbumItemList.h"

#include "ZKAlbumSceneManager.h"
#include "ZKAlbumServices.h"
#include "ZKAnalyticsCatalogue.h"
#include "ZKAtlasLibrary.h"
#include "ZKHudBuild.h"
#include "ZKPopupText.h"
#include "ZKUIHelper.h"
#include "ZKUserAlbumState.h"

#include "engine/Object.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <cstdio>

namespace
{
using B = ZKHudBuild;
using Card = ZKUIAlbumItemObject;
using L = ZKUIAlbumItemList;

// Null covers an unset service as well as a missing state, so callers have a single check to make
// before they read the album.
ZKAlbumItemState* Find(uint32_t uid)
{
    const auto& find = ZKAlbumServices::Get().FindAlbum;
    return find ? find(uid) : nullptr;
}

// Zero stands for no current album. CenterOnChild tests for it, because a card whose uid was never
// set also holds 0 and would match.
uint32_t Current()
{
    const auto& current = ZKAlbumServices::Get().CurrentAlbumUID;
    return current ? current() : 0;
}

engine::ui::Label* Line(engine::Object& parent, const char* name, int size, engine::Vector3 at,
                        int depth = 54)
{
    engine::ui::Label* label = B::AddLabel(parent, name, size, {420, 36}, at, depth);
    label->SetColor(B::TextColor);
    return label;
}
} // namespace

Card* ZKUIAlbumItemObject::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "AlbumCard");
    auto* card = root->AddComponent<Card>();
    engine::ui::Sprite* bg = B::AddSprite(*root, "BG", B::CommonAtlas, "UI_Panel", Size, {}, 50);
    bg->SetHitTarget(true);
    // A drag on a card scrolls the list.
    bg->GetObject().AddComponent<engine::ui::DragScrollView>();
    const engine::Handle<Card> self(card);
    B::AddButton(*bg,
                 [self]
                 {
                     if (Card* c = self.Get())
                         c->OnClickEnter();
                 });
    // The album's picture on the left, its name and progress between it and the mark.
    card->m_IconSprite = B::AddSprite(*root, "Icon_Album", B::CommonAtlas, "", IconSize, {IconX, 0, 0}, 53);
    card->m_NameLabel = Line(*root, "Label_Name", 32, {TextX, 30, 0});
    engine::Object* open = B::Child(*root, "Open", {}, false);
    card->m_OpenGroup = open;
    // No member holds this object: UpdateUIState finds it by the name "Progress", so the two
    // strings must stay the same.
    engine::Object* progress = B::Child(*root, "Progress", {}, false);
    B::AddSprite(*progress, "Slider_BG", B::CommonAtlas, "UI_Bar_BG", {330, 26}, {TextX, -14, 0}, 52);
    card->m_DecoMakingSlider =
        B::AddFill(*progress, "Slider_Fill", "UI_Bar_Fill", {326, 22}, {TextX, -14, 0}, 53);
    card->m_DecoMakingSliderLabel = Line(*progress, "Label_Progress", 22, {TextX, -50, 0}, 55);
    card->m_CompleteGroup = B::Child(*root, "Current", {}, false);
    B::AddSprite(*card->m_CompleteGroup.Get(), "Mark", B::CommonAtlas, "Icon_Star", {70, 70}, {250, 0, 0},
                 54);
    card->m_LockGroup = B::Child(*root, "Lock", {}, false);
    card->m_LockDescriptionLabel = Line(*card->m_LockGroup.Get(), "Label_Lock", 24, {TextX, -22, 0});
    card->m_NotUseGroup = B::Child(*root, "NotUse", {}, false);
    Line(*card->m_NotUseGroup.Get(), "Label", 24, {TextX, -22, 0})->SetText("-");
    // The decoration count shows with the open look.
    open->SetActive(false);
    return card;
}

// Zero is ignored and the card keeps the uid it had. The look does not follow until the next
// UpdateUIState.
void ZKUIAlbumItemObject::Set(uint32_t albumUID)
{
    if (albumUID != 0)
        m_albumUID = albumUID;
}

// Switches the four groups and the progress bar off before the switch turns on those that fit, so
// a card that goes from Lock to Open keeps nothing of its old look. If the state cannot be found,
// the card stays as it was.
void ZKUIAlbumItemObject::UpdateUIState()
{
    const ZKAlbumItemState* state = Find(m_albumUID);
    if (!state)
        return;
    if (engine::ui::Label* l = m_NameLabel.Get())
        l->SetText(state->GetDisplayName());
    ShowIcon(*state);
    for (const auto* group : {&m_CompleteGroup, &m_OpenGroup, &m_LockGroup, &m_NotUseGroup})
        ZKUIHelper::SetActive(group->Get(), false);
    engine::Object* progress = GetObject().FindChild("Progress");
    ZKUIHelper::SetActive(progress, false);
    switch (state->State)
    {
    case ZKAlbumState::Lock:
    {
        ZKUIHelper::SetActive(m_LockGroup.Get(), true);
        // PrevAlbumUID names the album that has to be finished first. If its state is not found,
        // the name part of the text is empty and no null pointer is read.
        const ZKAlbumItemState* before = Find(state->PrevAlbumUID);
        if (engine::ui::Label* l = m_LockDescriptionLabel.Get())
            l->SetText((before ? before->GetDisplayName() : std::string{}) +
                       ZKPopupText::Get(669698, " must be completed first"));
        break;
    }
    case ZKAlbumState::Open:
    {
        // The current mark is decided inside the Open case, so a locked or unused album does not
        // carry it even when its uid is the current one.
        ZKUIHelper::SetActive(m_CompleteGroup.Get(), m_albumUID == Current());
        const int32_t a = state->GetOpenDecoCount();
        const int32_t b = state->GetDecoCount();
        ZKUIHelper::SetActive(progress, true);
        // With 3 of 12 decorations open the fill is 0.25 and the label reads "3 / 12". A total of
        // 0 gives an empty bar instead of a division by zero.
        if (engine::ui::Sprite* fill = m_DecoMakingSlider.Get())
            fill->SetFillAmount(b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f);
        if (engine::ui::Label* l = m_DecoMakingSliderLabel.Get())
            l->SetText(std::to_string(a) + " / " + std::to_string(b));
        // Shown while decorations are left to open: on at 11 of 12, off at 12 of 12 and also off
        // at 0 of 0.
        ZKUIHelper::SetActive(m_OpenGroup.Get(), a < b);
        break;
    }
    case ZKAlbumState::NotUse:
        ZKUIHelper::SetActive(m_NotUseGroup.Get(), true);
        break;
    }
}

void ZKUIAlbumItemObject::ShowIcon(const ZKAlbumItemState& state)
{
    engine::ui::Sprite* icon = m_IconSprite.Get();
    if (!icon)
        return;
    // A row whose picture the atlases lack shows no icon rather than an empty frame.
    const ZKAlbumData* row = state.GetRow();
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    engine::ui::SpriteFrame frame;
    // The tests run left to right, so row and atlases are known to be non-null before they are
    // read. The frame is needed just for the call; the result that counts here is whether the
    // sprite exists.
    const bool found = row && atlases && !row->IconSprite.empty() &&
                       atlases->FindSprite(row->IconAtlas, row->IconSprite, frame);
    ZKUIHelper::SetActive(&icon->GetObject(), found);
    if (!found)
        return;
    // A found sprite implies a row, so row needs no further check below. Atlas and name are
    // assigned when they differ, which spares an unchanged card the work on each refresh.
    if (icon->GetAtlas() != row->IconAtlas)
        icon->SetAtlas(row->IconAtlas);
    if (icon->GetSpriteName() != row->IconSprite)
        icon->SetSpriteName(row->IconSprite);
    // A locked album's room is not the player's yet.
    icon->SetGreyIntensity(state.State == ZKAlbumState::Lock ? 1.0f : 0.0f);
}

// The listener is empty before SetEventListener and after OnDestroy, and a tap then does nothing.
void ZKUIAlbumItemObject::OnClickEnter()
{
    if (m_onClick)
        m_onClick(m_albumUID);
}

L* ZKUIAlbumItemList::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "AlbumItemList");
    auto* list = root->AddComponent<L>();
    list->m_List = ZKPopupScrollList::Make(*root, WindowSize, WindowPosition, {WindowSize.x, Step});
    // Among the lobby's screens, under the goods bar and the popups.
    if (engine::ui::Panel* clip = list->m_List.Clip.Get())
        clip->SetDepth(12);
    return list;
}

// Meant to run once per list, since cards are added to m_cards without removing earlier ones. With
// no AlbumStates service the list stays empty and the result is still true.
bool ZKUIAlbumItemList::Initialize(std::function<void()> onChanged)
{
    m_onChanged = std::move(onChanged);
    const auto& states = ZKAlbumServices::Get().AlbumStates;
    const std::vector<ZKAlbumItemState*> albums = states ? states() : std::vector<ZKAlbumItemState*>{};
    engine::Object* grid = m_List.Grid.Get() ? &m_List.Grid->GetObject() : &GetObject();
    for (size_t i = 0; i < albums.size(); ++i)
    {
        Card* card = Card::Create(*grid);
        const engine::Handle<L> self(this);
        card->SetEventListener(
            [self](uint32_t uid)
            {
                if (L* l = self.Get())
                    l->OnItemClick(uid);
            });
        char name[8];
        std::snprintf(name, sizeof name, "%03d", static_cast<int>(i + 1));
        card->GetObject().SetName(name);
        // Cards hang downward from the grid's origin, one Step of 150 apart: the third stands at y
        // -300. A card is 130 high, which leaves a gap of 20.
        card->GetObject().GetTransform().SetLocalPosition({0, -Step * static_cast<float>(i), 0});
        card->Set(albums[i]->GetUID());
        m_cards.emplace_back(card);
    }
    // Hidden, its cards cannot be measured: a fresh window stands at its start anyway.
    m_List.Reposition(GetObject().IsActiveInHierarchy());
    return true;
}

void ZKUIAlbumItemList::UpdateUIState()
{
    for (const auto& handle : m_cards)
        if (Card* card = handle.Get())
            card->UpdateUIState();
    m_List.Reposition(false);
    // Only the first look jumps to the current album; later ones keep where the player scrolled.
    if (m_firstRefresh)
    {
        // Cleared even if the list is hidden now, because m_centerPending then carries the request
        // on to Update.
        m_firstRefresh = false;
        CenterOnChild();
    }
}

void ZKUIAlbumItemList::CenterOnChild()
{
    // Worked out anew on each call, so a visible list ends the wait whether or not a card matches;
    // without a match the scroll stays put and nothing is retried.
    m_centerPending = !GetObject().IsActiveInHierarchy();
    if (m_centerPending)
        return;
    const uint32_t current = Current();
    for (const auto& handle : m_cards)
        if (Card* card = handle.Get(); card && current != 0 && card->AlbumUID() == current)
            return m_List.CenterOn(card->GetObject());
}

void ZKUIAlbumItemList::Update()
{
    if (m_centerPending)
        CenterOnChild();
}

// Taps on the current album, on one without a state and on one that is not Open end here without a
// message.
void ZKUIAlbumItemList::OnItemClick(uint32_t albumUID)
{
    const ZKAlbumItemState* state = Find(albumUID);
    if (albumUID == Current() || !state || state->State != ZKAlbumState::Open)
        return;
    ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
    if (!scene)
        return;
    const engine::Handle<L> self(this);
    scene->RequestChangeAlbum(albumUID,
                              [self, albumUID](bool changed)
                              {
                                  if (!changed)
                                  {
                                      if (const auto& error = ZKAlbumServices::Get().ShowError)
                                          error();
                                      return;
                                  }
                                  // Logged before the handle is checked, so a change that
                                  // succeeded is counted even if the list has gone in the
                                  // meantime.
                                  ZKAnalyticsCatalogue::LogSelectAlbum(albumUID);
                                  L* l = self.Get();
                                  if (!l)
                                      return;
                                  if (l->m_onChanged)
                                      l->m_onChanged();
                                  // Moves the current mark to the new card. Once the first refresh
                                  // is done, this does not centre the list again.
                                  l->UpdateUIState();
                              });
}
