// The signature of the fixed benchmark plays, with the real tables, the
// simulation mode and the bot.

#include "ZKSimBench.h"
#include "ZKSimContent.h"
#include "ZKSimGame.h"

#include "ZKGoldenFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{
class SimBenchGolden : public ::testing::Test
{
protected:
    // The tables are the process's single instances: one load serves all.
    static void SetUpTestSuite()
    {
        auto content = ZKSimContent::LoadText(std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag");
        ASSERT_TRUE(content.ok()) << content.error().ToString();
        s_content = std::move(*content);
    }
    static void TearDownTestSuite() { s_content.reset(); }

    static std::string Signature(unsigned jobs)
    {
        ZKSimGame game(*s_content);
        auto sig = ZKSimBench::Run(game, ZKSimBench::Entries(), jobs);
        EXPECT_TRUE(sig.ok()) << sig.error().ToString();
        return sig.ok() ? sig->ToLine() : std::string();
    }

    static inline std::unique_ptr<ZKSimContent> s_content;
};
} // namespace

// Any change to the rules, the generator or the bot moves this line. Change
// the file only on purpose and say why in the commit (ZK_UPDATE_GOLDEN=1
// rewrites it).
TEST_F(SimBenchGolden, TheSignatureIsTheCommittedOne)
{
    const std::string path = ZKGoldenFile::PathOf("bench-signature.txt");
    const std::string got = Signature(3) + "\n";
    if (ZKGoldenFile::RewriteIfAsked(path, got))
        GTEST_SKIP() << "rewrote " << path;
    const std::optional<std::string> want = ZKGoldenFile::Read(path);
    ASSERT_TRUE(want) << path;
    EXPECT_EQ(got, *want);
}

// State left behind by one play (pools, tables, a bot's memory) would make
// the second run differ from the first.
TEST_F(SimBenchGolden, TheSameSeedsTwiceInOneProcessGiveTheSameSignature)
{
    const std::string first = Signature(1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Signature(3), first);
    EXPECT_EQ(Signature(1), first);
}
