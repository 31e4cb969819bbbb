// The opener's callback rules: a record's callbacks run after its popup has
// closed, a close without a response runs none, a reopened kind takes the
// new record, and the reward chain filters empty entries and calls back once.
#include "ZKGameConstants.h"
#include "ZKGoodsState.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUITextTranslation.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKItemData.h"
#include "ZKRequestTestWorld.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGoodsInfo.h"

#include "engine/ObjectTemplate.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"

#include <string>
#include <tuple>
#include <vector>

namespace
{
// Fixed heart rules for the goods state of the goods bar test. The clock stands still, so its
// results do not depend on the real time.
class HeartRules final : public ZKIHeartRules
{
public:
    int64_t UnixNow() const override { return 1'000'000; }
    int32_t HeartFillIntervalSec() const override { return 300; }
    int32_t HeartMaxCount() const override { return 5; }
};

// Gives the opener tests a common popup whose callbacks write to a journal, and a way to answer
// it. Common returns null once the box has gone, which is what lets a journal entry tell whether
// its callback ran before or after the close.
class ZKPopupOpenerTest : public ZKPopupTest
{
protected:
    ZKPopup_Common* Common() { return Shown<ZKPopup_Common>(ZKPopupType::Common); }
    // Yes or no once the box is ready, and the close played out.
    void Answer(ZKPopup_Common& common, bool yes)
    {
        Frames(60);
        if (yes)
            common.OnClickYes();
        else
            common.OnClickNo();
        Frames(60);
    }
    // Each entry holds the callback's name, the title and whether the box was still shown at that
    // moment, for example "confirm a gone". The title is copied into the callbacks, but the
    // journal is held by reference and must outlive the popup.
    void OpenCommon(const std::string& title, std::vector<std::string>& journal,
                    ZKCommonPopupButtonType type = ZKCommonPopupButtonType::YesNo)
    {
        ZKPopupOpener::OpenCommonPopup(
            title, "body", type,
            [&journal, title, this](ZKPopupArgs&)
            { journal.push_back("confirm " + title + (Common() ? " shown" : " gone")); },
            [&journal, title, this](ZKPopupArgs&)
            { journal.push_back("close " + title + (Common() ? " shown" : " gone")); });
    }
};
} // namespace

TEST_F(ZKPopupOpenerTest, WithoutAManagerNothingOpensAndTheQueriesAnswerEmpty)
{
    // Takes the popup manager away, so that each call below has to cope without one.
    popups.Release();
    bool ran = false;
    auto args = std::make_shared<ZKPopup_CommonArgs>();
    // Both callbacks set the same flag, so a single check shows that a failed open runs neither of
    // them.
    args->SetCallbacks([&](ZKPopupArgs&) { ran = true; }, [&](ZKPopupArgs&) { ran = true; });
    EXPECT_FALSE(ZKPopupOpener::OpenPopup(args));
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::Common));
    EXPECT_FALSE(ZKPopupOpener::ClosePopup(ZKPopupType::Common));
    // MaxCount stands for no popup at all, both here and after all popups have closed.
    EXPECT_EQ(ZKPopupOpener::GetTopPopupType(), ZKPopupType::MaxCount);
    EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), 0);
    EXPECT_FALSE(ran);
}

TEST_F(ZKPopupOpenerTest, CallbacksRunAfterTheCloseAndACloseWithoutResponseRunsNone)
{
    std::vector<std::string> journal;
    OpenCommon("a", journal);
    ASSERT_NE(Common(), nullptr);
    EXPECT_EQ(ZKPopupOpener::GetTopPopupType(), ZKPopupType::Common);
    // Four boxes end in four ways: a by yes, b by no, c by ClosePopup and d by CloseAllPopups.
    // Only the first two are responses, so only they may reach the journal.
    Common()->OnClickYes();
    Frames(30);
    OpenCommon("b", journal);
    Common()->OnClickNo();
    Frames(30);
    OpenCommon("c", journal);
    EXPECT_TRUE(ZKPopupOpener::ClosePopup(ZKPopupType::Common));
    // No frame runs between closing c and opening d, so the opener must take a new record for a
    // kind it has only just closed.
    OpenCommon("d", journal);
    EXPECT_TRUE(ZKPopupOpener::CloseAllPopups());
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"confirm a gone", "close b gone"}));
    EXPECT_EQ(ZKPopupOpener::GetTopPopupType(), ZKPopupType::MaxCount);
}

TEST_F(ZKPopupOpenerTest, OpeningAShownKindReplacesItsRecordAndTheOldCallbacksNeverRun)
{
    std::vector<std::string> journal;
    OpenCommon("first", journal);
    // The first box had yes and no, the second a single button. The new record must therefore
    // change the button group as well as the title: container 0 is the single button and container
    // 1 the pair.
    OpenCommon("second", journal, ZKCommonPopupButtonType::Confirm);
    ZKPopup_Common* popup = Common();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_NameLabel), "second");
    EXPECT_TRUE(popup->m_ButtonGroupContainer[0].Get()->IsActiveSelf());
    EXPECT_FALSE(popup->m_ButtonGroupContainer[1].Get()->IsActiveSelf());
    Frames(60);
    // On a box with only a confirm button, the close button counts as confirming, so the journal
    // gets confirm and not close.
    popup->OnClick_Close();
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"confirm second gone"}));
}

// The back key never answers a common popup; the player does.
TEST_F(ZKPopupOpenerTest, TheBackKeyIsSwallowedByTheCommonPopup)
{
    std::vector<std::string> journal;
    OpenCommon("q", journal);
    Frames(60);
    ASSERT_NE(ZKInputHelper::Instance(), nullptr);
    // True means the key was taken, so it does not go on to anything behind the box, although the
    // box stays open and unanswered.
    EXPECT_TRUE(ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape));
    Frames(30);
    EXPECT_NE(Common(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ZKPopupOpenerTest, TheRewardChainDropsEmptyEntriesShowsTheFirstAndCallsBackOnce)
{
    // uids fills the list handed in, with 0 as an empty entry; noList passes null instead of a
    // list; left is what must remain in the caller's list, and opens is whether a popup comes up.
    struct Case
    {
        std::vector<uint32_t> uids;
        bool noList;
        std::vector<uint32_t> left;
        bool opens;
    };
    const std::vector<Case> cases = {
        {{0, 0, 5, 7}, false, {5, 7}, true},
        {{0, 0}, false, {}, false},
        {{}, false, {}, false},
        {{}, true, {}, false},
    };
    for (const Case& c : cases)
    {
        std::vector<ZKRewardEntry> entries;
        for (uint32_t uid : c.uids)
        {
            ZKRewardEntry e;
            e.ItemUID = uid;
            e.Count = 3;
            entries.push_back(e);
        }
        int calls = 0;
        // The list is changed in place: {0, 0, 5, 7} becomes {5, 7} and the popup shows 5. With
        // nothing left, or no list, the callback runs within this call because there is no popup
        // to wait for.
        ZKPopupOpener::OpenRewardChain(c.noList ? nullptr : &entries, [&] { ++calls; });
        auto* shown = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
        EXPECT_EQ(shown != nullptr, c.opens);
        EXPECT_EQ(calls, c.opens ? 0 : 1);
        std::vector<uint32_t> left;
        for (const ZKRewardEntry& e : entries)
            left.push_back(e.ItemUID);
        EXPECT_EQ(left, c.left);
        if (shown)
        {
            const auto* record = dynamic_cast<const ZKPopup_ItemGetResultArgs*>(shown->GetData().get());
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->RewardEntry.ItemUID, 5u);
            // The back key leads on as confirming does.
            Frames(60);
            ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
            Frames(30);
            // One key press is enough: the callback comes when the popup for 5 has closed,
            // although 7 is still in the list.
            EXPECT_EQ(calls, 1);
        }
    }
}

// Gold and chocolate fly from the caller's place into the goods bar's own
// counter, which rises as they land, and answer true at once; any other item
// opens its popup and answers false once that closed. The first-entry form
// skips empty entries first.
TEST_F(ZKPopupOpenerTest, GoldAndChocolateFlyInToTheGoodsBarAndOtherItemsOpenTheirPopup)
{
    // These are values in a global table, so they are set back at the end for the tests that
    // follow.
    ZKGameConstants::Table.GoldItemUID = 76;
    ZKGameConstants::Table.ChocolateItemUID = 77;
    HeartRules rules;
    ZKGoodsState goods(rules);
    goods.SetGold(1000);
    goods.SetChocolate(20);
    const engine::ObjectTemplate* made = world.GetTemplates().Find(ZKUIGoodsInfo::TemplatePath);
    ASSERT_NE(made, nullptr);
    engine::Object* object = world.GetTemplates().Instantiate(*made);
    ZKUIGoodsInfo* bar = object ? object->GetComponent<ZKUIGoodsInfo>() : nullptr;
    ASSERT_NE(bar, nullptr);
    bar->SetGoodsSource(&goods);
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
    ZKUIGoodsInfo::InitGoodsUIAll();
    std::vector<ZKGoodsFlyIn> flights;
    // This player only stores the flight instead of drawing it. The test can then look at the
    // counter before the picture lands, and call Landed and End itself.
    ZKUIGoodsInfo::SetFlyInPlayer([&](ZKGoodsFlyIn flight) { flights.push_back(std::move(flight)); });
    const engine::Vector3 from{120, -340, 0};
    struct Case
    {
        uint32_t uid;
        bool first;
        // The counter it lands on; none: it opens the popup.
        int32_t (ZKUIGoodsInfo::*counter)() const;
    };
    for (const Case c : {Case{76, false, &ZKUIGoodsInfo::GetShownGold}, Case{77, false, &ZKUIGoodsInfo::GetShownChoco},
                         Case{5, false, nullptr}, Case{76, true, &ZKUIGoodsInfo::GetShownGold}, Case{5, true, nullptr}})
    {
        SCOPED_TRACE(testing::Message() << c.uid << (c.first ? " first" : ""));
        flights.clear();
        const bool flies = c.counter != nullptr;
        // Read again in each case, because gold flies twice and the first landing has already
        // raised its counter by 30.
        const int32_t before = flies ? (bar->*c.counter)() : 0;
        std::vector<bool> answers;
        const auto answer = [&](bool flew) { answers.push_back(flew); };
        // The first entry is left as made and is the empty one; the item under test is the second.
        // The first-entry form must step over the empty one to reach it.
        std::vector<ZKRewardEntry> entries(2);
        entries[1].ItemUID = c.uid;
        entries[1].Count = 30;
        if (c.first)
            ZKPopupOpener::OpenItemGetResultFirst(from, &entries, answer);
        else
            ZKPopupOpener::OpenItemGetResult(false, c.uid, 30, from, answer);
        auto* shown = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
        // A flight and a popup exclude each other: an item that flies must open no popup, and the
        // other way round.
        EXPECT_EQ(shown == nullptr, flies);
        if (flies)
        {
            ASSERT_EQ(flights.size(), 1u) << "no picture flew";
            EXPECT_EQ(flights[0].ItemUID, c.uid);
            EXPECT_EQ(flights[0].Count, 30);
            EXPECT_FLOAT_EQ(flights[0].Start.x, from.x);
            EXPECT_FLOAT_EQ(flights[0].Start.y, from.y);
            EXPECT_EQ((bar->*c.counter)(), before) << "the counter waits for the picture";
            ASSERT_TRUE(flights[0].Landed);
            flights[0].Landed(30);
            // End is optional, unlike Landed, and is called after it, as the last step of the
            // flight.
            if (flights[0].End)
                flights[0].End();
            EXPECT_EQ((bar->*c.counter)(), before + 30) << "it rises as the picture lands";
        }
        else
            EXPECT_TRUE(flights.empty());
        if (shown)
        {
            EXPECT_TRUE(answers.empty()) << "the answer waits for the popup";
            Frames(60);
            ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
            Frames(30);
        }
        // Comparing the whole list also proves that there was exactly one answer: true for a
        // flight, false for a popup.
        EXPECT_EQ(answers, std::vector<bool>{flies});
    }
    // Two empty entries leave nothing to show, so the answer is false without a frame run, and the
    // caller's list is emptied.
    std::vector<ZKRewardEntry> empty(2);
    std::vector<bool> answers;
    ZKPopupOpener::OpenItemGetResultFirst(from, &empty, [&](bool flew) { answers.push_back(flew); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(empty.empty());
    // The player writes to the local flights by reference and the bar was given a pointer to the
    // local goods, so both ties are cut before these go out of scope.
    ZKUIGoodsInfo::SetFlyInPlayer(nullptr);
    bar->Release();
    ZKGameConstants::ResetTableValues();
}

// A text the tables lack shows the popup's plain words, never the marker
// with the id or an empty box; a text they hold shows as it is.
TEST_F(ZKPopupOpenerTest, AMissingTextShowsThePlainFallback)
{
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::ENG, true, 1);
    // Only 900304 gets a text; 900399 stays missing even when a store is set.
    texts.SetText(ZKLanguage::ENG, 900304, "Okay");
    // Without a store both ids give the fallback. With it, 900304 gives "Okay" from the table in
    // place of "OK", while 900399 still gives "Plain".
    for (ZKTextTableStore* store : {static_cast<ZKTextTableStore*>(nullptr), &texts})
    {
        ZKTextLookup::SetStore(store);
        EXPECT_EQ(ZKPopupText::Get(900399, "Plain"), "Plain");
        EXPECT_EQ(ZKPopupText::Get(900304, "OK"), store ? "Okay" : "OK");
    }
    // The loop's last pass left the store set, so the label is tested against a table that has one
    // of the two texts. The second id must replace the fallback already shown.
    engine::Object* object = world.CreateObject("Caption");
    object->AddComponent<engine::ui::Label>();
    auto* translation = object->AddComponent<ZKUITextTranslation>();
    translation->m_FallbackText = "Plain";
    translation->SetTranslationUID(900399);
    EXPECT_EQ(object->GetComponent<engine::ui::Label>()->GetText(), "Plain");
    translation->SetTranslationUID(900304);
    EXPECT_EQ(object->GetComponent<engine::ui::Label>()->GetText(), "Okay");
    // The lookup holds a pointer to the local store, so it is cleared before the store is
    // destroyed.
    ZKTextLookup::SetStore(nullptr);
}

namespace
{
// A shop item for gold, and a TriPeaks item sold as the consume item 1701.
class ZKPopupBuyWithGoodsTest : public ZKPopupTest
{
protected:
    ZKPopupBuyWithGoodsTest()
    {
        // The chain a purchase follows: TriPeaks item 1951 refers to consume item 1701, whose link
        // 51701 leads to the shop row costing 90 gold.
        consume.UID = 1701;
        consume.SetGetterOwnLinkID(51701);
        tripeaks.UID = 1951;
        tripeaks.ConsumeRefUID = 1701;
        row.BuyPriceAmount = 90;
        row.ItemBuyPriceType = ZKBuyPriceType::Gold;
        ZKPopupServices& s = ZKPopupServices::Get();
        // The cast gives the branches of the conditional one common pointer type; an unknown uid
        // yields null.
        s.FindItem = [this](uint32_t uid) -> const ZKItemData*
        { return uid == 1701 ? &consume : uid == 1951 ? static_cast<const ZKItemData*>(&tripeaks) : nullptr; };
        s.FindShopItem = [this](uint32_t link) { return link == 51701 ? &row : nullptr; };
        // Plays the server's part: it logs each request, then refuses it or answers with a reward.
        // The log comes first so that refused requests are counted too. Without a grant the reward
        // object is still there, but its item list is not filled.
        requests.processor->Register<ZKRequestKind::BuyShopItem>(
            [this](ZKRequestFrame<ZKRequestKind::BuyShopItem>& f)
            {
                sent.push_back(f.GetRequest().ItemUID);
                if (refuse)
                    return f.Refuse();
                auto reward = std::make_shared<ZKRewardResult>();
                if (grant)
                    reward->ItemList = std::vector<ZKItemGrant>{{1701, 3}};
                f.GetResponse().Reward = reward;
            });
    }
    ZKItemData_Consume consume;
    ZKItemData_TripeaksConsume tripeaks;
    ZKShopItemData row;
    ZKRequestTestWorld requests;
    // Holds the ItemUID of each request, which for a shop purchase is the link 51701 and not the
    // item's own uid.
    std::vector<uint32_t> sent;
    bool refuse = false;
    bool grant = true;
};
} // namespace

TEST_F(ZKPopupBuyWithGoodsTest, BuyingWithGoodsCoversShortGoldRefusalAndTheTriPeaksItem)
{
    // gold, refused and granted set the scene; the fields after them are what must follow from it.
    struct Case
    {
        const char* name;
        ZKShopBuyType type;
        uint32_t item;
        int32_t gold;
        bool refused, granted;
        bool sends, errorBox, goldShop;
        uint32_t shown; // the item the result popup shows; 0: none
        std::vector<bool> answers;
    };
    // The first two rows stand on either side of the price: 89 gold is one short, so nothing is
    // sent and the gold shop opens, while exactly 90 is enough to send the request. A refusal then
    // brings the error box and answers false.
    const Case cases[] = {
        {"gold short", ZKShopBuyType::Consume, 1701, 89, false, true, false, false, true, 0, {false}},
        {"refused", ZKShopBuyType::Consume, 1701, 90, true, true, true, true, false, 0, {false}},
        {"bought", ZKShopBuyType::Consume, 1701, 90, false, true, true, false, false, 1701, {true}},
        {"TriPeaks item", ZKShopBuyType::TriPeaksConsume, 1951, 90, false, true, true, false, false, 1951, {true}},
        {"TriPeaks, no grant", ZKShopBuyType::TriPeaksConsume, 1951, 90, false, false, true, false, false, 0, {true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        gold = c.gold;
        refuse = c.refused;
        grant = c.granted;
        sent.clear();
        std::vector<bool> answers;
        ZKPopupOpener::BuyShopItemWithGoods(c.type, c.item, [&answers](bool ok) { answers.push_back(ok); });
        Frames(30);
        // Both items must send the same link, because the TriPeaks item is bought as the consume
        // item it refers to.
        EXPECT_EQ(sent, c.sends ? std::vector<uint32_t>{51701} : std::vector<uint32_t>{});
        EXPECT_EQ(ZKUIGlobalError::IsActive(), c.errorBox);
        EXPECT_EQ(ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop), c.goldShop);
        auto* result = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
        ASSERT_EQ(result != nullptr, c.shown != 0);
        if (result)
        {
            const auto& entry = static_cast<const ZKPopup_ItemGetResultArgs&>(*result->GetData()).RewardEntry;
            // The reply grants 1701 in either case, yet for the TriPeaks purchase the popup must
            // show 1951, the item that was asked for.
            EXPECT_EQ(entry.ItemUID, c.shown);
            EXPECT_EQ(entry.Count, 3);
            EXPECT_TRUE(entry.IsBuy);
            EXPECT_TRUE(answers.empty()) << "the answer waits for the result popup";
            result->Confirm();
            Frames(30);
        }
        // A purchase that goes through without a grant still answers true: it has no popup to wait
        // for, and the answer is about the purchase, not the items.
        EXPECT_EQ(answers, c.answers);
        // The error box and the gold shop would otherwise stay open and spoil the next case's
        // checks.
        if (ZKUIGlobalError::IsActive())
            ZKUIGlobalError::Instance()->OnClickConfirm();
        ZKPopupOpener::CloseAllPopups();
        Frames(2);
    }
}

// The advert error asks to try again, naming an unknown error when none is given.
TEST_F(ZKPopupOpenerTest, TheAdvertErrorAsksToTryAgainAndNamesTheError)
{
    // Each tuple holds the reason passed in, the reason expected in the text, and the button
    // pressed. Yes must come back as true, meaning try again.
    for (const auto& [given, shownReason, yes] :
         {std::tuple{std::string("timeout"), "timeout", true}, std::tuple{std::string(), "unknown error", false}})
    {
        std::vector<bool> answers;
        ZKPopupOpener::ShowAdsError(given, [&answers](bool again) { answers.push_back(again); });
        auto* common = Common();
        ASSERT_NE(common, nullptr);
        const std::string body = ZKPopupBuild::LabelText(common->m_ContextLabel);
        EXPECT_NE(body.find(std::string("[Error : ") + shownReason + "]"), std::string::npos) << body;
        Answer(*common, yes);
        EXPECT_EQ(answers, std::vector<bool>{yes});
    }
}

// The quit box asks yes or no with the yes click muted; yes quits, no leads
// on to the caller's action and leaves the game running.
TEST_F(ZKPopupOpenerTest, TheQuitBoxQuitsOnYesAndOnlyClosesOnNo)
{
    int quits = 0;
    // The quit action is a replaceable function, so yes can be counted here without ending the
    // test run.
    ZKPopupOpener::QuitApplication = [&] { ++quits; };
    // No has to come first: quits is not set back between the passes, so it must still be 0 after
    // no and reach 1 only after yes. closes starts anew in each pass.
    for (const bool yes : {false, true})
    {
        SCOPED_TRACE(yes ? "yes" : "no");
        int closes = 0;
        ZKPopupOpener::ShowQuitConfirm([&] { ++closes; });
        auto* common = Common();
        ASSERT_NE(common, nullptr);
        const auto* record = dynamic_cast<const ZKPopup_CommonArgs*>(common->GetData().get());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->ButtonType, ZKCommonPopupButtonType::YesNo);
        EXPECT_TRUE(record->MuteYesButtonSound);
        EXPECT_EQ(record->Text, ZKPopupText::Get(ZKPopupOpener::Texts::QuitText, "Do you want to quit the game?"));
        Answer(*common, yes);
        EXPECT_EQ(quits, yes ? 1 : 0);
        EXPECT_EQ(closes, yes ? 0 : 1);
    }
    // The function refers to the local quits, so it must not stay set after the test.
    ZKPopupOpener::QuitApplication = nullptr;
}

// The fixed toasts: each its own text at the centre; the forced ones replace
// a toast already showing, the others wait their turn.
TEST_F(ZKPopupOpenerTest, TheFixedToastsShowTheirTextForcedOrNot)
{
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::ENG, true, 1);
    ZKTextLookup::SetStore(&texts);
    struct Case
    {
        void (*show)();
        uint32_t id;
        bool forced;
    };
    // Only toasts 3 and 7 are not forced, so only these two may be held back while another toast
    // is showing.
    const Case cases[] = {
        {&ZKPopupOpener::ShowToastText1, 567298, true},  {&ZKPopupOpener::ShowToastText2, 637186, true},
        {&ZKPopupOpener::ShowToastText3, 502530, false}, {&ZKPopupOpener::ShowToastText4, 1096195, true},
        {&ZKPopupOpener::ShowToastText5, 605442, true},  {&ZKPopupOpener::ShowToastText6, 689154, true},
        {&ZKPopupOpener::ShowToastText7, 1189120, false}, {&ZKPopupOpener::ShowToastText8, 602114, true},
    };
    bool showing = false;
    std::vector<std::string> shown;
    // The sink has two parts: the first tells the opener whether a toast is showing, the second
    // receives the text and position to show. The test sets showing by hand and so plays a busy or
    // a free screen.
    ZKPopupOpener::SetToastSink({[&] { return showing; },
                                 [&](const std::string& text, float x, float y)
                                 {
                                     EXPECT_FLOAT_EQ(x, 0);
                                     EXPECT_FLOAT_EQ(y, 0);
                                     shown.push_back(text);
                                 }});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        texts.SetText(ZKLanguage::ENG, c.id, "text " + std::to_string(c.id));
        // By its number, and by its text as the advert flow and the card game ask.
        for (const bool byText : {false, true})
            for (const bool busy : {false, true})
            {
                shown.clear();
                showing = busy;
                if (byText)
                    EXPECT_TRUE(ZKPopupOpener::ShowFixedToastOf(c.id));
                else
                    c.show();
                // A forced toast shows in both states; an unforced one reaches the sink only when
                // it is free. Toast 3 while busy, for example, must leave the list empty.
                const bool expected = !busy || c.forced;
                EXPECT_EQ(shown, expected ? std::vector<std::string>{"text " + std::to_string(c.id)}
                                          : std::vector<std::string>{});
            }
    }
    shown.clear();
    showing = false;
    // An id outside the fixed set answers false and shows nothing, so a caller can tell that the
    // text was not handled.
    EXPECT_FALSE(ZKPopupOpener::ShowFixedToastOf(651010)) << "not a fixed toast";
    EXPECT_TRUE(shown.empty());
    // Without the tables a fixed toast shows its plain words, never an id.
    ZKTextLookup::SetStore(nullptr);
    // Toast 7 is not forced, so this relies on showing having been set to false above.
    ZKPopupOpener::ShowToastText7();
    EXPECT_EQ(shown, std::vector<std::string>{"Could not reach the match service."});
    // The sink refers to locals of this test, so an empty one replaces it before they are gone.
    ZKPopupOpener::SetToastSink({});
}
