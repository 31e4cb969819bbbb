// The console's own rules, without a game: how a typed level is read and
// bounded, which stage files may be read, the resolution asked for and the
// diagnostics text's shape.
#if defined(ZK_DEBUG_TOOLS)
#include "ZKCheatDiagnostics.h"
#include "ZKCheatLevelEntry.h"
#include "ZKCheatStageFile.h"
#include "ZKPopup_Cheat.h"
#include "ZKRandom.h"
#include "ZKScopedTz.h"
#include "ZKTestRandom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;
using Verdict = ZKCheatLevelEntry::Verdict;

// Check takes the typed text, the mode's bound and a predicate that tells whether a level has a
// row. The rows reach further than the bound here, so 41 has a row and only the bound can refuse
// it, while 0 and -3 lie under the bound and have none.
TEST(DebugLevelEntry, TheBoundEntersAndOnePastItIsRefused)
{
    // Rows for levels 1 to 50; the bound of the mode is 40.
    const auto rows = [](int32_t level) { return level >= 1 && level <= 50; };
    struct Case
    {
        const char* typed;
        Verdict verdict;
        int32_t level;
    };
    // A refused number still carries the level that was read, as in 41 or -3, but Empty and
    // NotNumber carry 0. Since a typed "0" also gives level 0, a caller has to go by the verdict
    // and not by the level. Blanks round a number and a leading plus are accepted, but a lone
    // blank is NotNumber and not Empty. 99999999999 does not fit in an int32_t, so it counts as no
    // number instead of wrapping.
    const Case cases[] = {
        {"", Verdict::Empty, 0},       {"40", Verdict::Enter, 40},     {"41", Verdict::Refused, 41},
        {"1", Verdict::Enter, 1},      {"0", Verdict::Refused, 0},     {"-3", Verdict::Refused, -3},
        {" 7 ", Verdict::Enter, 7},    {"+7", Verdict::Enter, 7},      {"abc", Verdict::NotNumber, 0},
        {"7a", Verdict::NotNumber, 0}, {"3.5", Verdict::NotNumber, 0}, {"99999999999", Verdict::NotNumber, 0},
        {" ", Verdict::NotNumber, 0},
    };
    for (const Case& c : cases)
    {
        const ZKCheatLevelEntry got = ZKCheatLevelEntry::Check(c.typed, 40, rows);
        EXPECT_EQ(got.verdict, c.verdict) << "'" << c.typed << "'";
        EXPECT_EQ(got.level, c.level) << "'" << c.typed << "'";
    }
    // Within the bound but without a row of its own.
    EXPECT_EQ(ZKCheatLevelEntry::Check("30", 40, [](int32_t l) { return l != 30; }).verdict,
              Verdict::Refused);
    // The text names the bound, 40, and not the level that was typed, so the same bound must go to
    // Check and to RefusalText.
    EXPECT_EQ(ZKCheatLevelEntry::RefusalText(ZKCheatLevelEntry::EnterRefusal, 40),
              "입장 불가능한 Level입니다. 40까지 입장가능합니다.");
}

TEST(DebugLevelEntry, RewardIdsAreUnsignedNumbers)
{
    // 4000000000 is above the largest int32_t, 2147483647, so a signed parse would lose it. The
    // largest value that fits is 4294967295: the next number up gives nullopt, and so does -1,
    // which an unchecked conversion would turn into that largest value.
    EXPECT_EQ(ZKCheatLevelEntry::ParseUInt("4000000000"), 4000000000u);
    EXPECT_EQ(ZKCheatLevelEntry::ParseUInt("-1"), std::nullopt);
    EXPECT_EQ(ZKCheatLevelEntry::ParseUInt("4294967296"), std::nullopt);
    EXPECT_EQ(ZKCheatLevelEntry::ParseUInt("12x"), std::nullopt);
}

// Gives each test a data folder with files in it, a file beside it that must stay out of reach,
// and links that lead both ways. The tests compare what a path looks like with where it ends.
class DebugStageFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The running test's name is part of the folder, so two tests of this fixture never share
        // files.
        root = fs::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
               ("debug-stage-file-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that stopped before TearDown leaves its tree behind. Neither copy_file nor
        // create_symlink replaces an existing entry, so both would throw on such leftovers.
        fs::remove_all(root);
        data = root / "data";
        fs::create_directories(data / "stages");
        fs::copy_file(fs::path(ZK_FIXTURE_DIR) / "content" / "Stage_1601.bytes",
                      data / "stages" / "good.bytes");
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // a test opens the file.
        std::ofstream(data / "stages" / "broken.bytes") << "not a stage";
        std::ofstream(root / "secret.bytes") << "outside";
        // By its name this link lies inside the data folder, but its target lies outside. The next
        // one is the opposite, a link whose target stays inside, and dir-out puts the whole outer
        // folder behind a name within data.
        fs::create_symlink(root / "secret.bytes", data / "stages" / "link-out.bytes");
        fs::create_symlink(data / "stages" / "good.bytes", data / "link-in.bytes");
        fs::create_directory_symlink(root, data / "dir-out");
    }
    // remove_all deletes a symbolic link itself and does not follow it, so dir-out, which points
    // back at root, causes no loop.
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    fs::path data;
};

TEST_F(DebugStageFile, OnlyPathsInsideTheDataFolderAreRead)
{
    struct Case
    {
        std::string typed;
        bool read;
    };
    // A path is judged by where it leads after the dots and links are followed.
    // "stages/../../secret.bytes" goes down one folder and up two, so it ends beside data. The
    // absolute paths matter because joining one to a folder with the filesystem operator drops the
    // folder altogether.
    const Case cases[] = {
        {"stages/good.bytes", true},
        {"./stages/good.bytes", true},
        {"link-in.bytes", true},
        {"stages/missing.bytes", true}, // inside: read, and told it is missing
        {"../secret.bytes", false},
        {"stages/../../secret.bytes", false},
        {(root / "secret.bytes").string(), false},
        {"/etc/passwd", false},
        {"stages/link-out.bytes", false},
        {"dir-out/secret.bytes", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKCheatStageFile::ResolveTyped(data, c.typed).ok(), c.read) << c.typed;
    // A path the game built is held to the same folder.
    EXPECT_FALSE(ZKCheatStageFile::Contain(data, data / ".." / "secret.bytes").ok());
    EXPECT_FALSE(ZKCheatStageFile::Contain(data, data).ok()) << "the folder itself is no file in it";
    EXPECT_TRUE(ZKCheatStageFile::Contain(data, data / "stages" / "good.bytes").ok());
}

TEST_F(DebugStageFile, TheMessageTellsLoadedMissingOrFailed)
{
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with". What follows the "v" is left open.
    const std::string loaded = ZKCheatStageFile::LoadMessage(data / "stages" / "good.bytes", "1601");
    EXPECT_EQ(loaded.rfind("로드성공 : 1601 v", 0), 0u) << loaded;
    EXPECT_EQ(ZKCheatStageFile::LoadMessage(data / "stages" / "missing.bytes", "1601"), "파일없다. : 1601");
    // The label 77 has nothing to do with the file's name: the message shows the second argument,
    // not the path. The text after it is not compared, only that the line starts as a failure and
    // not as a missing file.
    const std::string failed = ZKCheatStageFile::LoadMessage(data / "stages" / "broken.bytes", "77");
    EXPECT_EQ(failed.rfind("로드실패 : 77 ", 0), 0u) << failed;
}

TEST(DebugConsoleTools, ResolutionChangeKeepsTheReferenceShape)
{
    struct Case
    {
        int w, h, askW, askH;
    };
    // The answer has the screen's shape and is the smallest such size that covers 720x1280.
    // 1080x2400 is taller than that, so the width becomes 720 and the height 2400 x 720 / 1080 =
    // 1600. 1536x2048 is wider, so the height becomes 1280 and the width 1536 x 1280 / 2048 = 960;
    // a width of 720 would leave a height of only 960.
    const Case cases[] = {
        {1080, 1920, 720, 1280}, {1080, 2400, 720, 1600}, {1536, 2048, 960, 1280}, {720, 1280, 720, 1280}};
    for (const Case& c : cases)
    {
        const engine::PixelSize asked = ZKPopup_Cheat::ResolutionFor(c.w, c.h);
        EXPECT_EQ(asked.width, c.askW) << c.w << "x" << c.h;
        EXPECT_EQ(asked.height, c.askH) << c.w << "x" << c.h;
    }
    // A screen of no height gives an infinite width: the smallest integer.
    EXPECT_EQ(ZKPopup_Cheat::ResolutionFor(100, 0).width, std::numeric_limits<int>::min());
}

TEST(DebugConsoleTools, TheDateTestsReadTheTimeInLocalTime)
{
    // In a POSIX zone string the sign is reversed, so "KST-9" is nine hours ahead of UTC. The
    // object must live until the last date is read, since both functions depend on the zone.
    const ZKScopedTz seoul("KST-9");
    // 2027-01-01 20:30 UTC is already the 2nd in Seoul.
    const int64_t t = 1798835400;
    // Nine hours on from 20:30 is 05:30 the next day, so a function that read UTC would answer
    // 2027-01-01 and fail here.
    EXPECT_EQ(ZKPopup_Cheat::DateByPattern(t), "2027-01-02");
    EXPECT_EQ(ZKPopup_Cheat::DateByNumbers(t), "2027-01-02 ex");
    EXPECT_EQ(ZKPopup_Cheat::DateByPattern(0), std::nullopt) << "a time below 1 stops the test";
    EXPECT_EQ(ZKPopup_Cheat::DateByNumbers(-5), std::nullopt);
}

TEST(DebugDiagnostics, TheBlocksFollowEachOtherAsTheConsoleShowsThem)
{
    // Fields that are not set keep their defaults, and the expected text relies on them: the zeros
    // of CW, CH and Change Count, the None and the SyncDone lines.
    ZKCheatDiagnostics::Facts f;
    f.ScreenWidth = 1080;
    f.ScreenHeight = 1920;
    f.BuildNumber = 42;
    f.GameServiceID = "PC_1";
    f.GameServiceName = "Player";
    f.DeviceLocal = "2027-01-01 05:00:00";
    const std::string text = ZKCheatDiagnostics::Build(f);
    EXPECT_EQ(text.rfind("W : 1080, H : 1920\nCW : 0, CH : 0\nChange Count : 0\n", 0), 0u) << text;
    // The label is compared letter by letter as Build writes it, so a change of its spelling has
    // to be made in both places.
    EXPECT_NE(text.find("\nBuildNnumber : 42\n"), std::string::npos);
    // The sign-in block ends in a break of its own, so an empty line follows it.
    EXPECT_NE(text.find("\nPI : PC_1\nPUN : Player\n\n글로벌시간 타입 : None\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n모바일로컬 : 2027-01-01 05:00:00\n머지매치 동기상태 : SyncDone\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nPvp 동기상태 : SyncDone\nnPvp입장 남은시간 : "), std::string::npos);
    // The last block ends without a line break, unlike the sign-in block.
    EXPECT_NE(text.back(), '\n');
}
TEST(DebugRandomTest, EveryDrawLandsInItsBucketAndOnlyTenAreShown)
{
    // The three cases cover a count within the shown buckets, one between the ten shown and the
    // twenty counted, and one past both.
    struct Case
    {
        float buckets;
        int64_t shownTotal; // -1: all draws but those of the hidden buckets
    };
    const Case cases[] = {{6, 65536}, {12, -1}, {25, -1}};
    for (const Case& c : cases)
    {
        // Each case starts from the same seed, so the counts repeat from run to run and a failure
        // can be reproduced.
        ZKRandom random;
        random.SetSeed(1234);
        ZKTestRandom test;
        test.m_DiviceCount = c.buckets;
        const ZKTestRandom::Result r = test.Run(random);
        int64_t all = 0, hidden = 0;
        for (size_t k = 0; k < r.counts.size(); ++k)
        {
            all += r.counts[k];
            if (k >= ZKTestRandom::ShownBuckets)
                hidden += r.counts[k];
            // With 6 buckets the counters from index 6 on must stay at 0; with 12 those from index
            // 12 on.
            if (static_cast<float>(k) >= c.buckets)
            {
                EXPECT_EQ(r.counts[k], 0) << c.buckets << " bucket " << k;
            }
        }
        if (c.buckets <= ZKTestRandom::BucketCount)
            EXPECT_EQ(all, 65536) << c.buckets;
        else
            EXPECT_LT(all, 65536) << "buckets past the twentieth are not counted";
        // The total sums only the shown buckets. For 6 that is all 65536 draws, for 12 it is the
        // draws without buckets 10 and 11, and for 25 it also lacks the draws that no counter
        // took.
        EXPECT_EQ(r.total, std::to_string(c.shownTotal >= 0 ? c.shownTotal : all - hidden)) << c.buckets;
        if (c.buckets == 12)
        {
            EXPECT_GT(hidden, 0) << "buckets 10 and 11 are counted, not shown";
        }
        // The picture gets a pixel for each draw, also for those that fall past the last counter.
        EXPECT_EQ(r.pixels.size(), 65536u);
    }
    ZKRandom random;
    random.SetSeed(1234);
    // This one keeps its default bucket count, and the labels from the seventh on must read "0",
    // so the default may not be above six.
    const ZKTestRandom::Result six = ZKTestRandom().Run(random);
    for (size_t i = 6; i < six.labels.size(); ++i)
        EXPECT_EQ(six.labels[i], "0");
    // An even share is 65536 / 6, about 10923, long enough to need a thousands separator.
    EXPECT_NE(six.labels[0].find(','), std::string::npos) << "grouped: " << six.labels[0];
    // The picture's red is the drawn value; nothing else is lit.
    for (const uint32_t pixel : six.pixels)
        EXPECT_EQ(pixel & 0xFF00FFFFu, 0xFF000000u);
}
} // namespace
#endif
