// The debug records without a game: a stage's missions and a play's, the
// grade points of each kind by the in-game table, and the table editor's
// sign-in list on disk, which never holds a password.
#if defined(ZK_DEBUG_TOOLS)
#include "ZKGradePointDataDebug.h"
#include "ZKIngameCommonCategory.h"
#include "ZKIngameInfoData.h"
#include "ZKStageData.h"
#include "ZKStageMissionDataDebug.h"
#include "ZKTagEditorAuthListData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// Builds one stage mission and hands over its ownership, as the stage's list holds its entries by
// owning pointer and may hold null. The count and the addition stay separate, so the tests can see
// them summed later.
std::unique_ptr<ZKStageMissionData> Mission(int32_t count, int32_t add, ZKBlockColor color, ZKBlockKind kind,
                                            ZKBlockOverlay overlay, ZKBlockCover cover, bool animal)
{
    auto m = std::make_unique<ZKStageMissionData>();
    m->Count = count;
    m->AddCount = add;
    m->BlockType = color;
    m->BlockTypeExt = kind;
    m->BlockPropType = overlay;
    m->BlockPropTypeExt = cover;
    m->IsAnimal = animal;
    return m;
}

TEST(DebugStageMissionRecord, AStagesGoalIsItsCountAndAdditionWithNothingCounted)
{
    ZKStageData stage;
    // The goal is expected to be 20 + 5 = 25. An addition other than 0 is needed here, since the
    // second mission, 8 + 0, would pass even if the addition were ignored.
    stage.MissionDataList.push_back(Mission(20, 5, ZKBlockColor::Red, ZKBlockKind::Normal,
                                            ZKBlockOverlay::None, ZKBlockCover::None, false));
    // The null sits between two real missions on purpose: it must be skipped without leaving a
    // gap, so the stage's third entry becomes the second record.
    stage.MissionDataList.push_back(nullptr);
    stage.MissionDataList.push_back(Mission(8, 0, ZKBlockColor::Gimmick, ZKBlockKind::G_GiftBox,
                                            ZKBlockOverlay::Jelly, ZKBlockCover::Cement, true));
    // The stage does not decide the puzzle mark. The caller passes it in, and every record of the
    // list gets the same value, while the other fields do not depend on it.
    for (const bool puzzle : {false, true})
    {
        const auto list = ZKStageMissionDataDebug::FromStage(stage, puzzle);
        // This has to stop the test on failure, because the lines below index the second record.
        ASSERT_EQ(list.size(), 2u) << "an empty entry is no mission";
        EXPECT_EQ(list[0].MaxCount, 25);
        EXPECT_EQ(list[0].CurrCount, 0);
        EXPECT_EQ(list[0].BlockType, ZKBlockColor::Red);
        EXPECT_EQ(list[1].MaxCount, 8);
        EXPECT_EQ(list[1].BlockTypeExt, ZKBlockKind::G_GiftBox);
        EXPECT_EQ(list[1].BlockPropType, ZKBlockOverlay::Jelly);
        EXPECT_EQ(list[1].BlockPropTypeExt, ZKBlockCover::Cement);
        EXPECT_TRUE(list[1].IsAnimal);
        EXPECT_FALSE(list[0].IsAnimal);
        EXPECT_EQ(list[0].IsPuzzleContentsMission, puzzle);
        EXPECT_EQ(list[1].IsPuzzleContentsMission, puzzle);
    }
    const auto list = ZKStageMissionDataDebug::FromStage(stage, true);
    // The text is the current count over the goal, then colour, kind, overlay and cover by name.
    // The words for animal and puzzle follow in that order and appear only when their flag is set,
    // so this mission has just the second.
    EXPECT_EQ(list[0].ToText(), "0/25 Red Normal None None 퍼즐");
    EXPECT_EQ(list[1].ToText(), "0/8 Gimmick G_GiftBox Jelly Cement 동물 퍼즐");
}

TEST(DebugStageMissionRecord, APlaysMissionsCarryWhatItCounted)
{
    // Here both numbers come from the running play: the goal from what Init was given and the
    // current count from the target itself. The puzzle mark is taken from the stage mode, not from
    // an argument as in FromStage.
    ZKIngameInfoData info;
    info.StageMode = ZKStageMode::Puzzle;
    ZKMissionTarget& red = info.MissionTargets.emplace_back();
    red.Init(30, ZKBlockColor::Red, ZKBlockKind::Normal, ZKBlockOverlay::None, ZKBlockCover::None,
             ZKCellFloor::None, false, false);
    // The count is written before the next target is added. If the list is a vector, a further
    // emplace_back may move its elements and leave this reference dangling.
    red.CurrentCount = 12;
    ZKMissionTarget& ice = info.MissionTargets.emplace_back();
    // Of the two closing flags the first comes back as IsAnimal in the record.
    ice.Init(4, ZKBlockColor::None, ZKBlockKind::Normal, ZKBlockOverlay::IceBrick, ZKBlockCover::None,
             ZKCellFloor::None, true, false);
    const auto list = ZKStageMissionDataDebug::FromPlay(info);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].CurrCount, 12);
    EXPECT_EQ(list[0].MaxCount, 30);
    EXPECT_EQ(list[1].BlockPropType, ZKBlockOverlay::IceBrick);
    EXPECT_TRUE(list[1].IsAnimal);
    EXPECT_TRUE(list[0].IsPuzzleContentsMission && list[1].IsPuzzleContentsMission);
    // Only the mode changes, and each call to FromPlay builds its list anew from the play, so the
    // mark goes off and the puzzle word leaves the text.
    info.StageMode = ZKStageMode::MoveTurn;
    EXPECT_FALSE(ZKStageMissionDataDebug::FromPlay(info)[0].IsPuzzleContentsMission);
    EXPECT_EQ(ZKStageMissionDataDebug::FromPlay(info)[0].ToText(), "12/30 Red Normal None None");
}

TEST(DebugGradePointRecord, EachKindReadsItsOwnFieldOfTheTable)
{
    using E = ZKGradePointEvent;
    using C = ZKIngameCommonCategory;
    ZKIngameCommonCategory table;
    // Every field its own value, so a kind that reads its neighbour's shows.
    struct Case
    {
        E kind;
        // A pointer to a member lets one row both fill the field and read it back, so the two
        // loops below cannot disagree about which field belongs to a kind.
        int32_t C::*field;
    };
    // The order counts: record i of FromTable is compared with row i here. A new kind put between
    // two others needs its row at the same place, and it moves the combo's index as well.
    const Case cases[] = {
        {E::DestroyBlock, &C::GradePointPerAttack},
        {E::ContinuousMakeSpecialBlock, &C::GradePointPerSpecialBlockMake},
        {E::MakeSpecialBlockWing, &C::GradePointPerMakeSpecialBlockWing},
        {E::MakeSpecialBlockStripe, &C::GradePointPerMakeSpecialBlockStripe},
        {E::MakeSpecialBlockDiamondBomb, &C::GradePointPerMakeSpecialBlockDiamondBomb},
        {E::MakeSpecialBlockCandyRainbow, &C::GradePointPerMakeSpecialBlockCandyRainbow},
        {E::MergeWingWing, &C::GradePointPerMergeWingWing},
        {E::MergeWingStripe, &C::GradePointPerMergeWingStripe},
        {E::MergeWingDiamondBomb, &C::GradePointPerMergeWingDiamond},
        {E::MergeWingRainbow, &C::GradePointPerMergeWingRainbow},
        {E::MergeStripeStripe, &C::GradePointPerMergeStripeStripe},
        {E::MergeStripeDiamondBomb, &C::GradePointPerMergeStripeDiamondBomb},
        {E::MergeStripeCandyRainbow, &C::GradePointPerMergeStripeCandyRainbow},
        {E::MergeDiamondBombDiamondBomb, &C::GradePointPerMergeDiamondDiamond},
        {E::MergeDiamondBombCandyRainbow, &C::GradePointPerMergeDiamondCandyRainbow},
        {E::MergeCandyRainbowCandyRainbow, &C::GradePointPerMergeCandyRainbowCandyRainbow},
    };
    // The sixteen rows get 100 to 115 in turn, so a wrong value in a failure tells which field was
    // read instead.
    int32_t value = 100;
    for (const Case& c : cases)
        table.*c.field = value++;
    // No expected record holds 7 or 9. The two fields are filled so that a kind which reads one of
    // them by mistake shows a number outside the 100 to 115 range.
    table.GradePointPerMatchBlock = 7;
    table.GradePointPerFinishTimeChangeSpecialBlock = 9;
    table.AddGradePointPerComboList = {40, 80};

    const auto list = ZKGradePointDataDebug::FromTable(table);
    // The count is checked first because the combo is read at index 16, the last one.
    ASSERT_EQ(list.size(), 17u) << "every kind but None";
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(list[i].GradePointType, cases[i].kind) << i;
        EXPECT_EQ(list[i].GradePoint, table.*cases[i].field)
            << ZKGradePointDataDebug::KindName(cases[i].kind);
    }
    // The combo is the one kind whose points come from a list and not from a field of its own. The
    // record takes the first entry, 40, and leaves the 80 aside.
    EXPECT_EQ(list[16].GradePointType, E::Combo);
    EXPECT_EQ(list[16].GradePoint, 40) << "the first combo of a turn";
    EXPECT_EQ(list[0].ToText(), "DestroyBlock : 100");
    // With an empty list there is no first entry to read, and the points must come out as 0.
    table.AddGradePointPerComboList.clear();
    EXPECT_EQ(ZKGradePointDataDebug::FromTable(table)[16].GradePoint, 0);
}

// Gives each test an empty folder and the path of a list file that does not exist yet. A test
// creates the file itself, by Save or by writing the text.
class DebugEditorAccounts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("zk-editor-accounts-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A list left by a broken-off run would otherwise be loaded by the test that expects no
        // file.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / ZKTagEditorAuthListData::FileName;
    }
    void TearDown() override { fs::remove_all(folder); }
    // Returns the file's raw bytes, so the tests can look for text that Load would not report and
    // can tell whether the file was rewritten. For a file that cannot be opened the result is an
    // empty string.
    std::string OnDisk() const
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
    fs::path file;
};

TEST_F(DebugEditorAccounts, TheListGoesToDiskAndBackByIdAndIndexOnly)
{
    // Load answers with a result that holds a pointer to the list, hence the double step in
    // (*list)->List. A missing file is no error, and reading it does not create one.
    auto list = ZKTagEditorAuthListData::Load(file);
    ASSERT_TRUE(list.ok()) << list.error().ToString();
    EXPECT_TRUE((*list)->List.empty()) << "no file yet: no accounts";
    EXPECT_FALSE(fs::exists(file));
    // The blanks round the id are dropped before it is stored, as the comparison after reloading
    // shows.
    EXPECT_TRUE((*list)->Add("  dev.kim ").ok());
    EXPECT_TRUE((*list)->Add("dev.lee").ok());
    // In turn: nothing, only blanks, an id already in the list, a line break and a control
    // character. The third is a duplicate because the first account was stored without its blanks.
    const char* refused[] = {"", "   ", "dev.kim", "two\nlines", "tab\x01"};
    for (const char* id : refused)
        EXPECT_FALSE((*list)->Add(id).ok()) << id;
    const engine::Status saved = (*list)->Save(file);
    ASSERT_TRUE(saved.ok()) << saved.error().ToString();

    const std::string disk = OnDisk();
    EXPECT_NE(disk.find("dev.kim"), std::string::npos) << disk;
    EXPECT_EQ(disk.find("PassWord"), std::string::npos) << disk;
    auto back = ZKTagEditorAuthListData::Load(file);
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    ASSERT_EQ((*back)->List.size(), 2u);
    EXPECT_EQ((*back)->List[0]->ID, "dev.kim");
    // The index is given out in the order of adding, from 0, and comes back from disk with the
    // account.
    EXPECT_EQ((*back)->List[0]->Index, 0);
    EXPECT_EQ((*back)->List[1]->ID, "dev.lee");
    EXPECT_EQ((*back)->List[1]->Index, 1);
    EXPECT_EQ((*back)->ToText(), "0. dev.kim\n1. dev.lee\n");
    // Load can write to the file, as the password test below shows, so the bytes are compared to
    // prove that a file without a password is not touched.
    EXPECT_EQ(OnDisk(), disk) << "a clean file is left as it is";

    // Indices are not reused after a removal.
    EXPECT_FALSE((*back)->Remove(7));
    // Remove takes an account's index, not its position, and answers false for an index that no
    // account has. Once 0 is gone the list has one entry, with index 1. The next account gets 2;
    // an index taken from the list's length would be 1 and clash.
    EXPECT_TRUE((*back)->Remove(0));
    EXPECT_TRUE((*back)->Add("dev.park").ok());
    EXPECT_EQ((*back)->ToText(), "1. dev.lee\n2. dev.park\n");
}

TEST_F(DebugEditorAccounts, APasswordLeftInTheFileIsDroppedFromDiskWhenRead)
{
    // The base text comes from Save itself, so the test adds the password to a file in the layout
    // that Load expects.
    ZKTagEditorAuthListData list;
    ASSERT_TRUE(list.Add("dev.kim").ok());
    ASSERT_TRUE(list.Save(file).ok());
    // An older editor's file: the same account with its password beside the id.
    std::string text = OnDisk();
    const std::string id = "{\"dev.kim\"}";
    const size_t at = text.find(id);
    // Without a match the sum at + id.size() would wrap: npos plus the 11 characters of id is 10,
    // and the password would land in the middle of other text.
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at + id.size(), "\n\n<PassWord$string$$>\n{\"hunter2\"}\n");
    {
        // The inner scope closes the stream, so the whole text is on disk when Load opens the
        // file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    auto read = ZKTagEditorAuthListData::Load(file);
    ASSERT_TRUE(read.ok()) << read.error().ToString();
    ASSERT_EQ((*read)->List.size(), 1u);
    EXPECT_EQ((*read)->List[0]->ID, "dev.kim");
    // Nothing has called Save since the password went in, so this shows that Load itself wrote the
    // file again. The id must survive that rewrite.
    const std::string disk = OnDisk();
    EXPECT_EQ(disk.find("hunter2"), std::string::npos) << disk;
    EXPECT_EQ(disk.find("PassWord"), std::string::npos) << disk;
    EXPECT_NE(disk.find("dev.kim"), std::string::npos) << disk;
}

TEST_F(DebugEditorAccounts, ADamagedFileIsAnErrorAndStaysAsItIs)
{
    {
        std::ofstream out(file, std::ios::binary);
        // The text opens a list and never closes it, so the read breaks off part way.
        out << "<List$ZKTagEditorAuthListData$$>\n{\n";
    }
    // Taken before Load so that the bytes can be compared after the failure: a file that could not
    // be read in full must not be replaced by the part that was understood.
    const std::string before = OnDisk();
    EXPECT_FALSE(ZKTagEditorAuthListData::Load(file).ok());
    EXPECT_EQ(OnDisk(), before);
}

} // namespace
#endif
