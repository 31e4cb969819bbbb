// The feed popup over a feed of the test's own: rows made once in the
// order that puts the newest first, centring, the one-time gold, the photo
// retake and share, picture fitting, and 200 posts drawn for a person.
#include "ZKAccountRecords.h"
#include "ZKDeviceClock.h"
#include "ZKGameConstants.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupTestItems.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_Feed.h"
#include "ZKRequestTestWorld.h"
#include "ZKSNSState.h"
#include "ZKSocialServices.h"
#include "ZKUIGlobalError.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;
// The constructor puts this id both on the coin record in items and into the constants table, so
// the two name the same item.
constexpr uint32_t GoldUID = 1001;

// Wires the feed popup to a feed owned by the test. Post fills that feed, the Feed hook hands it
// to the popup, and the reward handler changes the same posts, so a test can compare what the rows
// show with what the feed holds. Sharing and photo capture are only recorded, in the order they
// were asked for.
class ZKPopupFeedTest : public ZKPopupPictureTest
{
protected:
    ZKPopupFeedTest()
    {
        items.Add(std::make_unique<ZKItemData_Money>(), GoldUID, "t_Coin", ZKMoneyType::Gold);
        ZKGameConstants::Table.GoldItemUID = GoldUID;
        ZKSocialServices& s = ZKSocialServices::Get();
        // This hook and others below capture the fixture itself, so they may not outlive it; the
        // destructor resets them.
        s.Feed = [this] { return &feed; };
        s.FormatDate = [](int64_t) { return std::string("December 31, 2026"); };
        s.CurrentAlbumIndex = [this] { return currentAlbum; };
        s.DecoImagePath = [](int32_t album) { return "SNS/Deco" + std::to_string(album) + ".png"; };
        s.ShareDecoImage = [this](int32_t album) { shared.push_back(album); };
        s.CaptureAlbum = [this](int32_t album) { captured.push_back(album); };
        // The names are compared whole, so only "tall" and "hud_character" give a 32 x 64 picture.
        // Post's default sprite "hud_character_smile" is square, 64 x 64.
        ZKPopupServices::Get().PictureSize = [](const std::string&, const std::string& sprite)
                {
            const bool tall = sprite == "tall" || sprite == "hud_character";
            return std::optional<std::pair<float, float>>{tall ? std::pair{32.0f, 64.0f} : std::pair{64.0f, 64.0f}};
        };
        // Refuses before it changes anything, so paid counts grants and not requests: a second
        // request for the same post leaves it at 1.
        requests.processor->Register<Kind::GetSNSReward>(
            [this](ZKRequestFrame<Kind::GetSNSReward>& f)
            {
                ZKSNSFeedItem* post = feed.FindItemByID(f.GetRequest().SNSUID);
                if (!post || post->IsGetRewarded)
                    return f.Refuse();
                // Marks the item inside the feed itself; the next request for this post finds the
                // flag and is refused.
                post->IsGetRewarded = true;
                f.GetResponse().Gold = 50;
                ++paid;
            });
    }
    // The hooks and the constants table are global and would carry over into the next test. This
    // body runs before the members are destroyed, so the hooks go while feed, shared and captured
    // still exist.
    ~ZKPopupFeedTest() override
    {
        ZKSocialServices::Reset();
        ZKGameConstants::Table = {};
    }
    // Adds one finished post and returns the item that the feed now holds. Rows follow the order
    // of these calls, so the first post made is row 0.
    ZKSNSFeedItem& Post(int64_t uid, ZKSNSPostType type, int64_t subject = 0, bool rewarded = false,
                        const char* sprite = "hud_character_smile")
    {
        auto post = feed.NewItem();
        // Each post gets the same two time values, so these tests cannot tell posts apart by time,
        // only by id and by the order they were added.
        post->Set(uid, type, subject, 1500, 1798675200, 1798675200, rewarded);
        post->Text = "Post " + std::to_string(uid);
        post->ImageText1 = "Level cleared!";
        post->ImageText2 = "On to the next one.";
        post->IconAtlas = "Atlas/CommonUIAtlas";
        post->IconSprite = sprite;
        // Bound before the move below, because post no longer gives access to the item afterwards.
        ZKSNSFeedItem& kept = *post;
        feed.AddItem(std::move(post));
        return kept;
    }
    // The 30 frames let the opening finish before the popup is looked up. A failed opening is
    // noted but does not stop the test, so callers check the returned pointer for null.
    ZKPopup_SNS* Open(int64_t focus = 0)
    {
        EXPECT_TRUE(ZKPopup_SNS::Open(focus));
        Frames(30);
        return Shown<ZKPopup_SNS>(ZKPopupType::SNS);
    }
    // Runs frames between closing and opening so that the two do not overlap. The new pointer is
    // dropped: tests go on with the one from their first Open, which relies on the popup object
    // being kept and shown again.
    void Reopen(int64_t focus = 0)
    {
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
        Open(focus);
    }
    float Scroll(const ZKPopup_SNS& p) { return p.m_list.View.Get()->GetTransform().GetLocalPosition().y; }
    // A handle without an object counts as off, so a false result can mean hidden or absent.
    static bool On(const engine::Handle<engine::Object>& o) { return o.Get() && o.Get()->IsActiveSelf(); }
    // Index 0 is the post added first, not the row on top. The index is not checked here, so it
    // must lie below the size of GetRows().
    ZKUISNSItem& Row(const ZKPopup_SNS& p, size_t i) { return *p.GetRows()[i].Get(); }

    ZKRequestTestWorld requests;
    ZKPopupTestItems items;
    ZKUserDataTables tables;
    ZKManualDeviceClock clock;
    // Declared after tables and clock because it is built from them; members are made in this
    // order and destroyed in reverse.
    ZKSNSState feed{tables, clock, nullptr};
    // The hook reads this at each call, so a test can switch albums between openings.
    int32_t currentAlbum = 0;
    std::vector<int32_t> shared;
    std::vector<int32_t> captured;
    int paid = 0;
};
} // namespace

TEST_F(ZKPopupFeedTest, RowsAreMadeOnceAndNamedSoTheNewestComesFirst)
{
    for (int64_t uid = 1; uid <= 3; ++uid)
        Post(uid, ZKSNSPostType::NormalStage);
    ZKPopup_SNS* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetRows().size(), 3u);
    // The number in the name counts down from 9999999 as the row index goes up: index 0 keeps
    // 9999999, index 2 gets 9999997. Post 3, the newest, therefore has the lowest name and comes
    // first when the rows are sorted by name.
    EXPECT_EQ(Row(*popup, 0).GetObject().GetName(), "SNSItem_9999999");
    EXPECT_EQ(Row(*popup, 2).GetObject().GetName(), "SNSItem_9999997");
    EXPECT_EQ(Row(*popup, 2).UID(), 3);

    // Opening again with as many posts leaves the list where it was; one
    // post more makes one row more.
    popup->m_list.View.Get()->MoveRelative({0, 40, 0});
    // Read back after the move instead of computed, so the check below depends only on the list
    // staying put and not on where it began.
    const float scrolled = Scroll(*popup);
    Reopen();
    EXPECT_EQ(Scroll(*popup), scrolled);
    Post(4, ZKSNSPostType::NormalStage);
    Reopen();
    EXPECT_EQ(popup->GetRows().size(), 4u);
    // Asks only that the offset has changed once the fourth row exists, not where the list ends
    // up.
    EXPECT_NE(Scroll(*popup), scrolled);
}

TEST_F(ZKPopupFeedTest, EachPostsGoldIsTakenOnce)
{
    Post(7, ZKSNSPostType::StarTicket);
    ZKPopup_SNS* popup = Open();
    ASSERT_NE(popup, nullptr);
    ZKUISNSItem& row = Row(*popup, 0);
    EXPECT_TRUE(On(row.m_GoldGetGroup));
    // The press sends the reward request, the handler marks the post and grants 50 gold, and the
    // row then hides its gold group. The frames that follow give this chain time to finish.
    row.OnClickReward();
    Frames(5);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(On(row.m_GoldGetGroup));
    EXPECT_FALSE(ZKUIGlobalError::IsActive());
    EXPECT_EQ(popup->RewardSoundsPlayed(), 1) << "the gold flies off with its sound";
    // A second answer for the same post is refused and shows the error.
    popup->OnItemReward(row);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ZKUIGlobalError::IsActive());
    EXPECT_EQ(popup->RewardSoundsPlayed(), 1) << "nothing taken, nothing heard";
}

// The album's entry opens the feed on the current album's own post; without
// one the feed opens unfocused.
TEST_F(ZKPopupFeedTest, TheAlbumsEntryOpensOnTheCurrentAlbumsPost)
{
    Post(1, ZKSNSPostType::NormalStage);
    Post(2, ZKSNSPostType::AlbumDeco, 0);
    // Carries subject 1 like the album posts but has another type. A search by subject alone would
    // stop here and give 3 instead of 4.
    Post(3, ZKSNSPostType::NormalStage, 1);
    Post(4, ZKSNSPostType::AlbumDeco, 1);
    // A second post for album 1. The expected focus is 4, so the one added earlier wins.
    Post(5, ZKSNSPostType::AlbumDeco, 1);
    struct Case
    {
        int32_t album;
        // 0 stands for no focus, as for album 2, which has no post here.
        int64_t focus;
    } const cases[] = {{1, 4}, {0, 2}, {2, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.album);
        currentAlbum = c.album;
        EXPECT_TRUE(ZKPopup_SNS::OpenForCurrentAlbum());
        Frames(30);
        ZKPopup_SNS* popup = Shown<ZKPopup_SNS>(ZKPopupType::SNS);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetFocusUID(), c.focus);
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
    }
}

TEST_F(ZKPopupFeedTest, APvpPostShowsItsValueInItsOwnLayout)
{
    Post(1, ZKSNSPostType::PvpReward);
    Post(2, ZKSNSPostType::NormalStage);
    ZKPopup_SNS* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(On(Row(*popup, 0)._pvpGroup));
    EXPECT_FALSE(On(Row(*popup, 0)._nonePvpGroup));
    // Compared with the entry's own text, so the test holds whatever wording the value has.
    EXPECT_EQ(Row(*popup, 0).m_ContentsLabel02.Get()->GetText(), Row(*popup, 0).GetEntry()->GetPvpRewardValueText());
    EXPECT_TRUE(On(Row(*popup, 1)._nonePvpGroup));
    EXPECT_EQ(Row(*popup, 1).m_ContentsLabel02.Get()->GetText(), "");
    // GetText returns the colour codes along with the words, so the markup is part of the expected
    // string. "Post 2" is the text that Post gave to id 2.
    EXPECT_EQ(Row(*popup, 1).m_ExplainLabel.Get()->GetText(), "[E34A73]Miso[-] [4D3321]Post 2[-]");
}

TEST_F(ZKPopupFeedTest, PicturesFitTheBoxByTheirLongerSide)
{
    struct Case
    {
        // The longer side is scaled to 300 and the other keeps the ratio: 64 x 32 grows by 300/64
        // = 4.6875, which gives 300 x 150. Small pictures are enlarged too, as 50 x 50 shows, and
        // a size of 0 x 0 takes the whole box, since there is no ratio to divide by.
        engine::Vector2 size, fitted;
    } const cases[] = {{{64, 32}, {300, 150}}, {{32, 64}, {150, 300}}, {{50, 50}, {300, 300}}, {{0, 0}, {300, 300}}};
    for (const Case& c : cases)
    {
        const engine::Vector2 f = ZKUISNSItem::FitPicture(c.size, {300, 300});
        EXPECT_FLOAT_EQ(f.x, c.fitted.x) << c.size.x << "x" << c.size.y;
        EXPECT_FLOAT_EQ(f.y, c.fitted.y) << c.size.x << "x" << c.size.y;
    }
    // The sprite name makes the PictureSize hook answer 32 x 64, so the popup has a picture to fit
    // that is twice as high as wide.
    Post(1, ZKSNSPostType::NormalStage, 0, false, "tall");
    ZKPopup_SNS* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The row's box is square; the tall picture takes its height and half of it.
    const engine::Vector2 box = Row(*popup, 0).m_StdSize;
    ASSERT_FLOAT_EQ(box.x, box.y);
    const engine::ui::Sprite& icon = *Row(*popup, 0).m_MainSprite.Get();
    EXPECT_FLOAT_EQ(icon.GetWidth(), box.y / 2);
    EXPECT_FLOAT_EQ(icon.GetHeight(), box.y);
}

// An album post without a photo offers to take one: at once for the album
// in use, after a question for another, and either way the feed closes.
TEST_F(ZKPopupFeedTest, RetakingAnotherAlbumsPhotoAsksFirst)
{
    // currentAlbum stays 0 throughout, so row 0 belongs to another album and row 1 to the one in
    // use.
    Post(1, ZKSNSPostType::AlbumDeco, 2);
    Post(2, ZKSNSPostType::AlbumDeco, 0);
    ZKPopup_SNS* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(On(Row(*popup, 0).m_NotExistTextureGroup));
    EXPECT_FALSE(On(Row(*popup, 0).m_ShareBtn)) << "no photo, nothing to share";
    // On an album post without a photo, tapping the picture takes the retake path and does not
    // open the large view.
    Row(*popup, 1).OnClickMainIcon();
    Frames(30);
    EXPECT_EQ(captured, std::vector<int32_t>{0});
    EXPECT_EQ(Shown<ZKPopup_SNS>(ZKPopupType::SNS), nullptr);

    // The feed closed itself after the capture, so it has to be opened again before the second row
    // can be pressed.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    Row(*popup, 0).OnClickChangePhoto();
    Frames(5);
    auto* question = Shown<ZKPopup_Common>(ZKPopupType::Common);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(captured.size(), 1u) << "nothing before the answer";
    question->OnClickYes();
    Frames(30);
    // The earlier 0 is still in the list, so this also shows that Yes added one capture and no
    // more.
    EXPECT_EQ(captured, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(Shown<ZKPopup_SNS>(ZKPopupType::SNS), nullptr);
    EXPECT_TRUE(shared.empty());
}

// 200 posts make 200 rows once; opening again reuses them; the feed is drawn.
TEST_F(ZKPopupFeedTest, TwoHundredPostsReuseTheirRows)
{
    ASSERT_TRUE(picture.IsReady());
    const ZKSNSPostType kinds[] = {ZKSNSPostType::NormalStage, ZKSNSPostType::StarTicket, ZKSNSPostType::PvpReward};
    // The remainder picks the type: 1 gives StarTicket, 2 PvpReward, 3 NormalStage, and so on
    // round. Even ids are already rewarded, so the picture has rows both with and without gold to
    // take.
    for (int64_t uid = 1; uid <= 200; ++uid)
        Post(uid, kinds[uid % 3], 0, uid % 2 == 0);
    ZKPopup_SNS* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetRows().size(), 200u);
    Draw("feed-200.png");
    // Opens with a focus on post 5 this time, so that scrolling to a post is also shown not to add
    // rows.
    Reopen(5);
    EXPECT_EQ(popup->GetRows().size(), 200u);
}

// Tapping a post's picture opens it large with its words; a PvP post shows
// its value, a post the feed lacks opens nothing and ends at once.
TEST_F(ZKPopupFeedTest, APictureOpensLargeWithItsWords)
{
    ASSERT_TRUE(picture.IsReady());
    Post(1, ZKSNSPostType::PvpReward);
    // "hud_character" is one of the two tall names in the PictureSize hook, which the width check
    // further down relies on.
    Post(2, ZKSNSPostType::NormalStage, 0, false, "hud_character");
    ZKPopup_SNS* popup = Open();
    ASSERT_NE(popup, nullptr);
    Row(*popup, 1).OnClickMainIcon();
    Frames(30);
    auto* focus = Shown<ZKPopup_SNSFocusImage>(ZKPopupType::SNSFocusImage);
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->m_ContentsLabel00.Get()->GetText(), "Level cleared!");
    EXPECT_EQ(focus->m_CreatedTimeLabel.Get()->GetText(), "December 31, 2026");
    EXPECT_FALSE(focus->_pvpGroup.Get()->IsActiveSelf());
    EXPECT_FLOAT_EQ(focus->m_Sprite.Get()->GetWidth(), 307) << "a tall icon fits by its height";
    // The background is 20 wider than the picture: 307 + 20 = 327.
    EXPECT_FLOAT_EQ(focus->m_BGSprite.Get()->GetWidth(), 327);
    Draw("feed-focus.png");
    focus->OnClickClose();
    Frames(30);

    int ended = 0;
    // Opened by post id without a tap on a row. The callback runs when this popup closes, so ended
    // is still 0 until OnClickClose.
    EXPECT_TRUE(ZKPopup_SNSFocusImage::Open(1, [&] { ++ended; }));
    Frames(30);
    focus = Shown<ZKPopup_SNSFocusImage>(ZKPopupType::SNSFocusImage);
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->_pvpGroup.Get()->IsActiveSelf());
    EXPECT_EQ(focus->m_ContentsLabel02.Get()->GetText(), feed.FindItemByID(1)->GetPvpRewardValueText());
    focus->OnClickClose();
    Frames(30);
    EXPECT_EQ(ended, 1);
    // No frame runs before the next check, so for an unknown id the callback must have run inside
    // Open, although Open returns false. A caller waiting on the callback is thus not left
    // hanging.
    EXPECT_FALSE(ZKPopup_SNSFocusImage::Open(99, [&] { ++ended; }));
    EXPECT_EQ(ended, 2);
}
