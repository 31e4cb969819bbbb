/*
 * Loads the shipped tables and follows the path from a typed stage name to a play: a lookup gives
 * a stage, the stage gives a start info, and the game hands that start info with a seed to its
 * play callback. Tests that need the tables stop when loading fails, because later lines
 * dereference the content. Refusals come back as error results, so they are checked through ok()
 * and the message.
 */
#include "ZKSimContent.h"
#include "ZKSimGame.h"
#include "ZKStageData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
std::filesystem::path Shipped()
{
    return std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag";
}
} // namespace

// zk-sim finds a stage by what a designer types: its uid or its tool name.
TEST(SimContent, StagesAreFoundByUidOrNameAndAnUnknownOneListsTheStages)
{
    auto content = ZKSimContent::LoadText(Shipped());
    ASSERT_TRUE(content.ok()) << content.error().ToString();
    struct Case
    {
        const char* Name;
        uint32_t Uid;
    };
    const Case found[] = {{"101", 101}, {"Plain 9x9", 101}, {"Merge Match", 113}, {"114", 114}};
    for (const Case& c : found)
    {
        SCOPED_TRACE(c.Name);
        auto stage = (*content)->FindStage(std::string_view(c.Name));
        ASSERT_TRUE(stage.ok()) << stage.error().ToString();
        EXPECT_EQ(stage->UID, c.Uid);
    }
    // Near misses must fail too: a number with text after it, a name in another case, a sign and
    // an empty text. Neither the uid nor the name is matched loosely.
    for (const char* name : {"999", "", "101x", "plain 9x9", "-1"})
    {
        SCOPED_TRACE(name);
        auto stage = (*content)->FindStage(std::string_view(name));
        ASSERT_FALSE(stage.ok());
        // rfind from position 0 can match only at the very start, so this pins the beginning of
        // the message and leaves the rest of the stage list free to grow.
        EXPECT_EQ(
            stage.error().message.rfind("no stage '" + std::string(name) + "' (the stages are 301, 302,", 0),
            0u)
            << stage.error().message;
    }
}

TEST(SimContent, AStagePlaysFromItsOwnFieldEntryWithItsOwnTurnLimit)
{
    auto content = ZKSimContent::LoadText(Shipped());
    ASSERT_TRUE(content.ok()) << content.error().ToString();
    auto start = (*content)->MakeStartInfo({101, "Plain 9x9"});
    ASSERT_TRUE(start.ok()) << start.error().ToString();
    EXPECT_EQ(start->GameKind, ZKIngameGameKind::Normal);
    EXPECT_EQ(start->Setting.StageUID, 101u);
    // The limit is read back from the table instead of being written here, so rebalancing the
    // stage does not break the test.
    EXPECT_EQ(start->Setting.MoveTurnCount, (*content)->FindStage(101u)->MaxMoveTurnCountNormal);
    EXPECT_GT(start->FieldUID, 0u);
    ASSERT_EQ(start->Players.size(), 1u);
    EXPECT_TRUE(start->Players[0].ConsumeItems.empty());
    // The sample stages name no profile: the table's first row plays.
    EXPECT_EQ(start->Players[0].AIRefID, 1u);

    auto pvp = (*content)->MakeStartInfo({112, "PvP arena"});
    ASSERT_FALSE(pvp.ok());
    EXPECT_NE(pvp.error().message.find("PvP map"), std::string::npos);

    auto merge = (*content)->MakeStartInfo({113, "Merge Match"});
    ASSERT_TRUE(merge.ok()) << merge.error().ToString();
    EXPECT_EQ(merge->GameKind, ZKIngameGameKind::MergeMatch);
}

TEST(SimContent, AFolderWithoutTablesIsAnError)
{
    auto content = ZKSimContent::LoadText(std::filesystem::path(ZK_FIXTURE_DIR) / "no-such-folder");
    EXPECT_FALSE(content.ok());
}

TEST(SimGame, APlayStartsFromTheStartInfoBuiltWhenTheStageWasLookedUp)
{
    auto content = ZKSimContent::LoadText(Shipped());
    ASSERT_TRUE(content.ok()) << content.error().ToString();
    std::vector<std::pair<uint32_t, int32_t>> calls;
    // The callback replaces the real play: it records its arguments and reports success, so no
    // board is run.
    ZKSimGame game(**content,
                   [&](const ZKIngameStartInfo& start, int32_t seed)
                   {
                       calls.emplace_back(start.Setting.StageUID, seed);
                       return engine::Result<ZKSimPlayResult>(ZKSimPlayResult{});
                   });
    // This refused call must not reach the callback either; the single entry expected in calls
    // comes from the play after the lookup.
    EXPECT_FALSE(game.Play({104, "Walls and portal"}, 9).ok()); // not looked up
    auto stage = game.FindStage("Walls and portal");
    ASSERT_TRUE(stage.ok()) << stage.error().ToString();
    ASSERT_TRUE(game.Play(*stage, 9).ok());
    EXPECT_EQ(calls, (std::vector<std::pair<uint32_t, int32_t>>{{104, 9}}));
    EXPECT_FALSE(game.FindStage("nope").ok());
}
