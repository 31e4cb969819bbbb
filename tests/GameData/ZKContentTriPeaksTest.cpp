// TriPeaks boards and the stage files read on first request.

#include "ZKContentObjectFile.h"
#include "ZKContentTestEnv.h"

#include <fstream>

namespace T = ZKContentTestTables;

namespace
{
// The resource name without its extension, since the loader adds ".bytes". It also serves as the
// key for overrides, so it must match what the stage category asks for letter for letter, spelling
// included.
const std::string StageName = "Exteral Resources/Tag/Binary/TriPeaksStage/TPStage_1201";

ZKTriPeaksBoardData Board(int32_t x, int32_t y)
{
    ZKTriPeaksBoardData board;
    board.ResizeBoard(x, y);
    return board;
}
} // namespace

// Ninety-nine additions, then the hundredth still succeeds and the next is refused without
// changing the count. After one removal 99 cards remain, so index 98 is the last and index 99
// gives null.
TEST(ZKContentTriPeaksBoardTest, SlotCardsStopAtOneHundred)
{
    ZKTriPeaksBoardData board;
    EXPECT_FALSE(board.DecSlotCard());
    for (int i = 0; i < 99; ++i)
        ASSERT_TRUE(board.IncSlotCard());
    EXPECT_TRUE(board.IncSlotCard());
    EXPECT_EQ(board.GetSlotCardCount(), 100);
    EXPECT_FALSE(board.IncSlotCard());
    EXPECT_EQ(board.GetSlotCardCount(), 100);
    EXPECT_TRUE(board.DecSlotCard());
    EXPECT_EQ(board.GetSlotCard(99), nullptr);
    EXPECT_NE(board.GetSlotCard(98), nullptr);
}

TEST(ZKContentTriPeaksBoardTest, ResizeKeepsOldCellsAndOffsetsNewOddRows)
{
    ZKTriPeaksBoardData board = Board(3, 2);
    // Plain pointers, kept to check identity: growing the board must carry the same card objects
    // over, not make equal ones.
    std::vector<const ZKTriPeaksCardData*> old;
    for (int32_t i = 0; i < 6; ++i)
        old.push_back(board.GetCard(i));

    // A refused size must leave both the dimensions and the cells alone, even when the other axis
    // is acceptable, as in 101 by 5.
    for (auto [x, y] : {std::pair{101, 5}, std::pair{-1, 5}, std::pair{5, 101}})
    {
        board.ResizeBoard(x, y);
        EXPECT_EQ(board.SizeX, 3) << x << "x" << y;
        EXPECT_EQ(board.GetCardCount(), 6);
    }

    // Widening changes the index of old cells. The card at (2, 1) was number 2 + 1 * 3 = 5 and is
    // now number 2 + 1 * 4 = 6, so cells must be moved by coordinate, not by index.
    board.ResizeBoard(4, 4);
    ASSERT_EQ(board.BoardCardList.size(), 16u);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x)
        {
            const ZKTriPeaksCardData* card = board.GetCard(x, y);
            if (x < 3 && y < 2)
                EXPECT_EQ(card, old[static_cast<size_t>(x + y * 3)]) << x << "," << y;
            else
                EXPECT_EQ(card->PosOffsetRatioX, y % 2 == 1 ? 0.5f : 0.0f) << x << "," << y;
        }
    EXPECT_EQ(board.GetCard(4, 0), nullptr);
    EXPECT_EQ(board.GetCard(0, -1), nullptr);
    EXPECT_EQ(board.GetCard(16), nullptr);
}

// Cards are numbered x + y * 5, links l1 and l2 point to the row above, l3 and l4 to the row
// below, and -1 means no card. Card (2, 0) overlaps 6 and 7, since row 1 is shifted half a card
// right. Card (4, 1) is number 9: it reaches 4 and 14, and its right-hand partners fall off the
// board.
TEST(ZKContentTriPeaksBoardTest, LinksReachTheOverlappingCardsAboveAndBelow)
{
    const ZKTriPeaksBoardData board = Board(5, 3);
    const struct
    {
        int32_t x, y, l1, l2, l3, l4;
    } cases[] = {
        {0, 0, -1, -1, -1, 5}, // even row: the row below starts half a card right
        {2, 0, -1, -1, 6, 7},  {0, 1, 0, 1, 10, 11}, {4, 1, 4, -1, 14, -1}, {2, 2, 6, 7, -1, -1},
    };
    for (const auto& c : cases)
    {
        const auto link = board.GetLinkCard(c.x + c.y * 5);
        EXPECT_EQ(std::vector<int32_t>({link.l1, link.l2, link.l3, link.l4}),
                  std::vector<int32_t>({c.l1, c.l2, c.l3, c.l4}))
            << c.x << "," << c.y;
    }
}

// 2.5 becomes 2 in two of the cases, 3.5 becomes 4 and 7.5 becomes 8. The ratios are exact in
// binary, so these products are true ties and not near misses.
TEST(ZKContentTriPeaksBoardTest, RegionSizeRoundsHalvesToEven)
{
    const struct
    {
        float ratio;
        int32_t size, expected;
    } cases[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {1.5f, 5, 8}, {1.0f, 70, 70}, {0.25f, 10, 2}};
    for (const auto& c : cases)
    {
        ZKTriPeaksStageData stage;
        stage.SizeRatio = c.ratio;
        stage.RegionSizeX = c.size;
        stage.RegionSizeY = c.size;
        EXPECT_EQ(stage.RegionRatioSizeX(), c.expected) << c.ratio << "*" << c.size;
        EXPECT_EQ(stage.RegionRatioSizeY(), c.expected);
    }
}

TEST(ZKContentTriPeaksBoardTest, FieldsByLevel)
{
    const auto fields = T::TriPeaksFields();
    EXPECT_EQ(fields->GetFieldByLevel(2)->UID, 1302u);
    EXPECT_EQ(fields->GetFieldByLevel(0), nullptr);
    EXPECT_EQ(fields->GetFieldByLevel(3), nullptr);
}

// GoogleTest builds a new fixture object for each test, so the read counter starts at 0 and the
// overrides start empty every time.
class ZKContentTriPeaksStageTest : public ZKContentTestEnv
{
};

TEST_F(ZKContentTriPeaksStageTest, ThePackagedFileIsWhatTheWriterMakes)
{
    ZKRegisterContentTypes();
    auto bytes = ZKContentWriteObjectFile(*T::TriPeaksStage(1201));
    ASSERT_TRUE(bytes.ok());
    const auto path = PackagedFolder() / (StageName + ".bytes");
    // Runs before the comparison, so an update run compares the fresh file with itself. The stream
    // is a temporary, closed at the end of its statement, so the bytes are on disk before they are
    // read back.
    if (UpdateFixtures())
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    const auto packaged = ZKStageCategory::GetEnvironment().LoadPackaged(StageName);
    ASSERT_TRUE(packaged);
    EXPECT_EQ(*packaged, *bytes);
}

TEST_F(ZKContentTriPeaksStageTest, AStageIsReadOnFirstRequestAndKept)
{
    ZKTriPeaksStageCategory stages;
    // The existence check looks at what is loaded and does not trigger a read; the same call is
    // true at the end, once the stage has been fetched.
    EXPECT_FALSE(stages.IsExistStageByUID(1201));
    const ZKTriPeaksStageData* stage = stages.GetStageByUID(1201);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->RandomSeed, 77);
    EXPECT_EQ(stage->RegionRatioSizeX(), 2);
    EXPECT_EQ(stage->BoardData->GetCard(1, 1)->CardNum, ZKTriPeaksCardNum::_K);
    EXPECT_EQ(m_packagedReads, 1);
    EXPECT_EQ(stages.GetStageByUID(1201), stage);
    EXPECT_EQ(m_packagedReads, 1);
    EXPECT_TRUE(stages.IsExistStageByUID(1201));
}

TEST_F(ZKContentTriPeaksStageTest, AMissingOrBrokenStageIsNotKeptSoALaterCallTriesAgain)
{
    ZKTriPeaksStageCategory stages;
    EXPECT_EQ(stages.GetStageByUID(4040), nullptr);
    EXPECT_EQ(stages.GetStageByUID(4040), nullptr);
    // Two requests cost two reads, so a miss is not remembered.
    EXPECT_EQ(m_packagedReads, 2);

    m_packagedOverrides[StageName] = {0x01, 0x02, 0x03};
    EXPECT_EQ(stages.GetStageByUID(1201), nullptr);
    EXPECT_TRUE(stages.Datas.Empty());

    // An override that is present but empty still counts as a found file, so it gets as far as the
    // empty-bytes error instead of being reported as missing. The static loader is called directly
    // because GetStageByUID gives just a null pointer.
    m_packagedOverrides[StageName] = {};
    auto empty = ZKTriPeaksStageCategory::LoadStageDataRuntime(1201);
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().message, "bytes is null");

    m_packagedOverrides.clear();
    EXPECT_NE(stages.GetStageByUID(1201), nullptr);
}

TEST_F(ZKContentTriPeaksStageTest, TextTablesGiveADefaultStageWithoutTouchingFiles)
{
    SetLoadType(ZKTagLoadType::Debug);
    ZKTriPeaksStageCategory stages;
    const ZKTriPeaksStageData* stage = stages.GetStageByUID(1201);
    ASSERT_TRUE(stage);
    // The defaults 70, 70 and 0 differ from the fixture's size of 5 and seed of 77, so a stage
    // read from the file could not pass here.
    EXPECT_EQ(stage->RegionSizeX, 70);
    EXPECT_EQ(stage->RegionSizeY, 70);
    EXPECT_EQ(stage->RandomSeed, 0);
    EXPECT_EQ(m_packagedReads, 0);
    EXPECT_EQ(ZKTriPeaksStageCategory::GetStageKeyName(1201), "TPStage_1201");
}

TEST_F(ZKContentTriPeaksStageTest, ExportWritesEveryStageThenEmptiesTheTable)
{
    auto stages = T::TriPeaksStages();
    ASSERT_TRUE(stages->AddStage(1202, T::TriPeaksStage(1202)));
    EXPECT_FALSE(stages->AddStage(1202, T::TriPeaksStage(1202)));
    ASSERT_TRUE(stages->SaveBinaryStageDataAll(m_folder).ok());
    // The table gives up its stages once they are written, so the files in the scratch folder are
    // what the loop below has to rely on.
    EXPECT_TRUE(stages->Datas.Empty());
    for (uint32_t uid : {1201u, 1202u})
    {
        std::ifstream in(m_folder / ("TPStage_" + std::to_string(uid) + ".bytes"), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        ZKTriPeaksStageData back;
        ASSERT_TRUE(ZKTriPeaksStageCategory::CreateByMemoryStream(back, bytes).ok()) << uid;
        EXPECT_EQ(back.UID, uid);
        EXPECT_EQ(back.BoardData->GetSlotCardCount(), 1);
    }
}
