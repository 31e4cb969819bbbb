// The puzzle contents' enter and failed popups, and the TriPeaks enter:
// the tickets, the mission blocks of a puzzle level, Play or the ticket
// refill, and the backdrop between the lobby and a play. Pictures in
// build/<tree>/popup-shots.

#include "ZKContentsRules.h"
#include "ZKFieldData.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupPuzzleContentsEnter.h"
#include "ZKPopupPuzzleContentsFailed.h"
#include "ZKPopupSampleTables.h"
#include "ZKPopup_TicketRefill.h"
#include "ZKStageCategory.h"
#include "ZKTagCategoryInstance.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"

namespace
{
// Opens the puzzle contents' popups over the sample tables and a local account whose tickets and
// themes are set directly. The constructor lends that account to the contents rules and the
// destructor takes it back. A test opens a popup with callbacks that count plays and closings,
// runs frames, looks the popup up, then checks its labels and clicks its buttons. The counters are
// read only after more frames, to give the callbacks time to arrive.
class ZKPopupPuzzleContentsTest : public ZKPopupPictureTest
{
protected:
    ZKPopupPuzzleContentsTest()
    {
        // The theme sets how many tickets a refill goes up to: theme 1 gives the labels their 10
        // and theme 2 their 7, so 4 and 6 tickets read 4/10 and 6/7.
        account.PuzzleContentsData.CurrEnterTheme = 1;
        account.PuzzleContentsData.PuzzleTicket = 4;
        account.TriPeaksData.CurrEnterTheme = 2;
        account.TriPeaksData.Ticket = 6;
        ZKContentsContext c;
        c.Account = &account;
        ZKContentsRules::SetContext(std::move(c));
    }
    ~ZKPopupPuzzleContentsTest() override { ZKContentsRules::SetContext({}); }

    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        return label ? label.Get()->GetText() : "";
    }
    static bool IsOn(const engine::Handle<engine::Object>& object)
    {
        return object && object.Get()->IsActiveSelf();
    }
    ZKPopupPuzzleContentsEnter* Enter()
    {
        // Nothing is opened here: the frames run and the enter popup is looked up, giving null
        // when it is not shown.
        Frames(30);
        return Shown<ZKPopupPuzzleContentsEnter>(ZKPopupType::PuzzleContentsEnter);
    }
    // The layout of puzzle level 1's stage, replaced by these blocks.
    static void LayOut(const std::vector<std::array<int32_t, 4>>& blocks)
    {
        const ZKFieldData* field = ZKContentsRules::GetPuzzleFieldByLevel(1);
        ASSERT_NE(field, nullptr);
        auto* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
        ASSERT_NE(stages, nullptr);
        auto* stage = stages->Datas.Find(field->StageMapUID);
        ASSERT_TRUE(stage && *stage && (*stage)->LayerData);
        // The stage in the loaded table is changed in place, so a layout lasts until the next
        // LayOut; clearing first keeps the cases from adding up.
        auto& list = (*stage)->LayerData->BlockList;
        list.clear();
        for (const auto& b : blocks)
        {
            auto& block = *list.emplace_back(std::make_unique<ZKBlockInfo>());
            block.BlockType = static_cast<ZKBlockColor>(b[0]);
            block.BlockTypeExt = static_cast<ZKBlockKind>(b[1]);
            block.BlockPropType = static_cast<ZKBlockOverlay>(b[2]);
            block.BlockPropTypeExt = static_cast<ZKBlockCover>(b[3]);
        }
    }

    ZKPopupSampleTables tables;
    ZKLocalData_Account account;
    int plays = 0, closes = 0;
};
} // namespace

TEST_F(ZKPopupPuzzleContentsTest, APuzzleLevelsMissionCountIsItsBlocksThatAreNotPlain)
{
    // In the last case four of the five blocks count, one for each reason, and the plain colour 2
    // block does not. The second case sits just under the limits: colour 2 and kind 1 are still
    // plain.
    const struct
    {
        const char* name;
        std::vector<std::array<int32_t, 4>> blocks; // colour, kind, overlay, cover
        const char* shown;
    } cases[] = {
        {"no blocks", {}, "0"},
        {"plain ones only", {{0, 0, 0, 0}, {2, 1, 0, 0}}, "0"},
        {"a colour from 3, a kind from 2, an overlay, a cover",
         {{3, 0, 0, 0}, {1, 2, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {2, 0, 0, 0}},
         "4"},
    };
    for (const auto& c : cases)
    {
        LayOut(c.blocks);
        ASSERT_TRUE(ZKPopupPuzzleContentsEnter::OpenPuzzleContents(1, false, {}, {})) << c.name;
        ZKPopupPuzzleContentsEnter* popup = Enter();
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(Text(popup->m_MissionCountLabel), c.shown) << c.name;
        EXPECT_EQ(Text(popup->m_ChocoLabel), "4/10") << "theme 1 refills ten";
        EXPECT_TRUE(IsOn(popup->m_PuzzleContentsGroup));
        EXPECT_FALSE(IsOn(popup->m_TriPeaksGroup));
        if (std::string(c.shown) == "4")
            Draw("puzzle-enter.png");
        popup->OnClick_Close();
        Frames(60);
    }
    EXPECT_EQ(ZKPopupPuzzleContentsEnter::MissionCountOfLevel(9999), 0) << "a level without a stage";
}

TEST_F(ZKPopupPuzzleContentsTest, PlayHandsOverWithATicketAndTheBackdropCoversOnlyTheLobbysWay)
{
    // The backdrop comes when the click changes between lobby and play: Play from the lobby, or
    // closing when coming from a play. Playing on from a play, or closing in the lobby, stays on
    // the same side and needs none.
    const struct
    {
        bool fromIngame;
        bool play;
        bool backdrop;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, true}};
    for (const auto& c : cases)
    {
        plays = closes = 0;
        ASSERT_TRUE(ZKPopupPuzzleContentsEnter::OpenPuzzleContents(2, c.fromIngame, [this] { ++plays; },
                                                                   [this] { ++closes; }));
        ZKPopupPuzzleContentsEnter* popup = Enter();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(IsOn(popup->m_BGPanel));
        c.play ? popup->OnClickPlay() : popup->OnClick_Close();
        // Checked before any frame runs, since the click also starts the closing and the popup may
        // be gone afterwards.
        EXPECT_EQ(IsOn(popup->m_BGPanel), c.backdrop) << c.fromIngame << c.play;
        Frames(60);
        EXPECT_EQ(plays, c.play ? 1 : 0);
        EXPECT_EQ(closes, c.play ? 0 : 1);
    }
}

TEST_F(ZKPopupPuzzleContentsTest, WithoutATicketPlayOpensTheRefillAndTheCountFollowsWhatWasBought)
{
    account.PuzzleContentsData.PuzzleTicket = 0;
    ASSERT_TRUE(ZKPopupPuzzleContentsEnter::OpenPuzzleContents(1, false, [this] { ++plays; }, {}));
    ZKPopupPuzzleContentsEnter* popup = Enter();
    ASSERT_NE(popup, nullptr);
    popup->OnClickPlay();
    Frames(30);
    auto* refill = Shown<ZKPopup_TicketRefill>(ZKPopupType::PuzzleTicketBuy);
    ASSERT_NE(refill, nullptr);
    // Stands for a purchase in the refill popup. Only closing that popup follows, so the enter
    // popup must read the count again at that moment.
    account.PuzzleContentsData.PuzzleTicket = 1;
    refill->OnClickClose();
    Frames(60);
    EXPECT_EQ(Text(popup->m_ChocoLabel), "1/10");
    EXPECT_EQ(plays, 0) << "buying does not start the play";
    EXPECT_NE(Enter(), nullptr) << "the enter popup stays";
}

TEST_F(ZKPopupPuzzleContentsTest, TheTriPeaksEnterShowsOnlyItsTicketsAndAWrongRecordIsRefused)
{
    ASSERT_TRUE(ZKPopupPuzzleContentsEnter::OpenTriPeaks(false, {}, {}));
    ZKPopupPuzzleContentsEnter* popup = Enter();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(IsOn(popup->m_TriPeaksGroup));
    EXPECT_FALSE(IsOn(popup->m_PuzzleContentsGroup));
    EXPECT_EQ(Text(popup->m_ChocoLabel), "6/7") << "theme 2 refills seven";
    EXPECT_EQ(Text(popup->m_MissionCountLabel), "") << "untouched";
    Draw("tripeaks-enter.png");
    popup->OnClick_Close();
    Frames(60);

    // The type is right but the record is the plain base one. Either answer counts as a refusal:
    // the opener says no, or it says yes and no popup shows; the frames run only in the second.
    EXPECT_FALSE(ZKPopupOpener::OpenPopup(std::make_shared<ZKPopupArgs>(ZKPopupType::PuzzleContentsEnter)) &&
                 Enter() != nullptr);
}

TEST_F(ZKPopupPuzzleContentsTest, TheFailedPopupRetriesWithATicketElseRefillsAndIgnoresTheBackKey)
{
    int retries = 0, giveUps = 0;
    ASSERT_TRUE(ZKPopupPuzzleContentsFailed::Open(7, [&] { ++retries; }, [&] { ++giveUps; }));
    Frames(30);
    auto* failed = Shown<ZKPopupPuzzleContentsFailed>(ZKPopupType::PuzzleContentsFailed);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(Text(failed->m_RemainBlockCount), "7");
    EXPECT_EQ(Text(failed->m_NeedChoco), "4/10");
    Draw("puzzle-failed.png");

    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    Frames(60);
    EXPECT_NE(Shown<ZKPopupPuzzleContentsFailed>(ZKPopupType::PuzzleContentsFailed), nullptr) << "back key: stays";

    account.PuzzleContentsData.PuzzleTicket = 0;
    // With no ticket, Retry opens the refill and leaves this popup open, so the pointer is used
    // again below; the retry callback waits until a ticket is there.
    failed->OnClickShowRetry();
    Frames(30);
    auto* refill = Shown<ZKPopup_TicketRefill>(ZKPopupType::PuzzleTicketBuy);
    ASSERT_NE(refill, nullptr);
    account.PuzzleContentsData.PuzzleTicket = 2;
    refill->OnClickClose();
    Frames(60);
    EXPECT_EQ(Text(failed->m_NeedChoco), "2/10");
    EXPECT_EQ(retries, 0);

    failed->OnClickShowRetry();
    Frames(60);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(giveUps, 0);

    // Opened anew to try the other button. The counters are not reset, so the one retry from
    // before must still be one at the end.
    ASSERT_TRUE(ZKPopupPuzzleContentsFailed::Open(3, [&] { ++retries; }, [&] { ++giveUps; }));
    Frames(30);
    failed = Shown<ZKPopupPuzzleContentsFailed>(ZKPopupType::PuzzleContentsFailed);
    ASSERT_NE(failed, nullptr);
    failed->OnClickGiveUp();
    Frames(60);
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(retries, 1);
}
