// Tutorials: the stage lookups and the steps read from their own file the
// first time they are asked for.

#include "ZKContentObjectFile.h"
#include "ZKContentTestEnv.h"

#include <fstream>

namespace T = ZKContentTestTables;

namespace
{
// Used both to find the fixture and to override it, so it has to equal the name the tutorial
// builds from its UID.
const std::string TutorialName = "Exteral Resources/Tag/Binary/Tutorial/Tutorial_1401";

// The tutorial as the table carries it with binary tables: no steps.
std::unique_ptr<ZKTutorialData> Stepless(uint32_t uid)
{
    auto t = T::Tutorial(uid, ZKTutorialStartConditionType::IngameStageStart, 101);
    // An empty list is what makes GetSequenceDataList look for a file; the UID stays, since it
    // selects which one.
    t->SequenceDataList.clear();
    return t;
}
} // namespace

// The ID lookup matches on Value1 whatever the condition kind, so 102 finds 1402, and 0 stands for
// no match. The existence lookups also ask for an in-game kind, so the same 102 is false there.
TEST(ZKContentTutorialLookupTest, StageLookupsByConditionKind)
{
    auto table = T::Tutorials(); // 1401: in-game start on 101; 1402: entering the field, Value1 102
    EXPECT_EQ(table->GetDataByUID(1402)->Name, "tutorial 1402");
    EXPECT_EQ(table->GetDataByUID(1), nullptr);
    EXPECT_EQ(table->GetExistTutorialIDByStageMapUID(102), 1402u);
    EXPECT_EQ(table->GetExistTutorialIDByStageMapUID(999), 0u);
    EXPECT_FALSE(table->IsExistTutorialByStageMapUID(102));
    EXPECT_TRUE(table->IsExistTutorialByStageMapUID(101));
    EXPECT_TRUE(table->IsExistRewardTutorialByStageMapUID(101));

    // The reward lookup wants a tutorial that sends its completion, so this one change turns it
    // off while stage and kind stay the same.
    table->Datas[0]->CompleteSendType = ZKTutorialCompleteSendType::NotSend;
    EXPECT_FALSE(table->IsExistRewardTutorialByStageMapUID(101));
    // Kind 19 counts as in-game, so 1402 is now found for stage 102, although its Value1 has not
    // changed.
    table->Datas[1]->StartConditionData->TutorialStartConditionType =
        static_cast<ZKTutorialStartConditionType>(19);
    EXPECT_TRUE(table->IsExistTutorialByStageMapUID(102));
}

// From 0 to 20 the true values are 1 to 7, 15, 19 and 20. Kinds from 19 upward count as in-game
// without being listed, so a kind added at the end is in-game unless the rule is changed.
TEST(ZKContentTutorialLookupTest, InGameKindsAreOneToSevenFifteenAndNewer)
{
    for (int32_t type = 0; type <= 20; ++type)
    {
        ZKTutorialStartConditionData cond;
        cond.TutorialStartConditionType = static_cast<ZKTutorialStartConditionType>(type);
        const bool expected = (type >= 1 && type <= 7) || type == 15 || type >= 19;
        EXPECT_EQ(cond.IsIngameType(), expected) << type;
    }
}

class ZKContentTutorialFileTest : public ZKContentTestEnv
{
};

TEST_F(ZKContentTutorialFileTest, ThePackagedFileIsWhatTheWriterMakes)
{
    ZKRegisterContentTypes();
    // Must use the same UID, kind and stage as the packaged file was made with, since all three
    // are part of the compared bytes.
    auto bytes =
        ZKContentWriteObjectFile(*T::Tutorial(1401, ZKTutorialStartConditionType::IngameStageStart, 101));
    ASSERT_TRUE(bytes.ok());
    const auto path = PackagedFolder() / (TutorialName + ".bytes");
    if (UpdateFixtures())
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    const auto packaged = ZKStageCategory::GetEnvironment().LoadPackaged(TutorialName);
    ASSERT_TRUE(packaged);
    EXPECT_EQ(*packaged, *bytes);
}

TEST_F(ZKContentTutorialFileTest, StepsAreReadOnFirstUseAndKept)
{
    auto tutorial = Stepless(1401);
    // The call returns a result holding a pointer to the list, hence the double dereference below.
    // The first call fills the tutorial's own list, and the second finds it filled, so the read
    // count stays at 1.
    auto steps = tutorial->GetSequenceDataList();
    ASSERT_TRUE(steps.ok()) << steps.error().ToString();
    ASSERT_EQ((*steps)->size(), 1u);
    EXPECT_EQ((**steps)[0]->Name, "swap");
    EXPECT_EQ((**steps)[0]->CompleteType, ZKTutorialCompleteType::SwapBlock);
    EXPECT_EQ((**steps)[0]->IndicatorData->TargetName, "Board");
    EXPECT_EQ((**steps)[0]->FocusBlockList.at(0)->CoordX, 3);
    EXPECT_EQ(m_packagedReads, 1);
    ASSERT_TRUE(tutorial->GetSequenceDataList().ok());
    EXPECT_EQ(m_packagedReads, 1);
}

TEST_F(ZKContentTutorialFileTest, TextTablesKeepTheirStepsAndNeverTouchFiles)
{
    SetLoadType(ZKTagLoadType::Debug);
    auto stepless = Stepless(1401);
    // With text tables an empty list is a valid answer, so the result is ok and no file is looked
    // for.
    auto none = stepless->GetSequenceDataList();
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE((*none)->empty());
    auto inTable = T::Tutorial(1402, ZKTutorialStartConditionType::EnterField, 0);
    EXPECT_EQ((*inTable->GetSequenceDataList())->size(), 1u);
    EXPECT_EQ(m_packagedReads, 0);
}

// The two failures are kept apart: no file means a tutorial without steps and is a success,
// whereas bytes that cannot be read are an error. After that error the list is still empty, so no
// half-read steps remain.
TEST_F(ZKContentTutorialFileTest, AMissingFileGivesNoStepsAndADamagedOneAnError)
{
    auto missing = Stepless(4040);
    auto none = missing->GetSequenceDataList();
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE((*none)->empty());

    m_packagedOverrides[TutorialName] = {0x05, 0x00};
    auto damaged = Stepless(1401);
    auto read = damaged->GetSequenceDataList();
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(damaged->SequenceDataList.empty());
}

// The export empties each tutorial's steps but keeps the tutorial rows, which is why the loop can
// still walk Datas and take the UIDs for the file names. Each file holds the whole tutorial, so
// the UID comes back along with the one step.
TEST_F(ZKContentTutorialFileTest, ExportWritesTheFileAndDropsTheSteps)
{
    auto table = T::Tutorials();
    ASSERT_TRUE(table->SaveBinaryDataAll(m_folder).ok());
    for (const auto& tutorial : table->Datas)
    {
        EXPECT_TRUE(tutorial->SequenceDataList.empty());
        std::ifstream in(m_folder / (ZKTutorialData::GetFileKeyName(tutorial->UID) + ".bytes"),
                         std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        ZKTutorialData back;
        ASSERT_TRUE(ZKContentReadObjectFile(bytes, back).ok());
        EXPECT_EQ(back.SequenceDataList.size(), 1u);
        EXPECT_EQ(back.UID, tutorial->UID);
    }
}
