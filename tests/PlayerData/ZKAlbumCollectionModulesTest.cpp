/*
 * Checks which albums, decorations and collections come out open, locked, for sale or complete,
 * using small tables built by hand. Each fixture owns its table, sets a pointer to it in the
 * tables struct its module was constructed with, and calls Reset so that the module takes in the
 * rows. Ownership then arrives through ApplyOwnedDecos and ApplyBoughtDeco, or through the
 * account's collection data followed by RefreshAll. Rows have to be in the table before Reset,
 * because that is when the modules pick them up.
 */
#include "ZKLocalData_Account.h"
#include "ZKUserAlbumState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace
{
using Deco = ZKAlbumDecoState;

// A parent of 0 makes a top decoration. The UIDs in before must all be open before this one can go
// on sale.
std::unique_ptr<ZKAlbumDecoData> DecoRow(uint32_t uid, uint32_t parent = 0, std::vector<uint32_t> before = {},
                                         int32_t price = 1)
{
    auto d = std::make_unique<ZKAlbumDecoData>();
    d->UID = uid;
    d->ParentUID = parent;
    d->PreOpenDecoIDList = std::move(before);
    d->Price = price;
    return d;
}

// Album n holds decorations n*10+1 (top, free), n*10+2 (top, after +1) and
// n*10+3 (child of +1).
std::unique_ptr<ZKAlbumData> AlbumRow(uint32_t uid, bool inUse = true)
{
    auto a = std::make_unique<ZKAlbumData>();
    a->UID = uid;
    a->IsUse = inUse;
    a->AlbumDecoDataList.push_back(DecoRow(uid * 10 + 1));
    a->AlbumDecoDataList.push_back(DecoRow(uid * 10 + 2, 0, {uid * 10 + 1}));
    a->AlbumDecoDataList.push_back(DecoRow(uid * 10 + 3, uid * 10 + 1));
    return a;
}

// module is declared after tables because members are constructed in declaration order. Albums is
// still unset at that point; Build fills it in, and the Reset there brings the rows into the
// module.
struct ZKAlbumModule : ::testing::Test
{
    void Build(std::initializer_list<std::pair<uint32_t, bool>> rows)
    {
        for (auto [uid, inUse] : rows)
            albums.AlbumDataList.push_back(AlbumRow(uid, inUse));
        albums.BuildDecoLinks();
        tables.Albums = &albums;
        module.Reset();
    }
    std::vector<ZKAlbumState> States() const
    {
        std::vector<ZKAlbumState> s;
        for (int32_t i = 0; i < module.GetCount(); ++i)
            s.push_back(module.GetAlbumAt(i)->State);
        return s;
    }
    void OwnAll(uint32_t album)
    {
        module.ApplyOwnedDecos(std::vector<ZKOwnedDeco>{
            {album, album * 10 + 1, 0}, {album, album * 10 + 2, 0}, {album, album * 10 + 3, 0}});
    }
    ZKAlbumDataCategory albums;
    ZKUserDataTables tables;
    ZKUserAlbumState module{tables};
};

using S = ZKAlbumState;
} // namespace

TEST_F(ZKAlbumModule, FirstAlbumOpensEvenWhenNotInUse)
{
    Build({{1, false}, {2, true}, {3, false}, {4, true}});
    EXPECT_EQ(States(), (std::vector<S>{S::Open, S::Lock, S::NotUse, S::Lock}));
    EXPECT_EQ(module.FindAlbum(1), module.GetAlbumAt(0));
    // The predecessor is the previous row even when that row is not in use, so album 4 cannot skip
    // past 3 to album 2.
    EXPECT_EQ(module.FindAlbum(4)->PrevAlbumUID, 3u);
    EXPECT_EQ(module.FindAlbum(9), nullptr);

    // Owning everything of 1 to 3 cannot open 4: album 3 is not in use.
    OwnAll(1);
    OwnAll(2);
    OwnAll(3);
    EXPECT_EQ(States(), (std::vector<S>{S::Open, S::Open, S::NotUse, S::Lock}));
}

TEST_F(ZKAlbumModule, AlbumsOpenInOnePassOnlyWhileEachEarlierOneIsComplete)
{
    Build({{1, true}, {2, true}, {3, true}});
    OwnAll(1);
    EXPECT_EQ(States(), (std::vector<S>{S::Open, S::Open, S::Lock}));

    module.Reset();
    // Albums 1 and 2 both complete at login: 2 and 3 open in the same pass.
    module.ApplyOwnedDecos(
        std::vector<ZKOwnedDeco>{{1, 11, 0}, {1, 12, 0}, {1, 13, 0}, {2, 21, 0}, {2, 22, 0}, {2, 23, 0}});
    EXPECT_EQ(States(), (std::vector<S>{S::Open, S::Open, S::Open}));
}

TEST_F(ZKAlbumModule, DecorationsForSale)
{
    Build({{1, true}});
    ZKAlbumItemState* album = module.FindAlbum(1);
    ASSERT_EQ(album->GetDecoCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(album->GetDecoAt(i)->State, Deco::None);
    EXPECT_EQ(album->GetDecoAt(3), nullptr);

    // A free top decoration waits for something else; the sale rule never
    // touches a child.
    module.RefreshAll();
    EXPECT_EQ(album->FindDeco(11)->State, Deco::None);
    EXPECT_EQ(album->FindDeco(13)->State, Deco::None);

    // Buying 11: its child goes on sale, and so does 12, which needs 11.
    EXPECT_TRUE(module.ApplyBoughtDeco({1, 11, 2}));
    EXPECT_EQ(album->FindDeco(11)->State, Deco::Open);
    EXPECT_EQ(album->FindDeco(11)->SelectItemOrder, 2);
    // One purchase releases both by different rules: 12 is a top decoration that lists 11 as
    // predecessor, 13 is a child of 11.
    EXPECT_EQ(album->FindDeco(12)->State, Deco::ReadyForSale);
    EXPECT_EQ(album->FindDeco(13)->State, Deco::ReadyForSale);
    EXPECT_EQ(album->GetOpenDecoCount(), 1);
    EXPECT_FALSE(album->AreAllDecosOpen());

    EXPECT_FALSE(module.ApplyBoughtDeco({1, 99, 0})); // unknown decoration: skipped
    EXPECT_FALSE(module.ApplyBoughtDeco({7, 11, 0})); // unknown album
    // The owned list adds to what was bought before: with 11 already open, 12 and 13 complete the
    // album. The entry for album 5, which has no row, does not stop the others from being applied.
    module.ApplyOwnedDecos(std::vector<ZKOwnedDeco>{{1, 12, 0}, {1, 13, 1}, {5, 51, 0}});
    EXPECT_TRUE(album->AreAllDecosOpen());
}

TEST_F(ZKAlbumModule, AMissingPredecessorKeepsTheDecorationOffSale)
{
    Build({{1, true}});
    // The row goes in after Build, so a second Reset is needed for the module to see it. Owning 11
    // meets one of its two predecessors; 404 matches no row and stays unmet.
    albums.AlbumDataList[0]->AlbumDecoDataList.push_back(DecoRow(14, 0, {11, 404}));
    module.Reset();
    module.ApplyOwnedDecos(std::vector<ZKOwnedDeco>{{1, 11, 0}});
    EXPECT_EQ(module.FindAlbum(1)->FindDeco(14)->State, Deco::None);
}

namespace
{
using C = ZKCollectionState;

struct ZKCollectionModule : ::testing::Test
{
    ZKCollectionModule()
    {
        // Group 5 in levels 1..3 (listed out of order), group 2 alone.
        for (auto [uid, group, level] : {std::tuple{503u, 5, 3}, {501u, 5, 1}, {502u, 5, 2}, {201u, 2, 1}})
        {
            auto row = std::make_unique<ZKCollectionData>();
            row->UID = uid;
            row->GroupID = group;
            row->Level = level;
            collections.DataList.push_back(std::move(row));
        }
        // The rows went in as levels 3, 1, 2, yet the tests expect 501, 502 and 503 to be chained
        // by level.
        collections.Initialize();
        tables.Collections = &collections;
        module.Reset();
    }
    // The lookup result is dereferenced directly, so pass UIDs that are in the table.
    std::vector<C> States(std::initializer_list<uint32_t> uids) const
    {
        std::vector<C> s;
        for (uint32_t uid : uids)
            s.push_back(module.FindCollection(uid)->State);
        return s;
    }
    ZKCollectionCategory collections;
    ZKUserDataTables tables;
    ZKLocalData_Account account;
    ZKUserCollectionState module{tables, account};
};
} // namespace

TEST_F(ZKCollectionModule, AGroupOpensOneAfterAnother)
{
    ASSERT_EQ(module.GetCount(), 4);
    EXPECT_EQ(States({501, 502, 503, 201}), (std::vector<C>{C::Open, C::Lock, C::Lock, C::Open}));
    EXPECT_EQ(module.FindCollection(502)->PrevCollectionUID, 501u);

    account.AvatarCollectionData.AddItem(501);
    module.RefreshAll();
    EXPECT_EQ(States({501, 502, 503}), (std::vector<C>{C::Complete, C::Open, C::Lock}));
}

TEST_F(ZKCollectionModule, ATakenRewardCompletesRegardlessOfThePredecessor)
{
    account.AvatarCollectionData.AddItem(503);
    module.RefreshAll();
    // 503 is complete through its own taken reward, while 502 still waits for 501, whose reward
    // has not been taken.
    EXPECT_EQ(States({501, 502, 503}), (std::vector<C>{C::Open, C::Lock, C::Complete}));
    module.ApplyRule(nullptr);
    module.Reset();
    EXPECT_EQ(States({501, 502, 503}), (std::vector<C>{C::Open, C::Lock, C::Lock}));
}
