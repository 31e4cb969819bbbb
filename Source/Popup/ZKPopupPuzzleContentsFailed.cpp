/*
 * Shows a failed puzzle play and lets the player retry or give up. Open stores the block count and
 * both callbacks in one args record; OnShow plays the fail sound, and UpdateUIState writes the
 * labels from that record and the live ticket counts. Retry runs through Confirm and giving up
 * through Close, so the callbacks given to Open decide what follows. BuildFailed fills the handles
 * that these methods read.
 */
#include "ZKPopupPuzzleContentsFailed.h"

#include "ZKContentsRules.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupText.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPopup_TicketRefill.h"
#include "ZKUISound.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace
{
using B = ZKHudBuild;
using P = ZKPopupPuzzleContentsFailed;

void BuildFailed(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    auto* sound = root.AddComponent<ZKUISound>();
    // The sound is only set up here; OnShow starts it, so it plays again each time the popup is
    // shown.
    sound->SetSoundID(ZKPopup_IngameFailed::FailedSoundID);
    sound->SetTrigger(ZKUISoundTrigger::Custom);
    popup->m_FailedSound = sound;
    engine::Object& panel = ZKPopupBuild::Panel(root, {600, 640});
    ZKPopupBuild::Caption(panel, "Label_Title", 48, {500, 64}, {0, 250, 0},
                          ZKPopupText::Get(P::FailedTextId, "Failed"));
    ZKPopupBuild::Caption(panel, "Label_Mode", 30, {500, 40}, {0, 190, 0}, ZKPopupText::Get(901826, "Puzzle"));
    engine::Object* remain = B::Child(panel, "Remain", {0, 90, 0});
    B::AddSprite(*remain, "BG", B::CommonAtlas, "UI_Panel", {440, 90}, {}, 14)->SetColor({0.99f, 0.80f, 0.86f, 1});
    ZKPopupBuild::Caption(*remain, "Label_Remain", 28, {260, 40}, {-70, 0, 0},
                          ZKPopupText::Get(P::RemainTextId, "Blocks left"));
    popup->m_RemainBlockCount = ZKPopupBuild::Caption(*remain, "Label_RemainCount", 44, {120, 56}, {150, 0, 0});
    engine::Object* choco = B::Child(panel, "Choco", {0, -20, 0});
    B::AddSprite(*choco, "BG", B::CommonAtlas, "UI_Panel", {440, 80}, {}, 14)->SetColor({0.93f, 0.87f, 0.76f, 1});
    ZKPopupBuild::Caption(*choco, "Label_Tickets", 28, {220, 40}, {-90, 0, 0}, ZKPopupText::Get(902142, "Tickets"));
    popup->m_NeedChoco = ZKPopupBuild::Caption(*choco, "Label_NeedChoco", 40, {160, 50}, {130, 0, 0});
    ZKPopupBuild::TextButton(panel, "Button_Retry", "UI_Button_Green", {0, -140, 0},
                             ZKPopupText::Get(P::RetryTextId, "Retry"), ZKPopupBuild::On(popup, &P::OnClickShowRetry),
                             {320, 96});
    ZKPopupBuild::TextButton(panel, "Button_GiveUp", "UI_Button_Red", {0, -250, 0},
                             ZKPopupText::Get(P::GiveUpTextId, "Give up"), ZKPopupBuild::On(popup, &P::OnClickGiveUp),
                             {260, 80});
}
} // namespace

void ZKPopupPuzzleContentsFailed::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Registering again under the same path does nothing.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PuzzleContentsFailed";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildFailed);
}

bool ZKPopupPuzzleContentsFailed::Open(int32_t remainBlockCount, std::function<void()> retry,
                                       std::function<void()> giveUp)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    if (!popups)
        return false;
    auto args = std::make_shared<ZKPopupArgs_PuzzleContentsFailed>();
    args->RemainBlockCount = remainBlockCount;
    ZKPopupBuild::SetActions(*args, std::move(retry), std::move(giveUp));
    // Both tests are needed: on false the caller knows that the popup isn't up and the player has
    // no buttons to press.
    return popups->OpenPopup(args) && popups->IsPopupShown(ZKPopupType::PuzzleContentsFailed);
}

bool ZKPopupPuzzleContentsFailed::CanShow(const ZKPopupArgs& args)
{
    // A null result means args of another class, whose block count UpdateUIState couldn't read.
    return dynamic_cast<const ZKPopupArgs_PuzzleContentsFailed*>(&args) != nullptr;
}

bool ZKPopupPuzzleContentsFailed::OnShow(ZKPopupArgs&)
{
    if (ZKUISound* sound = m_FailedSound.Get())
        sound->Play();
    UpdateUIState();
    return true;
}

void ZKPopupPuzzleContentsFailed::UpdateUIState()
{
    const auto* record = dynamic_cast<const ZKPopupArgs_PuzzleContentsFailed*>(GetData().get());
    // The tickets come from the rules and not the record, because a refill can change them while
    // the popup is open: "0/5" may turn into "5/5" on the next refresh. The block count stays at
    // what Open was given, or 0 without a record.
    ZKPopupBuild::SetText(m_NeedChoco, std::to_string(ZKContentsRules::GetPuzzleTicketCount()) + "/" +
                                           std::to_string(ZKContentsRules::GetPuzzleTicketRefillCount()));
    ZKPopupBuild::SetText(m_RemainBlockCount, std::to_string(record ? record->RemainBlockCount : 0));
}

void ZKPopupPuzzleContentsFailed::OnClickShowRetry()
{
    // Asks the rules again at the click, so a label that is out of date can't decide the retry.
    if (ZKContentsRules::GetPuzzleTicketCount() > 0)
        return Confirm();
    // Confirm isn't called on this path, so the retry waits for another click. The handle covers a
    // popup that is gone by the time the refill reports back, and IsShow one that is hidden.
    ZKPopup_TicketRefill::Open(ZKPlayContentsKind::Puzzle,
                               [popup = engine::Handle<P>(this)]
                               {
                                   if (P* p = popup.Get(); p && p->IsShow())
                                       p->UpdateUIState();
                               });
}
