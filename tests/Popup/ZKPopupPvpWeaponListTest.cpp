// The PvP tab's weapon cards over the account's weapon save: what the
// selected card offers, the free charge's countdown and its grant at no
// time left, the card order, and where a tap leads.
#include "ZKPopupEconomyTestWorld.h"

#include "ZKAnalytics.h"
#include "ZKPopupBuild.h"
#include "ZKPopup_PvpWeaponList.h"

#include <cmath>
#include <string>

using namespace ZKContentsTestIds;

namespace
{
namespace PB = ZKPopupBuild;
using Card = ZKUIPvpWeaponItem;
// The base fixture already provides the item known as Weapon, the hammer; this second id gives the
// list another card, so that one is selected and one is not.
constexpr uint32_t Sword = 170;
constexpr int32_t ChargeSec = 3600;

// Two weapons stand in the save: the hammer, with no count and an hourly free charge, and the
// sword, with three and selected. The popup's hooks answer from the fields below and record into
// them, so a test steers the popup through playTime and reads what it did from entered and
// infoOpened.
class ZKPopupPvpWeaponListTest : public ZKPopupEconomyTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the item table, the account and the request process
        // used below have to exist already.
        ZKPopupEconomyTest::SetUp();
        auto& weapon = *static_cast<ZKItemData_Weapon*>(m_items->Datas.Find(Weapon)->get());
        weapon.Name = "Hammer of hearts";
        weapon.UIOrderPoint = 10;
        weapon.FreeChargeTimeSec = ChargeSec;
        weapon.SetPriceInfo(ZKBuyPriceType::Chocolate, 1200);
        auto& sword = Put<ZKItemData_Weapon>(m_items->Datas, Sword);
        sword.Name = "Star sword";
        sword.IconAtlas = "Atlas/CommonUIAtlas";
        sword.IconSprite = "hud_weapon";
        sword.UIOrderPoint = 20;
        sword.SetPriceInfo(ZKBuyPriceType::Gold, 300);
        // Emptied first, so that the save holds exactly the two weapons added here; the tests
        // count the cards.
        WeaponData() = {};
        WeaponData().AddItem(Weapon, false, 0);
        WeaponData().AddItem(Sword, false, 3);
        // With the sword selected the hammer is the unselected card, the one that may count down.
        WeaponData().SelectWeaponID = Sword;
        recorder = std::make_shared<ZKAnalytics::Recorder>();
        // The sink is global. SetSink hands back the one it replaces, which TearDown puts in place
        // again.
        previousSink = ZKAnalytics::SetSink(recorder);
        P::Services& s = P::Hooks();
        // Clears every hook before filling some, so none is left over from an earlier test.
        s = {};
        s.IsCanPvpPlayTime = [this] { return playTime; };
        s.EnterPvp = [this] { ++entered; };
        // Keeps the callback instead of running it; the test decides when the info popup is done
        // and calls infoResult itself.
        s.OpenWeaponInfo = [this](uint32_t id, std::function<void(bool)> result)
        {
            infoOpened.push_back(id);
            infoResult = std::move(result);
        };
        // The grant goes through the account's own query object, so the tests can read its effect
        // from the saved count.
        s.AddFreeWeaponCharge = [this](uint32_t id) { return m_process->query->GrantFreeWeapon(id); };
        s.Region = [] { return std::string("kr"); };
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they are dropped before it goes away.
        P::Hooks() = {};
        ZKAnalytics::SetSink(previousSink);
        ZKPopupEconomyTest::TearDown();
    }
    using P = ZKPopup_PvpWeaponList;
    ZKLocalWeaponData& WeaponData() { return Account().WeaponData; }
    // Dereferences the find without a check: the id must be in the save.
    ZKLocalWeaponItemData& Saved(uint32_t id) { return *WeaponData().FindItem(id); }
    P* Open()
    {
        P::Open([this] { ++ends; });
        Settle();
        return Shown<P>(ZKPopupType::PvpWeaponList);
    }
    // The card lies whole inside the list's window, as the panel shows it.
    static bool InWindow(P& popup, const Card& card)
    {
        // The distance between the two centres plus half a card may not pass half the window, with
        // one unit of slack. In a window 600 high, a card 200 high may stand at most 201 from the
        // centre.
        const engine::Object* panel = popup.GetObject().FindChild("Panel");
        const float centre = panel->GetTransform().GetPosition().y + P::ListCentreY;
        const float off = std::abs(card.GetTransform().GetPosition().y - centre);
        return off + Card::Height / 2 <= P::ListHeight / 2 + 1;
    }
    // The hammer ran out `ago` seconds before now.
    void UsedAgo(int64_t ago) { Saved(Weapon).LastUseUtcTimeSec = ZKContentsRules::UnbiasedUtcNow() - ago; }

    std::shared_ptr<ZKAnalytics::Recorder> recorder;
    std::shared_ptr<ZKAnalytics::Sink> previousSink;
    bool playTime = true;
    int entered = 0;
    int ends = 0;
    std::vector<uint32_t> infoOpened;
    std::function<void(bool)> infoResult;
};
} // namespace

// Higher order points come first, and only the selected card has buttons.
TEST_F(ZKPopupPvpWeaponListTest, CardsAreNamedByOrderAndOnlyTheSelectedOneOffersPlay)
{
    // The name is 100000 less the order points, padded to six digits: 100000 - 10 gives 099990 and
    // 100000 - 20 gives 099980. Sorting the names upwards therefore puts the higher points first.
    EXPECT_EQ(ZKPopup_PvpWeaponList::CardName(10), "099990");
    EXPECT_EQ(ZKPopup_PvpWeaponList::CardName(20), "099980");
    P* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Items().size(), 2u);
    Card* sword = popup->FindCard(Sword);
    Card* hammer = popup->FindCard(Weapon);
    ASSERT_TRUE(sword && hammer);
    EXPECT_EQ(sword->GetObject().GetName(), "099980");
    // The y axis points up, so the greater y is the card nearer the top.
    EXPECT_GT(sword->GetTransform().GetLocalPosition().y, hammer->GetTransform().GetLocalPosition().y);
    EXPECT_TRUE(PB::IsShown(sword->InteractiveBtn));
    EXPECT_TRUE(PB::IsShown(sword->_selectWidget));
    EXPECT_FALSE(PB::IsShown(hammer->InteractiveBtn));
    EXPECT_FALSE(PB::IsShown(hammer->WeaponInfoButton));
    EXPECT_EQ(PB::LabelText(sword->ItemCountLabel), "x3");
    EXPECT_EQ(PB::LabelText(hammer->PriceLabel), "1,200");
    // The hammer was saved with a count of 0, so its card shows the zero group in place of the
    // count.
    EXPECT_TRUE(PB::IsShown(hammer->_countZeroGroup));
    EXPECT_FALSE(PB::IsShown(hammer->_countNoneZeroGroup));
}

TEST_F(ZKPopupPvpWeaponListTest, TheSelectedCardShowsPlayOrBuyByCountAndFreeCharge)
{
    // Buy is expected only with no count and no free charge. A weapon with a charge time offers
    // play even at a count of 0.
    struct Case
    {
        uint32_t weapon;
        int32_t freeChargeSec;
        int32_t count;
        bool play;
        bool buy;
    };
    const Case cases[] = {
        {Sword, 0, 3, true, false},
        {Sword, 0, 0, false, true},
        {Weapon, ChargeSec, 0, true, false},
        {Weapon, ChargeSec, 2, true, false},
    };
    P* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases)
    {
        // Names the failing case by a number: weapon 170 with a count of 3 reads 170003.
        SCOPED_TRACE(c.weapon * 1000 + c.count);
        // Table and save change while the popup is open and no frame runs before the checks, so
        // the click itself must refresh the card. In the second case the sword is already
        // selected, and clicking it again has to turn play into buy.
        static_cast<ZKItemData_Weapon*>(m_items->Datas.Find(c.weapon)->get())->FreeChargeTimeSec = c.freeChargeSec;
        Saved(c.weapon).Count = c.count;
        popup->FindCard(c.weapon)->OnClickSelect();
        EXPECT_EQ(WeaponData().SelectWeaponID, c.weapon);
        Card* card = popup->FindCard(c.weapon);
        EXPECT_EQ(PB::IsShown(card->PlayGroup), c.play);
        EXPECT_EQ(PB::IsShown(card->BuyGoodsGroup), c.buy);
    }
}

// Only a card other than the selected one counts down; at no time left the
// charge comes once, is logged once, and the countdown goes away.
TEST_F(ZKPopupPvpWeaponListTest, TheFreeChargeComesWhenTheCountdownReachesZero)
{
    // Used 3598 seconds ago out of 3600, which leaves two seconds.
    UsedAgo(ChargeSec - 2);
    P* popup = Open();
    ASSERT_NE(popup, nullptr);
    Card* hammer = popup->FindCard(Weapon);
    EXPECT_TRUE(PB::IsShown(hammer->_freetimeGroup));
    const std::string shown = PB::LabelText(hammer->_freeTimeLabel);
    // Compares only the clock at the end of the text, whatever stands before it. A text shorter
    // than eight characters would make substr throw.
    EXPECT_EQ(shown.substr(shown.size() - 8), "00:00:02");
    Draw("pvp-weapon-list.png");
    // One second is still left after this step, so the count must stay at 0; the next step reaches
    // exactly zero.
    Advance(1);
    Frames(15);
    EXPECT_EQ(Saved(Weapon).Count, 0);
    Advance(1);
    Frames(15);
    EXPECT_EQ(Saved(Weapon).Count, 1);
    // More frames with the clock left alone, to show that the grant is not repeated frame by
    // frame.
    Frames(30);
    EXPECT_EQ(Saved(Weapon).Count, 1) << "one charge per run-out";
    EXPECT_EQ(recorder->Count("usr_FreeWeaponTime"), 1u);
    EXPECT_FALSE(PB::IsShown(hammer->_freetimeGroup));
    EXPECT_EQ(PB::LabelText(hammer->ItemCountLabel), "x1");

    // The selected card never counts down.
    Saved(Weapon).Count = 0;
    // With no count and 3590 seconds still to wait, an unselected hammer would count down; being
    // selected is what hides the timer here.
    UsedAgo(10);
    hammer->OnClickSelect();
    EXPECT_FALSE(PB::IsShown(hammer->_freetimeGroup));
}

TEST_F(ZKPopupPvpWeaponListTest, TheCountdownShowsOnlyTheHoursBelowADay)
{
    // The argument is 3600 - 90000 = -86400, so the last use lies a day ahead and 25 hours remain.
    // The clock drops the whole day and shows 01:00:00.
    UsedAgo(ChargeSec - 25 * 3600);
    P* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::string shown = PB::LabelText(popup->FindCard(Weapon)->_freeTimeLabel);
    EXPECT_EQ(shown.substr(shown.size() - 8), "01:00:00");
}

// Without the weapon in the save the timer stays at zero and grants nothing.
TEST_F(ZKPopupPvpWeaponListTest, NoChargeIsGrantedForAWeaponTheSaveLacks)
{
    UsedAgo(ChargeSec + 5);
    // Replaces the fixture's grant with one that fails. The hammer itself stays in the save, so
    // its count can still be read below.
    P::Hooks().AddFreeWeaponCharge = [](uint32_t) { return false; };
    P* popup = Open();
    ASSERT_NE(popup, nullptr);
    Frames(30);
    EXPECT_EQ(Saved(Weapon).Count, 0);
    // The log entry belongs to a successful grant, not to the attempt.
    EXPECT_EQ(recorder->Count("usr_FreeWeaponTime"), 0u);
    EXPECT_TRUE(PB::IsShown(popup->FindCard(Weapon)->_freetimeGroup));
}

// Two cards fit the window, from its top.
TEST_F(ZKPopupPvpWeaponListTest, AFewCardsFitTheWindowFromItsTop)
{
    P* popup = Open();
    ASSERT_NE(popup, nullptr);
    Card* sword = popup->FindCard(Sword);
    Card* hammer = popup->FindCard(Weapon);
    ASSERT_TRUE(sword && hammer);
    EXPECT_TRUE(InWindow(*popup, *sword));
    EXPECT_TRUE(InWindow(*popup, *hammer));
    const engine::Object* panel = popup->GetObject().FindChild("Panel");
    // The window's upper edge in world space: the panel's y, plus the offset of the list's centre,
    // plus half the window's height.
    const float top = panel->GetTransform().GetPosition().y + P::ListCentreY + P::ListHeight / 2;
    // The card's upper edge may lie up to half a card away from the window's, so a margin above
    // the first card passes.
    EXPECT_NEAR(sword->GetTransform().GetPosition().y + Card::Height / 2, top, Card::Height / 2)
        << "the first card stands at the window's top";
}

// More cards than the window holds scroll in it: each showing brings the
// selected card into the window at once, the last as well as the first.
TEST_F(ZKPopupPvpWeaponListTest, MoreCardsThanFitScrollAndEachShowingBringsTheSelectedOneIntoView)
{
    constexpr uint32_t First = 180;
    constexpr int Extra = 8;
    for (int i = 0; i < Extra; ++i)
    {
        auto& w = Put<ZKItemData_Weapon>(m_items->Datas, First + static_cast<uint32_t>(i));
        w.Name = "Spare " + std::to_string(i);
        // The points run from 9 down to 2, all below the hammer's 10, so the spares follow it and
        // the last id added is also the last card.
        w.UIOrderPoint = 9 - i;
        WeaponData().AddItem(First + static_cast<uint32_t>(i), false, 1);
    }
    const uint32_t last = First + Extra - 1;
    // Selected before the popup opens, since it is the opening that brings the selected card into
    // view.
    WeaponData().SelectWeaponID = last;
    P* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Items().size(), 2u + Extra);
    Frames(5);
    EXPECT_TRUE(InWindow(*popup, *popup->FindCard(last))) << "the selected card, at the list's end";
    EXPECT_FALSE(InWindow(*popup, *popup->FindCard(Sword))) << "the list's top scrolled away";
    Draw("pvp-weapon-list-scrolled.png");
    // Only changes the selection and closes; where the list scrolls is checked at the next
    // opening.
    popup->OnWeaponSelected(Sword);
    popup->OnClick_Close();
    Settle();

    popup = Open();
    ASSERT_NE(popup, nullptr);
    Frames(5);
    EXPECT_TRUE(InWindow(*popup, *popup->FindCard(Sword)));
    EXPECT_FALSE(InWindow(*popup, *popup->FindCard(last)));
}

TEST_F(ZKPopupPvpWeaponListTest, PlayEntersAMatchWithACountElseOpensTheWeaponInfo)
{
    P* popup = Open();
    ASSERT_NE(popup, nullptr);
    Card* sword = popup->FindCard(Sword);
    // The sword has a count of 3, so the play time alone holds the press back.
    playTime = false;
    sword->OnClickPlay();
    EXPECT_EQ(entered, 0) << "outside the play time the press does nothing";
    EXPECT_TRUE(infoOpened.empty());
    playTime = true;
    sword->OnClickPlay();
    EXPECT_EQ(entered, 1);
    // Without a count the same press must lead to the weapon info, and entered stays at 1.
    Saved(Sword).Count = 0;
    sword->OnClickPlay();
    EXPECT_EQ(entered, 1);
    ASSERT_EQ(infoOpened.size(), 1u);
    EXPECT_EQ(infoOpened[0], Sword);
    // Whatever the info popup did, the card shows the count it left.
    Saved(Sword).Count = 4;
    // The count was written straight into the save, so the card can show x4 only by reading the
    // save again when the result arrives.
    infoResult(true);
    EXPECT_EQ(PB::LabelText(sword->ItemCountLabel), "x4");
}
