/*
 * Shows one album decoration with its picture, its sale button and the markers that replace the
 * button past a screen edge. CreateDecoObject builds the objects, Set ties them to a slot, and
 * RefreshState picks what is seen from the slot's state and the edit mode. The Play methods for
 * the item and the sale button set target alphas that Update then moves towards. Clicks go out
 * through the two listeners with the decoration's id. Clear drops the slot and the borrowed
 * pointers so that the object can serve another piece, which makes Set necessary before the next
 * use.
 */
#include "ZKAlbumUIDecorateObject.h"

#include "ZKAlbumServices.h"
#include "ZKAtlasLibrary.h"
#include "ZKHudBuild.h"
#include "ZKPopupBuild.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIHelper.h"
#include "ZKUISound.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
using B = ZKHudBuild;

// The two item sizes serve pieces without a picture; a found picture brings its own size.
constexpr engine::Vector2 kRootItemSize{210, 130};
constexpr engine::Vector2 kChildItemSize{130, 96};
constexpr engine::Vector2 kSaleSize{104, 104};
constexpr engine::Vector2 kIndicatorSize{80, 80};
constexpr float kFadeSeconds = 0.2f;

// A soft colour of its own for each decoration, so pieces side by side differ.
engine::Color ItemColor(uint32_t uid)
{
    static constexpr engine::Color kColors[] = {{0.93f, 0.62f, 0.55f, 1}, {0.56f, 0.75f, 0.90f, 1},
                                                {0.70f, 0.85f, 0.55f, 1}, {0.96f, 0.82f, 0.45f, 1},
                                                {0.78f, 0.64f, 0.88f, 1}, {0.55f, 0.80f, 0.78f, 1}};
    // Six colours by remainder: uid 8 takes the third one, and so does uid 14.
    return kColors[uid % std::size(kColors)];
}

// The piece's picture and its size, when the loaded atlases have one.
bool FindPiecePicture(const std::string& name, engine::Vector2& size)
{
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    engine::ui::SpriteFrame frame;
    // On failure size is left as it came in, so the caller's default stays in force.
    if (!atlases || !atlases->FindSprite(ZKAlbumUIDecorateObject::PieceAtlas, name, frame))
        return false;
    size = frame.size;
    return true;
}

// A piece drawn as a panel is told once a run, not at every rebuild.
void LogNoPicture(const std::string& name)
{
    static std::set<std::string> told;
    // insert reports true just the first time a name goes in, which is what limits the warning to
    // one per name.
    if (told.insert(name).second)
        engine::Log::Warning("Album: no picture " + name + " in " + ZKAlbumUIDecorateObject::PieceAtlas +
                             ", the piece shows as a panel with its name");
}

float Approach(float value, float target, float step)
{
    // The step is cut off at the target, so the value cannot overshoot and swing: 0.9 with a step
    // of 0.25 towards 1 gives 1.
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

std::string SaleTypeName(const ZKAlbumDecoData* row)
{
    // Types 0 to 3 become TypeA_1 to TypeA_4. A missing row counts as type 0 without a log entry;
    // a type out of range is logged and then treated as 0.
    int32_t type = row ? static_cast<int32_t>(row->AlbumDecoSaleButtonType) : 0;
    if (type < 0 || type > 3)
    {
        engine::Log::Error("잘못된 Type [ " + std::to_string(type) + " ]");
        type = 0;
    }
    return "TypeA_" + std::to_string(type + 1);
}

// A star and the price on a coloured round button.
engine::ui::Sprite* PriceButton(engine::Object& parent, const std::string& name, const char* sprite,
                                engine::Vector2 size, int32_t price, int depth, std::function<void()> onClick)
{
    // The button takes three depths: itself, the star and the price. For a size of 104 the star is
    // 46.8 wide and sits about 12 above the middle, and the price is set in size 31, 26 below it.
    engine::ui::Sprite* button = B::AddSprite(parent, name, B::CommonAtlas, sprite, size, {}, depth);
    button->SetHitTarget(true);
    B::AddButton(*button, std::move(onClick));
    B::AddSprite(button->GetObject(), "Icon_Star", B::CommonAtlas, "Icon_Star",
                 {size.x * 0.45f, size.y * 0.45f}, {0, size.y * 0.12f, 0}, depth + 1);
    engine::ui::Label* label =
        B::AddLabel(button->GetObject(), "Label_Price", static_cast<int>(size.y * 0.3f),
                    {size.x, size.y * 0.4f}, {0, -size.y * 0.25f, 0}, depth + 2);
    label->SetColor({1, 1, 1, 1});
    label->SetText(std::to_string(price));
    return button;
}
} // namespace

// The item and the sale button hang under separate alpha widgets, so each can fade without the
// other, while both move with Pos. The sale button and the markers' buttons are not made here but
// in EnsureSaleButton, once the piece is for sale.
ZKAlbumUIDecorateObject* ZKAlbumUIDecorateObject::CreateDecoObject(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "AlbumUIDecorate");
    auto* deco = root->AddComponent<ZKAlbumUIDecorateObject>();
    engine::Object* pos = B::Child(*root, "Pos");
    deco->m_PosTransform = pos;
    engine::Object* alpha = B::Child(*pos, "ItemAlpha");
    deco->m_ItemAlphaWidget = alpha->AddComponent<engine::ui::Widget>();
    engine::Object* item = B::Child(*alpha, "DecoItem");
    deco->m_DecoItemObject = item;
    deco->m_ItemSprite = B::AddSprite(*item, "Sprite_Item", B::CommonAtlas, "UI_Panel", kRootItemSize, {}, 4);
    deco->m_ItemLabel = B::AddLabel(*item, "Label_Name", 24, {kRootItemSize.x, 40}, {}, 5);
    deco->m_ChildParent = B::Child(*pos, "ChildParent");
    engine::Object* sale = B::Child(*pos, "SalePrefabParent");
    deco->m_SalePrefabParent = sale;
    engine::Object* group = B::Child(*sale, SaleButtonGroupName);
    deco->m_SaleButtonGroup = group;
    deco->m_SaleButtonWidget = group->AddComponent<engine::ui::Widget>();
    deco->m_SaleButtonGuide = B::Child(*group, "Guide", {0, 70, 0}, false);
    deco->m_SaleButtonSound = ZKPopupBuild::CustomSound(*group, SaleButtonSoundID);
    // The edge markers stand for the sale button: they fade, hide and go with it.
    deco->m_SalePrefabLeftParent = B::Child(*group, "SaleLeft", {}, false);
    deco->m_SalePrefabRightParent = B::Child(*group, "SaleRight", {}, false);
    // Starting state: the item at full alpha, the price greyed and the sale group off until
    // RefreshState decides.
    deco->StopDecoItemAnim();
    deco->SetSaleButtonAffordable(false);
    deco->SetSaleButtonGroupActive(false);
    return deco;
}

// Clear leaves these listeners in place, so an object used again keeps reporting to the same ones
// until they are replaced.
void ZKAlbumUIDecorateObject::SetEventListener(DecoListener onSale, DecoListener onIndicator)
{
    m_onSale = std::move(onSale);
    m_onIndicator = std::move(onIndicator);
}

// The slot and itemAlpha are kept as pointers, not copied, and read on later frames. Both must
// stay alive until Clear or another Set replaces them.
void ZKAlbumUIDecorateObject::Set(uint32_t albumUID, ZKAlbumDecoSlot* slot, int32_t index, bool editMode,
                                  engine::Object* leftAnchor, engine::Object* rightAnchor,
                                  const float* itemAlpha, bool ingame)
{
    m_slot = slot;
    m_albumUID = albumUID;
    m_index = index;
    m_leftAnchor = leftAnchor;
    m_rightAnchor = rightAnchor;
    m_itemAlpha = itemAlpha;
    // An object used before may have stopped in the middle of a fade; the new piece starts from
    // full alpha.
    if (engine::ui::Widget* w = m_SaleButtonWidget.Get())
        w->SetAlpha(1);
    m_editMode = editMode;
    RefreshState();
    m_ingame = ingame;
    FitItem();
    RefreshState();
    // A decoration for sale waits hidden until the mode or a state check shows it.
    if (m_slot && m_slot->State == ZKAlbumDecoState::ReadyForSale)
        GetObject().SetActive(false);
}

void ZKAlbumUIDecorateObject::FitItem()
{
    const ZKAlbumDecoData* row = m_slot ? m_slot->Row : nullptr;
    // A row with a parent starts from 130 x 96, one without from 210 x 130. FindPiecePicture
    // overwrites this when it finds a picture, named for album 3 and decoration 12 "deco_3_12".
    engine::Vector2 size = row && row->ParentUID != 0 ? kChildItemSize : kRootItemSize;
    // A name of the albums' few digits fits the string itself: a rebuild allocates nothing.
    const std::string picture =
        row ? "deco_" + std::to_string(m_albumUID) + "_" + std::to_string(row->UID) : std::string{};
    // Without a row the name is empty, so nothing is looked up or logged and the plain panel is
    // used.
    const bool pictured = row && FindPiecePicture(picture, size);
    if (row && !pictured)
        LogNoPicture(picture);
    if (engine::ui::Sprite* sprite = m_ItemSprite.Get())
    {
        const char* atlas = pictured ? PieceAtlas : B::CommonAtlas;
        if (sprite->GetAtlas() != atlas)
            sprite->SetAtlas(atlas);
        if (pictured ? sprite->GetSpriteName() != picture : sprite->GetSpriteName() != "UI_Panel")
            sprite->SetSpriteName(pictured ? picture : std::string("UI_Panel"));
        sprite->SetDimensions(size.x, size.y);
        // White leaves the picture in its own colours; the panel gets its tint from the uid.
        sprite->SetColor(pictured ? engine::Color::White() : ItemColor(row ? row->UID : 0));
        // Pieces stack by the order of the album, a child over its parent.
        sprite->SetDepth(4 + m_index * 3);
    }
    if (engine::ui::Label* label = m_ItemLabel.Get())
    {
        // A picture says what the piece is; the name is for a piece without one.
        ZKUIHelper::SetActive(&label->GetObject(), !pictured);
        // A rebuild of the same album writes no text again.
        if (label->GetText() != GetDisplayName())
            label->SetText(GetDisplayName());
        label->SetDimensions(size.x, 40);
        // One above the piece's own sprite. At index 2 the sprite lies at 10 and the label at 11,
        // and the next piece begins at 13.
        label->SetDepth(5 + m_index * 3);
    }
}

void ZKAlbumUIDecorateObject::SetEditMode(bool on)
{
    m_editMode = on;
    RefreshState();
}

// With the state unchanged only the grey is worked out again, since the star count can change by
// itself. A full refresh would also switch the sale group off and on and set the fade targets
// anew.
void ZKAlbumUIDecorateObject::UpdateUIStageCheckState()
{
    if (IsSameDecoState())
        UpdateSaleButtonGray();
    else
        RefreshState();
}

void ZKAlbumUIDecorateObject::RefreshState()
{
    // Switched on before anything else, because Set and the None state leave the object off. With
    // no slot it stays on and nothing more is changed.
    GetObject().SetActive(true);
    if (!m_slot)
        return;
    if (m_slot->State == ZKAlbumDecoState::None)
        ZKUIHelper::SetActive(m_DecoItemObject.Get(), false);
    switch (m_slot->State)
    {
    case ZKAlbumDecoState::ReadyForSale:
        if (m_editMode)
        {
            // In edit mode a piece for sale is a preview: its sprite follows the shared alpha
            // given to Set instead of staying at 1.
            LoadAndShowDecoItem(true);
            ShowSaleButton();
            PlayShowDecoItemAnim();
        }
        else
        {
            // Outside edit mode both parts fade out. The object itself stays on, as Update has to
            // run to carry the fades to the end.
            PlayHideDecoItemAnim();
            PlayHideSaleButtonAnim();
        }
        break;
    case ZKAlbumDecoState::Open:
        LoadAndShowDecoItem(false);
        // A bought piece jumps to full alpha and loses its sale group at once, with no fade.
        StopDecoItemAnim();
        SetSaleButtonGroupActive(false);
        break;
    case ZKAlbumDecoState::None:
        // The object goes off right after, so no fade is seen here; what counts is that the target
        // is left at 0 and the markers are off.
        PlayHideSaleButtonAnim();
        GetObject().SetActive(false);
        break;
    }
    m_shownState = m_slot->State;
    UpdateSaleButtonGray();
}

void ZKAlbumUIDecorateObject::LoadAndShowDecoItem(bool follow)
{
    // FitItem has to come before the alpha is set, because it gives the sprite a colour whose
    // alpha is 1.
    FitItem();
    ZKUIHelper::SetActive(m_DecoItemObject.Get(), true);
    // While this is set Update copies *m_itemAlpha to the sprite each frame; without it the alpha
    // written here stands.
    m_follow = follow;
    if (engine::ui::Sprite* sprite = m_ItemSprite.Get())
        sprite->SetAlpha(follow && m_itemAlpha ? *m_itemAlpha : 1.0f);
}

void ZKAlbumUIDecorateObject::StopDecoItemAnim()
{
    // Target and current alpha are set together. With the alpha alone, Update would move it back
    // towards an old target of 0.
    m_itemTarget = 1;
    if (engine::ui::Widget* w = m_ItemAlphaWidget.Get())
        w->SetAlpha(1);
}

void ZKAlbumUIDecorateObject::PlayShowDecoItemAnim()
{
    // Just the target changes; a full fade from 0 to 1 then takes Update 0.2 seconds, and one
    // begun halfway takes half of that.
    m_itemTarget = 1;
}

void ZKAlbumUIDecorateObject::PlayHideDecoItemAnim()
{
    m_itemTarget = 0;
}

void ZKAlbumUIDecorateObject::SetSaleButtonGroupActive(bool on)
{
    engine::Object* group = m_SaleButtonGroup.Get();
    if (!group)
        return;
    // Switching on goes through off, so a group that is already on is still activated afresh.
    if (on)
        group->SetActive(false);
    group->SetActive(on);
}

void ZKAlbumUIDecorateObject::PlayShowSaleButtonAnim()
{
    SetSaleButtonGroupActive(true);
    m_saleTarget = 1;
}

void ZKAlbumUIDecorateObject::PlayHideSaleButtonAnim()
{
    // The group must be on for its fade to be seen. Nothing here switches it off when the fade
    // ends, so it stays active at alpha 0, which is why the click handlers test the alpha as well.
    SetSaleButtonGroupActive(true);
    m_saleTarget = 0;
    // A marker at the screen's edge would stay over the other tabs while its button fades.
    ZKUIHelper::SetActive(m_SalePrefabLeftParent.Get(), false);
    ZKUIHelper::SetActive(m_SalePrefabRightParent.Get(), false);
}

void ZKAlbumUIDecorateObject::ShowSaleButton()
{
    if (!m_slot || m_slot->State != ZKAlbumDecoState::ReadyForSale)
        return;
    // The order matters: UpdateSaleIndicators returns early unless the group is on, its target is
    // above 0 and the button exists, and the two calls before it bring that about.
    PlayShowSaleButtonAnim();
    EnsureSaleButton();
    UpdateSaleIndicators();
}

void ZKAlbumUIDecorateObject::EnsureSaleButton()
{
    const ZKAlbumDecoData* row = m_slot ? m_slot->Row : nullptr;
    const std::string type = SaleTypeName(row);
    // The button's object name doubles as its type. If the last piece used TypeA_1 and this row
    // asks for TypeA_3, the old button goes and a new one is built below.
    if (engine::Object* old = m_saleButton.Get(); old && old->GetName() != type)
    {
        old->Destroy();
        // Emptied by hand so that the test below finds no button and builds the new one within
        // this same call.
        m_saleButton = {};
        m_saleButtonSprite = {};
    }
    // Each index has four depths, of which a button fills three: index 2 starts at 68, index 3 at
    // 72. The markers are built 100 higher.
    const int depth = 60 + m_index * 4;
    // The click callbacks hold a handle and look it up at each click, so one that runs after this
    // component is gone does nothing.
    const engine::Handle<ZKAlbumUIDecorateObject> self(this);
    if (!m_saleButton.Get())
        if (engine::Object* group = m_SaleButtonGroup.Get())
        {
            engine::ui::Sprite* button =
                PriceButton(*group, type, "UI_Button_Green", kSaleSize, GetPrice(), depth,
                            [self]
                            {
                                if (ZKAlbumUIDecorateObject* d = self.Get())
                                    d->OnClickBuy();
                            });
            m_saleButton = &button->GetObject();
            m_saleButtonSprite = button;
        }
    // Placed on each call, as a button kept from another piece would still stand at that piece's
    // spot. Without a row it goes to the parent's origin.
    if (engine::Object* parent = m_SalePrefabParent.Get())
        parent->GetTransform().SetLocalPosition(
            {row ? row->SaleLocalPositionX : 0.0f, row ? row->SaleLocalPositionY : 0.0f, 0});
    // A button of the right type is reused, so its label may still carry an older price.
    if (engine::ui::Sprite* sprite = m_saleButtonSprite.Get())
        if (auto* label = sprite->GetObject().FindChild("Label_Price"))
            if (auto* text = label->GetComponent<engine::ui::Label>())
                text->SetText(std::to_string(GetPrice()));
    // The indicators are made once and kept, each priced again here.
    const auto ensure =
        [&](engine::Handle<engine::ui::Sprite>& handle, engine::Object* parent, const char* name)
    {
        if (!parent)
            return;
        if (!handle.Get())
            handle = PriceButton(*parent, name, "UI_Button_Blue", kIndicatorSize, GetPrice(), depth + 100,
                                 [self]
                                 {
                                     if (ZKAlbumUIDecorateObject* d = self.Get())
                                         d->OnClickIndicator();
                                 });
        if (auto* label = handle.Get()->GetObject().FindChild("Label_Price"))
            if (auto* text = label->GetComponent<engine::ui::Label>())
                text->SetText(std::to_string(GetPrice()));
    };
    ensure(m_leftSprite, m_SalePrefabLeftParent.Get(), "Indicator_Left");
    ensure(m_rightSprite, m_SalePrefabRightParent.Get(), "Indicator_Right");
}

void ZKAlbumUIDecorateObject::UpdateLocalPos(float)
{
    const ZKAlbumDecoData* row = m_slot ? m_slot->Row : nullptr;
    if (engine::Object* pos = m_PosTransform.Get(); pos && row)
        pos->GetTransform().SetLocalPosition({row->LocalPositionX, row->LocalPositionY, 0});
    // Must follow the move above: the markers are chosen from the button's world position, which
    // changes with Pos.
    UpdateSaleIndicators();
}

void ZKAlbumUIDecorateObject::ShowIndicator(engine::Object* parent, engine::Object* other,
                                            engine::Object* anchor, float side)
{
    // The marker takes the button's place. The hidden button keeps its transform, so its height
    // can still be read below, and its position still tells UpdateSaleIndicators when it is back
    // inside the edges.
    ZKUIHelper::SetActive(m_saleButton.Get(), false);
    ZKUIHelper::SetActive(other, false);
    if (!parent || !anchor)
        return;
    parent->SetActive(true);
    // Needs an existing sale button; UpdateSaleIndicators tests for it before calling.
    const engine::Vector3 sale = m_saleButton.Get()->GetTransform().GetPosition();
    parent->GetTransform().SetPosition({anchor->GetTransform().GetPosition().x, sale.y, 0});
    engine::Vector3 local = parent->GetTransform().GetLocalPosition();
    // Moves the marker inwards by half its width so that it lies wholly inside the edge: 40 to the
    // right for side +1, 40 to the left for -1.
    local.x += side * 0.5f * kIndicatorSize.x;
    parent->GetTransform().SetLocalPosition(local);
}

void ZKAlbumUIDecorateObject::UpdateSaleIndicators()
{
    engine::Object* group = m_SaleButtonGroup.Get();
    engine::Object* button = m_saleButton.Get();
    engine::Object* pos = m_PosTransform.Get();
    // The target test keeps a button that is fading out from bringing back the markers
    // PlayHideSaleButtonAnim has just switched off.
    if (!group || !group->IsActiveSelf() || m_saleTarget <= 0 || !m_slot ||
        m_slot->State != ZKAlbumDecoState::ReadyForSale || !button || !pos)
        return;
    const engine::Transform& space = pos->GetTransform();
    // The button's edges are taken 52 to each side in Pos's own space and then turned into world
    // points, so any scale above Pos counts in the comparison.
    const engine::Vector3 v = space.InverseTransformPoint(button->GetTransform().GetPosition());
    const float w = kSaleSize.x;
    const engine::Vector3 left = space.TransformPoint({v.x - 0.5f * w, v.y, v.z});
    const engine::Vector3 right = space.TransformPoint({v.x + 0.5f * w, v.y, v.z});
    engine::Object* leftAnchor = m_leftAnchor.Get();
    engine::Object* rightAnchor = m_rightAnchor.Get();
    // At scale 1 a button at x -330 has its left edge at -382; with the left anchor at -360 the
    // left marker shows, its middle at -320. The left side is tested first and wins if both edges
    // are crossed. A missing anchor means no limit on its side.
    if (leftAnchor && left.x < leftAnchor->GetTransform().GetPosition().x)
        ShowIndicator(m_SalePrefabLeftParent.Get(), m_SalePrefabRightParent.Get(), leftAnchor, +1);
    else if (!rightAnchor || right.x <= rightAnchor->GetTransform().GetPosition().x)
    {
        button->SetActive(true);
        ZKUIHelper::SetActive(m_SalePrefabLeftParent.Get(), false);
        ZKUIHelper::SetActive(m_SalePrefabRightParent.Get(), false);
    }
    else
        ShowIndicator(m_SalePrefabRightParent.Get(), m_SalePrefabLeftParent.Get(), rightAnchor, -1);
}

void ZKAlbumUIDecorateObject::UpdateSaleButtonGray()
{
    if (!m_slot)
        return;
    // With no button yet, or a piece not for sale, the grey look is set so that nothing appears
    // affordable.
    if (!m_saleButton.Get() || m_slot->State != ZKAlbumDecoState::ReadyForSale)
    {
        SetSaleButtonAffordable(false);
        return;
    }
    // An unset service counts as too few stars. Having exactly the price is enough: 5 stars for a
    // price of 5 is not grey.
    const auto& stars = ZKAlbumServices::Get().FreeDecoStars;
    SetSaleButtonAffordable(stars && stars() >= GetPrice());
}

void ZKAlbumUIDecorateObject::SetSaleButtonAffordable(bool ok)
{
    ZKUIHelper::SetActive(m_SaleButtonGuide.Get(), false);
    m_saleGrey = !ok;
    // Grey changes the look and not the click: OnClickBuy does not test it, so the sale listener
    // is called with too few stars too and has to handle that case. The markers turn grey along
    // with the button.
    for (engine::ui::Sprite* sprite : {m_saleButtonSprite.Get(), m_leftSprite.Get(), m_rightSprite.Get()})
        if (sprite)
            sprite->SetGreyIntensity(ok ? 0.0f : 1.0f);
}

void ZKAlbumUIDecorateObject::OnClickBuy()
{
    const engine::Object* button = m_saleButton.Get();
    const engine::ui::Widget* widget = m_SaleButtonWidget.Get();
    // The group stays active after fading out, so the alpha must be above BuyClickAlpha for the
    // click to count. The button must also be active itself, which it is not while a marker stands
    // in for it.
    if (!m_slot || m_slot->State != ZKAlbumDecoState::ReadyForSale || !button ||
        !button->IsActiveInHierarchy() || !widget || widget->GetAlpha() <= BuyClickAlpha)
        return;
    m_saleSoundsPlayed += ZKPopupBuild::PlaySound(m_SaleButtonSound.Get());
    if (m_onSale)
        m_onSale(GetDecoID());
}

void ZKAlbumUIDecorateObject::OnClickIndicator()
{
    const engine::ui::Widget* widget = m_SaleButtonWidget.Get();
    // The sale button is not tested here as it is in OnClickBuy, because it is hidden whenever a
    // marker shows.
    if (!m_slot || m_slot->State != ZKAlbumDecoState::ReadyForSale || !widget ||
        widget->GetAlpha() <= IndicatorClickAlpha)
        return;
    m_saleSoundsPlayed += ZKPopupBuild::PlaySound(m_SaleButtonSound.Get());
    if (m_onIndicator)
        m_onIndicator(GetDecoID());
}

void ZKAlbumUIDecorateObject::PlayDecoOpenDirect()
{
    // Following has to end first, or the next Update would put the preview's alpha back over the
    // full one.
    m_follow = false;
    if (engine::ui::Sprite* sprite = m_ItemSprite.Get())
        sprite->SetAlpha(1);
    // Holds the seconds left, not a point in time; Update counts it down. The scale below is what
    // Update's formula gives at the full time.
    m_openUntil = OpenSeconds;
    GetObject().GetTransform().SetLocalScale({1.25f, 1.25f, 1});
}

void ZKAlbumUIDecorateObject::StopAlbumDecoOpenDirect()
{
    // Zero keeps Update from scaling again, and the scale is then put back by hand because the pop
    // may be cut off midway.
    m_openUntil = 0;
    GetObject().GetTransform().SetLocalScale({1, 1, 1});
}

void ZKAlbumUIDecorateObject::Update()
{
    const float dt = GetObject().GetWorld().GetClock().GetUnscaledDeltaTime();
    // The share of a full fade this frame covers: at 0.05 seconds it is 0.25, so four such frames
    // complete it.
    const float step = dt / kFadeSeconds;
    if (engine::ui::Widget* w = m_ItemAlphaWidget.Get())
        w->SetAlpha(Approach(w->GetAlpha(), m_itemTarget, step));
    if (engine::ui::Widget* w = m_SaleButtonWidget.Get())
        w->SetAlpha(Approach(w->GetAlpha(), m_saleTarget, step));
    // Read again each frame, so previews sharing one float pulse together. This is the sprite's
    // alpha, apart from the fade on the ItemAlpha widget above.
    if (m_follow && m_itemAlpha)
        if (engine::ui::Sprite* sprite = m_ItemSprite.Get())
            sprite->SetAlpha(*m_itemAlpha);
    if (m_openUntil > 0)
    {
        // The new piece lands: a pop from a quarter larger back to its size.
        m_openUntil = std::max(0.0f, m_openUntil - dt);
        // With half the time left the scale is 1.125. The last step has 0 left and gives exactly
        // 1, after which this branch no longer runs.
        const float s = 1 + 0.25f * (m_openUntil / OpenSeconds);
        GetObject().GetTransform().SetLocalScale({s, s, 1});
    }
}

void ZKAlbumUIDecorateObject::Clear()
{
    // Without a slot the click handlers and RefreshState do nothing to the piece. The sale button
    // and markers are kept for the next one, where EnsureSaleButton prices them again.
    m_slot = nullptr;
    m_albumUID = 0;
    m_index = 0;
    m_leftAnchor = {};
    m_rightAnchor = {};
    // Update would otherwise go on reading a float whose owner may be gone.
    m_itemAlpha = nullptr;
    m_follow = false;
    // A pooled object must not answer to the last piece's tutorial name.
    if (!m_focusName.empty())
        m_focusName = NoFocusName;
    // Both names are compared before writing, so clearing an object that was never renamed changes
    // nothing.
    if (engine::Object* group = m_SaleButtonGroup.Get())
    {
        if (group->GetName() != SaleButtonGroupName)
            group->SetName(SaleButtonGroupName);
        if (auto* focus = group->GetComponent<ZKTutorialFocusObject>();
            focus && focus->m_FocusObjectName != NoFocusName)
            focus->m_FocusObjectName = NoFocusName;
    }
    // An object cleared during its pop would otherwise stay enlarged for the next piece.
    StopAlbumDecoOpenDirect();
}

void ZKAlbumUIDecorateObject::SetParent(engine::Object& parent)
{
    ZKUIHelper::SetParent(&GetObject(), &parent);
}

void ZKAlbumUIDecorateObject::SetActive(bool on)
{
    GetObject().SetActive(on);
}

// Turning the target off gives the group another focus name and does not remove the mark.
void ZKAlbumUIDecorateObject::SetTutorialTarget(bool on)
{
    // Its price button shows only while the piece is for sale.
    engine::Object* group = m_SaleButtonGroup.Get();
    if (!group)
        return;
    // A rebuild of the same album names the same button again: nothing to write.
    const char* name = on ? TutorialTargetName : "AlbumDecorationOther";
    if (const auto* focus = group->GetComponent<ZKTutorialFocusObject>();
        focus && focus->m_FocusObjectName == name)
        return;
    ZKTutorialFocusObject::Mark(*group, name);
}

void ZKAlbumUIDecorateObject::CreateTutorialFocusObject(const std::string& focusName)
{
    m_focusName = focusName;
    // The methods here reach the group through its handle and not by name, so renaming it breaks
    // none of them; Clear gives the usual name back.
    if (engine::Object* group = m_SaleButtonGroup.Get())
        group->SetName(focusName);
}

const std::string& ZKAlbumUIDecorateObject::GetDisplayName() const
{
    // A static string, so the returned reference stays valid when there is no slot or row to point
    // into.
    static const std::string none;
    return m_slot && m_slot->Row ? m_slot->Row->DisplayName : none;
}

engine::Vector3 ZKAlbumUIDecorateObject::GetWorldPos() const
{
    const engine::Object* pos = m_PosTransform.Get();
    return pos ? pos->GetTransform().GetPosition() : engine::Vector3{};
}

engine::Vector3 ZKAlbumUIDecorateObject::GetDecoLocalCenter() const
{
    return {};
}

engine::Vector2 ZKAlbumUIDecorateObject::GetDecoSize() const
{
    const engine::ui::Sprite* sprite = m_ItemSprite.Get();
    // The size FitItem gave the sprite last: the picture's own, or the default for a root or child
    // piece.
    return sprite ? engine::Vector2{sprite->GetWidth(), sprite->GetHeight()} : engine::Vector2{};
}

std::string ZKAlbumUIDecorateObject::GetBuyCompleteDesc() const
{
    const ZKAlbumDecoData* row = m_slot ? m_slot->Row : nullptr;
    // SelectItemOrder counts from 0. With three items 0 to 2 are accepted, while -1 or 3 gives
    // "error" instead of reading outside the list.
    if (!row || m_slot->SelectItemOrder < 0 ||
        m_slot->SelectItemOrder >= static_cast<int32_t>(row->AlbumDecoItemDataList.size()))
        return "error";
    return row->AlbumDecoItemDataList[static_cast<size_t>(m_slot->SelectItemOrder)]->BuyCompleteDesc;
}

std::string ZKAlbumUIDecorateObject::GetSaleButtonName() const
{
    const engine::Object* button = m_saleButton.Get();
    // The name is the type, such as TypeA_2, and is empty until EnsureSaleButton has built a
    // button.
    return button ? button->GetName() : std::string{};
}

bool ZKAlbumUIDecorateObject::IsSaleButtonShown() const
{
    const engine::Object* button = m_saleButton.Get();
    // The target is tested because a button that is fading out, or has faded, is still active.
    // While a marker replaces it the answer is false too.
    return button && button->IsActiveInHierarchy() && m_saleTarget > 0;
}

bool ZKAlbumUIDecorateObject::IsLeftIndicatorShown() const
{
    const engine::Object* o = m_SalePrefabLeftParent.Get();
    // The marker lies under the sale group, so it also counts as hidden when the group or the
    // whole piece is off.
    return o && o->IsActiveInHierarchy();
}

bool ZKAlbumUIDecorateObject::IsRightIndicatorShown() const
{
    const engine::Object* o = m_SalePrefabRightParent.Get();
    return o && o->IsActiveInHierarchy();
}
