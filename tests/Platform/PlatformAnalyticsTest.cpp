// The analytics catalogue: every event it sends becomes one valid JSON line
// of the data folder's file, with its values written as the game reports them.
#include "ZKPlatformTestSupport.h"

#include "ZKAnalyticsCatalogue.h"
#include "ZKAnalyticsEvents.h"
#include "ZKInventoryState.h"
#include "ZKItemData.h"
#include "ZKRequestShared.h"
#include "ZKStageEnums.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
using C = ZKAnalyticsCatalogue;
using Json = nlohmann::json;

// Gives the catalogue fixed sources, so that the values it looks up for itself are known in
// advance: best level 35 is written as "0035", gold 1500 as "001500" and 4 hearts as "000004". The
// sources are global, so the destructor puts empty ones back.
class PlatformAnalytics : public ZKPlatformTest
{
protected:
    PlatformAnalytics()
    {
        C::Sources s;
        s.UserID = [] { return "U-1"; };
        s.AuthID = [] { return "auth \"7\""; }; // a quote must not break the line
        s.BestClearLevel = [] { return 35; };
        s.TotalDecoStarCount = [] { return 12; };
        s.TotalPurchaseCount = [] { return 3; };
        s.Gold = [] { return 1500; };
        s.HeartCount = [] { return 4; };
        C::SetSources(s);
    }
    ~PlatformAnalytics() override { C::SetSources({}); }
    // Reads the whole file anew at each call. A file that does not exist yet gives an empty list,
    // because getline fails at once on a stream that did not open.
    std::vector<std::string> Lines(const std::filesystem::path& file) const
    {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(PlatformAnalytics, EveryCatalogueEventWritesOneValidJsonLine)
{
    const auto folder = std::filesystem::temp_directory_path() / "zk-analytics-catalogue";
    // Lines left by an earlier run would be counted with the new ones, so the folder is emptied
    // before the first event is sent.
    std::filesystem::remove_all(folder);
    // From here on events go to the file and no longer to the recording sink. The end of the test
    // sets that sink back before it deletes the folder.
    ZKAnalytics::UseDataFolder(folder);
    const auto file = folder / std::string(ZKAnalytics::FileName);
    const ZKStageType hard = ZKStageType::Hard;
    ZKRewardResult heartsOnly;
    // One single change, because the loop allows one line per case. A reward with two kinds of
    // goods would send two events and upset the count for every case after it.
    heartsOnly.HeartChange = 2;
    struct Case
    {
        const char* event;
        std::function<void()> send;
    };
    // The order matters only through the index: case i must leave i + 1 lines in the file. Some
    // event names appear more than once because several catalogue calls share an event. A new case
    // may go anywhere, as long as it sends exactly one event.
    const std::vector<Case> cases = {
        {"itemuse_Booster", [&] { C::LogBoosterUseInStage("booster_0", 1, 2, "general", hard, 35); }},
        {"itemuse_Heart", [&] { C::LogHeartUseInStage(1, 4, "general", hard, 35); }},
        {"itemuse_Consume", [&] { C::LogConsumeUseInStage("consume_1", 1, 0, "infinite", hard, 2); }},
        {"itemuse_Consume", [&] { C::LogTriPeaksConsumeUse("consume_2", 1, 3, "tps", 1204); }},
        {"itemuse_Gold", [&] { C::LogGoldUseInStage(900, 600, "general", hard, 35); }},
        {"itemuse_ContinueTicket", [&] { C::LogContinueTicketUseInStage(1, 0, "general", hard, 35); }},
        {"itemuse_Gold", [&] { C::LogGoldUseInShop(0, 300, 1200, 2); }},
        {"itemuse_Choco", [&] { C::LogChocoUseInShop(5001, 10, 5, 4); }},
        {"itemuse_Watermelone", [&] { C::LogWatermeloneUseInShop(7001, 3, 1, 9); }},
        {"itemuse_AlbumStar", [&] { C::LogAlbumStarUse(1, 2, 3, 4); }},
        {"itemern_Gold", [&] { C::LogGoldEarn(50, 1550, "shop"); }},
        {"itemern_Gold", [&] { C::LogGoldEarnBySource(50, 1550, "mm", ZKStageType::Normal, 3); }},
        {"itemern_Choco", [&] { C::LogChocoEarn(2, 7, "balloon"); }},
        {"itemern_Choco", [&] { C::LogChocoEarnBySource(2, 7, "general", hard, 35); }},
        {"itemern_Watermelone", [&] { C::LogWatermeloneEarn(2, 9, "achieve"); }},
        {"itemern_Watermelone", [&] { C::LogWatermeloneEarnBySource(2, 9, "general", hard, 35); }},
        {"itemern_Heart", [&] { C::LogHeartEarn("heart", 1, 5, "adsheart"); }},
        {"itemern_PuzzleTicket", [&] { C::LogPuzzleTicketEarn(1, 2, "adsPuzzleTicket"); }},
        {"itemern_ContinueTicket", [&] { C::LogContinueTicketEarn(1, 1, "mail"); }},
        {"itemern_AdsTicket", [&] { C::LogAdsTicketEarn(1, 1, "mail"); }},
        {"itemern_Consume", [&] { C::LogConsumeEarn("consume_0", 1, 1, "questreward"); }},
        {"itemern_Booster", [&] { C::LogBoosterEarn("booster_1", 1, 1, "questreward"); }},
        {"itemern_Weapon", [&] { C::LogWeaponEarn("Weapon_9001", 1, 1, "shop"); }},
        {"itemern_Heart", [&] { C::LogRewardEarn(&heartsOnly, "dailyreward"); }},
        {"usr_SelectAlbum", [&] { C::LogSelectAlbum(3); }},
        {"usr_CompleteCollection", [&] { C::LogCompleteCollection(4); }},
        {"usr_BalloonComplete", [&] { C::LogBalloonComplete(7); }},
        {"usr_AchievementClear", [&] { C::LogAchievementClear(11, 1, 2, 3); }},
        {"usr_BuyAvatar", [&] { C::LogBuyAvatar(2001, "Costume"); }},
        {"usr_BuyMusicBGM", [&] { C::LogBuyMusicBGM(3001); }},
        {"usr_BuyStarTicket", [&] { C::LogBuyStarTicket(); }},
        {"usr_BuyAlbumDeco", [&] { C::LogBuyAlbumDeco(1, 2); }},
        {"usr_CompleteAlbum", [&] { C::LogCompleteAlbum(1); }},
        {"usr_MusicPlayReward", [&] { C::LogMusicPlayReward(true); }},
        {"usr_StarChestReward", [&] { C::LogStarChestReward(2, 1, 0, false); }},
        {"usr_DayMissionClear", [&] { C::LogDayMissionClear(1, 10); }},
        {"dev_SkipTutorial", [&] { C::LogSkipTutorial(100); }},
        {"dev_FailedCheckLastStageVersion", [&] { C::LogFailedCheckLastStageVersion(101, 2, 3); }},
        {"chk_PurchaseInitFailed", [&] { C::LogPurchaseInitFailed("product id is null"); }},
        {"Payment", [&] { C::LogPayment("Gold", "dummyProduct_01", 1, 0.99, "USD", "TS.1"); }},
        {"chk_MergeMatchVersionUpdate", [&] { C::LogMergeMatchVersionUpdate(1, 2); }},
        {"chk_PvpVersionUpdate", [&] { C::LogPvpVersionUpdate(1, 2); }},
        {"chk_NetworkNotDisconnect", [&] { ZKAnalyticsEvents::LogNetworkNotDisconnect(); }},
        {"chk_PvpNetworkEventError", [&] { ZKAnalyticsEvents::LogPvpNetworkEventError("line\nbreak"); }},
        {"chk_PvpCommandErr", [&] { ZKAnalyticsEvents::LogPvpCommandError("dup", "Swap", 12); }},
        {"chk_PvpUserCanceled", [&] { C::LogPvpUserCanceled(); }},
        {"pv_PvpGiveup_Win", [&] { C::LogPvpGiveupWin(); }},
        {"pv_PvpGiveup_Lose", [&] { C::LogPvpGiveupLose(); }},
        {"pv_PvpTimeOut_Win", [&] { C::LogPvpTimeOut(true); }},
        {"pv_PvpTimeOut_Lose", [&] { C::LogPvpTimeOut(false); }},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].event);
        cases[i].send();
        const std::vector<std::string> lines = Lines(file);
        // Checked straight after the send, so each event has to be readable in the file by the
        // time its call returns. The count also guards the escaping: the case with "line\nbreak"
        // would add two lines if its line break were written raw.
        ASSERT_EQ(lines.size(), i + 1) << "one line per event";
        // With exceptions switched off, bad JSON gives a discarded value that is not an object.
        // The next check then fails and prints the offending line, where a throw would have ended
        // the test without it.
        const Json line = Json::parse(lines.back(), nullptr, false);
        ASSERT_TRUE(line.is_object()) << lines.back();
        // A payment is a record of its own kind, named as such.
        const std::string kind = std::string(cases[i].event) == "Payment" ? "payment" : "event";
        // The record's kind is itself the key that holds the event's name. value() falls back to
        // an empty text when the key is missing, so a wrong kind shows as a plain mismatch.
        EXPECT_EQ(line.value(kind, ""), cases[i].event);
        ASSERT_TRUE(line.contains("params") && line["params"].is_object());
        // Numbers are sent as text too, since the padding in a value such as "000001" would be
        // lost in a JSON number.
        for (const auto& [key, value] : line["params"].items())
            EXPECT_TRUE(value.is_string()) << key;
    }
    ZKAnalytics::SetSink(events);
    std::filesystem::remove_all(folder);
}

TEST_F(PlatformAnalytics, ValuesAreWrittenAsTheEventsAskAndEmptyAmountsSendNothing)
{
    C::LogHeartUseInStage(1, 4, "general", ZKStageType::Hard, 35);
    // A reference into the recorded list, so everything about this event is checked before the
    // list is cleared further down.
    const ZKAnalytics::Event& use = events->GetEvents().back();
    const ZKAnalytics::Parameters expected{{"UserID", "U-1"},
                                           {"AuthID", "auth \"7\""},
                                           {"ItemName", "heart"},
                                           {"UseAmount", "000001"},
                                           {"TotalAmount", "000004"},
                                           {"Place", "general_Hard_0035"},
                                           {"BestClearFieldLevel", "0035"}};
    EXPECT_EQ(use.parameters, expected);
    EXPECT_EQ(C::D4(12), "0012");
    // The sign stands in front of the six padded digits and does not take the place of one, so -12
    // has seven characters.
    EXPECT_EQ(C::D6(-12), "-000012");
    EXPECT_EQ(C::TriPeaksConsumePlace("tps", 1204), "tps_Normal_1204");
    // The shop places are compared exactly as they are sent, spelling included. Place 13 appends
    // its second argument, giving "buyEmotion_77", while 14 and -1 lie outside the known places
    // and give "none" instead of failing.
    EXPECT_EQ(C::GetShopPlaceName(5, 0), "buiGuitar");
    EXPECT_EQ(C::GetShopPlaceName(2, 0), "buynormalheart");
    EXPECT_EQ(C::GetShopPlaceName(13, 77), "buyEmotion_77");
    EXPECT_EQ(C::GetShopPlaceName(14, 0), "none");
    EXPECT_EQ(C::GetShopPlaceName(-1, 0), "none");

    events->Clear();
    // Zero, a negative amount, a null reward and a reward with no changes must all stay silent, so
    // that callers may pass on a result without testing it first.
    C::LogGoldEarn(0, 10, "shop");
    C::LogChocoEarn(-1, 10, "shop");
    C::LogContinueTicketEarn(0, 1, "mail");
    C::LogRewardEarn(nullptr, "mail");
    ZKRewardResult none;
    C::LogRewardEarn(&none, "mail");
    EXPECT_TRUE(events->GetEvents().empty());

    ZKRewardResult reward;
    reward.GoldChange = 100;
    reward.HalloweenCandyChange = 5;
    C::LogRewardEarn(&reward, "inapp");
    ASSERT_EQ(events->GetEvents().size(), 2u);
    EXPECT_EQ(events->GetEvents()[0].name, "itemern_Gold");
    // The total is the balance from the source, 1500, and not 1500 plus the 100 earned. The
    // catalogue takes it that the balance already holds the reward.
    EXPECT_EQ(Param(events->GetEvents()[0], "TotalAmount"), "001500");
    EXPECT_EQ(Param(events->GetEvents()[1], "ItemName"), "melon") << "candy counts in the watermelon balance";
}
} // namespace

namespace
{
// A reward's granted and mailed items are told as the requests tell them:
// the catalogue's reward event is the same code, read with its own sources.
TEST_F(PlatformAnalytics, ARewardsItemsAndMailedItemsAreToldWithTheGoods)
{
    constexpr uint32_t HeartItem = 72, Weapon = 95;
    ZKItemCategory table;
    auto heart = std::make_unique<ZKItemData_Money>();
    heart->UID = HeartItem;
    // The money type is what turns this item into a heart event: the expected line is named
    // itemern_Heart, although the item came in under a plain item id.
    heart->MoneyType = ZKMoneyType::Stamina;
    table.Datas.Insert(HeartItem, std::move(heart));
    auto weapon = std::make_unique<ZKItemData_Weapon>();
    weapon->UID = Weapon;
    table.Datas.Insert(Weapon, std::move(weapon));
    ZKInventoryState inventory(table);
    inventory.AddItemCount(Weapon, 1);
    // The source points at a local object, so it is taken out again right after the call, before
    // the inventory goes out of scope.
    C::GetSources().Inventory = [&inventory] { return &inventory; };

    ZKRewardResult reward;
    reward.ItemList = std::vector<ZKItemGrant>{{Weapon, 1}};
    reward.MailItemList = std::vector<ZKItemGrant>{{HeartItem, 3}};
    reward.GoldChange = 100;
    C::LogRewardEarn(&reward, "mail");
    C::GetSources().Inventory = nullptr;

    std::vector<std::string> told;
    for (const auto& e : events->GetEvents())
        told.push_back(e.name + " " + Param(e, "ItemName") + " " + Param(e, "TotalAmount") + " " +
                       Param(e, "UserID"));
    // The order is part of the check: the mailed item comes first, then the granted item, then the
    // gold, although the mail list was filled second. The heart total is 4 from the sources and is
    // not raised by the 3 hearts mailed. The weapon total is the 1 held in the inventory.
    const std::vector<std::string> expected = {"itemern_Heart heart_mail 000004 U-1",
                                               "itemern_Weapon Weapon_95 000001 U-1",
                                               "itemern_Gold gold 001500 U-1"};
    EXPECT_EQ(told, expected);
}
} // namespace
