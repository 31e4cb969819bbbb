// The bar's fly-ins by goods kind, on the bar the game makes from its
// template: which counter each kind flies to, that an event counter fades
// in before its goods arrive, and how each landing portion counts in.
#include "ZKGameConstants.h"
#include "ZKGoodsState.h"
#include "ZKItemData.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIGoodsInfoItemObject.h"

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// The clock stands still at 1,000,000, so running frames never earns a heart. The hearts cases
// below can therefore expect the same five before and after a landing.
class Rules final : public ZKIHeartRules
{
public:
    int64_t UnixNow() const override { return 1'000'000; }
    int32_t HeartFillIntervalSec() const override { return 300; }
    int32_t HeartMaxCount() const override { return 5; }
};

// The fixture fills rows 100 to 108 from this base, so money rows stay clear of the event rows 200
// and 201.
constexpr uint32_t kMoney = 100;         // + the money type
constexpr uint32_t kInfiniteHeart = 200; // an unlimited-heart period
constexpr uint32_t kMaxUpHeart = 201;    // a raised heart maximum: no counter
// No row is ever stored under this uid, so the item source answers null for it.
constexpr uint32_t kNoRow = 999;

class GoodsBarFlyIn : public ::testing::Test
{
protected:
    // Members are built in declaration order, so rules exists before goods is made from it. On the
    // way out world goes before goods, so the goods the bar points at outlive the world that holds
    // the bar.
    GoodsBarFlyIn() : goods(rules)
    {
        world.MakeCurrent();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        // This is a reference to the shared table, not a copy. The uids written here stay in force
        // until the destructor resets them.
        auto& ids = ZKGameConstants::Table;
        ids.GoldItemUID = Money(ZKMoneyType::Gold);
        ids.ChocolateItemUID = Money(ZKMoneyType::Chocolate);
        ids.AdsSkipTicketItemUID = Money(ZKMoneyType::AdsSkipTicket);
        ids.WatermeloneItemUID = Money(ZKMoneyType::Watermelone);
        ids.HalloweenCandyItemUID = Money(ZKMoneyType::HalloweenCandy);
        ids.ContinueTicketItemUID = Money(ZKMoneyType::ContinueTicket);
        // Each value from 0 to 8 gets a row whose uid is derived from the same value, for example
        // 103 for value 3. The item source can then lead from a uid back to its money type.
        for (int32_t t = 0; t <= 8; ++t)
        {
            auto money = std::make_unique<ZKItemData_Money>();
            money->MoneyType = static_cast<ZKMoneyType>(t);
            items[Money(money->MoneyType)] = std::move(money);
        }
        auto infinite = std::make_unique<ZKItemData_Event>();
        infinite->EventItemType = ZKEventItemType::Infinite_Heart;
        items[kInfiniteHeart] = std::move(infinite);
        auto maxUp = std::make_unique<ZKItemData_Event>();
        maxUp->EventItemType = ZKEventItemType::Maxup_Heart;
        items[kMaxUpHeart] = std::move(maxUp);
        // The bar gets a plain pointer while items keeps ownership. The lambda holds this, so it
        // has to be taken out again before the fixture is gone.
        ZKUIGoodsInfo::SetItemSource(
            [this](uint32_t uid) -> const ZKItemData*
            {
                auto it = items.find(uid);
                return it == items.end() ? nullptr : it->second.get();
            });
        // The recorder only stores the flight and moves nothing. A test decides itself when
        // portions land, by calling Landed and End on the stored flight.
        ZKUIGoodsInfo::SetFlyInPlayer([this](ZKGoodsFlyIn flight) { flights.push_back(std::move(flight)); });
        const engine::ObjectTemplate* made = world.GetTemplates().Find(ZKUIGoodsInfo::TemplatePath);
        engine::Object* object = made ? world.GetTemplates().Instantiate(*made) : nullptr;
        bar = object ? object->GetComponent<ZKUIGoodsInfo>() : nullptr;
        // Without a bar the lines below would go through a null pointer. The throw makes gtest
        // report the test as failed before that happens.
        if (!bar)
            throw std::runtime_error("no goods bar template");
        bar->SetGoodsSource(&goods);
        bar->SetSummerEventTypeSource([this] { return summerEventType; });
        // These amounts are the starting figures of the case table: 1000, 20, 1, 30 and 4. They
        // must be set before InitGoodsUIAll, which takes them over as the shown values.
        goods.SetGold(1000);
        goods.SetChocolate(20);
        goods.SetAdsSkipTicket(1);
        goods.SetWatermelone(30);
        goods.SetContinueTicket(4);
        bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
        ZKUIGoodsInfo::InitGoodsUIAll();
    }
    ~GoodsBarFlyIn() override
    {
        // Both callbacks are static and hold this fixture, so they are removed while its members
        // still exist.
        ZKUIGoodsInfo::SetFlyInPlayer(nullptr);
        ZKUIGoodsInfo::SetItemSource(nullptr);
        ZKGameConstants::ResetTableValues();
        bar->Release();
    }
    static uint32_t Money(ZKMoneyType type) { return kMoney + static_cast<uint32_t>(type); }
    // This asks whether the picture's object and its parents are active, not how opaque it is. The
    // fade test therefore reads the colour's alpha separately.
    static bool Shown(const ZKUIGoodsInfoItemObject* counter)
    {
        return counter->m_MainSprite.Get()->GetObject().IsActiveInHierarchy();
    }

    Rules rules;
    ZKGoodsState goods;
    engine::World world;
    std::map<uint32_t, std::unique_ptr<ZKItemData>> items;
    std::vector<ZKGoodsFlyIn> flights;
    // The bar reads this through a lambda, so a case switches the event by assigning the member,
    // with no new source to set.
    int32_t summerEventType = 1;
    ZKUIGoodsInfo* bar = nullptr;
};

// All cases run on one bar and their landings add up, so the order of the rows matters.
// Watermelons and both candy cases share a counter that goes 30, 35, 40, 45.
TEST_F(GoodsBarFlyIn, EachKindFliesToItsOwnCounterWhichCountsEveryPortionAsItLands)
{
    struct Case
    {
        const char* what;
        uint32_t item;
        int32_t summer;
        // The counter's picture it lands on and the item whose pictures fly; none: nowhere.
        engine::ui::Sprite* (*target)(ZKUIGoodsInfo&);
        // This can differ from the item given: candy earned in summer flies with the watermelon's
        // pictures.
        uint32_t flies;
        // What the counter shows before and after both portions landed.
        int32_t (*shown)(ZKUIGoodsInfo&);
        int32_t before, after;
    };
    using B = ZKUIGoodsInfo;
    // These lambdas capture nothing, so they convert to the plain function pointers that Case
    // holds. They take the bar as an argument and look the picture up when called.
    auto gold = [](B& b) { return b.m_GoldSprite.Get(); };
    auto choco = [](B& b) { return b.m_ChocoSprite.Get(); };
    auto heart = [](B& b) { return b.m_StaminaSprite.Get(); };
    auto ads = [](B& b) { return b.m_AdsSkipItem.Get()->m_MainSprite.Get(); };
    auto melon = [](B& b) { return b.m_WatermeloneItem.Get()->m_MainSprite.Get(); };
    auto ticket = [](B& b) { return b.m_ContinueTicketItem.Get()->m_MainSprite.Get(); };
    auto shownGold = [](B& b) { return b.GetShownGold(); };
    auto shownChoco = [](B& b) { return b.GetShownChoco(); };
    auto shownHearts = [](B& b) { return b.GetShownHearts(); };
    auto shownAds = [](B& b) { return b.m_AdsSkipItem.Get()->GetValue(); };
    auto shownMelons = [](B& b) { return b.m_WatermeloneItem.Get()->GetValue(); };
    auto shownTickets = [](B& b) { return b.m_ContinueTicketItem.Get()->GetValue(); };
    const auto& ids = ZKGameConstants::Table;
    const Case cases[] = {
        {"gold", Money(ZKMoneyType::Gold), 1, gold, ids.GoldItemUID, shownGold, 1000, 1005},
        {"chocolate", Money(ZKMoneyType::Chocolate), 1, choco, ids.ChocolateItemUID, shownChoco, 20, 25},
        {"hearts only tick", Money(ZKMoneyType::Stamina), 1, heart, Money(ZKMoneyType::Stamina), shownHearts, 5, 5},
        {"unlimited hearts", kInfiniteHeart, 1, heart, kInfiniteHeart, shownHearts, 5, 5},
        {"ads-skip tickets", Money(ZKMoneyType::AdsSkipTicket), 1, ads, ids.AdsSkipTicketItemUID, shownAds, 1, 6},
        {"watermelons", Money(ZKMoneyType::Watermelone), 1, melon, ids.WatermeloneItemUID, shownMelons, 30, 35},
        {"candy, in summer", Money(ZKMoneyType::HalloweenCandy), 1, melon, ids.WatermeloneItemUID, shownMelons, 35,
         40},
        {"candy, at Halloween", Money(ZKMoneyType::HalloweenCandy), 2, melon, ids.HalloweenCandyItemUID,
         shownMelons, 40, 45},
        {"continue tickets", Money(ZKMoneyType::ContinueTicket), 1, ticket, ids.ContinueTicketItemUID, shownTickets,
         4, 9},
        {"star tickets", Money(ZKMoneyType::StarTicket), 1, nullptr, 0, nullptr, 0, 0},
        {"puzzle tickets", Money(ZKMoneyType::PuzzleTicket), 1, nullptr, 0, nullptr, 0, 0},
        {"a raised heart maximum", kMaxUpHeart, 1, nullptr, 0, nullptr, 0, 0},
        {"an item without a row", kNoRow, 1, nullptr, 0, nullptr, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        summerEventType = c.summer;
        flights.clear();
        int ended = 0;
        const int32_t before = c.shown ? c.shown(*bar) : 0;
        ZKUIGoodsInfo::PlayGoodsDirect(c.item, 5, {10, -200, 0}, [&] { ++ended; });
        // For these kinds the recorder must stay empty, and the end callback must have run by the
        // time PlayGoodsDirect returns. Otherwise whoever waits for it would hang.
        if (!c.target)
        {
            EXPECT_TRUE(flights.empty()) << "no counter shows it";
            EXPECT_EQ(ended, 1) << "ends at once";
            continue;
        }
        // The assertion has to stop the test here, because the next line takes the first element.
        ASSERT_EQ(flights.size(), 1u);
        const ZKGoodsFlyIn& flight = flights[0];
        engine::ui::Sprite* target = c.target(*bar);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->GetObject().IsActiveInHierarchy()) << "its counter shows as the goods leave";
        EXPECT_EQ(flight.ItemUID, c.flies);
        EXPECT_EQ(flight.Count, 5);
        EXPECT_FLOAT_EQ(flight.Start.y, -200);
        EXPECT_FLOAT_EQ(flight.Target.x, target->GetObject().GetTransform().GetPosition().x);
        EXPECT_FLOAT_EQ(flight.Target.y, target->GetObject().GetTransform().GetPosition().y);
        EXPECT_FLOAT_EQ(flight.Size.x, target->GetWidth());
        EXPECT_EQ(before, c.before);
        EXPECT_EQ(ended, 0) << "still in the air";
        EXPECT_EQ(c.shown(*bar), c.before) << "nothing counted before it lands";
        flight.Landed(2);
        // Two of five portions have landed. Gold gives 1000 + 5 * 2 / 5 = 1002, while hearts have
        // no difference to share out and stay at 5.
        EXPECT_EQ(c.shown(*bar), c.before + (c.after - c.before) * 2 / 5) << "the first portion";
        flight.Landed(3);
        // After the remaining three portions and End, the callback must have run exactly once, not
        // once for each portion.
        flight.End();
        EXPECT_EQ(c.shown(*bar), c.after);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(GoodsBarFlyIn, AnEventCounterFadesInForItsGoodsAndOutAgainAfterTheLastOne)
{
    ZKUIGoodsInfoItemObject* tickets = bar->m_ContinueTicketItem.Get();
    ASSERT_NE(tickets, nullptr);
    EXPECT_FALSE(Shown(tickets)) << "out of sight until something arrives";
    ZKUIGoodsInfo::PlayContinueTicketDirect({0, -200, 0}, 1, nullptr);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_TRUE(Shown(tickets));
    // Thirty frames at 1/60 give the fade-in half a second.
    for (int i = 0; i < 30; ++i)
        world.RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(tickets->m_MainSprite.Get()->GetColor().a, 1) << "faded in";
    flights[0].Landed(1);
    EXPECT_EQ(tickets->GetValue(), 5);
    EXPECT_EQ(std::string(tickets->m_ValueLabel.Get()->GetText()), "5");
    // Three seconds have to cover both the life time and the fade-out. End is not called on this
    // flight, so the landing alone is enough for the counter to leave.
    for (int i = 0; i < 60 * 3; ++i)
        world.RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(tickets->m_MainSprite.Get()->GetColor().a, 0) << "faded out after its life time";
}

TEST_F(GoodsBarFlyIn, WithoutAPlayerOrAShownCounterTheGoodsCountInAtOnce)
{
    // With no player set, the two tickets are added to the one already shown during the call
    // itself, which gives 3.
    ZKUIGoodsInfo::SetFlyInPlayer(nullptr);
    int ended = 0;
    ZKUIGoodsInfo::PlayGoodsDirect(Money(ZKMoneyType::AdsSkipTicket), 2, {}, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(bar->m_AdsSkipItem.Get()->GetValue(), 3);
    ZKUIGoodsInfo::SetFlyInPlayer([this](ZKGoodsFlyIn flight) { flights.push_back(std::move(flight)); });
    // The player is back, so only the hidden root can be the reason that no flight is recorded.
    // Gold goes straight from 1000 to 1050.
    bar->SetActiveRootObject(false);
    ZKUIGoodsInfo::PlayGoodsDirect(Money(ZKMoneyType::Gold), 50, {}, [&] { ++ended; });
    EXPECT_TRUE(flights.empty()) << "a hidden bar shows no flight";
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(bar->GetShownGold(), 1050);
    // A count of zero still has to run the callback, and the shown gold must not change.
    ZKUIGoodsInfo::PlayGoodsDirect(Money(ZKMoneyType::Gold), 0, {}, [&] { ++ended; });
    EXPECT_EQ(ended, 3) << "nothing to fly";
    EXPECT_EQ(bar->GetShownGold(), 1050);
}
} // namespace
