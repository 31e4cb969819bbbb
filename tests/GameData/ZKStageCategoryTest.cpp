/*
 * Takes ZKStageCategory through its sources of stages: records added by hand, downloaded files,
 * packaged files and, with the Debug load type, text files. A request is answered from the table
 * if it can be; otherwise a readable downloaded copy comes before the packaged one, and a stage
 * that was found is kept for the next request. Whole stages are compared by their binary form, so
 * two records count as equal when they serialise alike. The environment and load type are static
 * settings, so tests change them before the request they check. Events are observed through
 * m_recorder and log lines through a LogCapture created beforehand.
 */
#include "ZKGameDataTestEnv.h"
#include "ZKStageSamples.h"

#include "ZKFileUtil.h"
#include "ZKLogCapture.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace ZKStageSamples;

namespace
{
// A failed read is recorded as a test failure and gives an empty vector, so the caller's
// comparison still runs and fails too instead of touching a missing value.
std::vector<uint8_t> ReadBytes(const fs::path& path)
{
    auto bytes = ZKFileUtil::ReadFile(path);
    EXPECT_TRUE(bytes.ok()) << path;
    return bytes.ok() ? std::move(bytes).value() : std::vector<uint8_t>();
}

std::vector<uint8_t> BytesOf(const ZKStageData& stage)
{
    auto bytes = ZKStageCategory::WriteStageFile(stage);
    EXPECT_TRUE(bytes.ok());
    return bytes.ok() ? std::move(bytes).value() : std::vector<uint8_t>();
}

using LogCapture = ZKLogCapture;

using ZKStageCategoryTest = ZKGameDataTestEnv;
} // namespace

// The committed fixture files must be what the generator writes today; if
// the stage format changes on purpose, rerun GameDataFixtureGen.
TEST_F(ZKStageCategoryTest, FixtureFilesMatchTheirGenerator)
{
    for (const FixtureFile& f : MakeFixtureSet())
    {
        // An empty entry would mean the generator itself failed, so that is ruled out before the
        // committed file is compared byte for byte.
        ASSERT_FALSE(f.bytes.empty()) << f.path;
        EXPECT_EQ(ReadBytes(FixtureFolder() / f.path), f.bytes) << f.path;
    }
}

TEST_F(ZKStageCategoryTest, StageFileReadsBackEveryLayer)
{
    const auto original = MakeStage(7, 42);
    const std::vector<uint8_t> bytes = BytesOf(*original);
    ZKStageData read;
    ASSERT_TRUE(ZKStageCategory::CreateByMemoryStream(read, bytes).ok());
    // Writing the record again must give the first bytes back, so a value the reader dropped or
    // altered shows up wherever it sits in the tree.
    EXPECT_EQ(BytesOf(read), bytes);

    // A few values deep in the tree, so a shifted field cannot hide behind
    // a writer and reader that agree with each other.
    EXPECT_EQ(read.UID, 7u);
    EXPECT_EQ(read.Version, 42);
    EXPECT_EQ(read.SubRandomSeedList, (std::vector<int32_t>{11, 22, 33}));
    EXPECT_EQ(read.StageType, ZKStageType::Hard);
    EXPECT_EQ(read.PlayerAIRefUID, 9001u);
    ASSERT_EQ(read.GenInfo->GenList.size(), 5u);
    EXPECT_EQ(read.GenInfo->GenList[4]->BlockType, ZKBlockColor::Sky);
    const ZKLayerData& l = *read.LayerData;
    EXPECT_EQ(l.BlockFillType, ZKBlockFillMode::PlacementWithEmpty);
    EXPECT_TRUE(l.ReplacementEmptyExcludeSupplyQueue);
    ASSERT_EQ(l.BlockList.size(), 2u);
    EXPECT_EQ(l.BlockList[0]->BlockPropTypeExt, ZKBlockCover::Cement);
    // A negative value, which would come back wrong if the field were read as unsigned or cut to a
    // byte.
    EXPECT_EQ(l.BlockList[0]->Value01, -4);
    EXPECT_EQ(l.SupplyList[0]->StageSupplyImageType, ZKGeneratorImage::Duck);
    EXPECT_EQ(l.SupplyList[0]->GenList[0]->BlockTypeExt, ZKBlockKind::G_Duck1x1);
    EXPECT_EQ(l.PortalList[0]->DestCoordY, 4);
    // The repeated 5 matters: the list is ordered and keeps duplicates, because its entries are
    // not a set of coordinates.
    EXPECT_EQ(l.RandomAnimalList[0]->CoordYList, (std::vector<int32_t>{5, 5, 6}));
    ASSERT_EQ(l.RulerInfoList[0]->CoordInfoList.size(), 3u);
    EXPECT_EQ(l.RulerInfoList[0]->CoordInfoList[2]->X, 2);
    EXPECT_EQ(l.MovingWalkInfoList[0]->CoordInfoList[1]->MovingwalkType, ZKCellPathFill::NotFill);
    EXPECT_EQ(l.LayerCarpetInfoList[0]->MissionDataList[0]->BlockType, ZKBlockColor::Green);
    EXPECT_TRUE(l.LayerBlackoutInfoList[0]->IsInitClose);
    EXPECT_FLOAT_EQ(read.FindRandomSeedData->LoseRemainMissionCountRateGroupList[0]->RateList[0]->MaxRate,
                    0.75f);
}

TEST_F(ZKStageCategoryTest, RecordsStartWithTheirDefaults)
{
    const ZKStageData s;
    EXPECT_EQ(s.Author, "\xEC\x97\x86\xEB\x8B\xA4");
    EXPECT_EQ(s.PlayerHP, 100);
    EXPECT_FLOAT_EQ(s.FinishTimeDropMatchingCheckRate, 1.0f);
    EXPECT_EQ(s.StageMode, ZKStageMode::MoveTurn);
    EXPECT_EQ(s.LayerData->MaxBoardSizeYPerRound, 10);
    EXPECT_EQ(s.FindRandomSeedData->MaximumRandomSeed, 2147483647);
    EXPECT_FLOAT_EQ(s.FindRandomSeedData->ClearRateMax, 1.0f);
    EXPECT_EQ(ZKLayerWallInfo().WallType, ZKWallKind::LeftRight);
    EXPECT_EQ(ZKLayerBalloonGenInfo().BalloonGenType, ZKSpawnColor::Global);
    const ZKStageCategory named("StageCategory");
    EXPECT_EQ(named.Name, "StageCategory");
    // The version starts at 1 whichever constructor is used; naming the table must not bypass that
    // default.
    EXPECT_EQ(named.CurrStageDataVersion, 1);
    EXPECT_EQ(ZKStageCategory().CurrStageDataVersion, 1);
}

TEST_F(ZKStageCategoryTest, DownloadedCopyWinsAndIsReported)
{
    // This uid has a packaged copy as well, so the version number is what tells which of the two
    // was served.
    Download(PackagedAndDownloaded);
    ZKStageCategory table;
    const ZKStageData* stage = table.GetStageByUID(PackagedAndDownloaded);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Version, DownloadedVersion);
    // A download that was used is reported with a single event, whose path is the runtime file
    // name of the stage.
    ASSERT_EQ(m_recorder->GetEvents().size(), 1u);
    const ZKAnalytics::Event& e = m_recorder->GetEvents()[0];
    EXPECT_EQ(e.name, "dev_AddressStageSuccess");
    const ZKAnalytics::Parameters expected = {{"Path", ZKStageCategory::GetRuntimeFileName("Stage_101")},
                                              {"Msg", "ID : 101, V : 20240202, CV : 7"}};
    EXPECT_EQ(e.parameters, expected);

    // Kept for the process: the second request reads nothing.
    EXPECT_EQ(table.GetStageByUID(PackagedAndDownloaded), stage);
    EXPECT_EQ(m_recorder->GetEvents().size(), 1u);
}

TEST_F(ZKStageCategoryTest, PackagedCopyServesWithoutDownload)
{
    ZKStageCategory table;
    const ZKStageData* stage = table.GetStageByUID(PackagedAndDownloaded);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Version, PackagedVersion);
    EXPECT_EQ(BytesOf(*stage), Bytes(MakeStage(PackagedAndDownloaded, PackagedVersion)));
    // Serving the packaged copy is the ordinary case and sends no event; events are tied to
    // downloaded files.
    EXPECT_TRUE(m_recorder->GetEvents().empty());
}

TEST_F(ZKStageCategoryTest, BrokenDownloadsFallBackWithOneFailureEvent)
{
    Download(GarbageDownload);
    Download(TruncatedDownload);
    LogCapture log;
    ZKStageCategory table;
    // One download is garbage and the other cut short. Both must end at the packaged version, with
    // the right uid, so a half-read download leaves nothing in the stage handed out.
    for (uint32_t uid : {GarbageDownload, TruncatedDownload})
    {
        const ZKStageData* stage = table.GetStageByUID(uid);
        ASSERT_NE(stage, nullptr) << uid;
        EXPECT_EQ(stage->UID, uid);
        EXPECT_EQ(stage->Version, PackagedVersion) << uid;
    }
    // Two failures but one event: the first uid, 102, is the one reported, and later failures are
    // left out of analytics.
    ASSERT_EQ(m_recorder->GetEvents().size(), 1u);
    const ZKAnalytics::Event& e = m_recorder->GetEvents()[0];
    EXPECT_EQ(e.name, "dev_AddressStageFailed");
    ASSERT_EQ(e.parameters.size(), 2u);
    EXPECT_EQ(e.parameters[0].second, ZKStageCategory::GetRuntimeFileName("Stage_102"));
    // Only the start of the message is fixed; the reason after the comma depends on how the read
    // failed.
    EXPECT_EQ(e.parameters[1].second.rfind("Load Error 102, ", 0), 0u) << e.parameters[1].second;
    // The second failure still reaches the log, only analytics is spared.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ZKStageCategoryTest, UnknownStageIsNotKeptAndAppearsOnceDownloaded)
{
    ZKStageCategory table;
    // Asked twice to show that a miss leaves no entry. If null were remembered, the download made
    // below would never be seen by this same table.
    EXPECT_EQ(table.GetStageByUID(DownloadOnly), nullptr);
    EXPECT_EQ(table.GetStageByUID(DownloadOnly), nullptr);
    EXPECT_FALSE(table.IsExistStageByUID(DownloadOnly));
    EXPECT_EQ(table.Datas.Size(), 0u);

    Download(DownloadOnly);
    const ZKStageData* stage = table.GetStageByUID(DownloadOnly);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Version, DownloadedVersion);
    EXPECT_TRUE(table.IsExistStageByUID(DownloadOnly));
}

TEST_F(ZKStageCategoryTest, BrokenPackagedStageIsLoggedNotKept)
{
    LogCapture log;
    ZKStageCategory table;
    EXPECT_EQ(table.GetStageByUID(BrokenPackaged), nullptr);
    EXPECT_FALSE(table.IsExistStageByUID(BrokenPackaged));
    // One line for the one load attempt; asking IsExistStageByUID about the stage adds no second
    // one. The direct call comes after this check, so its outcome cannot affect the count.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Stage_106"), std::string::npos) << log.Lines()[0];
    // The lower-level loader hands the failure back as an error, where GetStageByUID turns it into
    // null.
    auto direct = ZKStageCategory::LoadStageDataRuntime(BrokenPackaged);
    EXPECT_FALSE(direct.ok());
    EXPECT_TRUE(m_recorder->GetEvents().empty());
}

TEST_F(ZKStageCategoryTest, BytesAfterTheObjectAreIgnored)
{
    ZKStageCategory table;
    const ZKStageData* stage = table.GetStageByUID(TrailingBytes);
    ASSERT_NE(stage, nullptr);
    // Compared with a freshly made stage, which shows that the surplus bytes neither fail the read
    // nor leak into a field.
    EXPECT_EQ(BytesOf(*stage), Bytes(MakeStage(TrailingBytes, PackagedVersion)));
}

TEST_F(ZKStageCategoryTest, EmptyBytesAreRefused)
{
    ZKStageData record;
    // An empty buffer is refused with an error before anything is read, so it cannot pass as a
    // stage full of defaults.
    const auto s = ZKStageCategory::CreateByMemoryStream(record, {});
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().message, "bytes is null");
}

TEST_F(ZKStageCategoryTest, RuntimeFileNameCarriesTheBuildNumber)
{
    // The environment is read, changed and set as a whole, so the other settings, such as the
    // build number in the expected path, stay as the fixture made them.
    ZKStageCategory::Environment env = ZKStageCategory::GetEnvironment();
    env.PersistentDataPath = "/data/x";
    ZKStageCategory::SetEnvironment(env);
    EXPECT_EQ(ZKStageCategory::GetStageKeyName(12), "Stage_12");
    EXPECT_EQ(ZKStageCategory::GetRuntimeFileName(ZKStageCategory::GetStageKeyName(12)),
              "/data/x/Stages/345/Stage_12.bytes");
}

TEST_F(ZKStageCategoryTest, NoDataFolderMeansNoDownloads)
{
    Download(DownloadOnly);
    ZKStageCategory::Environment env = ZKStageCategory::GetEnvironment();
    // The downloaded file is there, but with no data path there is nowhere to look for it. An
    // empty path therefore switches downloads off instead of giving a path relative to the working
    // folder, and packaged stages go on working.
    env.PersistentDataPath.clear();
    ZKStageCategory::SetEnvironment(env);
    ZKStageCategory table;
    EXPECT_EQ(table.GetStageByUID(DownloadOnly), nullptr);
    ASSERT_NE(table.GetStageByUID(PackagedAndDownloaded), nullptr);
    EXPECT_EQ(table.GetStageByUID(PackagedAndDownloaded)->Version, PackagedVersion);
}

TEST_F(ZKStageCategoryTest, AddStageKeepsThePresentRecord)
{
    ZKStageCategory table;
    ASSERT_TRUE(table.AddStage(5, MakeStage(5, 1)));
    // The second record is refused, not merged or swapped in, so pointers already handed out for
    // uid 5 stay good.
    EXPECT_FALSE(table.AddStage(5, MakeStage(5, 2)));
    EXPECT_EQ(table.GetStageByUID(5)->Version, 1);
}

// With text tables every authored stage is in the table or in a text file
// of its own; a uid found in neither has no stage, and that answer is not
// kept as a blank board. Downloads and packaged files play no part.
TEST_F(ZKStageCategoryTest, DebugLoadTypeReadsTextStagesAndKeepsNoBlankStage)
{
    SetLoadType(ZKTagLoadType::Debug);
    ZKStageCategory::Environment env = ZKStageCategory::GetEnvironment();
    // Points at the folder with the text stages; the settings below only matter because the load
    // type is Debug.
    env.DebugStageFolder = FixtureFolder() / "Stages";
    ZKStageCategory::SetEnvironment(env);
    Download(DownloadOnly);
    LogCapture log;

    ZKStageCategory table;
    // Added with version 5, which is neither the packaged nor the downloaded one, so the next line
    // proves the table's own record was returned.
    ASSERT_TRUE(table.AddStage(PackagedAndDownloaded, MakeStage(PackagedAndDownloaded, 5)));
    EXPECT_EQ(table.GetStageByUID(PackagedAndDownloaded)->Version, 5);
    const ZKStageData* text = table.GetStageByUID(TextStage);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(BytesOf(*text), Bytes(MakeStage(TextStage, PackagedVersion))) << "both forms give one stage";

    // Three ways to get no stage: a uid with only a download, one with only a packaged file, and
    // one whose text file is cut short. The first two are plain misses and stay silent; only the
    // broken file is logged.
    EXPECT_EQ(table.GetStageByUID(DownloadOnly), nullptr);
    EXPECT_EQ(table.GetStageByUID(TrailingBytes), nullptr);
    EXPECT_EQ(table.GetStageByUID(BrokenTextStage), nullptr);
    // The stage added by hand and the text stage that was read; the three failed requests left no
    // entry.
    EXPECT_EQ(table.Datas.Size(), 2u);
    ASSERT_EQ(log.Lines().size(), 1u) << "the cut text stage";
    EXPECT_NE(log.Lines()[0].find("Stage_202.txt"), std::string::npos) << log.Lines()[0];
    EXPECT_TRUE(m_recorder->GetEvents().empty());
}

TEST_F(ZKStageCategoryTest, TextFormReadsBackTheSameStage)
{
    const auto original = MakeStage(9, 77);
    auto text = ZKStageCategory::WriteTextStageFile(*original);
    ASSERT_TRUE(text.ok()) << text.error().ToString();
    ZKStageData read;
    const std::vector<uint8_t> bytes(text->begin(), text->end());
    ASSERT_TRUE(ZKStageCategory::ReadTextStageFile(bytes, read).ok());
    // The text form is checked by way of the binary one: both records are written as binary, so a
    // field the text form lost would differ here.
    EXPECT_EQ(BytesOf(read), BytesOf(*original));
    EXPECT_EQ(read.Author, "tester");
    // Empty input is an error in the text reader as well, as it is in the binary one.
    EXPECT_FALSE(ZKStageCategory::ReadTextStageFile({}, read).ok());
}

TEST_F(ZKStageCategoryTest, UnknownLoadTypeGivesNoStage)
{
    // A load type outside the known ones yields null, although this uid has a packaged copy that
    // would otherwise be served.
    SetLoadType(static_cast<ZKTagLoadType>(7));
    ZKStageCategory table;
    EXPECT_EQ(table.GetStageByUID(PackagedAndDownloaded), nullptr);
    EXPECT_FALSE(table.IsExistStageByUID(PackagedAndDownloaded));
}

TEST_F(ZKStageCategoryTest, ExportWritesEveryStageAndEmptiesTheTable)
{
    ZKStageCategory table;
    ASSERT_TRUE(table.AddStage(31, MakeStage(31, 1)));
    ASSERT_TRUE(table.AddStage(32, MakeStage(32, 2)));
    const fs::path out = m_dataFolder / "export";
    ASSERT_TRUE(table.SaveBinaryStageDataAll(out).ok());
    // Exporting also clears the table, so stage pointers taken before the call must not be used
    // after it.
    EXPECT_EQ(table.Datas.Size(), 0u);
    // The files are read back by name, which fixes the naming scheme: uid 31 is written as
    // Stage_31.bytes directly in the target folder.
    for (uint32_t uid : {31u, 32u})
    {
        ZKStageData read;
        ASSERT_TRUE(ZKStageCategory::CreateByMemoryStream(
                        read, ReadBytes(out / ("Stage_" + std::to_string(uid) + ".bytes")))
                        .ok());
        EXPECT_EQ(read.UID, uid);
    }
}
