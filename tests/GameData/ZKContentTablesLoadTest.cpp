// The content tables through the data-table manager: both forms give equal
// tables, every single instance is set, and the post-load steps build what
// the tables derive from their own rows.

#include "ZKContentTestEnv.h"
#include "ZKSimpleLoadList.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagTextReader.h"
#include "ZKTagTool.h"

#include <fstream>
#include <sstream>

namespace
{
// Turns each category of a root into text, so that tables loaded in different ways can be compared
// by content. The texts follow the root's order, so two roots match only if their categories also
// come in the same order. The tests load tables through the manager, read one fixture file
// directly, and request single stage and tutorial files after a compile.
std::vector<std::string> CategoryTexts(const ZKTagRoot& root)
{
    std::vector<std::string> texts;
    for (int i = 0; i < root.GetCategoryCount(); ++i)
        texts.push_back(*ZKTagTextWriter().GetCategoryText(*root.GetCategoryAt(i)));
    return texts;
}
} // namespace

// Adds nothing to the environment; it gives these tests a suite name of their own.
class ZKContentTablesLoadTest : public ZKContentTestEnv
{
};

TEST_F(ZKContentTablesLoadTest, TextAndBinaryLoadsGiveEqualTablesAndConstants)
{
    ZKTagDataManager& text = LoadTables();
    ASSERT_TRUE(text.GetLoadStatus().ok());
    EXPECT_EQ(text.LoadedCategoryCount, 17);
    // Texts and constants are copied now, because Clear and the second load below replace what
    // they were taken from.
    const std::vector<std::string> fromText = CategoryTexts(*text.GetRoot());
    const ZKGameConstantsTable constantsFromText = ZKGameConstants::Table;

    const std::string binaryPath = (m_folder / "Binary" / "TagRoot").string();
    std::filesystem::create_directories(m_folder / "Binary");
    // The binary file is written from a freshly made root, not from the loaded one, so the two
    // loads share no state through it.
    ASSERT_TRUE(ZKTagBinaryWriter().WriteRootToFile(*MakeRoot(), binaryPath).ok());
    // The first manager lets go of its tables before the second one loads, so what is compared
    // later comes from the binary load.
    text.Clear();
    ZKTagDataManager binary(std::make_unique<ZKTagDiskSource>());
    ASSERT_TRUE(binary.LoadBinaryRoot(binaryPath, ZKLanguage::ENG, false, 0).ok());
    ZKSimpleLoadList steps;
    // Opening the root is only the first half: AddLoadSteps queues the remaining work and RunAll
    // carries it out. The load status is therefore checked again afterwards.
    binary.AddLoadSteps(steps);
    steps.RunAll();
    ASSERT_TRUE(binary.GetLoadStatus().ok()) << binary.GetLoadStatus().error().ToString();
    EXPECT_EQ(CategoryTexts(*binary.GetRoot()), fromText);
    EXPECT_EQ(ZKGameConstants::Table, constantsFromText);
    binary.Clear();
}

TEST_F(ZKContentTablesLoadTest, EverySingleInstanceIsSetAndTheDerivedLookupsBuilt)
{
    LoadTables();
    EXPECT_NE(ZKTagCategoryInstance<ZKItemCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKRewardDropCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKShopCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKChestCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKDailyRewardCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKQuestCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKAchievementCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKLoadingCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKStoryCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKSoundCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKContentsCommonCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKTriPeaksFieldCategory>::Get(), nullptr);
    EXPECT_NE(ZKTagCategoryInstance<ZKTutorialCategory>::Get(), nullptr);

    const auto* collections = ZKTagCategoryInstance<ZKCollectionCategory>::Get();
    ASSERT_TRUE(collections);
    // This list is grouped by effect from the collection rows, so its size shows that the
    // post-load step has run.
    const auto* hearts = collections->GetCollectEffectDataList(ZKCollectEffectType::Mail_Heart);
    ASSERT_TRUE(hearts);
    EXPECT_EQ(hearts->size(), 2u);

    const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    ASSERT_TRUE(albums);
    const ZKAlbumData* album = albums->GetAlbumDataByUID(901);
    ASSERT_TRUE(album);
    EXPECT_EQ(album->FreeOpenDecoIDCount(), 1);
    // The child list is the reverse of the parent each decoration names: decoration 2 appears as
    // the first child of decoration 1.
    EXPECT_EQ(album->GetAlbumDecoByID(1)->GetChildIDAt(0), 2u);

    const auto* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    ASSERT_TRUE(fields);
    // The size is asserted first, as the next line indexes the list.
    ASSERT_EQ(fields->InfiniteFieldList_Normal_A.size(), 1u);
    EXPECT_EQ(fields->InfiniteFieldList_Normal_A[0]->Level, 2);
}

// A table written before a field existed still gets the field's default.
TEST_F(ZKContentTablesLoadTest, ContentsCommonLeftOutFieldsKeepTheirDefaults)
{
    // The fixture goes straight to the text reader, without the manager, so no post-load step can
    // supply the values checked here.
    std::ifstream in(FixtureFolder() / "ContentsCommonPartial.txt");
    std::stringstream text;
    text << in.rdbuf();
    auto read = ZKTagTextReader().ReadCategory(text.str(), "ContentsCommonPartial.txt");
    ASSERT_TRUE(read.ok()) << read.error().ToString();
    const auto* common = dynamic_cast<const ZKContentsCommonCategory*>(read->get());
    ASSERT_TRUE(common);
    EXPECT_EQ(common->HeartMaxCount, 5);
    // The constructor sets 1, so 4 must have come from the text, while Normal and Hard beside it
    // keep their 1.
    EXPECT_EQ(common->IngameClearStartRewardCountSuper, 4);
    EXPECT_EQ(common->IngameClearStartRewardCountNormal, 1);
    EXPECT_EQ(common->IngameClearStartRewardCountHard, 1);
    EXPECT_EQ(common->RevivalCost, 0);
    // A nested text that was left out must still exist as an object, so code may read it without a
    // null check.
    ASSERT_TRUE(common->PvpReward_InstaExplainText_Img2);
    EXPECT_TRUE(common->LadderRewardIDList.empty());
}

// The table compiler writes every TriPeaks stage and tutorial to a file of its
// own, where the game finds it on its first request.
TEST_F(ZKContentTablesLoadTest, CompiledTablesCarryTheStageAndTutorialFiles)
{
    WriteTextRoot();
    const auto out = m_folder / "Exteral Resources" / "Tag" / "Binary";
    std::ostringstream log, err;
    // The tool returns 0 on success; its error stream is shown when it does not.
    ASSERT_EQ(ZKTagTool::Compile(m_folder.string(), out.string(), log, err), 0) << err.str();
    // The output folder lies below m_folder, so naming that as the packaged folder lets the
    // requests below find the compiled files.
    m_packagedFolder = m_folder;

    // This table is empty and was never loaded, so the stage can only come from its own file,
    // fetched on request.
    ZKTriPeaksStageCategory stages;
    const ZKTriPeaksStageData* stage = stages.GetStageByUID(1201);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->RandomSeed, 77);
    EXPECT_EQ(stage->BoardData->GetCard(0, 0)->CardTypeEx, ZKTriPeaksCardType::Gold);

    auto tutorial = std::make_unique<ZKTutorialData>();
    // The UID is all the tutorial has when its steps are requested, so it must be set before
    // GetSequenceDataList is called.
    tutorial->UID = 1402;
    auto steps = tutorial->GetSequenceDataList();
    ASSERT_TRUE(steps.ok()) << steps.error().ToString();
    ASSERT_EQ((*steps)->size(), 1u);
    // Two dereferences lead through the result and the pointer it holds to the list, whose single
    // entry was asserted above.
    EXPECT_EQ((**steps)[0]->OperatorData->DialogUID, 0x7001u);
}
