// An avatar item that completes its collection: after its item-get result the
// collection complete popup shows that collection with its fanfare, and the
// reward chain goes on only once it is closed. An item that completes nothing
// goes straight on.
#include "ZKPopupRewardTestWorld.h"

#include "ZKItemData.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_Collection.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKRewardLogic.h"

using namespace ZKContentsTestIds;

namespace
{
constexpr uint32_t GuitarCollection = 5001;

class ZKPopupCollectionCompleteTest : public ZKPopupRewardTest
{
protected:
    void SetUp() override
    {
        ZKPopupRewardTest::SetUp();
        m_items->GetItemByUID(Guitar)->SetCollectionUID(GuitarCollection);
    }
};
} // namespace

TEST_F(ZKPopupCollectionCompleteTest, AnItemThatCompletesItsCollectionShowsItBeforeTheChainGoesOn)
{
    struct Case
    {
        const char* name;
        bool complete;
    } const cases[] = {{"completes nothing", false}, {"completes", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.complete)
            Account().AvatarCollectionData.AddItem(GuitarCollection);
        int done = 0;
        ZKRewardEntry entry;
        entry.ItemUID = Guitar;
        entry.Count = 1;
        ZKPopupOpener::OpenRewardResult(&entry, [&done] { ++done; });
        Settle();
        auto* got = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
        ASSERT_NE(got, nullptr);
        got->OnClickConfirm();
        Settle();
        auto* complete = Shown<ZKPopup_CollectionComplete>(ZKPopupType::CollectionComplete);
        if (!c.complete)
        {
            EXPECT_EQ(complete, nullptr);
            EXPECT_EQ(done, 1);
            continue;
        }
        ASSERT_NE(complete, nullptr);
        EXPECT_EQ(complete->ShownCollection(), GuitarCollection);
        EXPECT_EQ(complete->SoundsPlayed(), 1) << "its fanfare plays as it shows";
        EXPECT_EQ(done, 0) << "the chain waits for the popup";
        complete->OnClickOk();
        Settle();
        EXPECT_EQ(Shown<ZKPopup_CollectionComplete>(ZKPopupType::CollectionComplete), nullptr);
        EXPECT_EQ(done, 1);
    }
}
