// The jukebox over songs and a playlist of the test's own: the row order,
// what a use or a tap changes, the move's steps (four animated, the rest at
// once) under the input lock, the play options, and a picture.
#include "ZKInputLocker.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupTestItems.h"
#include "ZKPopup_MusicList.h"
#include "ZKSocialServices.h"

#include "engine/ui/Label.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
// Drives the jukebox popup without the game's own social data: the constructor puts lambdas over
// the fixture's fields into the global ZKSocialServices, and the popup reads and changes its songs
// through them. A test fills the fields with Song and direct assignments, calls Open, acts on a
// row found by Row, and then checks both the popup and the fields the lambdas changed. The
// services outlive a single test and the lambdas hold this, so the destructor resets them.
class ZKPopupMusicListTest : public ZKPopupPictureTest
{
protected:
    ZKPopupMusicListTest()
    {
        world.CreateObject("InputLocker")->AddComponent<ZKInputLocker>();
        ZKSocialServices& s = ZKSocialServices::Get();
        // The songs come out in the order of the Song calls, which is what the tests mean by table
        // order. Each uid in order was added to items by Song, so the lookup is dereferenced
        // without a check.
        s.MusicItems = [this]
        {
            std::vector<const ZKItemData*> songs;
            for (uint32_t uid : order)
                songs.push_back(items.items.Datas.Find(uid)->get());
            return songs;
        };
        s.MusicPlaylist = [this] { return playlist; };
        s.HasMusic = [this](uint32_t uid) { return owned.contains(uid); };
        s.IsMusicNew = [this](uint32_t uid) { return fresh.contains(uid); };
        s.ClearMusicNew = [this](uint32_t uid) { fresh.erase(uid); };
        // A song put in use goes to the end, so using 9 with a playlist of {1} gives {1, 9} and
        // the song's place becomes the second.
        s.AddMusicInUse = [this](uint32_t uid)
        {
            playlist.push_back(uid);
            return true;
        };
        s.RemoveMusicInUse = [this](uint32_t uid)
        {
            // The playlist may not run empty: with one song left the removal is refused and
            // nothing is erased.
            if (playlist.size() <= 1)
                return false;
            std::erase(playlist, uid);
            return true;
        };
        s.MusicPlayOption = [this] { return option; };
        s.SetMusicPlayOption = [this](int32_t o) { option = o; };
        s.CurrentTrack = [this] { return playing; };
        // Counting the calls as well as storing the uid shows whether a song already playing was
        // started a second time.
        s.PlayTrack = [this](uint32_t uid)
        {
            playing = uid;
            ++plays;
        };
        s.PlaybackProgress = [] { return 0.4f; };
    }
    ~ZKPopupMusicListTest() override { ZKSocialServices::Reset(); }
    // A song of the table; a shop price sells it.
    void Song(uint32_t uid, const char* name, bool own, int32_t price = 0)
    {
        // The two flags make the kinds of song: own puts it in the owned set, a price above 0
        // gives it a shop link and a gold price, and neither makes a song that the popup has to
        // hide.
        auto item = std::make_unique<ZKItemData>();
        item->Name = name;
        if (price > 0)
        {
            // The link differs for each song, for example 5001 for song 1, so no two songs share a
            // shop entry.
            item->SetGetterItemLink(ZKGetterOwnType::Shop, 5000 + uid, 0);
            item->SetPriceInfo(ZKBuyPriceType::Gold, price);
        }
        items.Add(std::move(item), uid, "Icon_Star");
        order.push_back(uid);
        if (own)
            owned.insert(uid);
    }
    ZKPopup_MusicList* Open()
    {
        // Songs and playlist have to be set before this call. The result can be null when the
        // popup did not come up, so each test checks it before use.
        EXPECT_TRUE(ZKPopup_MusicList::Open());
        Frames(30);
        return Shown<ZKPopup_MusicList>(ZKPopupType::MusicList);
    }
    // Finds a row by its song and not by its place, since places change with a move. An unknown
    // uid fails the test but still returns the first row, because a reference has to refer to
    // something; the popup must therefore have at least one row.
    ZKUIMusicListItem& Row(const ZKPopup_MusicList& popup, uint32_t uid)
    {
        for (const auto& r : popup.GetRows())
            if (r.Get()->MusicItemID == uid)
                return *r.Get();
        ADD_FAILURE() << uid;
        return *popup.GetRows().front().Get();
    }
    // Nine owned songs with the first in the playlist; the ninth goes in
    // and starts its move from the bottom to the second place.
    ZKPopup_MusicList* PutTheLastOfNineInThePlaylist()
    {
        for (uint32_t uid = 1; uid <= 9; ++uid)
            Song(uid, ("Song " + std::to_string(uid)).c_str(), true);
        playlist = {1};
        ZKPopup_MusicList* popup = Open();
        // The fatal ASSERT macros need a function returning void, so a missing popup is passed
        // back as null for the caller to assert on. No frame runs after the use, so the caller
        // sees the move at its very start.
        if (popup)
            popup->OnUseMusic(Row(*popup, 9));
        return popup;
    }
    static bool Locked()
    {
        const ZKInputLocker* l = ZKInputLocker::Instance();
        return l && l->IsDirectLocking();
    }

    ZKPopupTestItems items;
    // Uids in the order of the Song calls; MusicItems walks it.
    std::vector<uint32_t> order;
    std::vector<uint32_t> playlist;
    std::set<uint32_t> owned;
    std::set<uint32_t> fresh;
    // 0 is play in order and 1 is random, as the play option test checks.
    int32_t option = 0;
    uint32_t playing = 0;
    int plays = 0;
};
} // namespace

// The playlist in its order, then owned songs, then shop songs, each group
// in table order; a song neither owned nor sold is not shown.
TEST_F(ZKPopupMusicListTest, RowsRunPlaylistOwnedShopThenTheRest)
{
    // Song 1 comes first in the table but is only for sale, so it must end up last; 5 stands
    // before 2 because the playlist's order counts, not the table's. Song 4 is owned but not in
    // the playlist and comes between the groups.
    Song(1, "Shop tune", false, 300);
    Song(2, "A", true);
    Song(3, "Hidden", false);
    Song(4, "C", true);
    Song(5, "B", true);
    playlist = {5, 2};
    ZKPopup_MusicList* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SortedIDs(), (std::vector<uint32_t>{5, 2, 4, 1}));
    // The hidden song keeps a row, which is only inactive, and it does not count in SortedIDs.
    EXPECT_FALSE(Row(*popup, 3).GetObject().IsActiveSelf());
    // Song 5 has place 0, and its row object carries that place as three digits.
    EXPECT_EQ(Row(*popup, 5).GetObject().GetName(), "000");
    EXPECT_TRUE(Row(*popup, 1).m_BuyGroup.Get()->IsActiveSelf());
    EXPECT_EQ(Row(*popup, 1).m_BuyPriceLabel.Get()->GetText(), "300");
    EXPECT_TRUE(Row(*popup, 5).m_UseGroup.Get()->IsActiveSelf());
    EXPECT_TRUE(Row(*popup, 4).m_NoneUseGroup.Get()->IsActiveSelf());
}

// Taking A out moves it one place down into the owned group, under the lock.
TEST_F(ZKPopupMusicListTest, TakingASongOutWalksItIntoTheOwnedGroup)
{
    Song(1, "A", true);
    Song(2, "B", true);
    Song(3, "C", true);
    playlist = {1, 2};
    ZKPopup_MusicList* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Using a song that is already in the playlist takes it out. The playlist and the sorted order
    // change within this call, while the row itself slides during the following frames.
    popup->OnUseMusic(Row(*popup, 1));
    EXPECT_EQ(playlist, std::vector<uint32_t>{2});
    EXPECT_EQ(popup->SortedIDs(), (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_TRUE(Locked()) << "no second move starts while one slides";
    Frames(60);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(popup->LastAnimatedSteps(), 1);
    // After the slide the row must rest exactly on place 1, so that no offset is left over for the
    // next move.
    EXPECT_FLOAT_EQ(Row(*popup, 1).GetObject().GetTransform().GetLocalPosition().y, popup->GetRowPosition(1).y);

    // The last song of the playlist stays: nothing moves.
    popup->OnUseMusic(Row(*popup, 2));
    Frames(60);
    EXPECT_EQ(playlist, std::vector<uint32_t>{2});
    // The earlier move left one animated step, so a sum of 0 also shows that a refused use does
    // not keep the old counts.
    EXPECT_EQ(popup->LastAnimatedSteps() + popup->LastJumpedSteps(), 0);
}

TEST_F(ZKPopupMusicListTest, AMoveOverSevenPlacesAnimatesFourStepsAndJumpsThree)
{
    ZKPopup_MusicList* popup = PutTheLastOfNineInThePlaylist();
    ASSERT_NE(popup, nullptr);
    // From index 8 to index 1 is seven places: four are slid through and the remaining 8 - 1 - 4 =
    // 3 are jumped.
    EXPECT_EQ(Row(*popup, 9).PrevIndex, 8);
    EXPECT_EQ(Row(*popup, 9).CurrIndex, 1);
    Frames(5);
    EXPECT_TRUE(Locked());
    Frames(120);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(popup->LastAnimatedSteps(), 4);
    EXPECT_EQ(popup->LastJumpedSteps(), 3);
    EXPECT_EQ(popup->SortedIDs(), (std::vector<uint32_t>{1, 9, 2, 3, 4, 5, 6, 7, 8}));
}

// The moving row is drawn over the rows it passes until it has arrived, and
// its slide keeps to the clock: at 30 frames a second four steps of 0.2 s
// are done in well under 1.2 s.
TEST_F(ZKPopupMusicListTest, AMovingRowRisesOverTheOthersAndSlidesByTheClock)
{
    ZKPopup_MusicList* popup = PutTheLastOfNineInThePlaylist();
    ASSERT_NE(popup, nullptr);
    // Three frames of 1/30 s are 0.1 s, half of the first 0.2 s step, so the row is certainly
    // still on its way.
    Frames(3, 1.0 / 30);
    ASSERT_TRUE(Locked());
    EXPECT_EQ(Row(*popup, 9).GetDepthOffset(), ZKPopup_MusicList::MovingDepth);
    EXPECT_EQ(Row(*popup, 2).GetDepthOffset(), 0) << "the rows it passes stay where they are";
    // Another 36 frames add 1.2 s, while four steps of 0.2 s need 0.8 s; a slide that counted
    // frames instead of time could still hold the lock here.
    Frames(36, 1.0 / 30);
    EXPECT_FALSE(Locked()) << "the slide took longer than its steps";
    EXPECT_EQ(popup->LastAnimatedSteps(), 4);
    EXPECT_EQ(Row(*popup, 9).GetDepthOffset(), 0);
    EXPECT_FLOAT_EQ(Row(*popup, 9).GetObject().GetTransform().GetLocalPosition().y,
                    popup->GetRowPosition(1).y);
}

TEST_F(ZKPopupMusicListTest, TappingASongPlaysItOnceAndClearsItsNewMark)
{
    Song(1, "A", true);
    Song(2, "Preview", false, 100);
    playlist = {1};
    fresh = {2};
    // Song 1 is already playing when the popup opens, so the name label must show it without any
    // tap, and tapping it must not call PlayTrack.
    playing = 1;
    ZKPopup_MusicList* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_CurrMusicNameLabel.Get()->GetText(), "A");
    popup->OnSelectMusic(Row(*popup, 1));
    EXPECT_EQ(plays, 0) << "the song playing is not started again";
    EXPECT_TRUE(Row(*popup, 2).m_GuideIcon.Get()->IsActiveSelf());
    popup->OnSelectMusic(Row(*popup, 2));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(playing, 2u) << "a song not owned plays as a preview";
    // The mark goes out because the tap runs ClearMusicNew, which takes song 2 out of fresh.
    EXPECT_FALSE(Row(*popup, 2).m_GuideIcon.Get()->IsActiveSelf());
    EXPECT_EQ(popup->m_CurrMusicNameLabel.Get()->GetText(), "Preview");
    EXPECT_TRUE(Row(*popup, 2).m_CurrPlayingGroup.Get()->IsActiveSelf());
    EXPECT_FALSE(Row(*popup, 1).m_CurrPlayingGroup.Get()->IsActiveSelf());
}

TEST_F(ZKPopupMusicListTest, ThePlayOptionsChangeOnlyTheirMarksAndTheStoredOption)
{
    Song(1, "A", true);
    playlist = {1};
    ZKPopup_MusicList* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_PlayOrderBy.Get()->IsActiveSelf());
    EXPECT_FALSE(popup->m_PlayRandom.Get()->IsActiveSelf());
    popup->OnClickPlayRandom();
    EXPECT_EQ(option, 1);
    EXPECT_FALSE(popup->m_PlayOrderBy.Get()->IsActiveSelf());
    EXPECT_TRUE(popup->m_PlayRandom.Get()->IsActiveSelf());
    // Random play is only a stored option; the playlist itself is not shuffled.
    EXPECT_EQ(playlist, std::vector<uint32_t>{1});
    popup->OnClickPlayOderBy();
    EXPECT_EQ(option, 0);
}

TEST_F(ZKPopupMusicListTest, TheJukeboxDrawsAPicture)
{
    ASSERT_TRUE(picture.IsReady());
    const char* names[] = {"Morning Walk", "Rainy Cafe", "Star Parade", "Sea Breeze", "Night Lights", "Candy Town"};
    // Songs 1 to 4 are owned and 5 and 6 cost 500. With 2 and 1 in the playlist, 2 playing and 3
    // new, one picture holds playlist, owned, shop, playing and new rows.
    for (uint32_t i = 0; i < 6; ++i)
        Song(i + 1, names[i], i < 4, i >= 4 ? 500 : 0);
    playlist = {2, 1};
    playing = 2;
    fresh = {3};
    ASSERT_NE(Open(), nullptr);
    Draw("music-list.png");
}
