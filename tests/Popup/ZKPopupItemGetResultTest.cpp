// The item get popup: its lines name the item by its type and language, an
// item the tables lack shows neither picture nor words, and as it hides the
// screens hear to refresh their goods while a heart reward holds the heart
// counter until it has been counted in; the item's picture flies to its
// counter or the mail, and the counter rises as it lands.
#include "ZKAppEnvironment.h"
#include "ZKBoundMessageReceiver.h"
#include "ZKGoodsState.h"
#include "ZKItemData.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupSampleTables.h"
#include "ZKPopupTestItems.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_ItemListGetResult.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMessages.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The clock stands still at 1,000,000, so no time passes for goods built on these rules, however
// many frames a test runs.
class HeartRules final : public ZKIHeartRules
{
public:
    int64_t UnixNow() const override { return 1'000'000; }
    int32_t HeartFillIntervalSec() const override { return 300; }
    int32_t HeartMaxCount() const override { return 5; }
};

class ZKPopupItemGetResultTest : public ZKPopupTest
{
protected:
    // Fills the item tables with one item for each wording the popup can choose. The two money
    // items go in without a Name, because no case expects their name in a line.
    ZKPopupItemGetResultTest()
    {
        Add(std::make_unique<ZKItemData_Costume>(), 5001, "Red Dress");
        Add(std::make_unique<ZKItemData_Guitar>(), 5002, "Star Guitar");
        Add(std::make_unique<ZKItemData_Accessory>(), 5003, "Blue Ribbon");
        Add(std::make_unique<ZKItemData_Music>(), 5004, "Night Song");
        Add(std::make_unique<ZKItemData_Weapon>(), 5005, "Drum");
        Add(std::make_unique<ZKItemData_Boost>(), 5006, "Bomb");
        Add(std::make_unique<ZKItemData_Portrait>(), 5007, "Cat");
        items.Add(std::make_unique<ZKItemData_Money>(), 5008, "icon_heart", ZKMoneyType::Stamina);
        items.Add(std::make_unique<ZKItemData_Money>(), 5009, "icon_gold", ZKMoneyType::Gold);
        // Every test starts in English; the wording test changes the language for each case.
        ZKAppEnvironment::SetLanguage(ZKLanguage::ENG, world.GetPreferences());
    }
    // The bus lookup and the language outlive a test. One test installs a lookup that captures its
    // own local bus, so it must be cleared before another test sends a message.
    ~ZKPopupItemGetResultTest() override
    {
        ZKMessageSender::SetBusLookup(nullptr);
        ZKAppEnvironment::Reset();
    }
    // The name has to be set before the move, since item is null afterwards. All items added here
    // share one picture.
    void Add(std::unique_ptr<ZKItemData> item, uint32_t uid, const char* name)
    {
        item->Name = name;
        items.Add(std::move(item), uid, "icon_gold");
    }
    // Opens the popup for a single reward and runs five frames so it is up before it is looked
    // for. The result may be null, so callers assert on it first. The callback runs later, when
    // the popup passes control on, and adds one to chainEnded.
    ZKPopup_ItemGetResult* Open(uint32_t uid, bool isBuy, bool isMail = false, int32_t count = 1)
    {
        ZKRewardEntry entry;
        entry.ItemUID = uid;
        entry.Count = count;
        entry.IsBuy = isBuy;
        entry.IsMail = isMail;
        ZKPopupOpener::OpenRewardResult(&entry, [this] { ++chainEnded; });
        Frames(5);
        return Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    }
    // A goods bar over the player's goods, as the lobby shows it.
    ZKUIGoodsInfo* Bar()
    {
        // The bar is built on first use, so tests that never ask for it run without one. Later
        // calls return the same bar with whatever it last showed.
        if (!bar)
        {
            bar = world.CreateObject("UIGoodsInfo")->AddComponent<ZKUIGoodsInfo>();
            bar->m_GoldLabel = world.CreateObject("Gold", &bar->GetObject())->AddComponent<engine::ui::Label>();
            // The source is set before the bar is initialised. Only the gold label is attached, so
            // shown gold is the one amount these tests read from the bar.
            bar->SetGoodsSource(&goods);
            bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
        }
        return bar;
    }

    ZKPopupSampleTables tables;
    ZKPopupTestItems items;
    // Must stay declared above goods, which is constructed from it: members are built in this
    // order and destroyed in reverse.
    HeartRules rules;
    ZKGoodsState goods{rules};
    ZKUIGoodsInfo* bar = nullptr;
    // Never reset within a test, so a test checks either the running total or the rise from a
    // value it saved.
    int chainEnded = 0;
};
} // namespace

TEST_F(ZKPopupItemGetResultTest, TheLinesNameTheItemByItsTypeAndTheBuyersLanguage)
{
    struct Case
    {
        uint32_t uid;
        bool isBuy;
        ZKLanguage language;
        std::string line;
    };
    // The purchase flag selects both the wording and the label that carries it. Item 5007 shows
    // the joining rule: "Cat" and "portrait bought!" have a space between them in English and
    // Korean, and none in Japanese and Chinese.
    const Case cases[] = {
        {5001, false, ZKLanguage::ENG, "Red Dress\nadded to your closet!"},
        {5002, false, ZKLanguage::ENG, "Star Guitar\nadded to your guitars!"},
        {5003, false, ZKLanguage::ENG, "Blue Ribbon\nadded to your accessories!"},
        {5004, false, ZKLanguage::ENG, "Night Song\nadded to your music list!"},
        {5005, false, ZKLanguage::ENG, "Drum\nReceived!"},
        // Every other type: the received line alone, no name.
        {5006, false, ZKLanguage::ENG, "Received!"},
        {5009, false, ZKLanguage::ENG, "Received!"},
        {5006, true, ZKLanguage::ENG, "Bomb bought!"},
        {5007, true, ZKLanguage::ENG, "Cat portrait bought!"},
        // Japanese and Chinese join the name and the word; the rows fall back to English.
        {5007, true, ZKLanguage::JPN, "Catportrait bought!"},
        {5007, true, ZKLanguage::ZH_HANT, "Catportrait bought!"},
        {5007, true, ZKLanguage::KOR, "Cat portrait bought!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "item " << c.uid << " language " << static_cast<int>(c.language));
        // Set before the popup opens, so the line under test is written in the case's language.
        ZKAppEnvironment::SetLanguage(c.language, world.GetPreferences());
        ZKPopup_ItemGetResult* popup = Open(c.uid, c.isBuy);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ZKPopupBuild::LabelText(c.isBuy ? popup->m_BuyCompleteLabel : popup->m_RewardCompleteLabel),
                  c.line);
        // Exactly one of the two groups may show: the buy group for a purchase, the reward group
        // otherwise.
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_BuyCompleteGroup), c.isBuy);
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_RewardCompleteGroup), !c.isBuy);
        popup->OnClickConfirm();
        // Gives the popup time to go away before the next case opens its own.
        Frames(60);
    }
}

TEST_F(ZKPopupItemGetResultTest, AnItemTheTablesLackShowsNeitherPictureNorWordsAndStillLeadsOn)
{
    // A known item comes first so that its words and picture are there to be cleared. It is a
    // reward, while the unknown item is a purchase, so the check on the reward label below also
    // covers the label the second opening has no use for.
    ZKPopup_ItemGetResult* popup = Open(5001, false, false, 3);
    ASSERT_NE(popup, nullptr);
    popup->OnClickConfirm();
    Frames(60);
    ASSERT_EQ(chainEnded, 1);

    popup = Open(999999, true, false, 7);
    ASSERT_NE(popup, nullptr) << "the popup still opens so the chain can go on";
    EXPECT_FALSE(popup->m_ItemIcon.Get()->GetObject().IsActiveSelf());
    // The count is blank as well, although the entry asks for 7.
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_CountLabel), "");
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_BuyCompleteLabel), "");
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_RewardCompleteLabel), "") << "the earlier item's line is gone";
    popup->OnClickConfirm();
    Frames(60);
    EXPECT_EQ(chainEnded, 2);

    // The unknown item switched the icon object off, so a later known item has to switch it on
    // again.
    popup = Open(5006, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_ItemIcon.Get()->GetObject().IsActiveSelf()) << "a known item shows its picture again";
}

TEST_F(ZKPopupItemGetResultTest, HidingTellsTheScreensAndAHeartRewardHoldsTheHeartCounterUntilCountedIn)
{
    // Declared before the screen, which keeps a pointer to it, so the bus is destroyed after the
    // screen.
    ZKMessageBus bus;
    int refreshes = 0;
    // Counts messages through a reference to the test's own counter, which lets each case start
    // again from zero with the same receiver.
    struct Screen final : ZKBoundMessageReceiver
    {
        int& seen;
        Screen(ZKMessageBus* b, int& s) : ZKBoundMessageReceiver(b), seen(s) {}
        void OnMessageProc(const ZKUIMessage&) override { ++seen; }
    } screen(&bus, refreshes);
    // The receiver ignores which message it gets, so registering for this one kind is what makes
    // the count a count of refreshes.
    screen.RegistReceiver(static_cast<int32_t>(ZKMessageKind::UpdateUIAllByReward));
    ZKMessageSender::SetBusLookup([&] { return &bus; });
    // The bar must exist before a popup opens, because its stopped stamina timer is what shows
    // that the hearts are being held.
    ZKUIGoodsInfo* goodsBar = Bar();

    struct Case
    {
        uint32_t uid;
        bool isMail;
        bool holdsHearts;
    };
    // Item 5008 appears twice to separate the two conditions: hearts given directly stop the
    // timer, while mailed hearts do not, and neither do gold or a costume.
    const Case cases[] = {{5008, false, true}, {5008, true, false}, {5009, false, false}, {5001, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "item " << c.uid << " mail " << c.isMail);
        refreshes = 0;
        ZKPopup_ItemGetResult* popup = Open(c.uid, false, c.isMail, 2);
        ASSERT_NE(popup, nullptr);
        Frames(30);
        EXPECT_EQ(goodsBar->IsStaminaTimerStopped(), c.holdsHearts) << "while the popup shows";
        // Delivers anything already queued, so a zero here means nothing was sent, not that a
        // message is still waiting.
        bus.Flush();
        EXPECT_EQ(refreshes, 0);
        popup->OnClickConfirm();
        Frames(60);
        bus.Flush();
        EXPECT_EQ(refreshes, 1) << "one refresh as it hides";
        // No flight is installed in this test, so the hearts count in without waiting for a
        // landing, and the timer runs again for the next case.
        EXPECT_FALSE(goodsBar->IsStaminaTimerStopped()) << "the hearts are counted in";
    }

    // The bar counts gold in as the popup hides, not before.
    goods.SetGold(250);
    ZKPopup_ItemGetResult* popup = Open(5009, false, false, 250);
    ASSERT_NE(popup, nullptr);
    popup->OnClickConfirm();
    Frames(2);
    EXPECT_EQ(goodsBar->GetShownGold(), 250);
}

TEST_F(ZKPopupItemGetResultTest, TheListPopupCountsItsItemsIntoTheGoodsBarAsItHides)
{
    ZKUIGoodsInfo* goodsBar = Bar();
    // Brings the shown gold to a known zero and lets it settle. The later rise to 400 can then
    // come only from the change made after this point.
    goods.SetGold(0);
    ZKUIGoodsInfo::InitGoodsUIAll();
    Frames(20);
    ASSERT_EQ(goodsBar->GetShownGold(), 0);
    // The player's goods already hold the reward before the popup opens; what is tested is when
    // the bar shows it.
    goods.SetGold(400);
    std::vector<ZKRewardEntry> list(2);
    list[0].ItemUID = 5009;
    list[0].Count = 400;
    list[1].ItemUID = 5006;
    list[1].Count = 1;
    ZKPopupOpener::OpenRewardList(&list, nullptr);
    Frames(5);
    auto* popup = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(goodsBar->GetShownGold(), 0) << "a rise waits for its fly-in";
    popup->OnClickConfirm();
    Frames(2);
    EXPECT_EQ(goodsBar->GetShownGold(), 400);
}

namespace
{
// The game's flight, held in the air until the test lands it.
struct HeldFlights
{
    // Installs a hook that captures this object, so it must stay where it is while the hook is
    // set. Both vectors grow together: landings[i] finishes flights[i].
    HeldFlights()
    {
        ZKPopupBuild::RewardFlight = [this](const ZKRewardFlight& flight, std::function<void()> landed)
        {
            flights.push_back(flight);
            landings.push_back(std::move(landed));
        };
    }
    // Removes the hook, so popups opened after this object is gone do not call into it.
    ~HeldFlights() { ZKPopupBuild::RewardFlight = nullptr; }
    // Each callback is emptied as it is taken, so a second call lands nothing twice. Calling an
    // entry of landings directly does not empty it.
    void LandAll()
    {
        for (auto& land : landings)
            if (auto once = std::exchange(land, nullptr))
                once();
    }
    std::vector<ZKRewardFlight> flights;
    std::vector<std::function<void()>> landings;
};
} // namespace

TEST_F(ZKPopupItemGetResultTest, ThePictureFliesToItsCounterOrTheMailAndTheCounterRisesAsItLands)
{
    ZKUIGoodsInfo* goodsBar = Bar();
    struct Case
    {
        uint32_t uid;
        bool isMail;
        bool flies;
        ZKRewardFlightTarget target;
    };
    const Case cases[] = {
        {5009, false, true, ZKRewardFlightTarget::Gold},
        {5008, false, true, ZKRewardFlightTarget::Hearts},
        {5008, true, true, ZKRewardFlightTarget::Mail},
        {5009, true, true, ZKRewardFlightTarget::Mail},
        // No counter shows a booster: it lands at once.
        {5006, false, false, ZKRewardFlightTarget::None},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "item " << c.uid << " mail " << c.isMail);
        // Made anew for each case, so flights start empty, and the hook is removed at the end of
        // each pass, also when the pass ends early through continue.
        HeldFlights held;
        goods.SetGold(0);
        ZKUIGoodsInfo::InitGoodsUIAll();
        Frames(20);
        goods.SetGold(300);
        const int ended = chainEnded;
        ZKPopup_ItemGetResult* popup = Open(c.uid, false, c.isMail, 300);
        ASSERT_NE(popup, nullptr);
        const engine::ui::Sprite* icon = popup->m_ItemIcon.Get();
        // Read before confirming, so it is the place where the player saw the picture, which the
        // flight must start from.
        const engine::Vector3 from = icon->GetObject().GetTransform().GetPosition();
        popup->OnClickConfirm();
        Frames(60);
        EXPECT_EQ(chainEnded, ended + 1) << "the chain goes on while the picture flies";
        ASSERT_EQ(held.flights.size(), c.flies ? 1u : 0u);
        // With no flight there is nothing to land, and held.flights[0] below would be out of
        // range.
        if (!c.flies)
            continue;
        const ZKRewardFlight& flight = held.flights[0];
        EXPECT_EQ(flight.Target, c.target);
        EXPECT_EQ(flight.ItemUID, c.uid);
        EXPECT_EQ(flight.Count, 300);
        EXPECT_EQ(flight.From.x, from.x);
        EXPECT_EQ(flight.From.y, from.y);
        EXPECT_EQ(flight.Sprite, icon->GetSpriteName()) << "the popup's own picture flies";
        EXPECT_GT(flight.Size.x, 0.0f);
        // The goods already hold 300, yet the bar stays at 0 until the landing.
        EXPECT_EQ(goodsBar->GetShownGold(), 0) << "nothing is counted while it flies";
        EXPECT_EQ(goodsBar->IsStaminaTimerStopped(), c.target == ZKRewardFlightTarget::Hearts)
            << "the heart counter waits for its hearts";
        held.LandAll();
        // The goods hold 300 in every case, so a heart or mail landing that wrongly counted gold
        // would show 300 here instead of 0.
        EXPECT_EQ(goodsBar->GetShownGold(), c.target == ZKRewardFlightTarget::Gold ? 300 : 0)
            << "only gold that lands on the bar is counted";
        EXPECT_FALSE(goodsBar->IsStaminaTimerStopped());
    }
}

TEST_F(ZKPopupItemGetResultTest, TheListPopupFliesEachPictureToItsOwnCounter)
{
    // Only this test needs chocolate, as a second item with a counter of its own beside gold.
    items.Add(std::make_unique<ZKItemData_Money>(), 5010, "icon_choco", ZKMoneyType::Chocolate);
    ZKUIGoodsInfo* goodsBar = Bar();
    // Three entries stop before the costume and four include it. Both runs must give the same two
    // flights.
    for (const size_t shown : {size_t{3}, size_t{4}})
    {
        SCOPED_TRACE(testing::Message() << shown << " items");
        HeldFlights held;
        goods.SetGold(0);
        ZKUIGoodsInfo::InitGoodsUIAll();
        Frames(20);
        goods.SetGold(400);
        std::vector<ZKRewardEntry> list(shown);
        // The booster stands between chocolate and gold, so flights are numbered by what flies and
        // not by place in the list: gold is entry 2 but flight 1.
        const uint32_t uids[] = {5010, 5006, 5009, 5001};
        for (size_t i = 0; i < shown; ++i)
        {
            list[i].ItemUID = uids[i];
            list[i].Count = uids[i] == 5009 ? 400 : 2;
        }
        ZKPopupOpener::OpenRewardList(&list, nullptr);
        Frames(5);
        auto* popup = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
        ASSERT_NE(popup, nullptr);
        popup->OnClickConfirm();
        Frames(60);
        std::vector<ZKRewardFlightTarget> targets;
        for (const ZKRewardFlight& flight : held.flights)
            targets.push_back(flight.Target);
        // The order is checked too, because the landings below are picked by index.
        EXPECT_EQ(targets, (std::vector{ZKRewardFlightTarget::Chocolate, ZKRewardFlightTarget::Gold}))
            << "the goods fly; a booster and a costume have no counter";
        EXPECT_EQ(goodsBar->GetShownGold(), 0);
        // The chocolate lands first: the gold counter still waits for its own.
        held.landings[0]();
        EXPECT_EQ(goodsBar->GetShownGold(), 0);
        held.landings[1]();
        EXPECT_EQ(goodsBar->GetShownGold(), 400);
    }
}

// Every goods kind a counter shows flies to it; the event counters' kinds go
// to the goods bar, which picks the counter; a mailed item flies to the mail.
TEST(ZKPopupRewardFlightTarget, EachMoneyTypeFliesToTheCounterThatShowsIt)
{
    using T = ZKRewardFlightTarget;
    // Star and puzzle tickets have no counter and give None, while the other kinds here each have
    // a target.
    const std::pair<ZKMoneyType, T> cases[] = {
        {ZKMoneyType::Stamina, T::Hearts},           {ZKMoneyType::Gold, T::Gold},
        {ZKMoneyType::Chocolate, T::Chocolate},      {ZKMoneyType::StarTicket, T::None},
        {ZKMoneyType::AdsSkipTicket, T::EventCounter}, {ZKMoneyType::PuzzleTicket, T::None},
        {ZKMoneyType::Watermelone, T::EventCounter}, {ZKMoneyType::ContinueTicket, T::EventCounter},
        {ZKMoneyType::HalloweenCandy, T::EventCounter},
    };
    for (const auto& [type, target] : cases)
    {
        ZKItemData_Money money;
        money.MoneyType = type;
        EXPECT_EQ(ZKPopupBuild::FlightTargetOf(&money, false), target) << static_cast<int>(type);
        // Mail overrides the type: even a star ticket, which flies nowhere by itself, goes to the
        // mail.
        EXPECT_EQ(ZKPopupBuild::FlightTargetOf(&money, true), T::Mail) << static_cast<int>(type);
    }
    // A null item is a valid argument and has no target when it is not mailed.
    EXPECT_EQ(ZKPopupBuild::FlightTargetOf(nullptr, false), T::None);
}
