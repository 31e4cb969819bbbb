// The popups that hand out or announce a reward and the ones the game raises
// by itself: the compensation, the music reward, the "stars missing" notice,
// the event openings, the rating prompt and the new feed post.
#include "ZKAccountRecords.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_AppEvaluateRequest.h"
#include "ZKPopup_BugFixReward.h"
#include "ZKPopup_DecorateNoStar.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_ItemListGetResult.h"
#include "ZKPopup_MusicPlayReward.h"
#include "ZKUIGoodsInfo.h"
#include "ZKPopup_SNSGetDirect.h"
#include "ZKPopup_SummerEventOpen.h"
#include "ZKRequestTestWorld.h"
#include "ZKRewardAdsLogic.h"
#include "ZKUIGlobalError.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;

// Runs the popups against services that read the fields below and request handlers that record
// into them. A test sets fields such as music, adWatched or refuse, opens a popup, answers it and
// then reads the counters.
class ZKPopupRewardPopupsTest : public ZKPopupTest
{
protected:
    ZKPopupRewardPopupsTest()
    {
        // The constants table is global; the destructor empties it again.
        ZKGameConstants::Table.GoldItemUID = GoldUID;
        ZKGameConstants::Table.AdsSkipTicketItemUID = SkipUID;
        ZKGameConstants::Table.ChocolateItemUID = ChocoUID;
        // The goods carry nothing but their id, which is enough for a popup to find them.
        for (uint32_t uid : {GoldUID, SkipUID, ChocoUID})
        {
            auto item = std::make_unique<ZKItemData>();
            item->UID = uid;
            items.Datas.Insert(uid, std::move(item));
        }
        ZKPopupServices& s = ZKPopupServices::Get();
        s.FindItem = [this](uint32_t uid) -> const ZKItemData*
        {
            const auto* item = items.Datas.Find(uid);
            return item ? item->get() : nullptr;
        };
        s.AdsSkipTickets = [this] { return skipTickets; };
        s.MusicPlay = [this] { return music; };
        s.ReviewOption = [this] { return review; };
        s.SetReviewOption = [this](const ZKAppEvaluateOptionData& o) { review = o; };
        // A fixed clock, so that the time stored by the "later" answer of the rating prompt can be
        // compared exactly.
        s.UtcNowTicks = [] { return int64_t{638400000000000000}; };
        s.RequestStoreReview = [this] { ++storeReviews; };
        ZKRewardAdsLogic::Hooks hooks;
        // Decides how the advert ends: adWatched true lets the advert reward go on, false stops it
        // before any request.
        hooks.UseSkipTicket = [this] { return adWatched; };
        ZKRewardAdsLogic::SetHooks(hooks);
        // Gives 300 gold and 2 tickets, the same amounts the compensation test announces through
        // the services, so what is shown and what is given agree.
        requests.processor->Register<Kind::GetBugFixReward>(
            [this](ZKRequestFrame<Kind::GetBugFixReward>& f)
            {
                ++bugFixRequests;
                auto reward = std::make_shared<ZKRewardResult>();
                reward->GoldChange = 300;
                reward->AdsSkipTicketChange = 2;
                f.GetResponse().GiftReward = reward;
            });
        requests.processor->Register<Kind::GetMusicPlayReward>(
            [this](ZKRequestFrame<Kind::GetMusicPlayReward>& f)
            {
                // Recorded before the refusal, so a refused request is counted as well.
                musicRequests.push_back(f.GetRequest().IsAds);
                if (refuse)
                    return f.Refuse();
                // The advert doubles the reward: a count of 7 pays 14 with it and 7 without.
                f.GetResponse().Chocolate = f.GetRequest().IsAds ? 2 * music.RewardCount : music.RewardCount;
            });
        // Only counts the saves; the rating test reads from it which answers ask for one.
        requests.processor->Register<Kind::SaveLocalData>([this](ZKRequestFrame<Kind::SaveLocalData>&)
                                                          { ++ratedSaves; });
    }
    ~ZKPopupRewardPopupsTest() override
    {
        // These hooks are global and capture this fixture, so they must not outlive it.
        ZKRewardAdsLogic::SetHooks({});
        ZKGameConstants::Table = {};
    }
    // Lets the popup finish opening or closing.
    void Settle() { Frames(60); }

    static constexpr uint32_t GoldUID = 1001, SkipUID = 1004, ChocoUID = 1002;
    ZKItemCategory items;
    ZKRequestTestWorld requests;
    int32_t skipTickets = 0;
    ZKMusicPlayState music;
    ZKAppEvaluateOptionData review;
    bool adWatched = true;
    bool refuse = false;
    int storeReviews = 0;
    int ratedSaves = 0;
    int bugFixRequests = 0;
    std::vector<bool> musicRequests;
};
} // namespace

// The claim (the button or the back key alike) shows both rewards in the
// list popup; once that is put away the compensation closes and calls back.
TEST_F(ZKPopupRewardPopupsTest, TheCompensationShowsItsAmountsAndItsClaimListsWhatItGave)
{
    ZKPopupServices::Get().CompensationGold = [] { return std::optional<int32_t>{300}; };
    ZKPopupServices::Get().CompensationAdsSkip = [] { return std::optional<int32_t>{2}; };
    // Both ways of claiming run through the same checks, each on a freshly opened popup.
    for (bool backKey : {false, true})
    {
        SCOPED_TRACE(backKey ? "back key" : "button");
        int ends = 0;
        // Reset in each round, so that the check for 1 below means one request for this claim.
        bugFixRequests = 0;
        ZKPopupOpener::OpenBugFixReward([&] { ++ends; });
        auto* popup = Shown<ZKPopup_BugFixReward>(ZKPopupType::BugFixReward);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_CountLabelGold), "300");
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_CountLabelAdsSkip), "2");
        Settle();
        if (backKey)
            ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
        else
            popup->OnClickNormalRewardBtn();
        EXPECT_EQ(bugFixRequests, 1);
        auto* list = Shown<ZKPopup_ItemListGetResult>(ZKPopupType::ItemListGetResult);
        ASSERT_NE(list, nullptr);
        // The gold comes first and the tickets second, each under the item id taken from the
        // constants table.
        EXPECT_EQ(list->m_RewardItemIconList[0].ItemUID, GoldUID);
        EXPECT_EQ(list->m_RewardItemIconList[0].ItemCount, 300);
        EXPECT_EQ(list->m_RewardItemIconList[1].ItemUID, SkipUID);
        EXPECT_TRUE(popup->IsShow()) << "stays until the list is put away";
        // Confirming the list is what lets the compensation close; its callback runs once, after
        // that.
        list->OnClickConfirm();
        Settle();
        EXPECT_FALSE(popup->IsShow());
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(ZKPopupRewardPopupsTest, TheMusicRewardIsTakenOnlyWhenReadyAndAnAdvertDoublesIt)
{
    // The field requests lists the advert flag of each request expected, empty for none. A
    // shownChoco of 0 means that no result popup may appear.
    struct Case
    {
        const char* name;
        int32_t count;
        bool ads;
        bool watched;
        std::vector<bool> requests;
        int32_t shownChoco;
    };
    // With nothing earned neither button sends a request, even where the advert would have been
    // watched. With 7 earned, an unwatched advert sends none either.
    const std::vector<Case> cases = {
        {"nothing yet", 0, false, true, {}, 0},
        {"nothing yet, advert", 0, true, true, {}, 0},
        {"taken", 7, false, true, {false}, 7},
        {"advert watched", 7, true, true, {true}, 14},
        {"advert not watched", 7, true, false, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Ten minutes listened out of an hour, the case's count, no collection bonus.
        music = {600, 3600, c.count, 0};
        adWatched = c.watched;
        musicRequests.clear();
        int ends = 0;
        ZKPopupOpener::OpenMusicPlayReward([&] { ++ends; });
        auto* popup = Shown<ZKPopup_MusicPlayReward>(ZKPopupType::MusicPlayReward);
        ASSERT_NE(popup, nullptr);
        // The two groups exclude each other, and the count alone decides which one shows.
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_CanGetGroup[0]), c.count > 0);
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_CantGetGroup[0]), c.count == 0);
        Settle();
        c.ads ? popup->OnClickGetRewardAds() : popup->OnClickGetReward();
        EXPECT_EQ(musicRequests, c.requests);
        auto* got = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
        // The result popup must be there exactly when chocolate is expected, so the block below is
        // skipped only in the cases that pay nothing.
        ASSERT_EQ(got != nullptr, c.shownChoco > 0);
        if (got)
        {
            // What the result popup shows is read from the arguments it was opened with.
            const auto& entry = static_cast<const ZKPopup_ItemGetResultArgs&>(*got->GetData()).RewardEntry;
            EXPECT_EQ(entry.ItemUID, ChocoUID);
            EXPECT_EQ(entry.Count, c.shownChoco);
            got->Confirm();
            Settle();
            EXPECT_FALSE(popup->IsShow()) << "confirms once the chocolate was shown";
            EXPECT_EQ(ends, 1);
        }
        // The cases without a reward leave the music popup open. It has to close inside this
        // round, since its callback refers to the local ends and the next case needs a fresh
        // opening.
        ZKPopupOpener::CloseAllPopups();
        Settle();
    }
}

// While the music reward shows, the goods bar shows every good (the
// chocolate it pays among them), and returns to what it was when it closes.
TEST_F(ZKPopupRewardPopupsTest, TheMusicRewardShowsTheWholeGoodsBarWhileOpen)
{
    auto* bar = world.CreateObject("GoodsBar")->AddComponent<ZKUIGoodsInfo>();
    ASSERT_NE(bar, nullptr);
    // A type other than the one the popup asks for, so that both the change and the return can be
    // seen.
    bar->InitGoodsInfoType(ZKGoodsInfoType::ShowOnlyStar);
    music = {900, 3600, 3, 0};
    ZKPopupOpener::OpenMusicPlayReward();
    ASSERT_NE(Shown<ZKPopup_MusicPlayReward>(ZKPopupType::MusicPlayReward), nullptr);
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAllPopup);
    // The popup's type is pushed on top of the bar's own; the count must fall back to 0, or the
    // bar would keep a type nobody takes off again.
    EXPECT_EQ(bar->GetPushedCount(), 1u);
    ZKPopupOpener::CloseAllPopups();
    Settle();
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowOnlyStar);
    EXPECT_EQ(bar->GetPushedCount(), 0u);
}

// The bar and its label follow the listening time while the popup is open.
TEST_F(ZKPopupRewardPopupsTest, TheMusicProgressFollowsTheClockAndTheBonusShowsOnlyWhenEarned)
{
    // 900 of 3600 seconds give a slider value of 0.25 and the label 15min / 60min.
    music = {900, 3600, 3, 0};
    skipTickets = 4;
    ZKPopupOpener::OpenMusicPlayReward();
    auto* popup = Shown<ZKPopup_MusicPlayReward>(ZKPopupType::MusicPlayReward);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->m_Slider.Get()->GetValue(), 0.25f);
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_SliderLabel), "15min / 60min");
    // The collection bonus is 0 here, so its label stays hidden.
    EXPECT_FALSE(popup->m_CollectionEffectValueLabel.Get()->GetObject().IsActiveSelf());
    EXPECT_TRUE(ZKPopupBuild::IsShown(popup->m_AdsSkipGroup));
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_AdsSkipLabel), "4");
    // 5000 seconds would be 83 minutes. Slider and label stop at the full hour, 1.0 and 60min.
    music.ElapsedSec = 5000; // past the longest that pays
    music.RewardCount = 12;
    // Nothing is reopened: the frames alone must carry the new time and count into the popup.
    Frames(2);
    EXPECT_FLOAT_EQ(popup->m_Slider.Get()->GetValue(), 1.0f);
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_SliderLabel), "60min / 60min");
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_ChocoRewardCountLabel), "12");
    ZKPopupOpener::CloseAllPopups();
    Settle();
    // Set while the popup is closed, so the next opening has to read it. The old pointer is used
    // again afterwards, which relies on the manager showing the same popup object.
    music.CollectionBonus = 15;
    ZKPopupOpener::OpenMusicPlayReward();
    EXPECT_TRUE(popup->m_CollectionEffectValueLabel.Get()->GetObject().IsActiveSelf());
    EXPECT_NE(ZKPopupBuild::LabelText(popup->m_CollectionEffectValueLabel).find("15"), std::string::npos);
}

TEST_F(ZKPopupRewardPopupsTest, ARefusedMusicRewardShowsTheErrorAndKeepsThePopupOpen)
{
    music = {600, 3600, 5, 0};
    // Makes the handler refuse after it has recorded the request, so no chocolate is put in the
    // response.
    refuse = true;
    ZKPopupOpener::OpenMusicPlayReward();
    auto* popup = Shown<ZKPopup_MusicPlayReward>(ZKPopupType::MusicPlayReward);
    ASSERT_NE(popup, nullptr);
    Settle();
    // The count of 5 lets the request go out, so it is the refusal that is tested and not an empty
    // reward.
    popup->OnClickGetReward();
    Settle();
    EXPECT_TRUE(ZKUIGlobalError::IsActive());
    EXPECT_TRUE(popup->IsShow());
    // No result popup may follow, as nothing was given.
    EXPECT_EQ(Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult), nullptr);
}

TEST_F(ZKPopupRewardPopupsTest, TheNoticesLeadOnByTheirAnswers)
{
    // Collects the answers in the order they arrive. Comparing the whole list at the end also
    // catches a callback that is missing or runs twice.
    std::vector<std::string> journal;
    // The notice takes two callbacks, one for play and one for closing. The first round presses
    // play and the second uses the back key, which counts as closing.
    ZKPopupOpener::OpenDecorateNoStar([&] { journal.push_back("play"); }, [&] { journal.push_back("close"); });
    Settle();
    Shown<ZKPopup_DecorateNoStar>(ZKPopupType::DecorateNoStar)->OnClickPlay();
    Settle();
    ZKPopupOpener::OpenDecorateNoStar([&] { journal.push_back("play"); }, [&] { journal.push_back("close"); });
    Settle();
    ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
    Settle();
    // The two events share one popup class in two kinds; both answers lead on.
    ZKPopupOpener::OpenSummerEventOpen2([&] { journal.push_back("halloween"); });
    // Checked by popup type, since the class is the same for both events and could not tell them
    // apart.
    EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::HalloweenOpen));
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::SummerEventOpen));
    Settle();
    // One event is closed and the other is played; each has a single callback, and it must run for
    // either answer.
    Shown<ZKPopup_SummerEventOpen>(ZKPopupType::HalloweenOpen)->OnClickClose();
    Settle();
    ZKPopupOpener::OpenSummerEventOpen([&] { journal.push_back("summer"); });
    EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::HalloweenOpen));
    Settle();
    Shown<ZKPopup_SummerEventOpen>(ZKPopupType::SummerEventOpen)->OnClickPlay();
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"play", "close", "halloween", "summer"}));
}

TEST_F(ZKPopupRewardPopupsTest, TheRatingPromptStoresEachAnswerAndAlwaysLeadsOn)
{
    using T = ZKAppEvaluateShowType;
    // The answer is a pointer to the button's method, so one loop can press all three. Ticks of
    // "old" mean that the stored time is left untouched.
    struct Case
    {
        const char* name;
        void (ZKPopup_AppEvaluateRequest::*answer)();
        int32_t stored;
        std::string ticks;
        int saves;
        int reviews;
    };
    // Rating and refusing both store DontShow and save, but only rating asks for the store review.
    // "Later" stores AfterShow with the current time and sends no save.
    const std::vector<Case> cases = {
        {"rate now", &ZKPopup_AppEvaluateRequest::OnClickRate, static_cast<int32_t>(T::DontShow), "old", 1, 1},
        {"later", &ZKPopup_AppEvaluateRequest::OnClickAfterRate, static_cast<int32_t>(T::AfterShow),
         "638400000000000000", 0, 0},
        {"never", &ZKPopup_AppEvaluateRequest::OnClickExit, static_cast<int32_t>(T::DontShow), "old", 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        review = {};
        // A marker that is no time at all, so any write to the field shows up in the comparison.
        review.AfterShowCheckStartUtcTicks = "old";
        ratedSaves = storeReviews = 0;
        int ends = 0;
        ZKPopupOpener::OpenAppEvaluateRequest([&] { ++ends; });
        auto* popup = Shown<ZKPopup_AppEvaluateRequest>(ZKPopupType::AppEvaluateRequest);
        ASSERT_NE(popup, nullptr);
        Settle();
        // The player must answer: the back key does not.
        ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape);
        Settle();
        ASSERT_TRUE(popup->IsShow());
        (popup->*c.answer)();
        // Lets the popup finish closing before its state and the callback count are read.
        Settle();
        EXPECT_FALSE(popup->IsShow());
        EXPECT_EQ(review.AppEvaluateShowType, c.stored);
        EXPECT_EQ(review.AfterShowCheckStartUtcTicks, c.ticks);
        EXPECT_EQ(ratedSaves, c.saves);
        EXPECT_EQ(storeReviews, c.reviews);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(ZKPopupRewardPopupsTest, ANewPostShowsItsPictureFittedItsTextsAndItsLock)
{
    // The smaller of the two ratios scales both sides. 1024 x 512 is halved to 512 x 256; 300 x
    // 600 shrinks by 512 / 600 to 256 x 512.
    EXPECT_EQ(ZKPopup_SNSGetDirect::FitPicture({1024, 512}, 512, 512), (engine::Vector2{512, 256}));
    EXPECT_EQ(ZKPopup_SNSGetDirect::FitPicture({300, 600}, 512, 512), (engine::Vector2{256, 512}));
    ZKFeedPost post;
    post.AtlasName = "Atlas/Contents";
    post.SpriteName = "wide";
    post.CreatedTimeText = "2026 12 31";
    post.ContentsText1 = "second";
    // Captures the post by reference, so the changes made to it further down are seen at the next
    // opening. Only id 77 is found.
    ZKPopupServices::Get().FindFeedPost = [&post](int64_t uid) -> std::optional<ZKFeedPost>
    { return uid == 77 ? std::optional<ZKFeedPost>(post) : std::nullopt; };
    // Knows the size of the sprite "wide" only and answers nothing for others.
    ZKPopupServices::Get().PictureSize = [](const std::string&, const std::string& sprite)
    { return sprite == "wide" ? std::optional<std::pair<float, float>>({1024, 512}) : std::nullopt; };

    int ends = 0;
    ZKPopupOpener::OpenSnsGetDirect(5, true, [&] { ++ends; });
    // The callback runs although no popup opens, so whatever waits for the popup can still go on.
    EXPECT_EQ(ends, 1) << "a post the feed lacks opens nothing";
    EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), 0);

    ZKPopupOpener::OpenSnsGetDirect(77, false, [&] { ++ends; });
    auto* popup = Shown<ZKPopup_SNSGetDirect>(ZKPopupType::SNSGetDirect);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(ZKPopupBuild::IsShown(popup->m_AnimationGroup)) << "appears after its delay";
    Frames(45);
    EXPECT_TRUE(ZKPopupBuild::IsShown(popup->m_AnimationGroup));
    EXPECT_EQ(popup->m_Sprite.Get()->GetWidth(), 512);
    EXPECT_EQ(popup->m_Sprite.Get()->GetHeight(), 256);
    // The background is 20 larger than the fitted picture in both directions: 512 + 20 and 256 +
    // 20.
    EXPECT_EQ(popup->m_BGSprite.Get()->GetWidth(), 532);
    EXPECT_EQ(popup->m_BGSprite.Get()->GetHeight(), 276);
    // The second text is set, but the first one alone decides whether the group shows.
    EXPECT_FALSE(ZKPopupBuild::IsShown(popup->m_ContentsLabelGroup)) << "an empty first text hides the texts";
    // The second argument of the opening was false, which shows the lock; the opening with true
    // further down hides it.
    EXPECT_TRUE(ZKPopupBuild::IsShown(popup->m_LockGroup));
    EXPECT_TRUE(ZKPopupBuild::IsShown(popup->_nonepvpGroup));
    EXPECT_FALSE(popup->m_Texture.Get()->GetObject().IsActiveSelf());
    popup->OnClickConfirm();
    Settle();
    // One call came from the post that was not found, the other from this confirmation.
    EXPECT_EQ(ends, 2);

    // An album post shows its photo, never the picture.
    post.ImagePath = "SNS/album_1.png";
    // The sprite name is still set, so the checks below show that the image path takes precedence
    // over it.
    post.ContentsText0 = "first";
    post.IsPvpReward = true;
    // Opens without a callback. The checks go on through the earlier popup pointer, so the same
    // object must be shown again with every group set anew.
    ZKPopupOpener::OpenSnsGetDirect(77, true, nullptr);
    Frames(45);
    EXPECT_TRUE(popup->m_Texture.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(popup->m_Sprite.Get()->GetObject().IsActiveSelf());
    EXPECT_TRUE(ZKPopupBuild::IsShown(popup->m_ContentsLabelGroup));
    EXPECT_FALSE(ZKPopupBuild::IsShown(popup->m_LockGroup));
    EXPECT_TRUE(ZKPopupBuild::IsShown(popup->_pvpGroup));
}
