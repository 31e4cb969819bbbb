/*
 * Carries the answers to album, shop, ad, small-reward, item-use and feed requests into the game's
 * state, and reports them to analytics. Register moves the Services into one shared block, and the
 * handlers that need it hold a Steps copy pointing there. When a response comes, its handler asks
 * Services for the modules it touches, applies the change and then logs. Goods totals are read
 * back after the change, so an event shows the new balance, and swapping those two steps would log
 * the old one. Modules and hooks may be absent, so their pointers and functions are tested before
 * use.
 */
#include "ZKShopReceivers.h"

#include "ZKGameDataQuery.h"
#include "ZKRewardApply.h"
#include "ZKRewardReceiverSteps.h"
#include "ZKUIMessages.h"

#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKSNSImageStore.h"
#include "ZKSNSState.h"
#include "ZKUserAlbumState.h"
#include "ZKUserQuestList.h"

#include "ZKAnalytics.h"
#include "ZKMessageSender.h"

#include "engine/Texture2D.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
using Kind = ZKRequestKind;
using Services = ZKShopReceivers::Services;

// The decoration whose purchase the tracker hears of.
constexpr uint32_t TrackedDecoID = 33540;

std::string Text(bool value)
{
    return value ? "True" : "False";
}
std::string Number(int64_t value)
{
    return std::to_string(value);
}

// The analytics name of the shop a purchase came from. A value outside the listed cases falls
// through the switch to "none". BuyShopItem also uses this name as the reward's place for two of
// the shops.
std::string ShopPlace(ZKShopBuyType type)
{
    switch (type)
    {
    case ZKShopBuyType::Consume:
        return "buyconsume";
    case ZKShopBuyType::Booster:
        return "buybooster";
    case ZKShopBuyType::NormalHeart:
        return "buynormalheart";
    case ZKShopBuyType::InfiniteHeart:
        return "buyinfiniteheart";
    case ZKShopBuyType::Costume:
        return "buyCostume";
    case ZKShopBuyType::Guitar:
        return "buiGuitar";
    case ZKShopBuyType::Accessory:
        return "buyAccessory";
    case ZKShopBuyType::BGM:
        return "buyBGM";
    case ZKShopBuyType::TriPeaksConsume:
        return "buyTripeaksConsume";
    case ZKShopBuyType::WatermeloneShop:
        return "watermeloneShop";
    case ZKShopBuyType::PuzzleConsume:
        return "buyPuzzleConsume";
    case ZKShopBuyType::Weapon:
        return "buyWeapon";
    case ZKShopBuyType::Portrait:
        return "buyPortrait";
    case ZKShopBuyType::Emotion:
        return "buyEmotion";
    }
    return "none";
}

// Holds a single shared pointer, so copying it into each lambda is cheap, and the Services live as
// long as any registered handler does.
struct Steps
{
    std::shared_ptr<const Services> s;

    // Null stands both for a function that was not supplied and for a module that is not there
    // now, so callers need just one check.
    template <class T> static T* Get(const std::function<T*()>& f) { return f ? f() : nullptr; }
    // Without a function the value is T{}: 0 for numbers, an empty string for texts, a pair of
    // zeros for the avatar counts. It takes functions without arguments; those with one are tested
    // where they are called.
    template <class T> static T Value(const std::function<T()>& f) { return f ? f() : T{}; }
    ZKGoodsState* Goods() const { return Get(s->Goods); }
    ZKInventoryState* Inventory() const { return Get(s->Inventory); }

    ZKAnalyticsPlayer Player() const
    {
        return {Value(s->UserID), Value(s->AuthID), Value(s->BestClearStageLevel)};
    }
    std::string BestLevel() const { return ZKPadded(Value(s->BestClearStageLevel), 4); }
    ZKAnalytics::Parameters Who() const
    {
        return {{"UserID", Value(s->UserID)}, {"AuthID", Value(s->AuthID)}};
    }
    // A named account event: who, then the event's own values, then the best level.
    void UserEvent(std::string_view name, ZKAnalytics::Parameters own) const
    {
        ZKAnalytics::Parameters p = Who();
        p.insert(p.end(), own.begin(), own.end());
        p.emplace_back("BestClearFieldLevel", BestLevel());
        ZKAnalytics::LogEvent(name, p);
    }
    // The shared shape of earn and use events. They differ in the event name and in amountKey,
    // which is "RewardAmount" for what came and "UseAmount" for what was paid.
    void ItemEvent(std::string_view name, std::string_view amountKey, std::string item, int64_t amount,
                   int64_t total, std::string place) const
    {
        UserEvent(name, {{"ItemName", std::move(item)},
                         {std::string(amountKey), ZKPadded(amount, 6)},
                         {"TotalAmount", ZKPadded(total, 6)},
                         {"Place", std::move(place)}});
    }
    void Earn(std::string_view name, std::string item, int64_t amount, int64_t total, std::string place) const
    {
        ItemEvent(name, "RewardAmount", std::move(item), amount, total, std::move(place));
    }
    // Earned goods log only what came.
    void EarnGoods(std::string_view name, std::string item, int64_t amount, int64_t total,
                   const std::string& place) const
    {
        if (amount > 0)
            Earn(name, std::move(item), amount, total, place);
    }
    void UseForShop(std::string_view name, std::string item, uint32_t itemUID, int64_t amount, int64_t total,
                    ZKShopBuyType type) const
    {
        std::string place = ShopPlace(type);
        // A known item is added to the place: item 12 from the consume shop gives "buyconsume_12".
        // With 0 the bare "buyconsume" stays, and heart purchases pass 0 for that reason.
        if (itemUID != 0)
            place += "_" + Number(itemUID);
        ItemEvent(name, "UseAmount", std::move(item), amount, total, std::move(place));
    }

    // The grant into the modules, then one earn event per goods kind that came,
    // with the totals after the grant.
    void Reward(const ZKRewardResultPtr& r, const std::string& place) const
    {
        ZKApplyRewardResult(r.get(), Goods(), Inventory());
        RewardEarn(r, place);
    }
    void RewardEarn(const ZKRewardResultPtr& r, const std::string& place) const
    {
        ZKLogRewardEarn(r.get(), place, Goods(), Player(), Inventory());
    }
    void QuestUpdates(const ZKOptionalList<ZKQuestServerItem>& list) const
    {
        ZKApplyQuestUpdates(Get(s->Quests), list);
    }
    void AddPost(const ZKSNSServerItemPtr& post) const { ZKAddFeedPost(Get(s->Feed), post); }
    // The total logged with hearts is the maximum heart count, not the hearts held now. It goes
    // through Earn, so the event is sent even when added is 0.
    void HeartEarn(int32_t added, const char* place) const
    {
        Earn("itemern_Heart", "heart", added, Value(s->HeartMaxCount), place);
    }
    // Only logs; no ticket count is changed here. All three ticket modes share the event and item
    // name, so the place tells them apart, and the caller passes the count function that belongs
    // to its mode.
    void TicketEarn(int32_t tickets, const std::function<int32_t()>& count, const char* place) const
    {
        Earn("itemern_PuzzleTicket", "PuzzleTicket", tickets, Value(count), place);
    }
    // Books one currency of a purchase. The change arrives negative and is handed to add as it is,
    // while the event gets its absolute value: a change of -300 is logged as 300 used. The two
    // member pointers must name the same currency, or the total would belong to another one.
    // Without a goods module the event still goes out, with total 0.
    template <class Add>
    void Spent(int32_t change, Add add, std::string_view event, const char* item, uint32_t uid,
               int32_t (ZKGoodsState::*total)() const, ZKShopBuyType type) const
    {
        // Zero means this currency did not pay, so neither the balance nor analytics hears of it.
        if (change == 0)
            return;
        ZKGoodsState* goods = Goods();
        if (goods)
            (goods->*add)(change);
        UseForShop(event, item, uid, std::abs(change), goods ? (goods->*total)() : 0, type);
    }

    // Applies a bought decoration: first the album entry, then the stars used, then the reward,
    // and last the feed post. The star event reads the used-star sum after this purchase was added
    // to it.
    void BuyAlbumDeco(const ZKBuyAlbumDecoResponse& r) const
    {
        if (auto* albums = Get(s->Albums))
            albums->ApplyBoughtDeco({r.AlbumID, r.DecoID, r.SelectItemOrder});
        ZKGoodsState* goods = Goods();
        if (goods)
            goods->AddAlbumDecoUsedStar(r.UseStar);
        ZKAnalyticsEvents::LogAlbumStarUse(Player(), r.AlbumID, r.DecoID, std::abs(r.UseStar),
                                           goods ? goods->GetAlbumDecoUsedStar() : 0,
                                           Value(s->TotalDecoStars));
        Reward(r.Reward, "albumcomplete");
        UserEvent("usr_BuyAlbumDeco", {{"AlbumUID", Number(r.AlbumID)}, {"DecoID", Number(r.DecoID)}});
        // Completing the album adds a second event; the purchase event above is sent either way.
        if (r.IsAlbumComplete)
            UserEvent("usr_CompleteAlbum", {{"AlbumUID", Number(r.AlbumID)}});
        AddPost(r.NewSNSPost);
        if (r.DecoID == TrackedDecoID && s->Track)
            s->Track("decobuy_cat");
    }

    // Runs the payment, the grant and the events of a shop purchase. The payment comes before the
    // reward, so the total in a use event does not yet include goods that the same purchase
    // brings.
    void BuyShopItem(const ZKBuyShopItemResponse& r) const
    {
        // The first granted item, used to name the place in the use events. The reward, its list
        // and the list's first entry can each be missing, and front() on an empty list is
        // undefined, so all three are tested in this order.
        const uint32_t u = r.Reward && r.Reward->ItemList && !r.Reward->ItemList->empty()
                               ? r.Reward->ItemList->front().ItemUID
                               : 0;
        // Each call returns at once when its change is 0, so all three currencies can be tried
        // without asking which one paid.
        Spent(r.GoldChange, &ZKGoodsState::AddGold, "itemuse_Gold", "gold", u, &ZKGoodsState::GetGold,
              r.BuyType);
        Spent(r.ChocolateChange, &ZKGoodsState::AddChocolate, "itemuse_Choco", "choco", u,
              &ZKGoodsState::GetChocolate, r.BuyType);
        Spent(r.WatermeloneChange, &ZKGoodsState::AddWatermelone, "itemuse_Watermelone", "melone", u,
              &ZKGoodsState::GetWatermelone, r.BuyType);
        // These two shops log their rewards under their own name; every other buy type logs them
        // under "shop".
        const bool ownPlace =
            r.BuyType == ZKShopBuyType::WatermeloneShop || r.BuyType == ZKShopBuyType::Weapon;
        Reward(r.Reward, ownPlace ? ShopPlace(r.BuyType) : "shop");
        // Unlike u above, this item is looked up from the shop entry, not read from the granted
        // reward. It is 0 when the lookup is not supplied, and then neither the avatar nor the
        // music step below runs.
        const uint32_t first = s->ShopRewardFirstItem ? s->ShopRewardFirstItem(r.ItemUID) : 0;
        // Stays empty for item 0, without a lookup, or when the lookup knows no type; the avatar
        // event is then left out, since it has to name the type.
        const auto type = first != 0 && s->ItemType ? s->ItemType(first) : std::nullopt;
        if ((r.BuyType == ZKShopBuyType::Costume || r.BuyType == ZKShopBuyType::Guitar ||
             r.BuyType == ZKShopBuyType::Accessory) &&
            type)
        {
            const auto [guitars, costumes] = Value(s->ChocoAvatarCounts);
            UserEvent("usr_BuyAvatar", {{"ItemID", Number(first)},
                                        {"ItemType", std::string(ZKTagEnumTraits<ZKItemType>::Meta().FindName(
                                                         static_cast<int32_t>(*type)))},
                                        {"TotalPurchaseCount", ZKPadded(Value(s->TotalPurchaseCount), 4)},
                                        {"ChocoGuitarCount", Number(guitars)},
                                        {"ChocoCostumeCount", Number(costumes)}});
        }
        if (r.BuyType == ZKShopBuyType::BGM && first != 0)
        {
            ZKAnalyticsEvents::LogBuyMusicBGM(Player(), first);
            // The music already playing goes on.
            if (Value(s->CurrentMusic) != first && s->PlayMusic)
                s->PlayMusic(first);
            // The new mark is cleared even when this music was already playing and no switch was
            // needed.
            if (s->ClearMusicNew)
                s->ClearMusicNew(first);
        }
    }

    // Charges the gold and takes over the heart charge time from the response. No heart count is
    // set here; HeartAdded serves the earn event alone.
    void BuyHeart(const ZKBuyHeartResponse& r) const
    {
        ZKGoodsState* goods = Goods();
        if (goods)
        {
            goods->AddGold(r.GoldChange);
            goods->SetHeartChargeTime(r.HeartModifyTimeSec);
        }
        UseForShop("itemuse_Gold", "gold", 0, std::abs(r.GoldChange), goods ? goods->GetGold() : 0,
                   ZKShopBuyType::NormalHeart);
        HeartEarn(r.HeartAdded, "shop");
    }

    // The place tells a reward doubled as an ad reward from a plain one through IsAds. The usr_
    // event is sent for every response, while the earn event needs a positive chocolate amount.
    void MusicPlayReward(const ZKGetMusicPlayRewardResponse& r) const
    {
        ZKGoodsState* goods = Goods();
        if (goods)
            goods->AddChocolate(r.Chocolate);
        QuestUpdates(r.QuestUpdateList);
        EarnGoods("itemern_Choco", "choco", r.Chocolate, goods ? goods->GetChocolate() : 0,
                  r.IsAds ? "musicreward_ads" : "musicreward");
        UserEvent("usr_MusicPlayReward", {{"IsAds", Text(r.IsAds)}});
    }

    // Chocolate and gold are handled one after the other, each added only when positive and logged
    // right after its own change, so each total already includes its amount. Quest updates follow
    // once both are in.
    void BalloonReward(const ZKGetBalloonRewardResponse& r) const
    {
        ZKGoodsState* goods = Goods();
        if (r.Chocolate > 0 && goods)
            goods->AddChocolate(r.Chocolate);
        EarnGoods("itemern_Choco", "choco", r.Chocolate, goods ? goods->GetChocolate() : 0, "balloon");
        if (r.Gold > 0 && goods)
            goods->AddGold(r.Gold);
        EarnGoods("itemern_Gold", "gold", r.Gold, goods ? goods->GetGold() : 0, "balloon");
        QuestUpdates(r.QuestUpdateList);
        // The completion event depends on HasReward, not on the amounts above.
        if (r.HasReward)
            UserEvent("usr_BalloonComplete", {{"RewardState", ZKPadded(r.RewardState, 6)}});
    }

    // Puts a new picture on a feed post and tells the UI. The post must match both type and UID;
    // without one, nothing is stored and no message is sent.
    void ChangeSNSImage(const ZKChangeSNSImageResponse& r) const
    {
        ZKSNSState* feed = Get(s->Feed);
        ZKSNSFeedItem* post = feed ? feed->FindItem(r.SNSType, r.SNSUID) : nullptr;
        if (!post)
            return;
        // The cast gives null for a missing image as well as for a texture of another kind. The
        // picture steps are then skipped, but the message below is still sent.
        const auto* picture = dynamic_cast<const engine::Texture2D*>(r.Image.get());
        if (r.SNSType == ZKSNSPostType::AlbumDeco && picture)
        {
            if (auto* images = Get(s->Images))
                images->SaveDecoImage(post->Subject(), picture);
            // The response shares its image through a shared pointer, so the post gets a copy of
            // its own rather than a second owner of the same texture.
            post->SetImage(std::make_unique<engine::Texture2D>(*picture));
        }
        // Sent after SetImage, so a listener that looks the post up finds the new picture in
        // place.
        auto message = std::make_shared<ZKChangeSNSImageMessage>();
        message->SNSUID = post->UID;
        ZKMessageSender::Send(message);
    }
};
} // namespace

void ZKShopReceivers::Register(ZKRequestReceiver& receiver, Services services)
{
    // Services is moved once into a const block that all copies of steps share; the parameter must
    // not be read after this line.
    const Steps steps{std::make_shared<const Services>(std::move(services))};
    // Asks for the region when an event is logged, not at registration, so a later change of
    // region is picked up.
    const auto region = [steps] { return Steps::Value(steps.s->Region); };
    receiver.Register<Kind::ChangeAlbum>(
        [](const ZKChangeAlbumResponse& r)
        {
            auto message = std::make_shared<ZKChangeAlbumMessage>();
            message->IsForward = r.IsForward;
            ZKMessageSender::Send(message);
        });
    receiver.Register<Kind::GetAvatarCollectionReward>([steps](const ZKGetAvatarCollectionRewardResponse& r)
                                                       { steps.Reward(r.Reward, "avatarCollection"); });
    receiver.Register<Kind::BuyAlbumDeco>([steps](const ZKBuyAlbumDecoResponse& r)
                                          { steps.BuyAlbumDeco(r); });
    receiver.Register<Kind::BuyHeart>([steps](const ZKBuyHeartResponse& r) { steps.BuyHeart(r); });
    // The product's reward and the premium ticket's extra are granted separately, so their earn
    // events carry different places.
    receiver.Register<Kind::BuyCashItem>(
        [steps](const ZKBuyCashItemResponse& r)
        {
            steps.Reward(r.Reward, "inapp");
            steps.Reward(r.PremiumTicketReward, "premiumTicket");
        });
    receiver.Register<Kind::BuyShopItem>([steps](const ZKBuyShopItemResponse& r) { steps.BuyShopItem(r); });
    receiver.Register<Kind::RewardAdsHeart>(
        [steps](const ZKRewardAdsHeartResponse& r)
        {
            if (auto* goods = steps.Goods())
                goods->SetHeartChargeTime(r.HeartModifyTimeSec);
            steps.HeartEarn(r.HeartAdded, "adsheart");
        });
    receiver.Register<Kind::RewardAdsPuzzleTicket>(
        [steps](const ZKRewardAdsPuzzleTicketResponse& r)
        { steps.TicketEarn(r.PuzzleTicket, steps.s->PuzzleTickets, "adsPuzzleTicket"); });
    receiver.Register<Kind::RewardAdsTriPeaksTicket>(
        [steps](const ZKRewardAdsTriPeaksTicketResponse& r)
        { steps.TicketEarn(r.Ticket, steps.s->TriPeaksTickets, "adsTriPeaksTicket"); });
    receiver.Register<Kind::RewardAdsMergeMatchTicket>(
        [steps](const ZKRewardAdsMergeMatchTicketResponse& r)
        { steps.TicketEarn(r.Ticket, steps.s->MergeMatchTickets, "adsMergeMatchTicket"); });
    receiver.Register<Kind::GetMusicPlayReward>([steps](const ZKGetMusicPlayRewardResponse& r)
                                                { steps.MusicPlayReward(r); });
    receiver.Register<Kind::GetBalloonReward>([steps](const ZKGetBalloonRewardResponse& r)
                                              { steps.BalloonReward(r); });
    receiver.Register<Kind::GetLadderGameReward>(
        [steps](const ZKGetLadderGameRewardResponse& r)
        {
            // Grant and earn events are called apart here instead of through Reward, which puts
            // usr_LadderReward between them.
            ZKApplyRewardResult(r.Reward.get(), steps.Goods(), steps.Inventory());
            ZKAnalytics::LogEvent("usr_LadderReward", {{"RewardID", Number(r.RewardID)}});
            steps.RewardEarn(r.Reward, "laddergame");
        });
    receiver.Register<Kind::GetFreeWeaponAdsReward>(
        [steps, region](const ZKGetFreeWeaponAdsRewardResponse& r)
        {
            ZKInventoryState* inventory = steps.Inventory();
            ZKInventoryItem* weapon = inventory ? inventory->FindItemByUID(r.WeaponID) : nullptr;
            if (!weapon)
                return;
            // Count replaces the weapon's count and is not added to it. A weapon that is not in
            // the inventory ends the handler before this, without an event.
            weapon->SetCount(r.Count);
            ZKAnalytics::LogEvent(
                "usr_FreeWeaponAds",
                {{"WeaponID", Number(r.WeaponID)}, {"Count", Number(r.Count)}, {"REG", region()}});
        });
    receiver.Register<Kind::GetWeaponGotchaReward>(
        [steps, region](const ZKGetWeaponGotchaRewardResponse& r)
        {
            // This grant goes straight to the modules without RewardEarn; the single event below
            // names the item drawn.
            ZKApplyRewardResult(r.Reward.get(), steps.Goods(), steps.Inventory());
            ZKAnalytics::LogEvent("usr_WeaponGotcha", {{"ItemID", Number(r.ItemID)}, {"REG", region()}});
        });
    receiver.Register<Kind::UseConsumeItem>(
        [steps](const ZKUseConsumeItemResponse& r)
        {
            auto* inventory = steps.Inventory();
            // An item the inventory does not hold is left alone, and no use is logged for it.
            if (!inventory || !inventory->FindItemByUID(r.ConsumeItemUID))
                return;
            inventory->SubtractItemCount(r.ConsumeItemUID, 1);
            const std::string place = Steps::Value(steps.s->PlayPlace);
            // The count has already been lowered at this point; an empty place skips only the
            // event.
            if (place.empty())
                return;
            // Looked up again after the subtraction, because the entry may be gone once its last
            // piece is used; the event then reports 0 left.
            const ZKInventoryItem* left = inventory->FindItemByUID(r.ConsumeItemUID);
            ZKAnalyticsEvents::LogItemUse(
                "itemuse_Consume", steps.Player(),
                "consume_" + std::to_string(ZKGameDataQuery::GetConsumeItemIndex(r.ConsumeItemUID)), 1,
                left ? left->GetCount() : 0, place);
        });
    receiver.Register<Kind::GetSNSReward>(
        [steps](const ZKGetSNSRewardResponse& r)
        {
            // The post is marked as rewarded before the gold check, so a reward of 0 gold still
            // counts as collected.
            if (auto* feed = Steps::Get(steps.s->Feed))
                if (ZKSNSFeedItem* post = feed->FindItemByID(r.SNSUID))
                    post->IsGetRewarded = true;
            if (r.Gold <= 0)
                return;
            ZKGoodsState* goods = steps.Goods();
            if (goods)
                goods->AddGold(r.Gold);
            steps.EarnGoods("itemern_Gold", "gold", r.Gold, goods ? goods->GetGold() : 0, "snsreward");
        });
    receiver.Register<Kind::ChangeSNSImage>([steps](const ZKChangeSNSImageResponse& r)
                                            { steps.ChangeSNSImage(r); });
}
