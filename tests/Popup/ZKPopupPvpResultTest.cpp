// The end of a PvP game: the win and lose looks, the score and gold counted
// up in steps, the close button that the back key waits for, one close only,
// and its pictures (popup-shots/pvp-result-win.png, pvp-result-lose.png).
#include "ZKPopupPvpResult.h"
#include "ZKInputHelper.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupSampleTables.h"
#include "ZKPopupServices.h"
#include "ZKUIUtilText.h"

#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Builds the arguments that the openings in these tests start from. The rival's name is 22
// characters, long enough to be cut on the popup, while "Myself" is short enough to stay whole.
// Portrait and weapon ids keep their defaults here.
std::shared_ptr<ZKPopupArgs_PvpResult> Result(bool win, int32_t gold, int64_t score)
{
    auto args = std::make_shared<ZKPopupArgs_PvpResult>();
    args->IsWin = win;
    args->RewardGold = gold;
    args->ScoreChange = score;
    args->MyName = "Myself";
    args->OtherName = "A very long rival name";
    return args;
}

// The helpers shared by the plain tests and the picture tests, which differ only in Base. Base is
// a template parameter, so its members need this-> to be found, and GetPopup also needs the
// template keyword.
template <class Base> class ResultFixture : public Base
{
protected:
    bool Open(std::shared_ptr<ZKPopupArgs_PvpResult> args)
    {
        // The callback counts into closed, which is how a test sees how often the popup reported
        // its closing.
        return ZKPopupPvpResult::Open(std::move(args), [this] { ++closed; });
    }
    ZKPopupPvpResult* Popup()
    {
        return this->popups.template GetPopup<ZKPopupPvpResult>(ZKPopupType::IngamePvpResult);
    }
    bool Shown() { return this->popups.IsPopupShown(ZKPopupType::IngamePvpResult); }
    void BackKey() { ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape); }
    // Advances n frames of 0.1 each, so Tenths(30) runs 3.0 of popup time.
    void Tenths(int n) { this->Frames(n, 0.1); }
    // Runs on over all openings within one test; it starts at 0 again only because gtest makes a
    // new fixture for each test.
    int closed = 0;
};
class ZKPopupPvpResultTest : public ResultFixture<ZKPopupTest>
{
};
class ZKPopupPvpResultPictureTest : public ResultFixture<ZKPopupPictureTest>
{
protected:
    // The shipped tables' portraits (2001...) and weapons (1501...).
    static std::shared_ptr<ZKPopupArgs_PvpResult> Dressed(bool win, int32_t gold, int64_t score)
    {
        auto args = Result(win, gold, score);
        args->MyPortraitID = 2001;
        args->MyWeaponID = 1501;
        args->OtherPortraitID = 2002;
        args->OtherWeaponID = 1502;
        return args;
    }
    ZKPopupSampleTables tables;
};
} // namespace

TEST_F(ZKPopupPvpResultTest, TheScoreAndGoldCountUpInStepsToTheirAmounts)
{
    // The amounts are reached exactly, from either side of zero: 25 in five steps of 5, -12 in six
    // steps of -2, and 0 with no step at all.
    const struct
    {
        int32_t gold;
        int64_t score;
        std::vector<int64_t> scores; // the score label after each step
    } cases[] = {
        {30, 25, {5, 10, 15, 20, 25}},
        {0, -12, {-2, -4, -6, -8, -10, -12}},
        {1234, 0, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.score);
        // The sign of the score picks the look here, so -12 opens as a loss and 0 as a win.
        ASSERT_TRUE(Open(Result(c.score >= 0, c.gold, c.score)));
        ZKPopupPvpResult* popup = Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_ScoreLabel), "0");
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_GoldRewardCountLabel), "0");
        std::vector<int64_t> seen;
        // Sixty frames of 0.05 cover 3.0 of time. The frames are short so that each step is seen
        // by itself; two steps within one frame would leave a value out of seen.
        for (int i = 0; i < 60; ++i)
        {
            const int64_t before = popup->ShownScore();
            Frames(1, 0.05);
            // Frames that leave the score as it was add nothing, so seen holds the steps and not
            // the frames.
            if (popup->ShownScore() != before)
                seen.push_back(popup->ShownScore());
        }
        EXPECT_EQ(seen, c.scores);
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_ScoreLabel), std::to_string(c.score));
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_GoldRewardCountLabel), ZKUIUtilText::FormatThousands(c.gold));
        popup->OnClickClose();
        // The popup has to be gone before the next case opens its own, hence the frames and the
        // fatal check.
        Tenths(10);
        ASSERT_FALSE(Shown());
    }
}

TEST_F(ZKPopupPvpResultTest, NoGoldRewardPlaysNoGoldSound)
{
    ASSERT_TRUE(Open(Result(true, 0, 10)));
    Tenths(30);
    EXPECT_EQ(Popup()->GoldSoundsPlayed(), 0);
    EXPECT_EQ(ZKPopupBuild::LabelText(Popup()->m_GoldRewardCountLabel), "0");
}

TEST_F(ZKPopupPvpResultTest, TheWinAndLoseLooksAndNames)
{
    for (bool win : {true, false})
    {
        // The score stays at 5 for both looks, so the loss look has to follow IsWin and not the
        // sign of the score.
        ASSERT_TRUE(Open(Result(win, 10, 5)));
        ZKPopupPvpResult* popup = Popup();
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_WinGroup[0]), win);
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_LoseGroup[0]), !win);
        // Fourteen characters are kept and the dots come after them.
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_OtherNameLabel), "A very long ri...");
        popup->CloseWithNoResponse();
        Tenths(10);
    }
    EXPECT_EQ(ZKPopupPvpResult::ShownName(""), "unknown");
    EXPECT_EQ(ZKPopupPvpResult::ShownName("Myself"), "Myself");
}

// A portrait the tables know shows its picture; none, or one without a
// picture, shows the side's face as the play's HUD does, never an empty frame.
TEST_F(ZKPopupPvpResultTest, EachPortraitIsItsPictureElseTheHudsFaceOfThatSide)
{
    ZKItemData portrait;
    portrait.UID = 2001;
    portrait.IconAtlas = "Atlas/Item";
    portrait.IconSprite = "item_2001";
    ZKItemData bare; // a portrait row without a picture
    bare.UID = 2009;
    // Answers for two ids only: 2001 has a picture, 2009 is a row without one, and any other id,
    // such as 0 or 1432067, gives nullptr.
    ZKPopupServices::Get().FindItem = [&](uint32_t uid) -> const ZKItemData* {
        return uid == portrait.UID ? &portrait : uid == bare.UID ? &bare : nullptr;
    };
    using P = ZKPopupPvpResult;
    // The last case mixes the two outcomes, 2009 against 2001, to show that each side falls back
    // by itself.
    const struct
    {
        uint32_t mine, other;
        const char* mySprite;
        const char* otherSprite;
    } cases[] = {
        {2001, 2001, "item_2001", "item_2001"},
        {0, 0, P::MyPortraitSprite, P::OtherPortraitSprite},
        {1432067, 2009, P::MyPortraitSprite, P::OtherPortraitSprite},
        {2009, 2001, P::MyPortraitSprite, "item_2001"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mine) + " " + std::to_string(c.other));
        auto args = Result(true, 10, 5);
        args->MyPortraitID = c.mine;
        args->OtherPortraitID = c.other;
        ASSERT_TRUE(Open(args));
        ZKPopupPvpResult* popup = Popup();
        ASSERT_NE(popup, nullptr);
        for (const auto& [icon, sprite] :
             {std::pair{&popup->m_MyPortrait, c.mySprite}, std::pair{&popup->m_OtherPortrait, c.otherSprite}})
        {
            EXPECT_TRUE(ZKPopupBuild::IsShown(icon->Root));
            ASSERT_NE(icon->Picture.Get(), nullptr);
            EXPECT_EQ(icon->Picture.Get()->GetSpriteName(), sprite);
        }
        popup->CloseWithNoResponse();
        Tenths(10);
    }
}

TEST_F(ZKPopupPvpResultTest, TheBackKeyWaitsForTheCloseButtonAndClosesOnce)
{
    ASSERT_TRUE(Open(Result(false, 10, -5)));
    Frames(3);
    EXPECT_FALSE(ZKPopupBuild::IsShown(Popup()->m_CloseButtonGroup));
    BackKey();
    // Gives the key press frames in which to act, so that the checks below don't pass merely
    // because nothing has run yet.
    Tenths(2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closed, 0);
    Tenths(15);
    ASSERT_TRUE(ZKPopupBuild::IsShown(Popup()->m_CloseButtonGroup));
    // Three close requests arrive before any frame runs, two clicks and a back key, and the
    // callback must still count just one.
    Popup()->OnClickClose();
    Popup()->OnClickClose();
    BackKey();
    Tenths(10);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
}

TEST_F(ZKPopupPvpResultPictureTest, TheResultPopupDrawsItsTwoLooks)
{
    ASSERT_TRUE(picture.IsReady());
    ASSERT_TRUE(Open(Dressed(true, 1500, 24)));
    // Lets the counting finish first, so the picture shows the final amounts.
    Tenths(30);
    Draw("pvp-result-win.png");
    Popup()->OnClickClose();
    Tenths(10);
    ASSERT_TRUE(Open(Dressed(false, 100, -12)));
    Tenths(30);
    Draw("pvp-result-lose.png");
}
