// References between the content tables: the shared tables resolve, and
// each kind of reference that names nothing is reported with its field and
// row, while the rest of the load goes on.

#include "ZKContentTestEnv.h"
#include "ZKTagTool.h"

#include <sstream>

namespace
{
// Casting to a reference makes a category of the wrong type throw std::bad_cast, so the test stops
// there instead of going on with a null.
template <class T> T& Table(ZKTagRoot& root, const char* name)
{
    return dynamic_cast<T&>(*root.FindCategory(name));
}
} // namespace

// Adds nothing to the shared environment; it only gives these tests a suite name of their own.
class ZKContentLinkCheckTest : public ZKContentTestEnv
{
};

TEST_F(ZKContentLinkCheckTest, TheSharedTablesResolve)
{
    ZKTagDataManager& manager = LoadTables();
    // The load status and the link issues are separate results: a dangling reference leaves the
    // status ok, so both need checking.
    ASSERT_TRUE(manager.GetLoadStatus().ok());
    for (const ZKTagLinkIssue& issue : manager.GetLinkIssues())
        ADD_FAILURE() << issue.field << ": " << issue.message;
}

TEST_F(ZKContentLinkCheckTest, ADanglingIdIsReportedWithItsField)
{
    // Each case breaks a single reference in otherwise valid tables. The ids from 4001 up name no
    // row and differ from case to case, so an issue can be traced to the change that caused it.
    const struct
    {
        const char* field;
        uint32_t id;
        std::function<void(ZKTagRoot&)> change;
    } cases[] = {
        {"ZKRewardDropAssignItem.ItemRefUID", 4001,
         [](ZKTagRoot& r)
         {
             // Find gives a pointer to the owning pointer, hence two dereferences before the cast
             // to the concrete drop type.
             auto& drop = dynamic_cast<ZKRewardDropAssign&>(
                 **Table<ZKRewardDropCategory>(r, "RewardDropCategory").Datas.Find(201u));
             drop.Datas[0]->Datas[1]->ItemRefUID = 4001;
         }},
        {"ZKShopItemData.RewardID", 4002,
         [](ZKTagRoot& r) {
             (*Table<ZKShopCategory>(r, "ShopCategory").Datas.Find(301u))->ShopItemDatas[0]->RewardID = 4002;
         }},
        {"ZKChestData.TicketSeasonRewardIDList", 4003,
         [](ZKTagRoot& r)
         { Table<ZKChestCategory>(r, "ChestCategory").StarChestList[2]->TicketSeasonRewardIDList = {4003}; }},
        {"ZKDailyRewardData.RewardID", 4004,
         [](ZKTagRoot& r)
         { Table<ZKDailyRewardCategory>(r, "DailyRewardCategory").RewardList[1]->RewardID = 4004; }},
        {"ZKCollectionData.CollectItemIDList", 4005,
         [](ZKTagRoot& r) {
             // Appended, not replaced, so the ids already in the list still resolve and the new
             // one must be picked out among them.
             Table<ZKCollectionCategory>(r, "CollectionCategory")
                 .DataList[0]
                 ->CollectItemIDList.push_back(4005);
         }},
        {"ZKAlbumDecoData.ParentUID", 4006,
         [](ZKTagRoot& r)
         {
             Table<ZKAlbumDataCategory>(r, "AlbumDataCategory")
                 .AlbumDataList[1]
                 ->AlbumDecoDataList[1]
                 ->ParentUID = 4006;
         }},
        {"ZKItemData_Music.SoundUID", 4007,
         [](ZKTagRoot& r)
         {
             dynamic_cast<ZKItemData_Music&>(**Table<ZKItemCategory>(r, "ItemCategory").Datas.Find(104u))
                 .SoundUID = 4007;
         }},
        {"ZKMMRankRewardData.RewardID", 4008,
         [](ZKTagRoot& r) {
             Table<ZKContentsCommonCategory>(r, "ContentsCommonCategory").PvpRankRewardDataList[3]->RewardID =
                 4008;
         }},
        {"ZKFieldData.RewardID", 4009,
         [](ZKTagRoot& r) { Table<ZKFieldCategory>(r, "FieldCategory").PVPFieldList[0]->RewardID = 4009; }},
    };
    for (const auto& c : cases)
    {
        // Loads the tables again with just this case's change applied. Exactly one issue is
        // expected, so a broken reference must not set off further reports.
        ZKTagDataManager& manager = LoadTables(nullptr, c.change);
        ASSERT_TRUE(manager.GetLoadStatus().ok()) << c.field;
        // Refers to the manager's own list, so it is read before Clear() at the end of the round.
        const auto& issues = manager.GetLinkIssues();
        ASSERT_EQ(issues.size(), 1u) << c.field;
        EXPECT_EQ(issues[0].field, c.field);
        EXPECT_EQ(issues[0].id, c.id);
        EXPECT_NE(issues[0].from, nullptr) << c.field;
        manager.Clear();
    }
}

// The table checker names the file and line of the row that dangles.
TEST_F(ZKContentLinkCheckTest, TheCheckerFailsNamingTheRow)
{
    // The checker reads text files from the folder, so the altered tables have to be written there
    // before it runs.
    WriteTextRoot(
        nullptr, [](ZKTagRoot& r)
        { (*Table<ZKShopCategory>(r, "ShopCategory").Datas.Find(302u))->ShopItemDatas[0]->RewardID = 4010; });
    std::ostringstream out;
    // One dangling reference is enough for a result of 1; the text must also name the category
    // file, the field and the missing id.
    EXPECT_EQ(ZKTagTool::Check(m_folder.string(), out), 1);
    EXPECT_NE(out.str().find("TagRoot_ShopCategory.txt:"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("ZKShopItemData.RewardID: no reward drop 4010"), std::string::npos) << out.str();
}
