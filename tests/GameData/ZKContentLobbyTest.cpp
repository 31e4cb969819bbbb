// Albums, fields, loading screens, stories and sounds: positional lookups
// that answer null rather than a wrong row, and the album links.

#include "ZKContentTestTables.h"

#include <gtest/gtest.h>

namespace T = ZKContentTestTables;

TEST(ZKContentAlbumTest, LookupsByIdAndPosition)
{
    // The index lookup answers -1 on a miss because 0 is a valid position. Ids and positions
    // differ: album 902 is at index 1, and with two albums index 2 is already outside.
    const auto albums = T::Albums();
    EXPECT_EQ(albums->GetAlbumDataIndexByAlbumID(902), 1);
    EXPECT_EQ(albums->GetAlbumDataIndexByAlbumID(999), -1);
    EXPECT_EQ(albums->GetAlbumDataByUID(902)->UseAvatarStateType, ZKAvatarStateType::Stand);
    EXPECT_EQ(albums->GetAlbumDataByUID(999), nullptr);
    EXPECT_EQ(albums->GetAlbumDataByAt(2), nullptr);
    EXPECT_EQ(albums->GetAlbumDataByAt(-1), nullptr);
    EXPECT_EQ(albums->GetAlbumDataByUID(901)->GetAlbumDecoByID(2)->Price, 3);
    EXPECT_EQ(albums->GetAlbumDataByUID(901)->GetAlbumDecoByID(3), nullptr);
}

TEST(ZKContentAlbumTest, DecorationLinksAreBuiltOnceEvenWhenBuiltAgain)
{
    auto albums = T::Albums();
    // A child whose parent the album lacks is skipped.
    auto& orphan = T::Add(albums->AlbumDataList[0]->AlbumDecoDataList);
    // Gives the new decoration a parent id that album 901 does not have. It must then appear
    // neither as a child nor among the free ones, which is why the counts below stay at 1.
    orphan.UID = 5;
    orphan.ParentUID = 77;
    albums->BuildDecoLinks();
    albums->BuildDecoLinks();
    const ZKAlbumData& album = *albums->GetAlbumDataByUID(901);
    // Decoration 1 is the only free one and decoration 2 hangs under it. A second build that added
    // to the first would give counts of 2.
    EXPECT_EQ(album.FreeOpenDecoIDCount(), 1);
    EXPECT_EQ(album.GetFreeOpenDecoUIDAt(0), 1u);
    // Id 0 means there is nothing at that position; the getters return ids, so they have no null
    // to give.
    EXPECT_EQ(album.GetFreeOpenDecoUIDAt(1), 0u);
    const ZKAlbumDecoData& top = *album.GetAlbumDecoByID(1);
    EXPECT_EQ(top.GetChildIDCount(), 1);
    EXPECT_EQ(top.GetChildIDAt(0), 2u);
    EXPECT_EQ(top.GetChildIDAt(1), 0u);

    // A repeated child id is refused with false and leaves the count alone.
    ZKAlbumDecoData deco;
    EXPECT_TRUE(deco.AddChildID(4));
    EXPECT_FALSE(deco.AddChildID(4));
    EXPECT_EQ(deco.GetChildIDCount(), 1);
}

TEST(ZKContentFieldTest, ALevelIsFoundOnlyWhereItsRowCarriesIt)
{
    // Levels count from 1 and pick a position, but the row found there must also carry the level
    // asked for. PvP level 3 leads to the third row, which holds level 4, so the answer is null
    // and not that row.
    const auto fields = T::Fields(); // normal A: 1 2 3; PvP: 1 2 4; Merge Match: 1
    const struct
    {
        const char* what;
        const ZKFieldData* found;
        uint32_t uid; // 0: none expected
    } cases[] = {
        {"normal A level 1", fields->GetNormalFieldByLevel(0, 1), 1001},
        {"normal A level 3", fields->GetNormalFieldByLevel(0, 3), 1003},
        {"normal A level 4", fields->GetNormalFieldByLevel(0, 4), 0},
        {"normal A level 0", fields->GetNormalFieldByLevel(0, 0), 0},
        {"a map beyond the lists", fields->GetNormalFieldByLevel(1, 1), 0},
        {"a negative map", fields->GetNormalFieldByLevel(-1, 1), 0},
        {"PvP level 2", fields->GetPVPFieldByLevel(2), 1102},
        {"PvP level 3 sits where level 4 is", fields->GetPVPFieldByLevel(3), 0},
        {"Merge Match level 0", fields->GetMergeMatchFieldByLevel(0), 0},
        {"Merge Match level 2", fields->GetMergeMatchFieldByLevel(2), 0},
        {"puzzle without lists", fields->GetPuzzleFieldByLevel(0, 1), 0},
    };
    for (const auto& c : cases)
    {
        // Split in two so that a missing row fails the check instead of being dereferenced; the &&
        // stops at null.
        if (c.uid == 0)
            EXPECT_EQ(c.found, nullptr) << c.what;
        else
            EXPECT_TRUE(c.found && c.found->UID == c.uid) << c.what;
    }
    EXPECT_NE(fields->GetMergeMatchFieldByLevel(1), nullptr);
    // The search by id does reach the level 4 row that the lookup for level 3 turned down.
    EXPECT_EQ(fields->GetPVPFieldByUID(1104)->Level, 4);
    EXPECT_EQ(fields->GetPVPFieldByUID(1), nullptr);
    EXPECT_EQ(fields->GetNormalFieldList(0)->size(), 3u);
    EXPECT_EQ(fields->GetPuzzleFieldList(0), nullptr);
}

TEST(ZKContentFieldTest, EndlessLevelsStopAtTheFirstLevelWithoutAStage)
{
    auto fields = T::Fields();
    auto& normal = fields->NormalFieldLists[0]->FieldList;
    // Level 3 is marked for endless play, but level 2 before it has no stage. The walk stops
    // there, so the list stays empty despite the mark.
    normal[2]->UseInfiniteMode = true;
    normal[1]->StageMapUID = 0; // level 2 has no stage yet
    fields->BuildInfiniteFieldLists();
    EXPECT_TRUE(fields->InfiniteFieldList_Normal_A.empty());
    normal[1]->StageMapUID = 102;
    // The endless lists are derived and do not follow later edits to the rows, so they have to be
    // built again after each change.
    fields->BuildInfiniteFieldLists();
    ASSERT_EQ(fields->InfiniteFieldList_Normal_A.size(), 2u);
    EXPECT_EQ(fields->InfiniteFieldList_Normal_A[1]->Level, 3);
    EXPECT_TRUE(fields->InfiniteFieldList_Puzzle_A.empty());
}

TEST(ZKContentLoadingTest, AStageEntryWinsOverTheDraw)
{
    // Stage 105 has an entry of its own, which wins even with a draw of 0.9. Otherwise the draw is
    // scaled by the three rows: 0.5 * 3 = 1.5 picks row 1 and 0.99 picks row 2. A draw of exactly
    // 1.0 would give 3 and is held at the last row. Stage 0 does not match the rows whose target
    // is 0; with a draw of 0.5 it gets row 1.
    const auto loadings = T::Loadings(); // targets 0, 105, 0
    const ZKLoadingGroupData& group = *loadings->GetDataByType(1);
    const struct
    {
        uint32_t stage;
        float draw;
        size_t index;
    } cases[] = {{105, 0.9f, 1}, {0, 0.0f, 0}, {999, 0.99f, 2}, {999, 1.0f, 2}, {0, 0.5f, 1}};
    // Compares addresses, so the very row must be returned and not one with equal contents.
    for (const auto& c : cases)
        EXPECT_EQ(group.ChooseLoading(c.stage, [&] { return c.draw; }), group.LoadingDataList[c.index].get())
            << c.stage << " @" << c.draw;
    // Group 2 exists but has nothing to offer for this stage and gives null, whereas type 3 has no
    // group at all.
    EXPECT_EQ(loadings->GetDataByType(2)->ChooseLoading(105, [] { return 0.5f; }), nullptr);
    EXPECT_EQ(loadings->GetDataByType(3), nullptr);
}

TEST(ZKContentStoryAndSoundTest, LookupsById)
{
    // Story users and talks are looked up separately, so id 1 finds a user but no talk.
    const auto stories = T::Stories();
    EXPECT_EQ(stories->GetStoryUserByUID(1)->StoryUserType, ZKStoryUserType::Friend);
    EXPECT_EQ(stories->GetStoryTalkByUID(2)->TalkerList.size(), 1u);
    EXPECT_EQ(stories->GetStoryTalkByUID(1), nullptr);
    const auto sounds = T::Sounds();
    EXPECT_EQ(sounds->GetDataByUID(9001)->SoundClip, "Sound/BGM/Lobby");
    EXPECT_EQ(sounds->GetDataByUID(1), nullptr);
}
