/*
 * Builds a tappable item button and keeps its picture, badges, lock and selection ring in step
 * with the state it is given. Create lays out the objects and stores handles to them; Set then
 * binds an item and its input controller, and the smaller setters switch parts on and off. They
 * test each handle first, so a part that is gone is skipped. A tap ends in OnClickItemIcon, which
 * either hands the item's uid to the controller or raises the locked notice.
 */
#include "ZKUIItemObject.h"

#include "ZKHudBuild.h"
#include "ZKPlayerInputController.h"
#include "ZKTextFormat.h"
#include "ZKTextLookup.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIBlockSelectModeObject.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

ZKUIItemObject* ZKUIItemObject::Create(engine::Object& parent)
{
    using B = ZKHudBuild;
    engine::Object* root = B::Child(parent, "UIItemObject", {}, false);
    auto* item = root->AddComponent<ZKUIItemObject>();
    // Everything drawn stands on the face, so a lifted face shows the whole button.
    engine::Object* face = B::Child(*root, "SelectBlockMode");
    item->m_SelectBlockModeObject = face->AddComponent<ZKUIBlockSelectModeObject>();
    // The last number orders the layers: frame 1, icon 2, lock 5, ring 6, badge plates 7 and their
    // texts 8. A new part has to fit into this order.
    B::AddSprite(*face, "BG", B::CommonAtlas, "UI_Frame", {104, 104}, {}, 1);
    item->m_ItemSprite = B::AddSprite(*face, "ItemIcon", B::CommonAtlas, "Icon_Booster", {80, 80}, {}, 2);
    item->m_ItemSprite.Get()->SetType(engine::ui::Sprite::Type::Simple);
    const engine::Handle<ZKUIItemObject> handle(item);
    // The tap callback keeps a handle and looks the item up at each tap, so it does nothing once
    // the item is gone.
    B::AddButton(*item->m_ItemSprite.Get(),
                 [handle]
                 {
                     if (ZKUIItemObject* i = handle.Get())
                         i->OnClickItemIcon();
                 });
    // Parent of both the count and the free badge: SetLock hides the two with one switch and
    // leaves SetCount's choice between them untouched.
    engine::Object* show = B::Child(*face, "CountShowGroup");
    item->m_CountShowGroup = show;
    engine::Object* count = B::Child(*show, "CountGroup", {26, -40, 0});
    item->m_CountGroup = count;
    // The badges stand over the chosen item's ring, which would cut their words.
    B::AddSprite(*count, "CountBG", B::CommonAtlas, "UI_Button_Blue", {84, 34}, {}, 7);
    item->m_ItemCountLabel = B::AddLabel(*count, "Count", 22, {76, 30}, {}, 8);
    item->m_ItemCountLabel.Get()->SetColor(engine::Color::White());
    engine::Object* free = B::Child(*show, "FreeGroup", {32, -38, 0}, false);
    item->m_FreeGroup = free;
    B::AddSprite(*free, "FreeBG", B::CommonAtlas, "UI_Button_Green", {78, 34}, {}, 7);
    engine::ui::Label* freeLabel = B::AddLabel(*free, "Free", 22, {74, 30}, {}, 8);
    ZKUITextTranslation::Attach(freeLabel, 900506, "FREE");
    freeLabel->SetColor(engine::Color::White());
    // The lock takes the count badge's corner: the greyed item stays readable.
    item->m_LockSprite = B::AddSprite(*face, "Lock", B::CommonAtlas, "hud_lock", {44, 44}, {30, -36, 0}, 5);
    item->m_LockSprite.Get()->GetObject().SetActive(false);
    engine::Object* ring = B::Child(*face, "Ring", {}, false);
    item->m_SelectRing = ring;
    B::AddSprite(*ring, "Ring", B::CommonAtlas, "UI_Frame", {116, 116}, {}, 6)->SetColor({1.0f, 0.85f, 0.2f, 1});
    // A new button is nobody's choice yet.
    item->SetUserSelectModeFlag(false);
    return item;
}

// The controller is kept as a plain pointer that this button does not own; with null, taps are
// ignored. The result is true for every input.
bool ZKUIItemObject::Set(int32_t actorId, uint32_t itemUid, uint32_t skillRefUid, std::string atlasName,
                         std::string spriteName, int32_t count, int32_t bonusCount, bool activated,
                         ZKPlayerInputController* input)
{
    m_input = input;
    // Binding an item clears the locked flag, so SetLock must be called after Set for a lock to
    // hold.
    m_locked = false;
    m_actorId = actorId;
    m_itemUid = itemUid;
    m_skillRefUid = skillRefUid;
    if (ZKUIBlockSelectModeObject* face = m_SelectBlockModeObject.Get())
        ZKTutorialFocusObject::Mark(face->GetObject(), "IngameItem_" + std::to_string(itemUid));
    // An empty sprite name keeps the present picture, and the atlas with it, since the two are
    // only changed as a pair.
    if (engine::ui::Sprite* sprite = m_ItemSprite.Get(); sprite && !spriteName.empty())
    {
        sprite->SetAtlas(std::move(atlasName));
        sprite->SetSpriteName(std::move(spriteName));
    }
    SetCount(count, bonusCount);
    m_activated = activated;
    return true;
}

// The two tests are complements, so one badge shows at a time: a bonusCount of 1 or more shows the
// free badge, 0 or less the count. The number is written even while its badge is hidden.
void ZKUIItemObject::SetCount(int32_t count, int32_t bonusCount)
{
    if (engine::Object* free = m_FreeGroup.Get())
        free->SetActive(bonusCount > 0);
    if (engine::Object* group = m_CountGroup.Get())
        group->SetActive(bonusCount < 1);
    // Grouped the same way in every device language.
    if (engine::ui::Label* label = m_ItemCountLabel.Get())
        label->SetText(ZKUIUtilText::FormatThousands(count));
}

void ZKUIItemObject::SetLock(bool locked, int32_t useConsumeStartLevel)
{
    m_locked = locked;
    m_useConsumeStartLevel = useConsumeStartLevel;
    if (engine::ui::Sprite* lock = m_LockSprite.Get())
        lock->GetObject().SetActive(locked);
    if (engine::Object* show = m_CountShowGroup.Get())
        show->SetActive(!locked);
    if (engine::ui::Sprite* sprite = m_ItemSprite.Get())
        sprite->SetGreyIntensity(locked ? 1.0f : 0.0f);
}

void ZKUIItemObject::SetUserSelectModeFlag(bool on)
{
    if (ZKUIBlockSelectModeObject* face = m_SelectBlockModeObject.Get())
        face->SetUserSelectModeFlag(on);
    if (engine::Object* ring = m_SelectRing.Get())
        ring->SetActive(on);
}

void ZKUIItemObject::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

// Without a controller even a locked tap stays silent, because that test comes first.
void ZKUIItemObject::OnClickItemIcon()
{
    if (m_input == nullptr)
        return;
    if (m_locked)
    {
        // The stored level is one below the level shown: a start level of 9 puts 10 in the
        // message. The text is kept even when no notice action is set, so GetLockedMessage can
        // still return it.
        m_lockedMessage =
            ZKTextFormat::Format(ZKTextLookup::GetText(LockedTextId), m_useConsumeStartLevel + 1);
        if (m_notice)
            m_notice(m_lockedMessage);
        return;
    }
    m_input->OnClickItem(m_itemUid);
}
