// The opener's callback rules: a record's callbacks run after its popup has
// closed, a close without a response runs none, a reopened kind takes the
// new record, and the reward chain filters empty entries and calls back once.
#include "ZKGameConstants.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUITextTranslation.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_ItemGetResult.h"

#include "engine/ui/Label.h"

#include <string>
#include <vector>

namespace
{
class ZKPopupOpenerTest : public ZKPopupTest
{
protected:
    ZKPopup_Common* Common() { return Shown<ZKPopup_Common>(ZKPopupType::Common); }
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
    popups.Release();
    bool ran = false;
    auto args = std::make_shared<ZKPopup_CommonArgs>();
    args->SetCallbacks([&](ZKPopupArgs&) { ran = true; }, [&](ZKPopupArgs&) { ran = true; });
    EXPECT_FALSE(ZKPopupOpener::OpenPopup(args));
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::Common));
    EXPECT_FALSE(ZKPopupOpener::ClosePopup(ZKPopupType::Common));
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
    Common()->OnClickYes();
    Frames(30);
    OpenCommon("b", journal);
    Common()->OnClickNo();
    Frames(30);
    OpenCommon("c", journal);
    EXPECT_TRUE(ZKPopupOpener::ClosePopup(ZKPopupType::Common));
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
    OpenCommon("second", journal, ZKCommonPopupButtonType::Confirm);
    ZKPopup_Common* popup = Common();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_NameLabel), "second");
    EXPECT_TRUE(popup->m_ButtonGroupContainer[0].Get()->IsActiveSelf());
    EXPECT_FALSE(popup->m_ButtonGroupContainer[1].Get()->IsActiveSelf());
    Frames(60);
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
    EXPECT_TRUE(ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape));
    Frames(30);
    EXPECT_NE(Common(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ZKPopupOpenerTest, TheRewardChainDropsEmptyEntriesShowsTheFirstAndCallsBackOnce)
{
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
            EXPECT_EQ(calls, 1);
        }
    }
}

// Gold and chocolate fly into the goods bar and answer true at once; any
// other item opens its popup and answers false once that closed.
TEST_F(ZKPopupOpenerTest, GoldAndChocolateFlyInAndOtherItemsOpenTheirPopup)
{
    ZKGameConstants::Table.GoldItemUID = 76;
    ZKGameConstants::Table.ChocolateItemUID = 77;
    struct Case
    {
        uint32_t uid;
        bool flies;
    };
    for (const Case c : {Case{76, true}, Case{77, true}, Case{5, false}})
    {
        SCOPED_TRACE(c.uid);
        std::vector<bool> answers;
        ZKPopupOpener::OpenItemGetResult(false, c.uid, 30, [&](bool flew) { answers.push_back(flew); });
        auto* shown = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
        EXPECT_EQ(shown == nullptr, c.flies);
        if (shown)
        {
            EXPECT_TRUE(answers.empty()) << "the answer waits for the popup";
            Frames(60);
            ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
            Frames(30);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.flies});
    }
    ZKGameConstants::ResetTableValues();
}

// A text the tables lack shows the popup's plain words, never the marker
// with the id or an empty box; a text they hold shows as it is.
TEST_F(ZKPopupOpenerTest, AMissingTextShowsThePlainFallback)
{
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::ENG, true, 1);
    texts.SetText(ZKLanguage::ENG, 900304, "Okay");
    for (ZKTextTableStore* store : {static_cast<ZKTextTableStore*>(nullptr), &texts})
    {
        ZKTextLookup::SetStore(store);
        EXPECT_EQ(ZKPopupText::Get(900399, "Plain"), "Plain");
        EXPECT_EQ(ZKPopupText::Get(900304, "OK"), store ? "Okay" : "OK");
    }
    engine::Object* object = world.CreateObject("Caption");
    object->AddComponent<engine::ui::Label>();
    auto* translation = object->AddComponent<ZKUITextTranslation>();
    translation->m_FallbackText = "Plain";
    translation->SetTranslationUID(900399);
    EXPECT_EQ(object->GetComponent<engine::ui::Label>()->GetText(), "Plain");
    translation->SetTranslationUID(900304);
    EXPECT_EQ(object->GetComponent<engine::ui::Label>()->GetText(), "Okay");
    ZKTextLookup::SetStore(nullptr);
}
