/*
 * Offers a refill of a mode's tickets in exchange for a rewarded advert. Open puts the mode into
 * the record and OnShow displays what a refill gives. The button then starts a chain of callbacks:
 * the advert's result, the mode's own refill request, its answer, and the item result whose
 * callback closes the popup. Each callback reaches the popup through a handle and stops if it is
 * gone. The mode travels along the chain by value, because the record is dropped when the popup
 * hides.
 */
#include "ZKPopup_TicketRefill.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardAdsLogic.h"
#include "ZKShopRecords.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
using P = ZKPopup_TicketRefill;

void BuildRefill(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = ZKPopupBuild::Panel(root, {600, 520});
    ZKPopupBuild::Caption(panel, "Label_Title", 42, {500, 60}, {0, 190, 0},
                          ZKPopupText::Get(P::TitleTextId, "Out of tickets"));
    ZKPopupBuild::Caption(panel, "Label_Refill", 30, {500, 44}, {0, 100, 0},
                          ZKPopupText::Get(P::RefillTextId, "Watch an advert for more tickets"));
    popup->m_AdsRewardCountLabel = ZKPopupBuild::Caption(panel, "Label_Count", 56, {300, 70}, {0, 20, 0});
    // Built hidden; UpdateAdsSkip shows the group when the player owns at least one ad-skip
    // ticket.
    engine::Object* skip = B::Child(panel, "AdsSkip", {0, -60, 0}, false);
    ZKPopupBuild::Caption(*skip, "Label_Skip", 26, {300, 36}, {-40, 0, 0},
                          ZKPopupText::Get(P::AdsSkipTextId, "Ad-skip tickets"));
    popup->m_AdsSkipLabel = ZKPopupBuild::Caption(*skip, "Label_SkipCount", 30, {80, 36}, {150, 0, 0});
    popup->m_AdsSkipGroup = skip;
    ZKPopupBuild::TextButton(panel, "Button_Ads", "UI_Button_Green", {0, -160, 0},
                             ZKPopupText::Get(P::WatchTextId, "Watch"), ZKPopupBuild::On(popup, &P::OnClickStaminaAdsBtn),
                             {320, 96});
    ZKPopupBuild::TextButton(panel, "Button_Close", "UI_Button_Red", {240, 210, 0}, "X",
                             ZKPopupBuild::On(popup, &P::OnClickClose), {70, 70});
}
} // namespace

void ZKPopup_TicketRefill::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PuzzleTicketBuy";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildRefill);
}

bool ZKPopup_TicketRefill::Open(ZKPlayContentsKind kind, std::function<void()> closed)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    if (!popups)
        return false;
    auto args = std::make_shared<ZKPopupArgs_PuzzleTicketBuy>();
    args->ContentsKind = kind;
    // The same function goes into both actions, so the caller is told whether the popup was
    // confirmed or closed.
    ZKPopupBuild::SetActions(*args, closed, closed);
    // An accepted request is not enough: the popup must also be showing now, or the caller gets
    // false.
    return popups->OpenPopup(args) && popups->IsPopupShown(ZKPopupType::PuzzleTicketBuy);
}

// The amounts come from the contents rules. PvP leaves the switch and falls through to 0.
int32_t ZKPopup_TicketRefill::RefillCount(ZKPlayContentsKind kind)
{
    switch (kind)
    {
    case ZKPlayContentsKind::Puzzle: return ZKContentsRules::GetPuzzleTicketRefillCount();
    case ZKPlayContentsKind::Tripeaks: return ZKContentsRules::GetTriPeaksTicketRefillCount();
    case ZKPlayContentsKind::MergeMatch: return ZKContentsRules::GetMergeMatchTicketRefillCount();
    case ZKPlayContentsKind::Pvp: break;
    }
    return 0;
}

bool ZKPopup_TicketRefill::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_PuzzleTicketBuy*>(&args) != nullptr;
}

// Keeps the record for the button, which needs the mode later. A refill of 5 tickets is shown as
// "+5".
bool ZKPopup_TicketRefill::OnShow(ZKPopupArgs&)
{
    m_record = std::dynamic_pointer_cast<ZKPopupArgs_PuzzleTicketBuy>(GetData());
    UpdateAdsSkip();
    // PvP has no tickets: its label stays as it was.
    if (m_record && m_record->ContentsKind != ZKPlayContentsKind::Pvp)
        ZKPopupBuild::SetText(m_AdsRewardCountLabel, "+" + std::to_string(RefillCount(m_record->ContentsKind)));
    return true;
}

void ZKPopup_TicketRefill::UpdateAdsSkip()
{
    const int32_t skips = ZKContentsRules::GetAdsSkipTicketCount();
    // At 0 the whole group is hidden, so the "0" written to its label is not seen.
    ZKPopupBuild::SetShown(m_AdsSkipGroup, skips > 0);
    ZKPopupBuild::SetText(m_AdsSkipLabel, std::to_string(skips));
}

void ZKPopup_TicketRefill::OnClickStaminaAdsBtn()
{
    if (!m_record)
        return;
    const ZKPlayContentsKind kind = m_record->ContentsKind;
    // The starting value is a placeholder: the switch sets the placement for each mode with
    // tickets, and PvP returns before an advert is asked for.
    ZKRewardAdsType placement = ZKRewardAdsType::PuzzleTicket;
    switch (kind)
    {
    case ZKPlayContentsKind::Puzzle: placement = ZKRewardAdsType::PuzzleTicket; break;
    case ZKPlayContentsKind::Tripeaks: placement = ZKRewardAdsType::TriPeaksTicket; break;
    case ZKPlayContentsKind::MergeMatch: placement = ZKRewardAdsType::MergeMatchTicket; break;
    case ZKPlayContentsKind::Pvp: return;
    }
    // The mode is copied into the callback because OnHide clears m_record, which may happen before
    // the advert reports back.
    ZKRewardAdsLogic::ShowRewardAd(placement,
                                   [self = engine::Handle<P>(this), kind](bool rewarded)
                                   {
                                       if (P* p = self.Get())
                                           p->OnAdResult(kind, rewarded);
                                   });
}

void ZKPopup_TicketRefill::OnAdResult(ZKPlayContentsKind kind, bool rewarded)
{
    // A refused or failed advert leaves the popup as it is; the advert flow
    // told the player why.
    if (!rewarded)
        return;
    // The advert may have been paid for with an ad-skip ticket, so the count is read again before
    // the request goes out.
    UpdateAdsSkip();
    // One handler serves three requests. Their answers are different types with differently named
    // ticket fields, so the casts find out which one arrived.
    const auto answered = ZKPopupRequest::Locked(
        [self = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
        {
            P* p = self.Get();
            if (!p)
                return;
            // Stays 0 when the answer is null or of another type, since a cast of a null pointer
            // gives null.
            int32_t tickets = 0;
            if (const auto* puzzle = dynamic_cast<const ZKRewardAdsPuzzleTicketResponse*>(answer.get()))
                tickets = puzzle->PuzzleTicket;
            else if (const auto* tri = dynamic_cast<const ZKRewardAdsTriPeaksTicketResponse*>(answer.get()))
                tickets = tri->Ticket;
            else if (const auto* mm = dynamic_cast<const ZKRewardAdsMergeMatchTicketResponse*>(answer.get()))
                tickets = mm->Ticket;
            // Success is judged apart from the ticket count, and a null answer counts as a
            // failure.
            p->OnRefillResponse(answer && answer->IsSuccess, tickets);
        });
    switch (kind)
    {
    case ZKPlayContentsKind::Puzzle: ZKRequestSender::RewardAdsPuzzleTicket(answered); break;
    case ZKPlayContentsKind::Tripeaks: ZKRequestSender::RewardAdsTriPeaksTicket(answered); break;
    case ZKPlayContentsKind::MergeMatch: ZKRequestSender::RewardAdsMergeMatchTicket(answered); break;
    case ZKPlayContentsKind::Pvp: break;
    }
}

void ZKPopup_TicketRefill::OnRefillResponse(bool ok, int32_t tickets)
{
    // A failed request shows the error and leaves this popup open, so the player can try again or
    // close it.
    if (!ok)
        return ZKPopupOpener::ShowConfirmError();
    // The gain is presented starting from this popup's position. Closing is left to the callback,
    // which goes through a handle in case the popup has gone by then.
    ZKPopupOpener::OpenItemGetResult(false, ZKGameConstants::Table.PuzzleTicketItemUID, tickets,
                                     GetObject().GetTransform().GetPosition(),
                                     [self = engine::Handle<P>(this)](bool)
                                     {
                                         if (P* p = self.Get())
                                             p->Close();
                                     });
}
