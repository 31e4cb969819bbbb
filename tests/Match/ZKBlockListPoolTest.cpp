/*
 * Checks that the pool hands out distinct lists, grows past its prepared 256 by a single list, and
 * after Rewind starts again with the first one.
 */
#include "ZKBlock.h"
#include "ZKBlockListPool.h"

#include <gtest/gtest.h>

#include <set>

TEST(ZKBlockListPool, ListsAreEmptiedOnHandOutAndGrowOneByOne)
{
    ZKBlockListPool pool;
    ASSERT_TRUE(pool.Prepare());
    EXPECT_EQ(pool.GetBlockListCount(), 256u);
    EXPECT_EQ(pool.GetRecordListCount(), 256u);
    ZKBlock block;
    std::set<const ZKBlockListPool::BlockList*> distinct;
    const ZKBlockListPool::BlockList* first = nullptr;
    for (int i = 0; i < 257; ++i)
    {
        auto& list = pool.AcquireBlockList();
        // Filling each list matters later: the reused one can only be empty if the pool cleared
        // it.
        list.push_back(&block);
        distinct.insert(&list);
        if (i == 0)
            first = &list;
    }
    EXPECT_EQ(distinct.size(), 257u);
    EXPECT_EQ(pool.GetBlockListCount(), 257u);
    pool.AcquireRecordList();
    pool.Rewind();
    EXPECT_EQ(pool.GetBlockListCount(), 257u) << "the extra list stays";
    auto& again = pool.AcquireBlockList();
    EXPECT_EQ(&again, first);
    EXPECT_TRUE(again.empty());
    pool.Release();
    EXPECT_EQ(pool.GetBlockListCount(), 0u);
    EXPECT_EQ(pool.GetRecordListCount(), 0u);
}
