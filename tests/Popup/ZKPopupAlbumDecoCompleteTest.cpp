// The album complete popup: its reward row, what ends the row, the flights
// as it closes, and its picture (build/<tree>/popup-shots).
#include "ZKItemData.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopup_AlbumDecoComplete.h"

#include "engine/ui/Sprite.h"

#include <memory>
#include <vector>

namespace
{
// Gives the popup three known goods to look up and counts how often it reports back. Any other
// uid, such as 9999 in the tests, is an unknown item.
class AlbumDecoCompleteTest : public ZKPopupPictureTest
{
protected:
    AlbumDecoCompleteTest()
    {
        const std::pair<uint32_t, const char*> goods[] = {
            {1001, "t_Coin"}, {1002, "t_choco"}, {1004, "Icon_Ticket"}};
        for (const auto& [uid, sprite] : goods)
        {
            auto item = std::make_unique<ZKItemData>();
            item->UID = uid;
            item->IconAtlas = "Atlas/CommonUIAtlas";
            item->IconSprite = sprite;
            items.Datas.Insert(uid, std::move(item));
        }
        ZKPopupServices::Get().FindItem = [this](uint32_t uid) -> const ZKItemData*
        {
            // Find yields a pointer to the owning unique_ptr or null, so the null check must come
            // before get().
            const auto* item = items.Datas.Find(uid);
            return item ? item->get() : nullptr;
        };
    }
    // FlyGoods is static and outlives the test, while the function set into it refers to the
    // test's local variables. It has to be cleared before another test closes a popup.
    ~AlbumDecoCompleteTest() override { ZKPopup_AlbumDecoComplete::FlyGoods = nullptr; }
    static ZKRewardEntry Entry(uint32_t uid, int32_t count, std::string sprite = {})
    {
        ZKRewardEntry e;
        e.ItemUID = uid;
        e.Count = count;
        e.IconSprite = std::move(sprite);
        return e;
    }
    ZKPopup_AlbumDecoComplete* Open(std::vector<ZKRewardEntry> rewards, int* done)
    {
        auto args = std::make_shared<ZKAlbumDecoCompleteArgs>();
        args->RewardEntryList = std::move(rewards);
        // Both callbacks raise the same counter, so a popup that called the two of them for one
        // closing would count twice.
        args->SetCallbacks([done](ZKPopupArgs&) { ++*done; }, [done](ZKPopupArgs&) { ++*done; });
        ZKPopupOpener::OpenPopup(args);
        Frames(30);
        return Shown<ZKPopup_AlbumDecoComplete>(ZKPopupType::AlbumDecoComplete);
    }
    static std::vector<bool> ShownIcons(const ZKPopup_AlbumDecoComplete& p)
    {
        std::vector<bool> out;
        for (const auto& icon : p.m_RewardItemIconList)
            out.push_back(ZKPopupBuild::IsShown(icon.Root));
        return out;
    }
    ZKItemCategory items;
};
} // namespace

TEST_F(AlbumDecoCompleteTest, TheRewardsFillTheRowAndAnUnknownItemEndsIt)
{
    int done = 0;
    // In the second case 9999 is not found, so the row ends there and the known 1002 behind it
    // stays hidden too: only the first icon shows.
    const struct
    {
        std::vector<ZKRewardEntry> rewards;
        std::vector<bool> shown;
    } cases[] = {
        {{Entry(1001, 500), Entry(1002, 20)}, {true, true, false}},
        {{Entry(1001, 500), Entry(9999, 1), Entry(1002, 20)}, {true, false, false}},
        {{Entry(1001, 1), Entry(1002, 2), Entry(1004, 3)}, {true, true, true}},
    };
    for (const auto& c : cases)
    {
        // The popup object may be left from an earlier case with its sound count running on, so
        // the count is taken before opening and only the difference is compared. Before the first
        // opening there may be none, which counts as 0.
        const auto* before =
            ZKPopupOpener::GetPopup<ZKPopup_AlbumDecoComplete>(ZKPopupType::AlbumDecoComplete);
        const int soundsBefore = before ? before->SoundsPlayed() : 0;
        ZKPopup_AlbumDecoComplete* popup = Open(c.rewards, &done);
        ASSERT_NE(popup, nullptr);
        const int sounds = popup->SoundsPlayed();
        EXPECT_EQ(sounds - soundsBefore, 1) << "it sounds as it opens";
        EXPECT_EQ(ShownIcons(*popup), c.shown);
        popup->OnClickConfirm();
        Frames(30);
        EXPECT_EQ(popup->SoundsPlayed(), sounds) << "and not again as it closes";
    }
    // One callback for each of the three cases.
    EXPECT_EQ(done, 3);
}

TEST_F(AlbumDecoCompleteTest, ClosingFliesEveryShownRewardAndAnEntrysOwnPictureShows)
{
    std::vector<std::pair<uint32_t, int32_t>> flown;
    ZKPopup_AlbumDecoComplete::FlyGoods = [&](uint32_t uid, int32_t count, engine::Vector3)
    { flown.emplace_back(uid, count); };
    int done = 0;
    ZKPopup_AlbumDecoComplete* popup = Open({Entry(1001, 500), Entry(1002, 20, "Icon_Star")}, &done);
    ASSERT_NE(popup, nullptr);
    // Item 1002 has the sprite t_choco, but the sprite named in the entry goes first.
    EXPECT_EQ(popup->m_RewardItemIconList[1].Picture.Get()->GetSpriteName(), "Icon_Star");
    ASSERT_TRUE(picture.IsReady());
    Draw("album_deco_complete.png");
    popup->OnClickConfirm();
    Frames(30);
    // Each reward flies with its own count, in the order of the row.
    EXPECT_EQ(flown, (std::vector<std::pair<uint32_t, int32_t>>{{1001, 500}, {1002, 20}}));
    EXPECT_EQ(done, 1);
    // A second show with fewer rewards flies only those.
    flown.clear();
    // The first show filled two slots, so a slot not cleared would fly 1002 again.
    popup = Open({Entry(1004, 2)}, &done);
    popup->OnClickConfirm();
    Frames(30);
    EXPECT_EQ(flown, (std::vector<std::pair<uint32_t, int32_t>>{{1004, 2}}));
}
