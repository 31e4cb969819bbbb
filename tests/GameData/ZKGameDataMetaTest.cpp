#include "ZKContentTypes.h"
#include "ZKGameDataTypes.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagSelfCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

TEST(ZKGameDataMetaTest, EveryClassHoldsTogether)
{
    ZKRegisterGameDataTypes();
    ASSERT_GE(ZKTagMetaRegistry::GetInstance().GetClasses().size(), 40u);
    for (const engine::Error& e : ZKTagSelfCheck::CheckAll())
        ADD_FAILURE() << e.ToString();
}

// The stored layout of every game-data class: stage files and tables depend
// on each tag and its place, so a change here must be on purpose.
TEST(ZKGameDataMetaTest, FieldOrderMatchesTheGoldenList)
{
    // Every class the game's tables register, so the answer does not depend on
    // which other tests ran first in this process.
    ZKRegisterGameDataTypes();
    ZKRegisterContentTypes();
    const std::string path = std::string(ZK_FIXTURE_DIR) + "/gamedata/field-order.txt";
    const std::string described = ZKTagSelfCheck::DescribeAll();
    if (std::getenv("ZK_UPDATE_FIXTURES"))
        std::ofstream(path, std::ios::binary) << described;
    std::ifstream in(path);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(described, golden.str());
}
