/*
 * Turns plain values and callbacks from the game into popup argument records and hands them to the
 * popup manager, or to the popup class's own opening call. Most openers take the same path: fill a
 * record, set the caller's continuation as its confirm and close callbacks, then go through
 * OpenPopup, which tries a plain box when the build has no template for that kind. Reward results
 * form a chain, from purchase or grant to the item popup, then to a completed collection and at
 * last to the caller's callback. Game data and the player's holdings come from the hooks in
 * ZKPopupServices, most of which are tested before use, and toasts go through one shared sink that
 * the game installs.
 */
#include "ZKPopupOpener.h"
#include "ZKPopup_WeaponInfo.h"
#include "ZKPopup_FakeAds.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupServices.h"
#include "ZKPopupRequest.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKTimeUtil.h"
#include "ZKItemData.h"
#include "ZKHudMainScreen.h"
#include "ZKHudPlay.h"
#include "ZKAccountRecords.h"
#include "ZKPopup_AppEvaluateRequest.h"
#include "ZKPopup_BugFixReward.h"
#include "ZKPopup_Collection.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_DecorateNoStar.h"
#include "ZKPopup_BoostShop.h"
#include "ZKPopup_ConsumeItemShop.h"
#include "ZKPopup_GoldShop.h"
#include "ZKPopup_PiggyBank.h"
#include "ZKPopup_SaleShop.h"
#include "ZKPopup_PremiumTicket.h"
#include "ZKPopup_MusicPlayReward.h"
#include "ZKPopup_SNSGetDirect.h"
#include "ZKPopup_SummerEventOpen.h"
#include "ZKRequestSender.h"
#include "ZKPopup_IngamePause.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKUIActorObject.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_ItemListGetResult.h"
#include "ZKPopup_StaminaShort.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUITemplate.h"
#include "ZKAnalyticsCatalogue.h"
#include "ZKPopup_BuyStarTicket.h"
#include "ZKPopup_BuyStarTicketResult.h"
#include "ZKInAppPurchase.h"
#include "ZKPopup_StarChest.h"
#include "ZKPopup_BeginUserReward.h"
#include "ZKPopup_DailyReward.h"
#include "ZKPopup_ItemChestReward.h"
#include "ZKPopup_SummerEventDailyReward.h"
#include "ZKPopup_StarChestSeasonComplete.h"
#include "ZKPopup_StarChestSeasonNewOpen.h"
#include "ZKPopup_MergeMatchReward.h"
#include "ZKPopup_PvpReward.h"

#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <string>

namespace
{
// Asked for again on each use instead of being kept, and it may be null, so callers test it first.
ZKPopupManager* Manager()
{
    return ZKPopupManager::Instance();
}

// Calling an empty std::function throws, so continuations a caller may leave out go through here.
// It returns void, which lets an opener write "return Run(next)" as its early exit.
void Run(const ZKPopupOpener::Action& action)
{
    if (action)
        action();
}

// Both callbacks of a record run the same continuation.
ZKPopupCallback Then(ZKPopupOpener::Action next)
{
    // The callback owns its copy of the continuation, because it runs long after the opener has
    // returned. The record passed in is ignored, so this suits only callers that need no data back
    // from the popup.
    return [next = std::move(next)](ZKPopupArgs&) { Run(next); };
}

// A popup of its own record whose answer, either one, runs onEnd.
// A kind the build has no template for: a plain box in its place, whose
// answer leads on as the popup's own would, so a chain waiting on it goes on.
bool OpenMissingFallback(ZKPopupManager& manager, const std::shared_ptr<ZKPopupArgs>& args)
{
    // Steps in only when a missing template is the reason for the failure. If the manager already
    // has a popup of this kind, or its template exists, the failure had another cause and stays a
    // failure. A Common record is turned away too, so a plain box that cannot open does not try to
    // replace itself without end.
    if (!args || args->PopupType == ZKPopupType::None || args->PopupType == ZKPopupType::Common ||
        manager.GetPopup(args->PopupType) || ZKUITemplate::Exists(manager.GetTable().GetPath(args->PopupType)))
        return false;
    // The kind is logged as its number in ZKPopupType.
    engine::Log::Warning("popup kind " + std::to_string(static_cast<int>(args->PopupType)) +
                         " has no template; showing a plain box");
    auto box = std::make_shared<ZKPopup_CommonArgs>();
    // Confirm on the box answers the original as confirmed and close as closed. For
    // OpenDecorateNoStar that means the box's confirm still runs onPlay and its close runs
    // onClose. Capturing args keeps the original record alive until the box is answered.
    box->SetCallbacks(
        [args](ZKPopupArgs&)
        {
            // Answer first, clear after: clearing first would drop the continuation before it ran.
            // Once cleared, the record holds no callbacks to run a second time.
            args->InvokeConfirm();
            args->ClearCallbacks();
        },
        [args](ZKPopupArgs&)
        {
            args->InvokeClose();
            args->ClearCallbacks();
        });
    box->ButtonType = ZKCommonPopupButtonType::Confirm;
    box->Title = ZKPopupText::Get(ZKPopupOpener::Texts::MissingTitle, "Notice");
    box->Text = ZKPopupText::Get(ZKPopupOpener::Texts::MissingText, "This window cannot be shown right now.");
    return ZKPopupOpener::OpenPopup(box);
}

// Serves popups whose record needs no more than constructor values. When it returns false nothing
// was opened and onEnd has not been run.
template <class Args, class... Values> bool OpenEnded(ZKPopupOpener::Action onEnd, Values&&... values)
{
    auto args = std::make_shared<Args>(std::forward<Values>(values)...);
    // onEnd is copied into both callbacks. Moving it into one would leave the other empty, and
    // which of the two the player triggers is not known yet.
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    return ZKPopupOpener::OpenPopup(args);
}
} // namespace

// The openers that build a record here all end in this call. True means something is up that can
// answer the record, either the popup itself or the plain box in its place; false means the
// callbacks were not run by this call.
bool ZKPopupOpener::OpenPopup(const std::shared_ptr<ZKPopupArgs>& args)
{
    ZKPopupManager* manager = Manager();
    // Without a manager there is nowhere to show even the plain box, so the fallback is not tried.
    if (!manager)
        return false;
    // The manager lays a newly shown popup over the open ones.
    if (!manager->OpenPopup(args))
        return OpenMissingFallback(*manager, args);
    return true;
}

// Without a manager nothing can be shown, so the answer is false. The close calls below treat a
// missing manager the same way.
bool ZKPopupOpener::IsPopupShown(ZKPopupType type)
{
    ZKPopupManager* manager = Manager();
    return manager && manager->IsPopupShown(type);
}

bool ZKPopupOpener::ClosePopup(ZKPopupType type)
{
    ZKPopupManager* manager = Manager();
    return manager && manager->ClosePopup(type);
}

bool ZKPopupOpener::CloseAllPopups()
{
    ZKPopupManager* manager = Manager();
    return manager && manager->CloseAllPopups();
}

ZKPopupType ZKPopupOpener::GetTopPopupType()
{
    ZKPopupManager* manager = Manager();
    // MaxCount stands for "no popup" when there is no manager, so callers must not use the result
    // as an index without testing it.
    return manager ? manager->GetTopPopupType() : ZKPopupType::MaxCount;
}

int ZKPopupOpener::GetOpenPopupCount()
{
    ZKPopupManager* manager = Manager();
    return manager ? manager->GetOpenPopupCount() : 0;
}

bool ZKPopupOpener::IsUIBusy()
{
    return ZKUIGlobalError::IsActive() || GetOpenPopupCount() > 0;
}

// The texts and callbacks are taken by value and moved into the record, so a caller's temporaries
// need not outlive the call. The result of opening is dropped: a caller that must know whether the
// box came up has to build the record and use OpenPopup.
void ZKPopupOpener::OpenCommonPopup(std::string title, std::string text, ZKCommonPopupButtonType buttonType,
                                    ZKPopupCallback onConfirm, ZKPopupCallback onClose, bool muteYesButtonSound)
{
    auto args = std::make_shared<ZKPopup_CommonArgs>();
    args->SetCallbacks(std::move(onConfirm), std::move(onClose));
    args->ButtonType = buttonType;
    args->Title = std::move(title);
    args->Text = std::move(text);
    args->MuteYesButtonSound = muteYesButtonSound;
    OpenPopup(args);
}

// Replaces both hooks together. Setting a sink without Show sends later toasts to the log.
void ZKPopupOpener::SetToastSink(ToastSink sink)
{
    s_toast = std::move(sink);
}

void ZKPopupOpener::ShowToast(const std::string& text, float x, float y, bool force)
{
    // Before the game installs a sink, the text is logged instead of being lost. Force makes no
    // difference here.
    if (!s_toast.Show)
    {
        engine::Log::Info("toast: " + text);
        return;
    }
    // An unforced toast is dropped, not queued, while another one shows. If the sink cannot tell
    // whether one shows, the toast goes out.
    if (force || !s_toast.IsShowing || !s_toast.IsShowing())
        s_toast.Show(text, x, y);
}

// The level replaces {0} in the text, so 12 gives "Boosters open at level 12" with the fallback
// words. It is forced, so it shows even while another toast is up.
void ZKPopupOpener::ShowBoostLockedToast(int32_t level)
{
    ShowToast(ZKPopupText::Format(ZKPopupText::Get(Texts::BoostLocked, "Boosters open at level {0}"),
                                  std::to_string(level)),
              0, 0, true);
}

void ZKPopupOpener::ShowConfirmError(Action onConfirm)
{
    // The bool the error box answers with is ignored, so onConfirm runs for either value. An empty
    // onConfirm is allowed and is tested before the call.
    ZKUIGlobalError::ShowError(ZKPopupText::Get(Texts::ErrorTitle, "Notice"),
                               ZKPopupText::Get(Texts::ErrorMessage, "That could not be done right now. Please try again later."),
                               false,
                               [onConfirm = std::move(onConfirm)](bool)
                               {
                                   if (onConfirm)
                                       onConfirm();
                               });
}

// With "Gem pack" and "E7" and the fallback words, the box reads "Gem pack could not be bought.",
// a blank line, then "[Error : E7]". No callback is given, so the caller is not told when the box
// goes away.
void ZKPopupOpener::ShowPurchaseError(const std::string& first, const std::string& second)
{
    ZKUIGlobalError::ShowError(ZKPopupText::Get(Texts::ErrorTitle, "Notice"),
                               first + " " + ZKPopupText::Get(Texts::NotBought, "could not be bought.") + "\n\n[" +
                                   ZKPopupText::Get(Texts::Error, "Error") + " : " + second + "]",
                               false, nullptr);
}

void ZKPopupOpener::ShowAdsError(const std::string& errorText, ResultCallback onResult)
{
    const std::string reason = errorText.empty() ? "unknown error" : errorText;
    // onResult is copied into both answers since either may be the one that runs. The last
    // argument mutes the sound of the yes button.
    OpenCommonPopup(ZKPopupText::Get(Texts::AdsErrorTitle, "Advert failed"),
                    ZKPopupText::Get(Texts::AdsErrorText, "No advert could be loaded. Try again?") + "\n\n[" +
                        ZKPopupText::Get(Texts::Error, "Error") + " : " + reason + "]",
                    ZKCommonPopupButtonType::YesNo,
                    [onResult](ZKPopupArgs&)
                    {
                        if (onResult)
                            onResult(true);
                    },
                    [onResult](ZKPopupArgs&)
                    {
                        if (onResult)
                            onResult(false);
                    },
                    true);
}

void ZKPopupOpener::ShowDatedToast(const std::string& text, float x, float y)
{
    // The date takes the first line and the bracketed head starts the second. The text follows the
    // closing bracket with no space, so a caller wanting a gap must put it in the text.
    ShowToast(ZKTimeUtil::FormatLocalDate() + "\n[" + ZKPopupText::Get(Texts::DatedToastHead, "Notice") + "]" + text,
              x, y, true);
}

void ZKPopupOpener::ShowQuitConfirm(Action onClose)
{
    OpenCommonPopup(
        ZKPopupText::Get(Texts::ErrorTitle, "Notice"), ZKPopupText::Get(Texts::QuitText, "Do you want to quit the game?"),
        ZKCommonPopupButtonType::YesNo,
        [](ZKPopupArgs&)
        {
            // The hook is read when the player says yes, not when the box opens, so it may be set
            // in between. With no hook set, yes just closes the box.
            if (QuitApplication)
                QuitApplication();
        },
        Then(std::move(onClose)), true);
}

void ZKPopupOpener::ShowFixedToast(const FixedToast& toast)
{
    // The id picks the localized text and the entry's own words stand in for it. Position 0, 0 is
    // the centre of the screen.
    ShowToast(ZKPopupText::Get(toast.TextId, toast.Words), 0, 0, toast.Forced);
}

// These eight are bound to FixedToasts by position, so reordering that table changes what they
// show without any compile error. ShowToastText3, for example, takes index 2, the failed request
// notice, which is unforced and gives way to a toast already up.
void ZKPopupOpener::ShowToastText1() { ShowFixedToast(FixedToasts[0]); }
void ZKPopupOpener::ShowToastText2() { ShowFixedToast(FixedToasts[1]); }
void ZKPopupOpener::ShowToastText3() { ShowFixedToast(FixedToasts[2]); }
void ZKPopupOpener::ShowToastText4() { ShowFixedToast(FixedToasts[3]); }
void ZKPopupOpener::ShowToastText5() { ShowFixedToast(FixedToasts[4]); }
void ZKPopupOpener::ShowToastText6() { ShowFixedToast(FixedToasts[5]); }
void ZKPopupOpener::ShowToastText7() { ShowFixedToast(FixedToasts[6]); }
void ZKPopupOpener::ShowToastText8() { ShowFixedToast(FixedToasts[7]); }

bool ZKPopupOpener::ShowFixedToastOf(uint32_t textId)
{
    // The first entry with the id wins, so ids in the table need to stay unique for the later
    // entries to be reachable.
    for (const FixedToast& toast : FixedToasts)
        if (toast.TextId == textId)
        {
            ShowFixedToast(toast);
            return true;
        }
    return false;
}

// Does nothing on purpose of its callers' sake: they can call it in any build without a test of
// their own.
void ZKPopupOpener::ShowDebugNotice(const std::string&) {}

namespace
{
// Whether the player holds the price; short, the gold shop opens.
bool HasPriceOrOpenShop(ZKBuyPriceType type, int32_t amount)
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    // Gold, chocolate and watermelons are checked before a request is sent. Any other price type
    // falls out of the switch and counts as payable, so the answer to the request decides.
    switch (type)
    {
    case ZKBuyPriceType::Gold:
        return ZKPopupOpener::HasGoldOrOpenShop(amount);
    case ZKBuyPriceType::Chocolate:
    case ZKBuyPriceType::Watermelone:
    {
        const auto& held = type == ZKBuyPriceType::Chocolate ? s.Chocolate : s.Watermelone;
        // A missing hook counts as holding nothing. Holding exactly the price is enough: 30 held
        // against a price of 30 passes, 29 opens the shop.
        if ((held ? held() : 0) >= amount)
            return true;
        ZKPopupOpener::OpenGoldShop();
        return false;
    }
    }
    return true;
}
} // namespace

// Resolves the item to its shop row, checks the price, sends the request, then shows what was
// granted. onResult may be empty. On success it waits until the result popups are done; on the
// failure paths it is called with false straight away.
void ZKPopupOpener::BuyShopItemWithGoods(ZKShopBuyType buyType, uint32_t buyItemUID, ResultCallback onResult)
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(buyItemUID) : nullptr;
    // A TriPeaks consume item is sold as the item it stands for.
    if (const auto* tripeaks = dynamic_cast<const ZKItemData_TripeaksConsume*>(item))
        item = s.FindItem(tripeaks->ConsumeRefUID);
    // The shop row is found by the item's link id, not by its UID. An unknown item, or a missing
    // hook, ends as a null row and takes the same exit below.
    const ZKShopItemData* row = item && s.FindShopItem ? s.FindShopItem(item->GetterOwnLinkID()) : nullptr;
    if (!row)
    {
        engine::Log::Error("no shop sells item " + std::to_string(buyItemUID));
        if (onResult)
            onResult(false);
        return;
    }
    // When the price is short, the gold shop is already opening as this answers false, so the
    // caller should not put up a message of its own.
    if (!HasPriceOrOpenShop(row->ItemBuyPriceType, row->BuyPriceAmount))
    {
        if (onResult)
            onResult(false);
        return;
    }
    // Copied out now because the answer arrives later. For a TriPeaks item this is the UID of the
    // item it stands for, which differs from buyItemUID and is what the grant is matched against.
    const uint32_t referenced = item->UID;
    ZKRequestSender::BuyShopItem(
        buyType, item->GetterOwnLinkID(),
        ZKPopupRequest::Locked(
            [buyType, buyItemUID, referenced, onResult](const ZKRequestRecordPtr& answer)
            {
                // The cast gives null for no answer as well as for an answer of another type, and
                // both then count as a refused purchase.
                const auto* response = dynamic_cast<const ZKBuyShopItemResponse*>(answer.get());
                if (!answer || !answer->IsSuccess || !response)
                {
                    // The caller hears false at once, while the error box is still up; it does not
                    // wait for the player to answer it.
                    ShowConfirmError();
                    if (onResult)
                        onResult(false);
                    return;
                }
                // Wraps onResult as a plain continuation, so that the popup chains can carry it to
                // their end.
                const Action bought = [onResult]
                {
                    if (onResult)
                        onResult(true);
                };
                if (buyType != ZKShopBuyType::TriPeaksConsume)
                {
                    // The list is built on the heap because the chain edits it in place. The
                    // continuation below also captures it, which keeps it alive until the chain
                    // has ended.
                    auto entries = std::make_shared<std::vector<ZKRewardEntry>>(
                        ZKRewardLogic::GetRewardEntryList(response->Reward.get(), true, ZKGameConstants::Table));
                    return OpenRewardChain(entries.get(), [entries, bought] { bought(); });
                }
                // The TriPeaks item shows as itself with the count of the item it stands for.
                if (response->Reward && response->Reward->ItemList)
                    for (const ZKItemGrant& grant : *response->Reward->ItemList)
                        if (grant.ItemUID == referenced)
                        {
                            // If item 7 stands for item 4 and the grant holds three of item 4, the
                            // popup shows item 7 with a count of 3. The entry may live on the
                            // stack because OpenRewardResult copies it.
                            ZKRewardEntry entry;
                            entry.ItemUID = buyItemUID;
                            entry.Count = grant.Count;
                            entry.IsBuy = true;
                            return OpenRewardResult(&entry, bought);
                        }
                // Reached when the grant has no entry for the item stood for. The purchase still
                // succeeded, so the caller is told so without a popup.
                bought();
            }));
}

void ZKPopupOpener::OpenRewardChain(std::vector<ZKRewardEntry>* entries, Action onCallback)
{
    if (!entries || entries->empty())
        return Run(onCallback);
    // Done after the null test and before picking the first entry: a list of items 0, 7, 9 becomes
    // 7, 9 in the caller's own vector, and item 7 is shown.
    std::erase_if(*entries, [](const ZKRewardEntry& e) { return e.ItemUID == 0; });
    if (entries->empty())
        return Run(onCallback);
    OpenRewardResult(&entries->front(), std::move(onCallback));
}

// Shows one item, then checks whether it completed a collection before the caller's continuation
// runs. The entry is copied, so the caller may free it as soon as this returns.
void ZKPopupOpener::OpenRewardResult(const ZKRewardEntry* entry, Action onCallback, std::string buyText)
{
    if (!entry)
        return Run(onCallback);
    auto args = std::make_shared<ZKPopup_ItemGetResultArgs>();
    args->RewardEntry = *entry;
    args->BuyText = std::move(buyText);
    // Kept by value because the entry pointer may be dead by the time the popup closes.
    const uint32_t uid = entry->ItemUID;
    const auto next = [uid, onCallback](ZKPopupArgs&) { OpenCollectionComplete(uid, onCallback); };
    // The same continuation serves confirm and close, since the reward is already granted and the
    // chain must go on either way.
    args->SetCallbacks(next, next);
    OpenPopup(args);
}

void ZKPopupOpener::OpenRewardList(std::vector<ZKRewardEntry>* entries, Action onCallback, std::string title)
{
    if (!entries)
        return Run(onCallback);
    std::erase_if(*entries, [](const ZKRewardEntry& e) { return e.ItemUID == 0; });
    if (entries->empty())
        return Run(onCallback);
    // A single entry gets the item popup, which takes no title, so the title is dropped here. Two
    // or more go to the list popup with it.
    if (entries->size() == 1)
        return OpenRewardResult(&entries->front(), std::move(onCallback));
    OpenItemListGetResult(*entries, std::move(onCallback), std::move(title));
}

void ZKPopupOpener::OpenItemListGetResult(const std::vector<ZKRewardEntry>& entries, Action onCallback,
                                          std::string title)
{
    // Only the list's first avatar item can have completed a collection.
    uint32_t avatarID = 0;
    // Without this hook no item can be recognised as an avatar item, so the id stays 0 and the
    // entries are still listed.
    const auto& find = ZKPopupServices::Get().FindItem;
    for (const ZKRewardEntry& entry : entries)
        if (const ZKItemData* item = find ? find(entry.ItemUID) : nullptr; item && item->IsAvatar())
        {
            avatarID = entry.ItemUID;
            break;
        }
    auto args = std::make_shared<ZKPopup_ItemListGetResultArgs>();
    // The record takes its own copy of the list, so the caller's vector may change or go away
    // while the popup is up.
    args->RewardEntryList = entries;
    args->Title = std::move(title);
    const auto next = [avatarID, onCallback = std::move(onCallback)](ZKPopupArgs&)
    { OpenCollectionComplete(avatarID, onCallback); };
    args->SetCallbacks(next, next);
    OpenPopup(args);
}

void ZKPopupOpener::OpenCollectionComplete(uint32_t itemUID, Action onCallback)
{
    // Zero means the item completed no collection, and the chain then goes straight on to the
    // caller.
    const uint32_t collection = ZKContentsRules::GetCompletedCollectionOfItem(itemUID);
    if (collection == 0)
        return Run(onCallback);
    auto args = std::make_shared<ZKPopupArgs_CollectionComplete>();
    args->CollectionUID = collection;
    // onCallback is copied and not moved, because it is still needed below if the popup cannot
    // open.
    args->SetCallbacks(Then(onCallback), Then(onCallback));
    // A reward chain goes on even when the popup cannot show.
    if (!OpenPopup(args))
        Run(onCallback);
}

void ZKPopupOpener::OpenItemGetResult(bool isMail, uint32_t itemUID, int32_t count, engine::Vector3 position,
                                      ResultCallback onCallback)
{
    // No popup: the goods bar flies them into its counter, which rises as they land.
    const auto& table = ZKGameConstants::Table;
    // Gold and chocolate are recognised by the UIDs in the constants table. The test for a nonzero
    // UID below keeps item 0 from matching a table entry that is itself 0.
    const bool gold = itemUID == table.GoldItemUID;
    if (itemUID != 0 && (gold || itemUID == table.ChocolateItemUID))
    {
        // The counter animation gets no callback of its own, so the caller hears true right away,
        // before the goods have landed.
        if (gold)
            ZKUIGoodsInfo::PlayGoldDirect(position, count, nullptr);
        else
            ZKUIGoodsInfo::PlayChocoDirect(position, count, nullptr);
        if (onCallback)
            onCallback(true);
        return;
    }
    ZKRewardEntry entry;
    entry.ItemUID = itemUID;
    entry.Count = count;
    entry.IsMail = isMail;
    // False does not mean failure here. It tells the caller that the item went through the popup
    // path instead of flying into the goods bar.
    OpenRewardResult(&entry,
                     [onCallback = std::move(onCallback)]
                     {
                         if (onCallback)
                             onCallback(false);
                     });
}

void ZKPopupOpener::OpenItemGetResultFirst(engine::Vector3 position, std::vector<ZKRewardEntry>* entries,
                                           ResultCallback onCallback)
{
    if (entries)
        std::erase_if(*entries, [](const ZKRewardEntry& e) { return e.ItemUID == 0; });
    if (entries && !entries->empty())
    {
        // Copied before the call so that the values do not depend on the caller's list any longer.
        // The remaining entries stay in the list but are not shown.
        const ZKRewardEntry first = entries->front();
        return OpenItemGetResult(first.IsMail, first.ItemUID, first.Count, position, std::move(onCallback));
    }
    if (onCallback)
        onCallback(false);
}

void ZKPopupOpener::OpenIngameEnter(ZKStageType stageType, int32_t stageLevel, bool isInfinite, bool isFromIngame,
                                    EnterCallback onPlay, Action onClose)
{
    auto args = std::make_shared<ZKPopup_IngameEnterNewArgs>();
    args->StageType = stageType;
    args->StageLevel = stageLevel;
    args->IsInfinite = isInfinite;
    args->IsFromIngame = isFromIngame;
    // Play reads the chosen boosters back out of the record, so the popup has to write them there
    // before it confirms. The cast relies on the callback being handed the same record that was
    // built above.
    args->SetCallbacks(
        [onPlay = std::move(onPlay)](ZKPopupArgs& record)
        {
            const auto& enter = static_cast<ZKPopup_IngameEnterNewArgs&>(record);
            if (onPlay)
                onPlay(enter.BoostIDList, enter.FreeBoostID);
        },
        Then(std::move(onClose)));
    OpenPopup(args);
}

void ZKPopupOpener::OpenStaminaShort(Action onClosed)
{
    auto args = std::make_shared<ZKPopup_StaminaShortArgs>();
    args->SetCallbacks(Then(onClosed), Then(onClosed));
    OpenPopup(args);
}

void ZKPopupOpener::OpenGoldShop()
{
    ZKPopup_GoldShop::Open();
}

void ZKPopupOpener::OpenBoostShop(uint32_t itemUID, ResultCallback onResult)
{
    auto args = std::make_shared<ZKPopupArgs_BoostShop>();
    args->ItemUID = itemUID;
    // onResult is copied into both answers so that it is still usable after the open attempt
    // below.
    args->SetCallbacks(
        [onResult](ZKPopupArgs&)
        {
            if (onResult)
                onResult(true);
        },
        [onResult](ZKPopupArgs&)
        {
            if (onResult)
                onResult(false);
        });
    // When nothing could be opened, neither answer would ever run, so the caller is told false
    // here.
    if (!OpenPopup(args) && onResult)
        onResult(false);
}

void ZKPopupOpener::OpenConsumeItemShop(ZKShopBuyType kind, uint32_t itemUID, ResultCallback onResult)
{
    ZKPopup_ConsumeItemShop::Open(kind, itemUID, std::move(onResult));
}

void ZKPopupOpener::OpenSaleShop(bool showLockerClose, Action onClosed)
{
    auto args = std::make_shared<ZKPopup_SaleShopArgs>();
    args->ShowLockerClose = showLockerClose;
    args->SetCallbacks(Then(onClosed), Then(onClosed));
    OpenPopup(args);
}

void ZKPopupOpener::OpenPiggyBank(Action onClosed)
{
    auto args = std::make_shared<ZKPopupArgs_PiggyBank>();
    args->SetCallbacks(Then(onClosed), Then(onClosed));
    OpenPopup(args);
}

void ZKPopupOpener::OpenPremiumTicket(Action onBought)
{
    auto args = std::make_shared<ZKPopup_PremiumTicketArgs>();
    // The purchase continuation travels in the record's own field and not as a callback. With both
    // callbacks null, closing the popup without buying runs nothing.
    args->OnBought = std::move(onBought);
    args->SetCallbacks(nullptr, nullptr);
    OpenPopup(args);
}

void ZKPopupOpener::OpenBugFixReward(Action onEnd)
{
    auto args = std::make_shared<ZKPopupArgs_BugFixReward>();
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    OpenPopup(args);
}

void ZKPopupOpener::OpenMusicPlayReward(Action onEnd)
{
    auto args = std::make_shared<ZKPopupArgs_MusicPlayReward>();
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    OpenPopup(args);
}

void ZKPopupOpener::OpenDecorateNoStar(Action onPlay, Action onClose)
{
    auto args = std::make_shared<ZKPopupArgs_DecorateNoStar>();
    // Unlike the openers that run one continuation for both answers, each answer here has its own,
    // so both can be moved.
    args->SetCallbacks(Then(std::move(onPlay)), Then(std::move(onClose)));
    OpenPopup(args);
}

void ZKPopupOpener::OpenSummerEventOpen(Action onEnd)
{
    auto args = std::make_shared<ZKPopupArgs_SummerEventOpen>(ZKPopupType::SummerEventOpen);
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    OpenPopup(args);
}

void ZKPopupOpener::OpenSummerEventOpen2(Action onEnd)
{
    // Uses the same record type as the summer opening; the popup kind passed to it is what selects
    // the Halloween one.
    auto args = std::make_shared<ZKPopupArgs_SummerEventOpen>(ZKPopupType::HalloweenOpen);
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    OpenPopup(args);
}

// Both answers run onEnd, after the choice has been stored. The option is reached through the
// services at the moment of the answer, not when the prompt opens.
void ZKPopupOpener::OpenAppEvaluateRequest(Action onEnd)
{
    const auto stored = []
    {
        const auto& get = ZKPopupServices::Get().ReviewOption;
        return get ? get() : ZKAppEvaluateOptionData{};
    };
    // Reads the stored option, changes two fields and writes it back, so that its other fields
    // survive. With no getter it starts from a default option, and with no setter nothing is kept.
    const auto store = [](int32_t showType, std::string ticks)
    {
        ZKAppEvaluateOptionData option;
        if (const auto& get = ZKPopupServices::Get().ReviewOption)
            option = get();
        option.AppEvaluateShowType = showType;
        option.AfterShowCheckStartUtcTicks = std::move(ticks);
        if (const auto& set = ZKPopupServices::Get().SetReviewOption)
            set(option);
    };
    // Starts a save of the rating record and ignores its answer, so a failed save neither holds up
    // nor stops onEnd.
    const auto saveRated = [] { ZKRequestSender::SaveLocalData(ZKSaveKind::AppEvaluation, [](const ZKRequestRecordPtr&) {}); };
    constexpr auto dontShow = static_cast<int32_t>(ZKAppEvaluateShowType::DontShow);
    auto args = std::make_shared<ZKPopupArgs_AppEvaluateRequest>();
    // The helpers and onEnd are captured by value because the answer comes after this function has
    // returned.
    args->SetCallbacks(
        [=](ZKPopupArgs&)
        {
            // Only the show type changes; the tick value already stored is passed back in so that
            // it is not overwritten.
            store(dontShow, stored().AfterShowCheckStartUtcTicks);
            saveRated();
            if (const auto& review = ZKPopupServices::Get().RequestStoreReview)
                review();
            Run(onEnd);
        },
        [=](ZKPopupArgs& record)
        {
            // The popup leaves the player's choice in NextShowType before it closes, and that
            // decides what is stored.
            switch (static_cast<const ZKPopupArgs_AppEvaluateRequest&>(record).NextShowType)
            {
            case ZKAppEvaluateShowType::DontShow:
                saveRated();
                store(dontShow, stored().AfterShowCheckStartUtcTicks);
                break;
            case ZKAppEvaluateShowType::AfterShow:
            {
                // Stores the present time as the start of the waiting period, as decimal text.
                // Without a clock hook the text is "0".
                const auto& now = ZKPopupServices::Get().UtcNowTicks;
                store(static_cast<int32_t>(ZKAppEvaluateShowType::AfterShow), std::to_string(now ? now() : 0));
                break;
            }
            // No choice was made, so the stored option is left untouched.
            case ZKAppEvaluateShowType::FirstShow:
                break;
            }
            Run(onEnd);
        });
    OpenPopup(args);
}

void ZKPopupOpener::OpenSnsGetDirect(int64_t feedUID, bool isUnlocked, Action onEnd)
{
    const auto& find = ZKPopupServices::Get().FindFeedPost;
    // No hook and no such post both end as an empty optional, which skips the popup and lets the
    // caller's chain go on.
    std::optional<ZKFeedPost> post = find ? find(feedUID) : std::nullopt;
    if (!post)
    {
        engine::Log::Warning("the feed has no post " + std::to_string(feedUID) + " to show");
        return Run(onEnd);
    }
    auto args = std::make_shared<ZKPopupArgs_SNSGetDirect>();
    args->Post = std::move(*post);
    args->IsUnlocked = isUnlocked;
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    OpenPopup(args);
}

void ZKPopupOpener::RegisterIngameOpeners()
{
    // Installs the openers as hooks, so the in-game screen and the actors can bring up these
    // popups without building records themselves. It has to run before either of them asks for
    // one.
    ZKHudMainScreen::SetPauseMenuOpener(
        [](const std::optional<ZKHudPlay>& play, ZKHudMainScreen::Callback onGiveUp)
        {
            // With no running play to describe, the menu opens on a default record.
            auto args = std::make_shared<ZKPopupArgs_IngamePause>(play ? ZKPopupArgs_IngamePause::ForPlay(*play)
                                                                       : ZKPopupArgs_IngamePause{});
            // Resuming needs no answer: the play runs again once the menu is gone.
            args->SetCallbacks(
                [onGiveUp = std::move(onGiveUp)](ZKPopupArgs&)
                {
                    if (onGiveUp)
                        onGiveUp();
                },
                nullptr);
            OpenPopup(args);
        });
    ZKUIActorObject::SetUserInfoOpener([](const ZKPvpUserProfile& profile) { ZKPopup_PvpUserInfo::Open(profile); });
}

bool ZKPopupOpener::HasGoldOrOpenShop(int32_t need)
{
    const ZKPopupServices& services = ZKPopupServices::Get();
    // A missing hook counts as zero gold. A need of 500 passes with 500 held and opens the shop
    // with 499.
    if ((services.Gold ? services.Gold() : 0) >= need)
        return true;
    OpenGoldShop();
    return false;
}

void ZKPopupOpener::OpenStarChest(Action onClosed)
{
    OpenEnded<ZKPopupArgs_StarChest>(std::move(onClosed));
}

void ZKPopupOpener::OpenBuyStarTicket(bool isForced, ResultCallback onResult)
{
    auto args = std::make_shared<ZKPopupArgs_BuyStarTicket>();
    args->IsForced = isForced;
    // The purchase is logged and its result popup opened before the caller is told. onResult(true)
    // therefore arrives while that result is still up, not after it closes.
    args->SetCallbacks(
        [onResult](ZKPopupArgs&)
        {
            ZKAnalyticsCatalogue::LogBuyStarTicket();
            OpenBuyStarTicketResult();
            if (onResult)
                onResult(true);
        },
        [onResult](ZKPopupArgs&)
        {
            if (onResult)
                onResult(false);
        });
    OpenPopup(args);
}

void ZKPopupOpener::OpenStarChestSeasonComplete(Action onEnd)
{
    OpenEnded<ZKPopup_StarChestSeasonCompleteArgs>(std::move(onEnd));
}

void ZKPopupOpener::OpenStarChestSeasonNewOpen(Action onEnd)
{
    OpenEnded<ZKPopup_StarChestSeasonNewOpenArgs>(std::move(onEnd));
}

namespace
{
// Fills the fields the calendar records have in common. It is a template because the login
// calendar and the event calendar use separate record types.
template <class Args> void OpenCalendar(std::shared_ptr<Args> args, int32_t todayIndex, bool canReceive,
                                        ZKPopupOpener::Action onEnd)
{
    args->TodayIndex = todayIndex;
    args->CanReceive = canReceive;
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    ZKPopupOpener::OpenPopup(args);
}
} // namespace

void ZKPopupOpener::OpenDailyReward(int32_t todayIndex, bool canReceive, Action onEnd)
{
    OpenCalendar(std::make_shared<ZKPopup_DailyRewardArgs>(), todayIndex, canReceive, std::move(onEnd));
}

void ZKPopupOpener::OpenSummerEventDailyReward(int32_t todayIndex, bool canReceive, Action onEnd)
{
    OpenCalendar(std::make_shared<ZKPopup_SummerEventDailyRewardArgs>(ZKPopupType::SummerEventDailyReward), todayIndex,
                 canReceive, std::move(onEnd));
}

void ZKPopupOpener::OpenSummerEventDailyReward2(int32_t todayIndex, bool canReceive, Action onEnd)
{
    // The event's two calendars share a record type, and the kind given to its constructor tells
    // them apart.
    OpenCalendar(std::make_shared<ZKPopup_SummerEventDailyRewardArgs>(ZKPopupType::HalloweenDailyReward), todayIndex,
                 canReceive, std::move(onEnd));
}

void ZKPopupOpener::OpenBeginUserReward(bool isReturnUser, Action onEnd)
{
    auto args = std::make_shared<ZKPopup_BeginUserRewardArgs>();
    args->IsReturnUser = isReturnUser;
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    OpenPopup(args);
}

void ZKPopupOpener::OpenItemChestReward(const ZKRewardResult* reward, Action onEnd)
{
    auto args = std::make_shared<ZKPopup_ItemChestRewardArgs>();
    args->RewardEntryList = ZKRewardLogic::GetRewardEntryList(reward, false, ZKGameConstants::Table);
    // Checked before opening, so an empty grant does not show a chest with nothing in it.
    if (args->RewardEntryList.empty())
        return Run(onEnd);
    args->SetCallbacks(Then(onEnd), Then(onEnd));
    // onEnd is run by hand when nothing opened, as no callback would then do it. Callers can count
    // on it whether or not the chest shows.
    if (!OpenPopup(args))
        Run(onEnd);
}

namespace
{
// Shared by the two season rewards, whose records differ in the type of their rank list. The null
// close callback is what makes a close without a claim run nothing.
template <class Args, class List> bool OpenSeasonReward(bool isPrevSeason, const List& rankInfo, ZKPopupOpener::Action onConfirm)
{
    auto args = std::make_shared<Args>();
    args->IsPrevSeason = isPrevSeason;
    args->RankInfo = rankInfo;
    args->SetCallbacks(Then(std::move(onConfirm)), nullptr);
    // OpenPopup is also true when the plain box came up in place of the popup. Asking for the kind
    // itself as well makes the result true only when the reward popup is really showing.
    return ZKPopupOpener::OpenPopup(args) && ZKPopupOpener::IsPopupShown(args->PopupType);
}
} // namespace

bool ZKPopupOpener::OpenMergeMatchReward(bool isPrevSeason, const ZKLocalMMRankInfo& rankInfo, Action onConfirm)
{
    return OpenSeasonReward<ZKPopupArgs_MergeMatchReward>(isPrevSeason, rankInfo, std::move(onConfirm));
}

bool ZKPopupOpener::OpenPvpReward(bool isPrevSeason, const ZKLocalPvpRankInfo& rankInfo, Action onConfirm)
{
    return OpenSeasonReward<ZKPopup_PvpRewardArgs>(isPrevSeason, rankInfo, std::move(onConfirm));
}

bool ZKPopupOpener::OpenWeaponInfo(uint32_t weaponId, ResultCallback result)
{
    return ZKPopup_WeaponInfo::Open(weaponId, std::move(result));
}

// ---- The results of the products sold by popups of their own ----

void ZKPopupOpener::OpenBuyStarTicketResult(Action onEnd)
{
    OpenEnded<ZKPopup_BuyStarTicketResultArgs>(std::move(onEnd));
}

void ZKPopupOpener::ShowOwnPopupPurchaseResult(ZKInAppShopType type, const ZKCashItemResult& result)
{
    // While a product's own popup is up, that popup reports the purchase, so each case first asks
    // whether it is shown. Showing the result here as well would tell the player twice.
    switch (type)
    {
    case ZKInAppShopType::StarTicket:
        // The confirm callback set in OpenBuyStarTicket logs the purchase and opens the result.
        // Leaving early here keeps one purchase from being logged twice.
        if (IsPopupShown(ZKPopupType::BuyStarTicket))
            return;
        ZKAnalyticsCatalogue::LogBuyStarTicket();
        return OpenBuyStarTicketResult();
    case ZKInAppShopType::PiggyBank:
        if (!IsPopupShown(ZKPopupType::PiggyBank))
            ZKPopup_PiggyBank::ShowBroken(result.reward.get(), nullptr);
        return;
    case ZKInAppShopType::PremiumTicket:
        if (!IsPopupShown(ZKPopupType::PremiumTicket))
            ZKPopup_PremiumTicket::ShowFirstDay(result.reward.get());
        return;
    // Other products have no popup of this sort to stand in for, so nothing is shown for them
    // here.
    default:
        return;
    }
}

bool ZKPopupOpener::OpenFakeAds(Action onWatched)
{
    return ZKPopup_FakeAds::Open(std::move(onWatched));
}
