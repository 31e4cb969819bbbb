/*
 * Builds the pause menu and turns its buttons into either a resume or a give-up. ForPlay condenses
 * the running play into a record holding mode, turn use, weapon and stage text. UpdateUIState
 * picks one give-up row from that record, and the click handlers use its mode to confirm at once
 * or ask first. The question is a group inside the same popup, so its visibility is a second state
 * that opening, hiding and the back key all have to reset. While shown, Update polls the sliders
 * and applies them, and OnHide stores the volumes if any moved.
 */
#include "ZKPopup_IngamePause.h"

#include "ZKPopupBuild.h"

#include "ZKHudBuild.h"
#include "ZKHudPlay.h"
#include "ZKISoundOptions.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameStartInfo.h"
#include "ZKSoundBoot.h"
#include "ZKSoundManager.h"
#include "ZKPopupServices.h"
#include "ZKSocialServices.h"
#include "ZKPopupText.h"
#include "ZKTextFormat.h"
#include "ZKUITextTranslation.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <functional>

namespace
{
using B = ZKHudBuild;
using engine::Object;

// The menu's words where the tables have none.
std::string Fallback(uint32_t textId)
{
    using T = ZKPopup_IngamePause::Texts;
    // These serve only as defaults: Words passes them to the text lookup and AddTextButton to the
    // translation. A new id in Texts needs a case here, or its default is the question mark below.
    switch (textId)
    {
    case T::Title: return "Paused";
    case T::Music: return "Music";
    case T::Sound: return "Sound";
    case T::Continue: return "Continue";
    case T::GiveUp: return "Give up";
    case T::HeartCost: return "Giving up costs a heart";
    case T::KeyCost: return "Giving up costs a key";
    case T::PlayOn: return "Play on";
    case T::GiveUpSubject: return "Give up?";
    case T::HeartQuestion: return "You will lose a heart.";
    case T::KeyQuestion: return "You will lose a key.";
    case T::PvpSubject: return "Leave the match?";
    case T::PvpQuestion: return "Leaving counts as a loss.";
    case T::Level: return "Lv. {0}";
    case T::MergeMatch: return "Merge Match";
    case T::Pvp: return "PvP";
    }
    return "?";
}

std::string Words(uint32_t textId)
{
    return ZKPopupText::Get(textId, Fallback(textId));
}

void SetShown(const engine::Handle<Object>& object, bool shown)
{
    // An empty handle is skipped, so callers need not check that a part still exists.
    if (Object* o = object.Get())
        o->SetActive(shown);
}

void SetText(const engine::Handle<engine::ui::Label>& label, std::string text)
{
    if (engine::ui::Label* l = label.Get())
        l->SetText(std::move(text));
}

// A coloured button with its white caption.
Object* AddTextButton(Object& parent, std::string name, std::string sprite, engine::Vector3 position,
                      uint32_t textId, std::function<void()> onClick, engine::Vector2 size = {380, 96},
                      int depth = 20)
{
    // The background sprite takes the touches and carries the button; the label is its child. The
    // caption is inset by 40 across and 16 down, so the default 380 by 96 button leaves 340 by 80
    // for text. It sits 10 depths higher: 30 on the pause panel, 70 on the question.
    engine::ui::Sprite* bg =
        B::AddSprite(parent, std::move(name), B::CommonAtlas, std::move(sprite), size, position, depth);
    bg->SetHitTarget(true);
    B::AddButton(*bg, std::move(onClick));
    engine::ui::Label* label =
        B::AddLabel(bg->GetObject(), "Label", 40, {size.x - 40, size.y - 16}, {}, depth + 10);
    label->SetColor({1, 1, 1, 1});
    ZKUITextTranslation::Attach(label, textId, Fallback(textId));
    return &bg->GetObject();
}

// A caption and a bar the pointer moves from 0 to 1.
engine::ui::Slider* AddVolumeSlider(Object& parent, std::string name, uint32_t captionId,
                                    engine::Vector3 position)
{
    Object* row = B::Child(parent, std::move(name), position);
    ZKUITextTranslation::Attach(B::AddLabel(*row, "Label", 36, {150, 56}, {-195, 0, 0}, 20), captionId,
                                Fallback(captionId));
    // The bar's background is both the touch area and the object holding the slider. The fill and
    // thumb are its children at depths 21 and 22, so they draw over it in that order.
    engine::ui::Sprite* back =
        B::AddSprite(*row, "Slider", B::CommonAtlas, "UI_Bar_BG", {300, 28}, {75, 0, 0}, 20);
    back->SetHitTarget(true);
    engine::ui::Sprite* fill =
        B::AddSprite(back->GetObject(), "Foreground", B::CommonAtlas, "UI_Bar_Fill", {300, 28}, {}, 21);
    engine::ui::Sprite* thumb =
        B::AddSprite(back->GetObject(), "Thumb", B::CommonAtlas, "UI_Button_Blue", {40, 52}, {}, 22);
    auto* slider = back->GetObject().AddComponent<engine::ui::Slider>();
    slider->SetBackground(back);
    slider->SetForeground(fill);
    slider->SetThumb(thumb);
    return slider;
}

// Runs the popup's handler while the popup lives.
std::function<void()> On(ZKPopup_IngamePause* popup, void (ZKPopup_IngamePause::*handler)())
{
    // The button keeps a handle and not a raw pointer, so a click arriving after the popup is
    // destroyed finds null and does nothing.
    return [popup = engine::Handle<ZKPopup_IngamePause>(popup), handler]
    {
        if (ZKPopup_IngamePause* p = popup.Get())
            (p->*handler)();
    };
}

void BuildPause(Object& root)
{
    using P = ZKPopup_IngamePause;
    // Added before the parts, since the rest of this function stores handles in it and binds the
    // buttons to its methods.
    auto* popup = root.AddComponent<P>();
    // The dim takes every touch, so nothing under the popup hears one.
    engine::ui::Sprite* dim = B::AddSprite(root, "Dim", "", "", {720, 2000}, {}, 0);
    dim->SetColor({0, 0, 0, 0.6f});
    dim->SetHitTarget(true);

    Object* panel = B::Child(root, "Panel");
    B::AddSprite(*panel, "BG", B::CommonAtlas, "UI_Panel", {600, 720}, {0, 40, 0}, 10);
    ZKUITextTranslation::Attach(B::AddLabel(*panel, "Label_Title", 64, {520, 90}, {0, 320, 0}, 20), P::Texts::Title,
                                Fallback(P::Texts::Title));
    popup->m_StageLabel = B::AddLabel(*panel, "Label_Stage", 40, {520, 60}, {0, 245, 0}, 20);
    popup->m_BgmSlider = AddVolumeSlider(*panel, "Group_Bgm", P::Texts::Music, {0, 160, 0});
    popup->m_SfxSlider = AddVolumeSlider(*panel, "Group_Sfx", P::Texts::Sound, {0, 80, 0});
    AddTextButton(*panel, "Button_Continue", "UI_Button_Green", {0, -40, 0}, P::Texts::Continue,
                  On(popup, &P::OnClickClose));

    // The three give-up rows lie at the same place and start hidden; UpdateUIState shows the one
    // that fits. The heart and key rows lead to OnClickGiveUp, the free row to
    // OnClickGiveUpNoHeart.
    Object* heart = B::Child(*panel, "Group_GiveUpHeart", {}, false);
    AddTextButton(*heart, "Button_GiveUp", "UI_Button_Red", {0, -170, 0}, P::Texts::GiveUp,
                  On(popup, &P::OnClickGiveUp));
    ZKUITextTranslation::Attach(B::AddLabel(*heart, "Label_Cost", 30, {520, 50}, {0, -258, 0}, 20),
                                P::Texts::HeartCost, Fallback(P::Texts::HeartCost));
    popup->m_GiveUpHeartGroup = heart;
    Object* key = B::Child(*panel, "Group_GiveUpKey", {}, false);
    AddTextButton(*key, "Button_GiveUp", "UI_Button_Red", {0, -170, 0}, P::Texts::GiveUp,
                  On(popup, &P::OnClickGiveUp));
    ZKUITextTranslation::Attach(B::AddLabel(*key, "Label_Cost", 30, {520, 50}, {0, -258, 0}, 20),
                                P::Texts::KeyCost, Fallback(P::Texts::KeyCost));
    popup->m_GiveUpPuzzleKeyGroup = key;
    Object* free = B::Child(*panel, "Group_GiveUpFree", {}, false);
    AddTextButton(*free, "Button_GiveUp", "UI_Button_Red", {0, -170, 0}, P::Texts::GiveUp,
                  On(popup, &P::OnClickGiveUpNoHeart));
    popup->m_GiveUpNoHeartGroup = free;

    // The question sits over the pause panel and takes its touches.
    Object* question = B::Child(root, "Group_GiveUpQuestion", {}, false);
    // Depth 40 clears the highest part of the pause panel, the button captions at 30. The
    // question's own parts follow at 50 for the panel, 60 for its texts, icons and buttons, and 70
    // for the button captions. Anything added to the pause panel has to stay below 40 to remain
    // covered.
    engine::ui::Sprite* cover = B::AddSprite(*question, "Dim", "", "", {720, 2000}, {}, 40);
    cover->SetColor({0, 0, 0, 0.4f});
    cover->SetHitTarget(true);
    B::AddSprite(*question, "BG", B::CommonAtlas, "UI_Panel", {560, 460}, {}, 50);
    popup->m_GiveUpSubjectLabel = B::AddLabel(*question, "Label_Subject", 52, {500, 80}, {0, 160, 0}, 60);
    popup->m_GiveUpQuestionLabel = B::AddLabel(*question, "Label_Question", 32, {500, 100}, {0, 60, 0}, 60);
    // The heart, key and weapon icons share one spot, so OnClickGiveUp hides all three before it
    // shows one.
    popup->m_GiveUpHeartIcon =
        &B::AddSprite(*question, "Icon_Heart", B::CommonAtlas, "Icon_Heart", {64, 64}, {0, -20, 0}, 60)
             ->GetObject();
    popup->m_GiveUpKeyIcon = &B::AddSprite(*question, "Icon_Key", "Atlas/IngameBlockAtlas1",
                                           "G_LockKey_Yellow", {64, 64}, {0, -20, 0}, 60)
                                  ->GetObject();
    popup->m_GiveUpWeaponIcon =
        &B::AddSprite(*question, "Icon_Weapon", B::CommonAtlas, "hud_weapon", {64, 64}, {0, -20, 0}, 60)
             ->GetObject();
    AddTextButton(*question, "Button_Ok", "UI_Button_Red", {-125, -130, 0}, P::Texts::GiveUp,
                  On(popup, &P::OnClickGiveupOk), {230, 90}, 60);
    AddTextButton(*question, "Button_Cancel", "UI_Button_Green", {125, -130, 0}, P::Texts::PlayOn,
                  On(popup, &P::OnClickGiveupCancel), {230, 90}, 60);
    popup->m_GiveUpQuestionGroup = question;
}
} // namespace

ZKPopupArgs_IngamePause ZKPopupArgs_IngamePause::ForPlay(const ZKHudPlay& play)
{
    ZKPopupArgs_IngamePause args;
    // Without play info no turn counts as used, which leads to the free give-up row in the modes
    // that look at TurnUsed.
    args.TurnUsed = play.Info && play.Info->Turn > 0;
    // A play without start info is treated as a normal stage.
    const ZKIngameGameKind kind = play.Start ? play.Start->GameKind : ZKIngameGameKind::Normal;
    switch (kind)
    {
    case ZKIngameGameKind::Puzzle:
        args.Mode = ZKIngamePauseMode::PuzzleOrMergeMatch;
        break;
    // Shares the puzzle mode but clears TurnUsed even when turns were played, so it gets the free
    // row and gives up without a question.
    case ZKIngameGameKind::MergeMatch:
        args.Mode = ZKIngamePauseMode::PuzzleOrMergeMatch;
        args.TurnUsed = false;
        break;
    // Takes the first weapon of the player whose actor id is the local one. If there is no such
    // player, or no weapon, WeaponUID stays 0 and the question shows the default weapon picture.
    case ZKIngameGameKind::PVP:
        args.Mode = ZKIngamePauseMode::Pvp;
        if (play.Start)
            for (const ZKIngamePlayerInfo& player : play.Start->Players)
                if (player.ActorId == play.Start->MyActorId && !player.Weapons.empty())
                    args.WeaponUID = player.Weapons.front().WeaponID;
        break;
    case ZKIngameGameKind::Normal:
        args.Mode = ZKIngamePauseMode::Normal;
        break;
    }
    // Merge match and PvP show a name; normal and puzzle stages show their level if it is above 0.
    // With the fallback pattern, level 12 reads "Lv. 12". Otherwise the text stays empty.
    if (kind == ZKIngameGameKind::MergeMatch)
        args.StageText = Words(ZKPopup_IngamePause::Texts::MergeMatch);
    else if (kind == ZKIngameGameKind::PVP)
        args.StageText = Words(ZKPopup_IngamePause::Texts::Pvp);
    else if (play.Info && play.Info->FieldLevel > 0)
        args.StageText = ZKTextFormat::Format(Words(ZKPopup_IngamePause::Texts::Level), play.Info->FieldLevel);
    return args;
}

void ZKPopup_IngamePause::RegisterTemplate(engine::TemplateLibrary& library)
{
    // The first template at the path wins; later calls leave it as it is.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_IngamePause";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildPause);
}

const ZKPopupArgs_IngamePause* ZKPopup_IngamePause::Record() const
{
    // Gives null when there is no data or it is of another type, so callers have to test the
    // result before use.
    return dynamic_cast<const ZKPopupArgs_IngamePause*>(GetData().get());
}

bool ZKPopup_IngamePause::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_IngamePause*>(&args) != nullptr;
}

bool ZKPopup_IngamePause::OnInitialize()
{
    ShowQuestion(false);
    return true;
}

bool ZKPopup_IngamePause::OnShow(ZKPopupArgs& /*args*/)
{
    // Clears what an earlier opening may have left, a moved volume or an open question, before the
    // parts are filled from the new record.
    m_volumesChanged = false;
    ShowQuestion(false);
    UpdateUIState();
    return true;
}

void ZKPopup_IngamePause::OnHide()
{
    ShowQuestion(false);
    // Stored once per opening, and only when a slider moved a volume.
    if (!m_volumesChanged)
        return;
    // Cleared before storing, so another hide without a new slider move does not store again.
    m_volumesChanged = false;
    // The values stored are those the sound manager now holds, not the slider positions. If the
    // manager or the options are missing, nothing is stored.
    const ZKSoundManager* sound = ZKSoundManager::Instance();
    if (ZKISoundOptions* options = ZKSoundBoot::GetOptions(); sound && options)
        options->SetVolumes(sound->GetBGMVolume(), sound->GetSfxVolume());
}

void ZKPopup_IngamePause::Update()
{
    // The sliders are polled on each update rather than through a callback, and only while the
    // popup is shown, so a hidden popup does not touch the volumes.
    if (IsShow())
        ApplySliderVolumes();
}

void ZKPopup_IngamePause::ApplySliderVolumes()
{
    // The flag is only ever raised here. Assigning the result instead would let the next update
    // without a move erase an earlier change, and OnHide would then skip storing it.
    if (ZKPopupBuild::ApplyVolumeSliders(m_BgmSlider.Get(), m_SfxSlider.Get()))
        m_volumesChanged = true;
}

void ZKPopup_IngamePause::SyncSlidersFromVolumes()
{
    ZKPopupBuild::SyncVolumeSliders(m_BgmSlider.Get(), m_SfxSlider.Get());
}

bool ZKPopup_IngamePause::TryClose()
{
    // With the question open, back only hides it and reports the press as handled; the pause menu
    // stays. The next back press finds no question and goes to the base class.
    if (IsShow() && IsGiveUpQuestionShown())
    {
        ShowQuestion(false);
        return true;
    }
    return ZKPopupObject::TryClose();
}

bool ZKPopup_IngamePause::IsGiveUpQuestionShown() const
{
    const Object* question = m_GiveUpQuestionGroup.Get();
    // Looks at the group's own flag, not its parents', so it can be true while the popup itself is
    // hidden; TryClose therefore tests IsShow as well. A missing group counts as not shown.
    return question && question->IsActiveSelf();
}

void ZKPopup_IngamePause::ShowQuestion(bool show)
{
    SetShown(m_GiveUpQuestionGroup, show);
}

void ZKPopup_IngamePause::UpdateUIState()
{
    const ZKPopupArgs_IngamePause* record = Record();
    if (!record)
        return;
    // Done on opening, before Update next reads the sliders; a position left from an earlier
    // opening could otherwise be applied as the volume.
    SyncSlidersFromVolumes();
    SetText(m_StageLabel, record->StageText);
    // All three rows go off first, so a row from an earlier opening with another mode cannot stay
    // beside the new one.
    SetShown(m_GiveUpHeartGroup, false);
    SetShown(m_GiveUpPuzzleKeyGroup, false);
    SetShown(m_GiveUpNoHeartGroup, false);
    switch (record->Mode)
    {
    // A used turn decides the row: with TurnUsed true the heart row shows, with false the free
    // one. The puzzle mode below does the same with the key row.
    case ZKIngamePauseMode::Normal:
        SetShown(m_GiveUpHeartGroup, record->TurnUsed);
        SetShown(m_GiveUpNoHeartGroup, !record->TurnUsed);
        break;
    case ZKIngamePauseMode::PuzzleOrMergeMatch:
        SetShown(m_GiveUpPuzzleKeyGroup, record->TurnUsed);
        SetShown(m_GiveUpNoHeartGroup, !record->TurnUsed);
        break;
    // Shows the key row whether or not a turn was used, and OnClickGiveUp confirms for this mode
    // without asking.
    case ZKIngamePauseMode::Tripeaks:
        SetShown(m_GiveUpPuzzleKeyGroup, true);
        break;
    // Uses the free row because no heart or key is at stake, yet OnClickGiveUpNoHeart still sends
    // this mode to the question.
    case ZKIngamePauseMode::Pvp:
        SetShown(m_GiveUpNoHeartGroup, true);
        break;
    }
}

void ZKPopup_IngamePause::OnClickClose()
{
    Close();
}

void ZKPopup_IngamePause::OnClickGiveUp()
{
    // Sets up the question for the record's mode and opens it, or confirms straight away where
    // there is nothing to ask. The icons are hidden and the common subject set first, so each case
    // below changes only what differs.
    const ZKPopupArgs_IngamePause* record = Record();
    if (!record)
        return;
    SetShown(m_GiveUpKeyIcon, false);
    SetShown(m_GiveUpHeartIcon, false);
    SetShown(m_GiveUpWeaponIcon, false);
    SetText(m_GiveUpSubjectLabel, Words(Texts::GiveUpSubject));
    switch (record->Mode)
    {
    case ZKIngamePauseMode::Normal:
        // The period as it stands now: it may have begun or ended while paused.
        if (const auto& infinite = ZKSocialServices::Get().IsInfiniteHeartActive; infinite && infinite())
        {
            // During an infinite heart period no heart is lost, so the stage is given up without
            // the question. The return keeps the question from opening after the confirm.
            Confirm();
            return;
        }
        SetText(m_GiveUpQuestionLabel, Words(Texts::HeartQuestion));
        SetShown(m_GiveUpHeartIcon, true);
        break;
    case ZKIngamePauseMode::PuzzleOrMergeMatch:
        SetText(m_GiveUpQuestionLabel, Words(Texts::KeyQuestion));
        SetShown(m_GiveUpKeyIcon, true);
        break;
    case ZKIngamePauseMode::Tripeaks:
        Confirm();
        return;
    case ZKIngamePauseMode::Pvp:
        // Replaces the common subject set above the switch.
        SetText(m_GiveUpSubjectLabel, Words(Texts::PvpSubject));
        SetText(m_GiveUpQuestionLabel, Words(Texts::PvpQuestion));
        if (engine::Object* icon = m_GiveUpWeaponIcon.Get())
            if (auto* sprite = icon->GetComponent<engine::ui::Sprite>())
            {
                // The lookup may be unset and the uid may be 0. In both cases the picture call
                // gets null along with the name of the default weapon sprite.
                const auto& find = ZKPopupServices::Get().FindItem;
                B::ShowItemPicture(*sprite, find && record->WeaponUID ? find(record->WeaponUID) : nullptr,
                                   "hud_weapon");
            }
        SetShown(m_GiveUpWeaponIcon, true);
        break;
    }
    // Reached only by the modes that ask, and last, so the question appears with its texts and
    // icon already set.
    ShowQuestion(true);
}

void ZKPopup_IngamePause::OnClickGiveUpNoHeart()
{
    // The free row serves two cases. PvP goes on to the question, since leaving counts as a loss;
    // other modes confirm at once, such as a puzzle stage left before its first turn. Without a
    // record the click does nothing.
    const ZKPopupArgs_IngamePause* record = Record();
    if (record && record->Mode == ZKIngamePauseMode::Pvp)
        OnClickGiveUp();
    else if (record)
        Confirm();
}

void ZKPopup_IngamePause::OnClickGiveupOk()
{
    // Hidden before the confirm, so the question is already closed when the confirm callback runs.
    ShowQuestion(false);
    Confirm();
}

void ZKPopup_IngamePause::OnClickGiveupCancel()
{
    // Only the question closes; the pause menu stays open and the stage is not resumed.
    ShowQuestion(false);
}
