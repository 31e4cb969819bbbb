#include "ZKGameDataTypes.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagSelfCheck.h"

#include <gtest/gtest.h>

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
    ZKRegisterGameDataTypes();
    std::ifstream in(std::string(ZK_FIXTURE_DIR) + "/gamedata/field-order.txt");
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(ZKTagSelfCheck::DescribeAll(), golden.str());
}
