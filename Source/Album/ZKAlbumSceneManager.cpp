/*
 * Builds and runs the decorated album room, as the lobby's interactive scene or as the backdrop of
 * a play. A setup call syncs owned pieces, dresses the character, returns old pieces to a pool and
 * builds the album's pieces from its state; after that, touches pan and zoom one scaled backdrop
 * whose view is saved. Buying runs as a chain of routines: request, star flight, piece opening,
 * then rewards, photo and album change when the album is complete. Routines hold input locks by
 * key, and outside systems are mostly reached through ZKAlbumServices, whose entries may be unset.
 */
#include "ZKAlbumSceneManager.h"

#include "ZKAlbumChangeDirect.h"
#include "ZKAlbumData.h"
#include "ZKAlbumServices.h"
#include "ZKAlbumUIBGBottomResizer.h"
#include "ZKAlbumUICharacterBalloon.h"
#include "ZKAlbumUIDecorateObject.h"
#include "ZKAlbumUIManager.h"
#include "ZKAlbumUISaleInfoButton.h"
#include "ZKCharacterBoot.h"
#include "ZKCharacterRenderManager.h"
#include "ZKGameConstants.h"
#include "ZKGamePropertyData.h"
#include "ZKHudBuild.h"
#include "ZKInputHelper.h"
#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKShopRecords.h"
#include "ZKSingleton.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTouchFingers.h"
#include "ZKUIHelper.h"
#include "ZKUIRoot.h"
#include "ZKUISound.h"
#include "ZKUserAlbumState.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace
{
using B = ZKHudBuild;
using M = ZKAlbumSceneManager;

// The lobby's room only. Initialize sets it, while rooms made by SetUpIngameRoom skip Initialize
// and so never replace it.
engine::Handle<ZKAlbumSceneManager> s_instance;

// Each phase locks and unlocks input with its own key. OpenDecoDirect and NextAlbumOpenDirect can
// be under way at the same time, so they must not share one.
constexpr const char* kBuyLock = "coPlayDecoBuySuccessDirect";
constexpr const char* kOpenLock = "OpenDecoDirect";
constexpr const char* kNextLock = "coPlayNextAlbumOpenDirect";
constexpr const char* kPhotoLock = "coPlayNextAlbumOpenDirect1";
constexpr const char* kNextLock2 = "coPlayNextAlbumOpenDirect2";
constexpr const char* kMoveLock = "coPlayMomeMakeDecoAlbumOpenDirect";

// Pairs a piece's uid with the name its tutorial focus object gets. BuildAlbum adds the object
// only when that piece is in the album being built.
struct TutorialFocus
{
    uint32_t decoUID;
    const char* name;
};
constexpr TutorialFocus kFocus[] = {
    {32772, "AlbumDecoSaleBtn"}, {54020, "AlbumDecoSaleBtn2"}, {33540, "AlbumDecoSaleBtn3"}};

// The backdrop's touches: a drag pans it, a tap is the backdrop's tap, and
// the mouse wheel zooms as a pinch would on a phone.
class BackdropInput final : public engine::Component, public engine::ui::PointerHandler
{
public:
    engine::Handle<ZKAlbumSceneManager> manager;
    // OnClick carries no position, so the press point is kept here and handed on as the place of
    // the tap.
    engine::Vector3 pressedAt{};

    void OnPressAt(engine::Vector3 worldPoint) override { pressedAt = worldPoint; }
    void OnDrag(engine::Vector2 delta) override
    {
        if (M* m = manager.Get(); m && m->IsDragEnabled())
            m->OnBackdropDragged(delta.x);
    }
    void OnClick() override
    {
        if (M* m = manager.Get())
            m->OnClickDragObject(pressedAt);
    }
    // The wheel delta is turned into a pinch distance with WheelPinchPixels, so both ways of
    // zooming go through ChangeSize. There is no finger middle, so the zoom is centred on x 0.
    void OnScroll(float delta) override
    {
        if (M* m = manager.Get(); m && m->CanZoom() && delta != 0)
            m->ChangeSize(delta > 0, std::abs(delta) * M::WheelPinchPixels, {});
    }
};

// Lets an unset service count as "no": a room without tutorial or lock services is treated as
// having neither running.
bool Run(const std::function<bool()>& f)
{
    return f && f();
}
} // namespace

// Assembles the whole object tree and wires the handles, but shows no album. Follow it with
// Initialize for the lobby or Prepare for a play, then with SettingForField or SettingForIngame,
// which turn the root on and build the pieces.
ZKAlbumSceneManager* ZKAlbumSceneManager::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "AlbumUIManager", {}, false);
    auto* m = root->AddComponent<M>();
    // The room and the heroine stand under the lobby's screens and popups:
    // their own panel sorts before them.
    auto* panel = root->AddComponent<engine::ui::Panel>();
    panel->SetDepth(-10);
    panel->SetSortingOrder(-1);
    // Under the room, the floor carried down to the screen's bottom edge: a
    // tall screen at the least zoom sees past the room's own bottom.
    engine::ui::Sprite* bottomAnchor =
        B::AddSprite(*root, "BG_BottomAnchor", "", "", {ReferenceWidth, BottomAnchorHeight}, {}, 0);
    // Fully transparent: it serves the resizer as an anchor to measure by, while the second sprite
    // is the one seen.
    bottomAnchor->SetAlpha(0);
    engine::ui::Sprite* bottom = B::AddSprite(*root, "BG_Bottom", B::CommonAtlas, "UI_Panel",
                                              {ReferenceWidth, BottomAnchorHeight}, {}, 0);
    bottom->SetColor(FloorColor);
    auto* resizer = root->AddComponent<ZKAlbumUIBGBottomResizer>();
    resizer->m_AnchorWidget = bottomAnchor;
    resizer->m_TargetTexture = bottom;
    // Zoom is the scale of this node and pan is the x of its child, the backdrop. So a backdrop
    // position is in room units, and a screen distance has to be divided by the zoom before it is
    // added to it.
    engine::Object* scale = B::Child(*root, "ScaleTransform");
    m->m_ScaleTransform = scale;
    engine::Object* backdrop = B::Child(*scale, "BGDragObject");
    m->m_BGDragObjectTransform = backdrop;
    // The room: a wall, a skirting and a floor, wider than the screen.
    // Its pictures reach past the room's width by their border: at the pan's
    // limits the screen's edge meets the room, not its outline or corners.
    const float pictureWidth = BackdropSize.x + 2 * EdgeBorder;
    engine::ui::Sprite* wall =
        B::AddSprite(*backdrop, "BG_Wall", B::CommonAtlas, "UI_Panel", {pictureWidth, BackdropSize.y}, {}, 1);
    wall->SetColor({0.98f, 0.90f, 0.80f, 1});
    // The wall is the sprite that takes the backdrop's touches. The field-touch component added
    // below marks it for ScreenTouches as a place where a pinch may start.
    wall->SetHitTarget(true);
    wall->GetObject().AddComponent<BackdropInput>()->manager = m;
    wall->GetObject().AddComponent<ZKUIFieldTouchScaleObject>();
    // Held as a replaceable function so that the source of touches can be swapped; UpdateScale
    // takes an unset one as no fingers.
    m->TouchSource = &M::ScreenTouches;
    // The floor runs from the skirting down to the wall's bottom: no band of
    // wall between it and the screen's bottom.
    constexpr float skirting = -220;
    // Worked through for a room 1400 high: the floor is 700 - 220 = 480 high, its centre lies at
    // -220 - 240 = -460, and its bottom at -700, exactly the wall's bottom.
    const float floorHeight = BackdropSize.y / 2 + skirting;
    engine::ui::Sprite* floor =
        B::AddSprite(*backdrop, "BG_Floor", B::CommonAtlas, "UI_Panel", {pictureWidth, floorHeight},
                     {0, skirting - floorHeight / 2, 0}, 2);
    floor->SetColor(FloorColor);
    B::AddSprite(*backdrop, "BG_Skirting", B::CommonAtlas, "UI_Bar_BG", {pictureWidth, 18}, {0, skirting, 0},
                 3);
    m->m_DecoParent = B::Child(*backdrop, "DecoParent");
    engine::Object* place = B::Child(*backdrop, "CharacterPosition");
    m->_trCharacterPosition = place;
    m->_trCharacterParent = B::Child(*place, "CharacterParent");
    // Pooled pieces are parked under this node. Without it TakeDecoObject cannot make new pieces,
    // and EnqueueCacheUIDecoObject refuses old ones.
    m->m_DecoCacheParent = B::Child(*root, "DecoCache", {}, false);
    m->m_SalePrefabLeftPosTransform = B::Child(*root, "SaleLeftAnchor", {-ReferenceWidth / 2, 0, 0});
    m->m_SalePrefabRightPosTransform = B::Child(*root, "SaleRightAnchor", {ReferenceWidth / 2, 0, 0});
    // What speaks to the player stands over the heroine.
    engine::Object* overlay = B::Child(*root, "Overlay");
    overlay->AddComponent<engine::ui::Panel>()->SetDepth(-5);
    m->m_SaleInfoButton = ZKAlbumUISaleInfoButton::Create(*overlay);
    m->m_CharacterBalloon = ZKAlbumUICharacterBalloon::Create(*overlay);
    engine::Object* change = B::Child(*root, "AlbumChangeDirect", {}, false);
    m->m_AlbumChangeDirect = change->AddComponent<ZKAlbumChangeDirect>();
    engine::Object* star = B::Child(*overlay, "StarFlight", {}, false);
    B::AddSprite(*star, "Icon_Star", B::CommonAtlas, "Icon_Star", {64, 64}, {}, 250);
    m->m_StarFlight = star;
    m->m_DecoMakeSoundPlayer = ZKPopupBuild::CustomSound(*root, DecoMakeSoundID);
    for (size_t i = 0; i < DecoTouchSoundIDs.size(); ++i)
        m->m_DecoTouchSounds[i] = ZKPopupBuild::CustomSound(*root, DecoTouchSoundIDs[i]);
    // The capture frame: the room framed, a shutter and a way out.
    engine::Object* frame = B::Child(*overlay, "ScreenShot", {}, false);
    m->m_CaptureFrame = frame;
    engine::ui::Sprite* border =
        B::AddSprite(*frame, "Frame", B::CommonAtlas, "UI_Frame", {700, 900}, {0, 60, 0}, 240);
    border->SetColor({1, 1, 1, 0.9f});
    // These corners have to match the border above. It is 700 by 900 around (0, 60), so its left
    // is -350, its top 60 + 450 = 510, its right 350 and its bottom 60 - 450 = -390. CaptureRect
    // reads the corners, not the border, so move them together.
    m->m_CaptureTopLeft = B::Child(*frame, "TopLeft", {-350, 510, 0});
    m->m_CaptureBottomRight = B::Child(*frame, "BottomRight", {350, -390, 0});
    // A handle rather than a raw pointer: the button may still be pressed when the manager has
    // gone, and the handle then gives null. The other callbacks here follow the same rule.
    const engine::Handle<M> self(m);
    engine::ui::Sprite* shutter = B::AddTextButton(*frame, "Button_Capture", "UI_Button_Green", {260, 90},
                                                   {0, -470, 0}, ZKPopupText::Get(901502, "Take photo"), 32,
                                                   [self]
                                                   {
                                                       if (M* s = self.Get())
                                                           s->OnClickCapture();
                                                   });
    // Over the frame's border, the label over its button.
    shutter->SetDepth(242);
    if (auto* label = shutter->GetObject().FindChild("Label"))
        if (auto* text = label->GetComponent<engine::ui::Label>())
            text->SetDepth(243);
    return m;
}

ZKAlbumSceneManager* ZKAlbumSceneManager::Get()
{
    return s_instance.Get();
}

// Registers this room as the one Get returns, then prepares it. Calling it on a second room makes
// that one the current instance.
bool ZKAlbumSceneManager::Initialize()
{
    s_instance = engine::Handle<M>(this);
    Prepare();
    return true;
}

// Finds the play's room under albumParent by name and reuses it, or makes it on the first call.
// Calling it again with another album or mode therefore rebuilds the pieces but not the room's own
// tree. Prepare is called directly so that Get keeps returning the lobby's room.
ZKAlbumSceneManager* ZKAlbumSceneManager::SetUpIngameRoom(engine::Object& albumParent, uint32_t albumUID,
                                                          ZKAlbumSceneMode mode)
{
    M* room = nullptr;
    if (engine::Object* made = albumParent.FindChild(IngameRoomName))
        room = made->GetComponent<M>();
    if (!room)
    {
        room = Create(albumParent);
        room->GetObject().SetName(IngameRoomName);
        room->Prepare();
    }
    room->SetParent(albumParent);
    room->SettingForIngame(albumUID, mode);
    return room;
}

void ZKAlbumSceneManager::Prepare()
{
    // Zero frames, so the first tap during a capture is not mistaken for the end of a pinch.
    m_pinchHoldFrames = 0;
    // Without the property data the factor keeps its default.
    if (const ZKGamePropertyData* tuning = ZKSingleton<ZKGamePropertyData>::Instance())
        m_FieldKitchenZoomInOutFactor = tuning->m_FieldKitchenZoomInOutFactor;
    if (ZKAlbumUICharacterBalloon* balloon = m_CharacterBalloon.Get())
        balloon->Initialize();
    ZKUIHelper::SetActive(m_AlbumChangeDirect.Get() ? &m_AlbumChangeDirect.Get()->GetObject() : nullptr,
                          false);
    ZKUIHelper::SetActive(m_CaptureFrame.Get(), false);
    if (ZKAlbumChangeDirect* change = m_AlbumChangeDirect.Get())
        change->m_AnimationClipLength = 0.8f;
}

void ZKAlbumSceneManager::OnDestroy()
{
    // The room may be destroyed during a photo, while it is still in the input chain; the chain
    // must not keep a pointer to it.
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->Remove(this);
    // Destroying a play's room leaves the lobby's instance in place.
    if (s_instance.Get() == this)
        s_instance = {};
}

void ZKAlbumSceneManager::SetParent(engine::Object& parent)
{
    ZKUIHelper::SetParent(&GetObject(), &parent);
}

void ZKAlbumSceneManager::InitCharacter()
{
    // The flag keeps the attach to one success. If AttachRendered reports failure it stays false,
    // and the next SettingForField tries again.
    if (m_characterAttached)
        return;
    if (engine::Object* parent = _trCharacterParent.Get())
        m_characterAttached = ZKCharacterBoot::AttachRendered(*parent, {}, CharacterHeight);
    // Under the room's UI: her parts, then her change effect just above them.
    if (ZKCharacterRenderManager* character = ZKCharacterBoot::GetManager())
        character->SetSotringOrder(CharacterSortingOrder);
}

void ZKAlbumSceneManager::DressCharacter()
{
    // She wears the current album's outfit in its pose: the save may have
    // been loaded, or the album changed, since she was last dressed.
    if (const auto& dress = ZKAlbumServices::Get().DressCharacter)
        dress();
}

// Enters the lobby. The sync has to come before BuildAlbum, which reads the states it refills, and
// the old pieces go back to the pool before new ones are taken. startCallback is kept for the play
// button of the no-stars popup, until ClearForField drops it.
void ZKAlbumSceneManager::SettingForField(std::function<void()> startCallback, uint32_t albumUID)
{
    m_startCallback = std::move(startCallback);
    m_mode = ZKAlbumSceneMode::Field;
    if (const auto& sync = ZKAlbumServices::Get().SyncAlbums)
        sync();
    GetObject().SetActive(true);
    InitCharacter();
    ZKUIHelper::SetActive(_trCharacterParent.Get(), true);
    DressCharacter();
    ClearDecoObjects();
    BuildAlbum(albumUID);
    ApplyEditMode(false);
    if (ZKAlbumUICharacterBalloon* balloon = m_CharacterBalloon.Get())
        balloon->GetObject().SetActive(true);
    HideSaleInfoButton();
    if (ZKAlbumUISaleInfoButton* panel = m_SaleInfoButton.Get())
    {
        const engine::Handle<M> self(this);
        // The panel reports a purchase with the album and piece it was showing, or a close. Both
        // go through the handle, so a late tap after the room has gone does nothing.
        panel->SetEventListener(
            [self](uint32_t album, uint32_t deco)
            {
                if (M* m = self.Get())
                    m->OnSaleInfoBuy(album, deco);
            },
            [self]
            {
                if (M* m = self.Get())
                    m->HideSaleInfoButton();
            });
    }
    // A pinch starts only once every finger was lifted.
    m_pinch = ZKAlbumPinchState::NotUse;
}

// Sets the room behind a play. Unlike the lobby it stores no start callback, sets no listeners on
// the sale panel and does not attach the character, though it does dress her.
void ZKAlbumSceneManager::SettingForIngame(uint32_t albumUID, ZKAlbumSceneMode mode)
{
    m_mode = mode;
    // A play may come before any lobby visit: the pieces the save owns first.
    if (const auto& sync = ZKAlbumServices::Get().SyncAlbums)
        sync();
    GetObject().SetActive(true);
    // A Pvp play shows the room without the character.
    ZKUIHelper::SetActive(_trCharacterParent.Get(), mode != ZKAlbumSceneMode::IngamePvp);
    DressCharacter();
    ClearDecoObjects();
    BuildAlbum(albumUID);
    if (ZKAlbumUICharacterBalloon* balloon = m_CharacterBalloon.Get())
        balloon->GetObject().SetActive(true);
    ApplyEditMode(false);
    HideSaleInfoButton();
    m_pinch = ZKAlbumPinchState::NotUse;
}

// Leaving the lobby drops the start callback, so a no-stars popup answered afterwards starts
// nothing, and stops opening animations that are still running.
void ZKAlbumSceneManager::ClearForField()
{
    m_startCallback = nullptr;
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get())
            deco->StopAlbumDecoOpenDirect();
}

// Forgets the pooled pieces but destroys none here. The head index has to return to 0 with the
// list, or the next pieces pooled would be skipped.
void ZKAlbumSceneManager::Release()
{
    m_pool.clear();
    m_poolHead = 0;
}

// The row held by the player's album state comes first; the album table serves albums for which
// the player has no state, so their layout can still be applied.
const ZKAlbumData* ZKAlbumSceneManager::FindRow(uint32_t albumUID) const
{
    if (ZKAlbumItemState* state = FindState(albumUID); state && state->GetRow())
        return state->GetRow();
    const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    return albums ? albums->GetAlbumDataByUID(albumUID) : nullptr;
}

ZKAlbumItemState* ZKAlbumSceneManager::FindState(uint32_t albumUID) const
{
    const auto& find = ZKAlbumServices::Get().FindAlbum;
    return find ? find(albumUID) : nullptr;
}

// Lays out the room, then fills it with pieces. It expects m_decos to be empty, so
// ClearDecoObjects is called before it. Setting m_albumUID here is also the signal that
// WaitForAlbum waits for.
void ZKAlbumSceneManager::BuildAlbum(uint32_t albumUID)
{
    m_albumUID = albumUID;
    ZKAlbumItemState* state = FindState(albumUID);
    // Only a match-3 play uses the row's ingame columns. The lobby and the other plays take the
    // field layout, the player's saved view included.
    if (const ZKAlbumData* row = FindRow(albumUID))
        ApplyAlbumLayout(*row, m_mode == ZKAlbumSceneMode::IngameMatch3);
    // An album without a state still gets its layout, just no pieces. The drag flag is refreshed
    // on this way out too, since it depends on the mode.
    if (!state)
    {
        UpdateDragEnabled();
        return;
    }
    const int32_t count = state->GetDecoCount();
    for (int32_t i = 0; i < count; ++i)
    {
        ZKAlbumUIDecorateObject* deco = TakeDecoObject();
        if (!deco)
            break;
        m_decos.emplace_back(deco);
        ZKAlbumDecoSlot* slot = state->GetDecoAt(i);
        // Pieces are given the address of m_itemAlpha, so one write in Update drives the pulse of
        // them all. The last argument tells a piece that it stands in a play rather than in the
        // lobby.
        deco->Set(albumUID, slot, i, m_editMode, m_SalePrefabLeftPosTransform.Get(),
                  m_SalePrefabRightPosTransform.Get(), &m_itemAlpha, m_mode != ZKAlbumSceneMode::Field);
        for (const TutorialFocus& focus : kFocus)
            if (slot && slot->GetUID() == focus.decoUID)
                deco->CreateTutorialFocusObject(focus.name);
    }
    // The album's tutorial points at the first piece for sale.
    bool pointed = false;
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get())
        {
            // Only the first piece for sale becomes the target. The others are set to false
            // explicitly, because a pooled piece may have been the target in an earlier album.
            const bool first = !pointed && deco->DecoState() == ZKAlbumDecoState::ReadyForSale;
            deco->SetTutorialTarget(first);
            pointed = pointed || first;
        }
    // Children stand on their parents, so they follow them.
    for (const auto& handle : m_decos)
    {
        ZKAlbumUIDecorateObject* deco = handle.Get();
        const uint32_t parentUID = deco->GetDecoParentID();
        // Done in a pass of its own after all pieces exist, since a parent may come later in the
        // list than its child. A parent uid of 0, or one not found, puts the piece directly into
        // the room.
        ZKAlbumUIDecorateObject* parent = parentUID != 0 ? GetUIDecoObjectByID(parentUID) : nullptr;
        engine::Object* under = parent ? parent->m_ChildParent.Get() : m_DecoParent.Get();
        if (under)
            deco->SetParent(*under);
    }
    UpdateDecoPositions();
    UpdateDragEnabled();
}

// Takes the oldest pooled piece, or makes one. The pool is a list read from m_poolHead, so taking
// does not shift the rest; entries whose piece has since gone are skipped. Returns null only when
// there is no cache node to build under.
ZKAlbumUIDecorateObject* ZKAlbumSceneManager::TakeDecoObject()
{
    while (m_poolHead < m_pool.size())
    {
        ZKAlbumUIDecorateObject* deco = m_pool[m_poolHead++].Get();
        // The last entry has been read: the list is emptied and the head put back, so that used
        // entries do not pile up.
        if (m_poolHead == m_pool.size())
        {
            m_pool.clear();
            m_poolHead = 0;
        }
        if (deco)
            return deco;
    }
    engine::Object* cache = m_DecoCacheParent.Get();
    if (!cache)
        return nullptr;
    ZKAlbumUIDecorateObject* deco = ZKAlbumUIDecorateObject::CreateDecoObject(*cache);
    const engine::Handle<M> self(this);
    // Listeners are set when a piece is made and not again when it comes from the pool. That is
    // why they take the uid as an argument instead of capturing one.
    deco->SetEventListener(
        [self](uint32_t uid)
        {
            if (M* m = self.Get())
                m->OnDecoSaleButtonClick(uid);
        },
        [self](uint32_t uid)
        {
            if (M* m = self.Get())
                m->FocusDeco(uid);
        });
    return deco;
}

// Moves the piece out of the room and appends it to the pool. False means that nothing was moved.
bool ZKAlbumSceneManager::EnqueueCacheUIDecoObject(ZKAlbumUIDecorateObject* deco)
{
    engine::Object* cache = m_DecoCacheParent.Get();
    if (!deco || !cache)
        return false;
    deco->SetParent(*cache);
    m_pool.emplace_back(deco);
    return true;
}

// Cleared, switched off and pooled, in that order, for each piece still alive. Every rebuild
// starts with this.
void ZKAlbumSceneManager::ClearDecoObjects()
{
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get())
        {
            deco->Clear();
            deco->SetActive(false);
            EnqueueCacheUIDecoObject(deco);
        }
    m_decos.clear();
}

// Places the character, then sets pan and zoom. The ingame branch returns before the view is
// saved, so a match-3 layout never overwrites the view the player left in the lobby.
void ZKAlbumSceneManager::ApplyAlbumLayout(const ZKAlbumData& row, bool ingame)
{
    if (engine::Object* place = _trCharacterPosition.Get())
    {
        place->GetTransform().SetLocalPosition({row.CharacterPosX, row.CharacterPosY, 0});
        // A scale of zero or less in the row counts as 1, since it would make her vanish or turn
        // her over.
        const float s = row.CharacterScale > 0 ? row.CharacterScale : 1.0f;
        place->GetTransform().SetLocalScale({s, s, 1});
    }
    engine::Object* scale = m_ScaleTransform.Get();
    engine::Object* backdrop = m_BGDragObjectTransform.Get();
    if (!scale || !backdrop)
        return;
    if (ingame)
    {
        // Remembered so that NeedsIngameRelayout can tell when the screen's height has changed
        // since this layout.
        m_ingameHeight = ZKAlbumUIManager::ActiveHeight();
        backdrop->GetTransform().SetLocalPosition(
            {row.AlbumPosXIngame, ZKAlbumUIManager::IngameBackdropY(row, m_ingameHeight), 0});
        // As the HUD's heroine takes it: a row without a zoom would hide the room.
        const float z = row.AlbumScaleIngame > 0 ? row.AlbumScaleIngame : 1.0f;
        scale->GetTransform().SetLocalScale({z, z, z});
        return;
    }
    float zoom = 0, x = 0;
    if (const auto& load = ZKAlbumServices::Get().LoadView)
        load(zoom, x);
    // A zoom of 0 means that no view was loaded, so the row's own field view is used, zoom and x
    // together.
    if (zoom <= 0)
    {
        zoom = row.AlbumScaleField;
        x = row.AlbumPosXField;
    }
    // A row or a save without a usable zoom would hide the room; the pinch's
    // range holds it.
    zoom = std::clamp(zoom > 0 ? zoom : MaxZoom, MinZoom, MaxZoom);
    backdrop->GetTransform().SetLocalPosition({x, 0, 0});
    scale->GetTransform().SetLocalScale({zoom, zoom, zoom});
    // The scale has to be set before this call, because the pan's limits depend on the zoom. The
    // view is saved afterwards, so the limited values are what gets stored.
    ConstrainBackdrop();
    SaveAlbumView();
}

float ZKAlbumSceneManager::GetZoom() const
{
    const engine::Object* scale = m_ScaleTransform.Get();
    return scale ? scale->GetTransform().GetLocalScale().x : 1.0f;
}

float ZKAlbumSceneManager::GetBackdropX() const
{
    const engine::Object* backdrop = m_BGDragObjectTransform.Get();
    return backdrop ? backdrop->GetTransform().GetLocalPosition().x : 0.0f;
}

// Keeps the pan inside the room. For a room 1600 wide and a screen 720 wide, zoom 1 allows x from
// -440 to 440 (800 - 360), and zoom 2 allows -620 to 620 (800 - 180). When the zoomed room is
// narrower than the screen the limit becomes 0 and the room stays centred. Call it after each
// change of zoom or x.
void ZKAlbumSceneManager::ConstrainBackdrop()
{
    engine::Object* backdrop = m_BGDragObjectTransform.Get();
    if (!backdrop)
        return;
    // The screen's half width in the room's units, so no edge of the room shows.
    const float room = std::max(0.0f, BackdropSize.x / 2 - ReferenceWidth / 2 / GetZoom());
    engine::Vector3 p = backdrop->GetTransform().GetLocalPosition();
    p.x = std::clamp(p.x, -room, room);
    backdrop->GetTransform().SetLocalPosition(p);
}

void ZKAlbumSceneManager::SaveAlbumView()
{
    if (const auto& save = ZKAlbumServices::Get().SaveView)
        save(GetZoom(), GetBackdropX());
}

// To be called after each pan or zoom, since the pieces take the backdrop's x into account.
// Outside edit mode the screen-edge markers are turned off last, so that nothing UpdateLocalPos
// does to them stays visible.
void ZKAlbumSceneManager::UpdateDecoPositions()
{
    const float x = GetBackdropX();
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get())
            deco->UpdateLocalPos(x);
    if (!m_editMode)
        HideSaleIndicators();
}

void ZKAlbumSceneManager::HideSaleIndicators()
{
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get())
            for (engine::Object* marker :
                 {deco->m_SalePrefabLeftParent.Get(), deco->m_SalePrefabRightParent.Get()})
                if (marker && marker->IsActiveSelf())
                    marker->SetActive(false);
}

// The flag is a stored answer, refreshed when an album is built and on each zoom. Dragging needs
// the lobby and at least one cleared stage; a missing service counts as none cleared.
void ZKAlbumSceneManager::UpdateDragEnabled()
{
    const auto& best = ZKAlbumServices::Get().BestClearLevel;
    m_dragEnabled = m_mode == ZKAlbumSceneMode::Field && best && best() > 0;
}

// Checked afresh on each pinch step and each wheel step, so a tutorial or an input lock that
// starts in mid-gesture stops the zoom at once.
bool ZKAlbumSceneManager::CanZoom() const
{
    const ZKAlbumServices& s = ZKAlbumServices::Get();
    return !Run(s.IsTutorialRunning) && !Run(s.IsInputLocked) && IsCanMakeAlbum();
}

bool ZKAlbumSceneManager::IsCanMakeAlbum() const
{
    const auto& best = ZKAlbumServices::Get().BestClearLevel;
    return m_mode == ZKAlbumSceneMode::Field && best && best() > 0;
}

// One zoom step, shared by pinch, wheel and AutoZoomOut. The change is factor * amount * 0.05,
// held between MinZoom and MaxZoom: with a factor of 0.02 and an amount of 50 the zoom moves by
// 0.05. Pan limits, pieces, drag flag and saved view are all brought up to date here.
void ZKAlbumSceneManager::ChangeSize(bool zoomIn, float amount, engine::Vector3 centre)
{
    engine::Object* backdrop = m_BGDragObjectTransform.Get();
    engine::Object* scale = m_ScaleTransform.Get();
    if (!backdrop || !scale)
        return;
    const float before = GetZoom();
    const float zoom =
        std::min(MaxZoom, std::max(MinZoom, before + (zoomIn ? 1.0f : -1.0f) * m_FieldKitchenZoomInOutFactor *
                                                         amount * 0.05f));
    // The room's point under the centre stays under it.
    const float c = centre.x - scale->GetTransform().GetPosition().x;
    // u is the room's x under the centre. With c = 100, pan 0 and a zoom going from 1 to 2, u is
    // 100 and the new pan is 50 - 100 = -50; the point then shows at 2 * (100 - 50) = 100, where
    // it was.
    const float u = c / before - GetBackdropX();
    engine::Vector3 p = backdrop->GetTransform().GetLocalPosition();
    p.x = c / zoom - u;
    backdrop->GetTransform().SetLocalPosition(p);
    scale->GetTransform().SetLocalScale({zoom, zoom, zoom});
    // A zoom is a drag start for the sale panel: it closes.
    if (ZKAlbumUISaleInfoButton* panel = m_SaleInfoButton.Get())
        panel->OnOutsideTouch(&GetObject(), Run(ZKAlbumServices::Get().IsInputLocked));
    ConstrainBackdrop();
    UpdateDecoPositions();
    UpdateDragEnabled();
    // Every way of zooming (the wheel too) is kept for the next start.
    SaveAlbumView();
}

// Reports the number of fingers and the places of the first two. The blocked flag looks at all
// fingers, not just those two: one resting on a widget without the field-touch component is
// enough. Without a UI root no hit test is made and the flag stays as it was.
ZKAlbumSceneManager::Touches ZKAlbumSceneManager::ScreenTouches()
{
    const std::vector<ZKTouchFingers::Finger>& fingers = ZKTouchFingers::Down();
    Touches touches;
    touches.count = static_cast<int>(fingers.size());
    if (touches.count > 0)
        touches.first = fingers[0].position;
    if (touches.count > 1)
        touches.second = fingers[1].position;
    ZKUIRoot* ui = ZKUIRoot::Instance();
    if (!ui || !ui->UIRoot())
        return touches;
    // A finger over nothing may pinch; over a button or a panel it may not.
    for (const ZKTouchFingers::Finger& finger : fingers)
        if (const engine::ui::HitResult hit =
                engine::ui::HitTest(ui->GetObject(), *ui->UIRoot(), finger.position);
            hit.widget && !hit.widget->GetObject().GetComponent<ZKUIFieldTouchScaleObject>())
            touches.blocked = true;
    return touches;
}

void ZKAlbumSceneManager::OnApplicationPause(bool paused)
{
    // A finger lifted while the game was away never reports its up: none is
    // left down, or the next single finger would pinch against it.
    if (paused)
        ZKTouchFingers::Clear();
}

// Turns two fingers into zoom steps. A pinch is accepted or refused once, when the second finger
// lands, and NotUse then lasts until fewer than two fingers are down; sliding off a button
// therefore does not start a zoom.
void ZKAlbumSceneManager::UpdateScale()
{
    const Touches touches = TouchSource ? TouchSource() : Touches{};
    if (touches.count < 2)
    {
        m_pinch = ZKAlbumPinchState::None;
        m_lastDistance = 0;
        return;
    }
    // Renewed on each frame with two fingers down, even when zooming is not allowed. Update counts
    // it down, and OnClickDragObject uses it to ignore the tap that comes as the fingers lift.
    m_pinchHoldFrames = PinchHoldFrames;
    if (!CanZoom())
        return;
    if (m_pinch == ZKAlbumPinchState::NotUse)
        return;
    if (m_pinch == ZKAlbumPinchState::None)
    {
        m_pinch = touches.blocked ? ZKAlbumPinchState::NotUse : ZKAlbumPinchState::Use;
        if (m_pinch == ZKAlbumPinchState::NotUse)
            return;
    }
    const float dx = touches.first.x - touches.second.x;
    const float dy = touches.first.y - touches.second.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Zero means that no distance was measured yet. The first frame takes the current one, finds
    // no difference below and returns, so a pinch starts without a jump.
    if (m_lastDistance == 0)
        m_lastDistance = d;
    m_currDistance = d;
    if (m_lastDistance == d)
        return;
    // Screen pixels to the UI's world: the middle of the two fingers, x only.
    const float mid = (touches.first.x + touches.second.x) / 2;
    ChangeSize(d > m_lastDistance, std::abs(m_lastDistance - d), {mid - ReferenceWidth / 2, 0, 0});
    SaveAlbumView();
    m_lastDistance = m_currDistance;
}

// Lays the room out again without rebuilding the pieces. Update uses it when the screen's height
// changes during a play.
void ZKAlbumSceneManager::UpdatePos(bool ingameLayout)
{
    if (const ZKAlbumData* row = FindRow(m_albumUID))
        ApplyAlbumLayout(*row, ingameLayout);
    ConstrainBackdrop();
}

// Shifts the pan by the drag in room units: 30 across at zoom 1.5 moves the backdrop by 20, so the
// room stays under the finger. A drag also counts as a touch outside the sale panel.
void ZKAlbumSceneManager::OnBackdropDragged(float dx)
{
    engine::Object* backdrop = m_BGDragObjectTransform.Get();
    if (!backdrop || !m_dragEnabled)
        return;
    if (ZKAlbumUISaleInfoButton* panel = m_SaleInfoButton.Get())
        panel->OnOutsideTouch(&GetObject(), Run(ZKAlbumServices::Get().IsInputLocked));
    engine::Vector3 p = backdrop->GetTransform().GetLocalPosition();
    p.x += dx / GetZoom();
    backdrop->GetTransform().SetLocalPosition(p);
    ConstrainBackdrop();
    UpdateDecoPositions();
    SaveAlbumView();
}

void ZKAlbumSceneManager::FocusDeco(uint32_t decoUID)
{
    if (!m_editMode)
        return;
    ZKAlbumUIDecorateObject* deco = GetUIDecoObjectByID(decoUID);
    engine::Object* backdrop = m_BGDragObjectTransform.Get();
    if (!deco || !backdrop || !deco->m_PosTransform.Get())
        return;
    // The distance from the room's middle as shown. A piece at 200 with zoom 2 moves the backdrop
    // by -100, which carries it 200 back to the middle, unless the room's limit stops it sooner.
    const float worldX = deco->GetWorldPos().x - GetObject().GetTransform().GetPosition().x;
    // Brings the piece to the middle of the screen, as far as the room allows.
    engine::Vector3 p = backdrop->GetTransform().GetLocalPosition();
    p.x -= worldX / GetZoom();
    backdrop->GetTransform().SetLocalPosition(p);
    ConstrainBackdrop();
    UpdateDecoPositions();
    SaveAlbumView();
}

void ZKAlbumSceneManager::ApplyEditMode(bool on)
{
    // Repeated calls change nothing, so the sequences can ask for a mode without knowing the
    // current one and without telling the pieces again.
    if (m_editMode == on)
        return;
    m_editMode = on;
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get())
            deco->SetEditMode(on);
}

void ZKAlbumSceneManager::ShowEditMode()
{
    ApplyEditMode(true);
}

void ZKAlbumSceneManager::HideEditMode()
{
    // Edit mode has to be off before HideSaleInfoButton runs. That method brings the price buttons
    // back while edit mode is on, which would undo the hiding.
    ApplyEditMode(false);
    HideSaleInfoButton();
    // The price buttons fade out with the pieces for sale; their screen-edge
    // markers would stay on the home, taking no tap.
    HideSaleIndicators();
}

void ZKAlbumSceneManager::SetAlbumUI(uint32_t albumUID)
{
    ClearDecoObjects();
    BuildAlbum(albumUID);
}

// Refreshes every piece in the room, not a single one: after a purchase, other pieces may have
// become available.
void ZKAlbumSceneManager::UpdateDecoUIByDecoID()
{
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get())
            deco->UpdateUIStageCheckState();
}

// A linear search through the room's current pieces. Null when the uid belongs to another album or
// the piece has gone, so callers test the result.
ZKAlbumUIDecorateObject* ZKAlbumSceneManager::GetUIDecoObjectByID(uint32_t decoUID) const
{
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get(); deco && deco->GetDecoID() == decoUID)
            return deco;
    return nullptr;
}

void ZKAlbumSceneManager::OnDecoSaleButtonClick(uint32_t decoUID)
{
    if (m_editMode)
        ShowSaleInfoForDeco(decoUID);
}

// Opens the price panel on one piece: the buttons of all pieces for sale hide, and the other
// pieces for sale fade out while the chosen one stays visible. HideSaleInfoButton is the
// counterpart that brings them back.
void ZKAlbumSceneManager::ShowSaleInfoForDeco(uint32_t decoUID)
{
    ZKAlbumUIDecorateObject* chosen = GetUIDecoObjectByID(decoUID);
    ZKAlbumUISaleInfoButton* panel = m_SaleInfoButton.Get();
    if (!chosen || !panel)
        return;
    const ZKAlbumServices& s = ZKAlbumServices::Get();
    const int32_t stars = s.FreeDecoStars ? s.FreeDecoStars() : 0;
    // Only a running tutorial sends the player to the no-stars popup at this point. Otherwise the
    // panel opens even with too few stars, and is given the star count along with the price.
    if (Run(s.IsTutorialRunning) && stars < chosen->GetPrice())
    {
        OpenNoStarPopup();
        return;
    }
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get();
            deco && deco->DecoState() == ZKAlbumDecoState::ReadyForSale)
        {
            deco->PlayHideSaleButtonAnim();
            if (deco != chosen)
                deco->PlayHideDecoItemAnim();
        }
    // The piece's centre and size are in its own units. The panel needs them as displayed, so both
    // are multiplied by the zoom and the static scale.
    const float z = GetZoom() * m_StaticScale;
    const engine::Vector2 size = chosen->GetDecoSize();
    const engine::Vector3 centre = chosen->GetDecoLocalCenter();
    panel->Show(chosen->GetAlbumID(), decoUID, chosen->GetPrice(), chosen->GetDisplayName(),
                chosen->GetWorldPos(), {centre.x * z, centre.y * z, centre.z * z}, {size.x * z, size.y * z},
                stars);
}

void ZKAlbumSceneManager::HideSaleInfoButton()
{
    ZKAlbumUISaleInfoButton* panel = m_SaleInfoButton.Get();
    // Read before HideAndClear, since the loop below still needs to know which piece the panel was
    // on.
    const uint32_t shown = panel ? panel->DecoID() : 0;
    if (panel)
        panel->HideAndClear();
    if (!m_editMode)
        return;
    for (const auto& handle : m_decos)
        if (ZKAlbumUIDecorateObject* deco = handle.Get(); deco && deco->IsSameDecoState())
        {
            // The piece the panel was on never faded out, so it alone gets no fade-in. With no
            // panel open the uid is 0, and every piece for sale fades in.
            if (deco->DecoState() == ZKAlbumDecoState::ReadyForSale && deco->GetDecoID() != shown)
                deco->PlayShowDecoItemAnim();
            deco->ShowSaleButton();
        }
}

void ZKAlbumSceneManager::OpenNoStarPopup()
{
    const auto& open = ZKAlbumServices::Get().OpenNoStar;
    if (!open)
        return;
    const engine::Handle<M> self(this);
    open(
        [self]
        {
            if (M* m = self.Get(); m && m->m_startCallback)
                m->m_startCallback();
        });
}

void ZKAlbumSceneManager::OnSaleInfoBuy(uint32_t albumUID, uint32_t decoUID)
{
    const auto& buy = ZKAlbumServices::Get().BuyDeco;
    const engine::Handle<M> self(this);
    const ZKRequestCallback answer = [self](const ZKRequestRecordPtr& response)
    {
        if (M* m = self.Get())
            m->OnBuyAlbumDecoResponse(response);
    };
    // Without a purchase service the answer is given directly as null, so it takes the same path
    // as a failed request and the panel does not stay open.
    if (buy)
        buy(albumUID, decoUID, answer);
    else
        answer(nullptr);
}

// A null, failed or wrongly typed answer closes the panel and opens the no-stars popup. On success
// the star count is refreshed first, and the values needed are copied into a BuyResult, because
// the routine runs on after this response may be gone.
void ZKAlbumSceneManager::OnBuyAlbumDecoResponse(const ZKRequestRecordPtr& response)
{
    const auto* bought =
        response && response->IsSuccess ? ZKRecordAs<ZKBuyAlbumDecoResponse>(response.get()) : nullptr;
    if (!bought)
    {
        HideSaleInfoButton();
        OpenNoStarPopup();
        return;
    }
    if (const auto& changed = ZKAlbumServices::Get().StarsChanged)
        changed();
    if (const auto& onBought = ZKAlbumServices::Get().DecoBought)
        onBought();
    BuyResult result;
    result.albumUID = bought->AlbumID;
    result.decoUID = bought->DecoID;
    result.nextAlbumUID = bought->NextAlbumUID;
    // Both are required: an album reported complete but without a reward record is handled as an
    // ordinary purchase, with no popup, photo or album change.
    result.complete = bought->IsAlbumComplete && bought->Reward != nullptr;
    if (result.complete)
        result.rewards =
            ZKRewardLogic::GetRewardEntryList(bought->Reward.get(), false, ZKGameConstants::Table);
    StartRoutine(PlayDecoBuySuccess(std::move(result)));
}

void ZKAlbumSceneManager::Lock(const char* key, bool on)
{
    if (const auto& lock = ZKAlbumServices::Get().DirectLock)
        lock(key, on);
}

// First stage after a purchase: the star flies to the piece, then the piece opens. If the album is
// complete, the next-album sequence is started as well, without waiting for the opening to finish.
engine::Routine ZKAlbumSceneManager::PlayDecoBuySuccess(BuyResult result)
{
    // Counts the sequences under way. Each routine adds one at its start and takes one off at its
    // end, so a new early exit has to keep the pair together.
    ++m_sequences;
    Lock(kBuyLock, true);
    if (ZKAlbumUISaleInfoButton* panel = m_SaleInfoButton.Get())
        panel->Hide();
    // Shared with the callback, which may run after this routine has been suspended. FlyStars has
    // to call it, since the wait below, and with it the input lock, ends only then.
    auto landed = std::make_shared<bool>(false);
    const ZKAlbumUIDecorateObject* deco = GetUIDecoObjectByID(result.decoUID);
    const engine::Vector3 target = deco ? deco->GetWorldPos() : engine::Vector3{};
    if (const auto& fly = ZKAlbumServices::Get().FlyStars)
    {
        fly(target, [landed] { *landed = true; });
        const std::function<bool()> hasLanded = [landed] { return *landed; };
        co_await engine::Until(hasLanded);
    }
    else
        co_await FlyOwnStar(target);
    co_await engine::EndOfFrame{};
    Lock(kBuyLock, false);
    StartRoutine(OpenDecoDirect(result.decoUID));
    if (result.complete)
        PlayNextAlbumOpenDirect(result.albumUID, std::move(result.rewards), result.nextAlbumUID);
    --m_sequences;
}

// The fallback when no FlyStars service is set. It runs on unscaled time, so a slowed or stopped
// game clock does not hold it up.
engine::Routine ZKAlbumSceneManager::FlyOwnStar(engine::Vector3 target)
{
    engine::Object* star = m_StarFlight.Get();
    if (!star)
        co_return;
    const engine::Vector3 from = GetObject().GetTransform().TransformPoint(StarFlightStart);
    star->SetActive(true);
    float t = 0;
    while (t < 1)
    {
        // Held at 1, so the last step lands exactly on the target. Squaring it below means that at
        // half the time the star has covered a quarter of the way.
        t = std::min(1.0f, t + GetObject().GetWorld().GetClock().GetUnscaledDeltaTime() / StarFlightSeconds);
        // Eased in, so the star speeds up onto the piece.
        const float k = t * t;
        star->GetTransform().SetPosition(
            {from.x + (target.x - from.x) * k, from.y + (target.y - from.y) * k, 0});
        co_await engine::EndOfFrame{};
    }
    star->SetActive(false);
}

// Plays the opening of the bought piece, then restores the other pieces, refreshes their state and
// lets the character react. A piece no longer in the room skips its own animation and line; the
// rest still runs.
engine::Routine ZKAlbumSceneManager::OpenDecoDirect(uint32_t decoUID)
{
    ++m_sequences;
    Lock(kOpenLock, true);
    co_await engine::EndOfFrame{};
    const ZKAlbumServices& s = ZKAlbumServices::Get();
    std::string line;
    m_makeSounds += ZKPopupBuild::PlaySound(m_DecoMakeSoundPlayer.Get());
    if (ZKAlbumUIDecorateObject* deco = GetUIDecoObjectByID(decoUID))
    {
        deco->PlayDecoOpenDirect();
        line = deco->GetBuyCompleteDesc();
    }
    HideSaleInfoButton();
    UpdateDecoUIByDecoID();
    Lock(kOpenLock, false);
    // Reached after the purchase was booked, so fewer than one star means that the last one has
    // just been spent.
    if (s.FreeDecoStars && s.FreeDecoStars() < 1 && s.NoStarsLeft)
        s.NoStarsLeft();
    // An empty text and the word "error" both count as no line, so neither reaches the balloon.
    if (!line.empty() && line != "error")
        if (ZKAlbumUICharacterBalloon* balloon = m_CharacterBalloon.Get())
            balloon->ShowBalloon(line, GetCharacterBalloonTransform());
    PlayCharacterSmile();
    --m_sequences;
}

void ZKAlbumSceneManager::PlayNextAlbumOpenDirect(uint32_t albumUID, std::vector<ZKRewardEntry> rewards,
                                                  uint32_t nextAlbumUID)
{
    StartRoutine(NextAlbumOpenDirect(albumUID, std::move(rewards), nextAlbumUID));
}

// The sequence for a completed album: zoom out, show rewards, take and post the photo, change the
// album, return to edit mode. Input is locked in separate stretches rather than throughout,
// because the popups in between need the player's taps.
engine::Routine ZKAlbumSceneManager::NextAlbumOpenDirect(uint32_t albumUID,
                                                         std::vector<ZKRewardEntry> rewards, uint32_t next)
{
    ++m_sequences;
    const ZKAlbumServices& s = ZKAlbumServices::Get();
    Lock(kNextLock, true);
    if (s.HideGoods)
        s.HideGoods(true);
    ApplyEditMode(false);
    HideSaleInfoButton();
    if (s.ShowExitButton)
        s.ShowExitButton(false);
    StartRoutine(AutoZoomOut());
    // Waits for the longer of the pieces' animation and the zoom-out, then for the popup's delay,
    // so that the rewards open over a room at rest.
    co_await engine::Seconds(std::max(m_DecoItemAnimationSeconds, m_AlbumChangeDirectDragObjectMoveDuration) +
                             m_AlbumChangeAnimPopupShowDelayTime);
    co_await engine::EndOfFrame{};
    Lock(kNextLock, false);

    // One flag serves both waits: it is set by the reward popup, put back to false, then set by
    // the photo post. A missing service sets it at once, so the sequence goes on.
    auto done = std::make_shared<bool>(false);
    const std::function<bool()> isDone = [done] { return *done; };
    if (s.OpenDecoComplete)
        s.OpenDecoComplete(rewards, [done] { *done = true; });
    else
        *done = true;
    co_await engine::Until(isDone);
    co_await engine::EndOfFrame{};

    if (albumUID != 0)
    {
        Lock(kPhotoLock, true);
        // The photo waits until the balloon has stopped moving, so it is not caught halfway; a
        // room without a balloon goes straight on.
        const std::function<bool()> balloonStill = [this]
        {
            const ZKAlbumUICharacterBalloon* balloon = m_CharacterBalloon.Get();
            return !balloon || !balloon->IsPlayingTween();
        };
        co_await engine::Until(balloonStill);
        co_await engine::EndOfFrame{};
        Lock(kPhotoLock, false);
        const int32_t index = s.AlbumIndex ? s.AlbumIndex(albumUID) : 0;
        ZKUIHelper::SetActive(m_CaptureFrame.Get(), true);
        std::shared_ptr<engine::Texture> photo = CaptureRoom();
        ZKUIHelper::SetActive(m_CaptureFrame.Get(), false);
        *done = false;
        if (s.PostPhoto)
            s.PostPhoto(std::move(photo), index, [done] { *done = true; });
        else
            *done = true;
        co_await engine::Until(isDone);
        co_await engine::EndOfFrame{};
    }

    Lock(kNextLock2, true);
    // A next uid of 0 means that there is no further album: the room stays as it is and goes back
    // to edit mode.
    if (next != 0)
    {
        RequestChangeAlbum(next, nullptr);
        co_await WaitForAlbum(next);
        co_await engine::Seconds(m_AlbumChangePostDelayTime);
    }
    co_await engine::EndOfFrame{};
    // Edit mode returns after the album change, also when WaitForAlbum gave up. The goods bar and
    // exit button hidden at the start are brought back here, which keeps the push and pop of
    // HideGoods in step.
    ApplyEditMode(true);
    if (s.ShowExitButton)
        s.ShowExitButton(true);
    if (s.HideGoods)
        s.HideGoods(false);
    co_await engine::Seconds(std::max(m_DecoItemAnimationSeconds, m_HideFieldHomeExitBtnSeconds));
    co_await engine::EndOfFrame{};
    Lock(kNextLock2, false);
    --m_sequences;
}

// Ends when BuildAlbum has set the wanted uid or when five seconds have passed. It then waits for
// the length of the page-turn clip, so the caller goes on only after the turn.
engine::Routine ZKAlbumSceneManager::WaitForAlbum(uint32_t albumUID)
{
    // A refused change never comes: the wait ends after a few seconds rather
    // than holding the lobby's input for good.
    const double until = GetObject().GetWorld().GetClock().GetTimeAsDouble() + 5.0;
    const std::function<bool()> arrived = [this, albumUID, until]
    { return m_albumUID == albumUID || GetObject().GetWorld().GetClock().GetTimeAsDouble() >= until; };
    co_await engine::Until(arrived);
    if (const ZKAlbumChangeDirect* change = m_AlbumChangeDirect.Get())
        co_await engine::Seconds(change->m_AnimationClipLength);
}

void ZKAlbumSceneManager::PlayMoveMakeDecoAlbumOpenDirect(uint32_t albumUID)
{
    StartRoutine(MoveMakeDecoAlbumOpenDirect(albumUID));
}

// Moves to another album and back into edit mode, without rewards or photo. Input stays locked
// under one key throughout, as no popup opens in between.
engine::Routine ZKAlbumSceneManager::MoveMakeDecoAlbumOpenDirect(uint32_t albumUID)
{
    ++m_sequences;
    const ZKAlbumServices& s = ZKAlbumServices::Get();
    Lock(kMoveLock, true);
    if (s.HideGoods)
        s.HideGoods(true);
    if (s.ShowExitButton)
        s.ShowExitButton(false);
    co_await engine::Seconds(m_DecoItemAnimationSeconds);
    co_await engine::EndOfFrame{};
    ApplyEditMode(false);
    HideSaleInfoButton();
    co_await engine::EndOfFrame{};
    RequestChangeAlbum(albumUID, nullptr);
    co_await WaitForAlbum(albumUID);
    co_await engine::EndOfFrame{};
    ApplyEditMode(true);
    if (s.ShowExitButton)
        s.ShowExitButton(true);
    if (s.HideGoods)
        s.HideGoods(false);
    co_await engine::Seconds(std::max(m_DecoItemAnimationSeconds, m_HideFieldHomeExitBtnSeconds));
    co_await engine::EndOfFrame{};
    Lock(kMoveLock, false);
    --m_sequences;
}

// Brings the room back to its middle while zooming out. The position is worked out from the
// starting x on each frame, so the shifts made by ChangeSize do not add up: from x = 200, a
// quarter of the time gives 150 and the last step gives 0.
engine::Routine ZKAlbumSceneManager::AutoZoomOut()
{
    engine::Object* backdrop = m_BGDragObjectTransform.Get();
    if (!backdrop)
        co_return;
    const float x0 = backdrop->GetTransform().GetLocalPosition().x;
    // The floor of 0.01 keeps the division by the duration valid when the setting is 0.
    const float duration = std::max(0.01f, m_AlbumChangeDirectDragObjectMoveDuration);
    float remaining = duration;
    float t = 0;
    while (remaining > 0)
    {
        const float dt = GetObject().GetWorld().GetClock().GetDeltaTime();
        t += dt / duration;
        engine::Vector3 p = backdrop->GetTransform().GetLocalPosition();
        p.x = x0 * (1 - std::clamp(t, 0.0f, 1.0f));
        backdrop->GetTransform().SetLocalPosition(p);
        ChangeSize(false, m_AlbumChangeDirectZoomIntervalFactor, {});
        co_await engine::EndOfFrame{};
        remaining -= dt;
    }
    SaveAlbumView();
}

// Asks for another album and turns the page only when the answer is a success of the expected
// type. When given, done is called in each case, also when the room has gone meanwhile; true means
// that the change was accepted, not that the page turn has finished.
void ZKAlbumSceneManager::RequestChangeAlbum(uint32_t albumUID, std::function<void(bool changed)> done)
{
    const auto& send = ZKAlbumServices::Get().ChangeAlbum;
    if (!send)
    {
        if (done)
            done(false);
        return;
    }
    const engine::Handle<M> self(this);
    send(albumUID,
         [self, albumUID, done = std::move(done)](const ZKRequestRecordPtr& answer)
         {
             const auto* changed =
                 answer && answer->IsSuccess ? ZKRecordAs<ZKChangeAlbumResponse>(answer.get()) : nullptr;
             // The room turns its page to the new album.
             if (M* m = self.Get(); m && changed)
                 m->ChangeAlbum(albumUID, changed->IsForward);
             if (done)
                 done(changed != nullptr);
         });
}

// The swap of pieces is handed to the page-turn effect, which decides when it runs; until then the
// old album stays in place and m_albumUID keeps its old value. Without the effect the swap happens
// at once.
void ZKAlbumSceneManager::ChangeAlbum(uint32_t albumUID, bool isNext)
{
    const engine::Handle<M> self(this);
    auto change = [self, albumUID]
    {
        M* m = self.Get();
        if (!m)
            return;
        DressCharacter();
        m->ClearDecoObjects();
        m->BuildAlbum(albumUID);
    };
    ZKAlbumChangeDirect* direct = m_AlbumChangeDirect.Get();
    if (!direct)
    {
        change();
        return;
    }
    direct->GetObject().SetActive(true);
    direct->PlayAlbumChangeDirect(isNext, change);
}

void ZKAlbumSceneManager::PlayScreenShot(std::function<void(std::shared_ptr<engine::Texture>)> callback)
{
    StartRoutine(ScreenShotRoutine(std::move(callback)));
}

engine::Routine
ZKAlbumSceneManager::ScreenShotRoutine(std::function<void(std::shared_ptr<engine::Texture>)> callback)
{
    // The texture and a separate "finished" flag. The flag is needed because a cancelled capture
    // ends with a null texture, which could not be told from one still waiting.
    auto holder = std::make_shared<std::pair<std::shared_ptr<engine::Texture>, bool>>();
    m_captureCallback = nullptr;
    ZKInputHelper* input = ZKInputHelper::Instance();
    // Joining the input chain lets Escape reach OnInputEvent while the frame is shown. The routine
    // leaves the chain again after the capture ends.
    if (input)
        input->AddLast(this);
    ZKUIHelper::SetActive(m_CaptureFrame.Get(), true);
    m_captureCallback = [holder](std::shared_ptr<engine::Texture> texture)
    {
        holder->first = std::move(texture);
        holder->second = true;
    };
    const std::function<bool()> done = [holder] { return holder->second; };
    co_await engine::Until(done);
    co_await engine::EndOfFrame{};
    m_captureCallback = nullptr;
    ZKUIHelper::SetActive(m_CaptureFrame.Get(), false);
    // The chain may have gone with the scene while we waited.
    if (ZKInputHelper* now = ZKInputHelper::Instance(); now && now == input)
        now->Remove(this);
    if (callback)
        callback(holder->first);
}

// Read from the frame itself, so there is no separate flag to keep in step with it.
bool ZKAlbumSceneManager::IsScreenCaptureMode() const
{
    const engine::Object* frame = m_CaptureFrame.Get();
    return frame && frame->IsActiveSelf();
}

// Finishes a capture with a photo, or with null when it was cancelled. With no capture waiting it
// does nothing, so the callback runs at most once.
void ZKAlbumSceneManager::EndScreenCapture(std::shared_ptr<engine::Texture> texture)
{
    if (auto callback = std::move(m_captureCallback))
    {
        // A moved-from std::function is not guaranteed to be empty, so it is cleared by hand, and
        // before the call, so that the callback can start a new capture.
        m_captureCallback = nullptr;
        callback(std::move(texture));
    }
}

void ZKAlbumSceneManager::OnClickCapture()
{
    // Ignores a second press while the photo is being drawn, and a press when nobody is waiting
    // for one.
    if (m_captureDrawing || !m_captureCallback)
        return;
    StartRoutine(CaptureWithoutFrame());
}

// Converts the frame's two corners from world to screen. Width and height are bottom-right minus
// top-left, so screen y is taken to grow downwards. The room's own UI root is preferred and the
// game's is the fallback.
engine::Rect ZKAlbumSceneManager::CaptureRect() const
{
    const engine::Object* topLeft = m_CaptureTopLeft.Get();
    const engine::Object* bottomRight = m_CaptureBottomRight.Get();
    const auto* root = GetObject().GetComponentInParent<engine::ui::UIRoot>();
    if (!root)
        if (const ZKUIRoot* game = ZKUIRoot::Instance())
            root = game->UIRoot();
    // Without corners or a root, the whole reference screen is taken instead of an empty
    // rectangle.
    if (!topLeft || !bottomRight || !root)
        return {0, 0, ReferenceWidth, 1280};
    // The scene's camera looks at the room's centre.
    const engine::Vector3 camera = GetObject().GetTransform().GetPosition();
    const engine::Vector2 a = root->WorldToScreen(topLeft->GetTransform().GetPosition(), camera);
    const engine::Vector2 b = root->WorldToScreen(bottomRight->GetTransform().GetPosition(), camera);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

std::shared_ptr<engine::Texture> ZKAlbumSceneManager::CaptureRoom() const
{
    const auto& capture = ZKAlbumServices::Get().CaptureScreen;
    return capture ? capture(CaptureRect()) : nullptr;
}

engine::Routine ZKAlbumSceneManager::CaptureWithoutFrame()
{
    // The frame's border and shutter are no part of the photo: one frame is
    // drawn without them and that frame is taken.
    m_captureDrawing = true;
    engine::Object* frame = m_CaptureFrame.Get();
    // Only parts that were visible are hidden, and only those are shown again afterwards. Handles
    // are kept because the parts may be destroyed during the one-frame wait.
    std::vector<engine::Handle<engine::Object>> hidden;
    if (frame)
        for (const char* name : {"Frame", "Button_Capture"})
            if (engine::Object* part = frame->FindChild(name); part && part->IsActiveSelf())
            {
                part->SetActive(false);
                hidden.emplace_back(part);
            }
    co_await engine::EndOfFrame{};
    std::shared_ptr<engine::Texture> photo = CaptureRoom();
    for (const auto& part : hidden)
        if (engine::Object* o = part.Get())
            o->SetActive(true);
    m_captureDrawing = false;
    EndScreenCapture(std::move(photo));
}

// A tap on the backdrop has two meanings. Normally it may play a piece's sound and counts as a
// touch outside the sale panel; while the capture frame is shown it cancels the capture.
void ZKAlbumSceneManager::OnClickDragObject(engine::Vector3 at)
{
    if (!IsScreenCaptureMode())
    {
        PlayTouchedDecoSound(at);
        if (ZKAlbumUISaleInfoButton* panel = m_SaleInfoButton.Get())
            panel->OnOutsideTouch(&GetObject(), Run(ZKAlbumServices::Get().IsInputLocked));
        return;
    }
    // A tap that ends a pinch keeps the capture going.
    if (m_pinchHoldFrames < 1)
        EndScreenCapture(nullptr);
}

// Escape cancels a running capture. The result is true whether or not there was one.
bool ZKAlbumSceneManager::OnBackKeyWhileCapturing()
{
    if (IsScreenCaptureMode())
        EndScreenCapture(nullptr);
    return true;
}

bool ZKAlbumSceneManager::OnInputEvent(ZKInputEventType event)
{
    if (event == ZKInputEventType::Escape)
        return OnBackKeyWhileCapturing();
    return true;
}

// Plays one random touch sound when the tap falls on an opened piece. The first match in the
// list's order wins, even where pieces overlap, and a tap that hits nothing does not start the
// delay.
void ZKAlbumSceneManager::PlayTouchedDecoSound(engine::Vector3 at)
{
    const double now = GetObject().GetWorld().GetClock().GetRealtimeSinceStartup();
    // Measured in real time, so the pause between two sounds does not depend on the game's clock.
    if (now < m_nextDecoSoundTime)
        return;
    const float zoom = GetZoom();
    for (const auto& handle : m_decos)
    {
        const ZKAlbumUIDecorateObject* deco = handle.Get();
        if (!deco || deco->DecoState() != ZKAlbumDecoState::Open || !deco->GetObject().IsActiveInHierarchy())
            continue;
        const engine::Vector3 centre = deco->GetWorldPos();
        // Half the size as displayed: a piece 200 wide at zoom 1.5 answers up to 150 on either
        // side of its centre.
        const engine::Vector2 half{deco->GetDecoSize().x * zoom / 2, deco->GetDecoSize().y * zoom / 2};
        if (std::abs(at.x - centre.x) > half.x || std::abs(at.y - centre.y) > half.y)
            continue;
        // A small generator of our own: the board's random stream is not touched.
        m_touchSoundSeed = m_touchSoundSeed * 1103515245u + 12345u;
        // Taken from the upper bits, since the low bits of this kind of generator repeat after a
        // few steps.
        const size_t pick = (m_touchSoundSeed >> 16) % m_DecoTouchSounds.size();
        m_touchSounds += ZKPopupBuild::PlaySound(m_DecoTouchSounds[pick].Get());
        m_nextDecoSoundTime = now + m_DecoSoundDelayTime;
        return;
    }
}

namespace
{
// Her anchor for the album's pose over her place, in world space; the
// stand-in's while she is not built.
engine::Vector3 CharacterAnchor(const engine::Object* place, const ZKAlbumData* row,
                                std::optional<engine::Vector3> (*offset)(ZKAvatarStateType, float),
                                engine::Vector3 unbuilt)
{
    // Without a place or an album row the anchor is the world's origin.
    if (!place || !row)
        return {};
    const float height = ZKAlbumSceneManager::CharacterHeight;
    return place->GetTransform().TransformPoint(offset(row->UseAvatarStateType, height).value_or(unbuilt));
}
} // namespace

engine::Vector3 ZKAlbumSceneManager::GetCharacterBalloonTransform() const
{
    return CharacterAnchor(_trCharacterPosition.Get(), FindRow(m_albumUID), &ZKCharacterBoot::BalloonOffset,
                           {150, CharacterHeight + 40, 0});
}

engine::Vector3 ZKAlbumSceneManager::GetCharacterGuitarTransform() const
{
    return CharacterAnchor(_trCharacterPosition.Get(), FindRow(m_albumUID), &ZKCharacterBoot::GuitarOffset,
                           {10, CharacterHeight / 2, 0});
}

void ZKAlbumSceneManager::PlayCharacterSmile()
{
    if (const auto& smile = ZKAlbumServices::Get().SmileCharacter)
        smile();
}

// True when a match-3 room was laid out for another screen height than the present one. UpdatePos
// stores the new height through ApplyAlbumLayout, so one relayout is normally enough.
bool ZKAlbumSceneManager::NeedsIngameRelayout() const
{
    return m_mode == ZKAlbumSceneMode::IngameMatch3 && m_albumUID != 0 &&
           ZKAlbumUIManager::ActiveHeight() != m_ingameHeight;
}

// The per-frame work. The pinch countdown runs before UpdateScale, which sets it back to full
// while two fingers are down, so it only runs out after they lift. Pinches are read in the lobby
// alone.
void ZKAlbumSceneManager::Update()
{
    if (NeedsIngameRelayout())
        UpdatePos(true);
    if (m_pinchHoldFrames > 0)
        --m_pinchHoldFrames;
    // The pieces for sale breathe in decoration mode.
    m_pulse += GetObject().GetWorld().GetClock().GetUnscaledDeltaTime();
    // Swings between 0.30 and 0.80 about once in 2.1 seconds (2 pi / 3). It uses unscaled time, so
    // the pulse goes on while the game's clock is stopped.
    m_itemAlpha = 0.55f + 0.25f * std::sin(m_pulse * 3.0f);
    if (m_mode == ZKAlbumSceneMode::Field)
        UpdateScale();
}
