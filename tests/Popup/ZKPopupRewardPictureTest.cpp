// Pictures of the reward and notice popups at 720 x 1280
// (build/<tree>/popup-shots), for a person to look at: the item list, the
// compensation, the music reward, the missing stars, both event openings,
// the rating prompt and a new feed post.
#include "ZKItemData.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"

// Checks little by itself: that the drawing is ready and that no popup is left open at the end.
// The rest is judged from the saved pictures.
TEST_F(ZKPopupPictureTest, TheRewardAndNoticePopupsDrawPictures)
{
    ASSERT_TRUE(picture.IsReady());
    // The frames before the picture let the popup finish opening. Closing everything afterwards
    // keeps each picture to one popup.
    const auto draw = [&](const char* file)
    {
        Frames(60);
        Draw(file);
        ZKPopupOpener::CloseAllPopups();
        Frames(5);
    };
    // The goods as the sample tables picture them.
    ZKItemCategory items;
    const std::pair<uint32_t, const char*> goods[] = {
        {1000, "Icon_Heart"}, {1001, "t_Coin"}, {1002, "t_choco"}, {1004, "Icon_Ticket"}};
    for (const auto& [uid, sprite] : goods)
    {
        auto item = std::make_unique<ZKItemData>();
        item->UID = uid;
        item->IconAtlas = "Atlas/CommonUIAtlas";
        item->IconSprite = sprite;
        items.Datas.Insert(uid, std::move(item));
    }
    ZKPopupServices& s = ZKPopupServices::Get();
    // Hands out pointers into the local table, so items has to outlive the popups that look up a
    // good.
    s.FindItem = [&items](uint32_t uid) -> const ZKItemData*
    {
        const auto* item = items.Datas.Find(uid);
        return item ? item->get() : nullptr;
    };
    const auto entry = [](uint32_t uid, int32_t count)
    {
        ZKRewardEntry e;
        e.ItemUID = uid;
        e.Count = count;
        return e;
    };

    std::vector<ZKRewardEntry> three{entry(1001, 1000), entry(1004, 3), entry(1002, 20)};
    // The list is passed by its address; it stays alive past draw, which closes the popup again.
    ZKPopupOpener::OpenRewardList(&three, nullptr);
    draw("item-list.png");
    std::vector<ZKRewardEntry> four{entry(1001, 500), entry(1004, 3), entry(1002, 20), entry(1000, 5)};
    ZKPopupOpener::OpenRewardList(&four, nullptr);
    draw("item-list-four.png");

    // Services are set before the popup that reads them is opened, here and further down.
    s.CompensationGold = [] { return std::optional<int32_t>{1000}; };
    s.CompensationAdsSkip = [] { return std::optional<int32_t>{3}; };
    ZKPopupOpener::OpenBugFixReward();
    draw("compensation.png");

    // 45 minutes out of 240 fill the bar to 0.1875; 15 chocolate is ready and the collection bonus
    // is 10.
    s.MusicPlay = [] { return ZKMusicPlayState{45 * 60, 4 * 3600, 15, 10}; };
    s.AdsSkipTickets = [] { return 2; };
    ZKPopupOpener::OpenMusicPlayReward();
    draw("music-reward.png");

    ZKPopupOpener::OpenDecorateNoStar(nullptr);
    draw("decorate-no-star.png");
    ZKPopupOpener::OpenSummerEventOpen(nullptr);
    draw("summer-open.png");
    // The second event opening shows the Halloween popup, hence the picture's name.
    ZKPopupOpener::OpenSummerEventOpen2(nullptr);
    draw("halloween-open.png");
    ZKPopupOpener::OpenAppEvaluateRequest(nullptr);
    draw("rating.png");

    // Answers any id with the same post, so the id passed to the opening below does not matter.
    s.FindFeedPost = [](int64_t) -> std::optional<ZKFeedPost>
    {
        ZKFeedPost post;
        post.AtlasName = "Atlas/CommonUIAtlas";
        post.SpriteName = "hud_character_smile";
        post.CreatedTimeText = "2026-12-31";
        post.ContentsText0 = "Level cleared!";
        post.ContentsText1 = "Level 12 is done. On to the next one!";
        return post;
    };
    s.PictureSize = [](const std::string&, const std::string&)
    { return std::optional<std::pair<float, float>>({150, 200}); };
    ZKPopupOpener::OpenSnsGetDirect(1, true, nullptr);
    draw("new-post.png");
    // Holds because draw closes what it has drawn, the last popup included.
    EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), 0);
}
