// The descriptions of the content classes: sound, in a golden field order
// (the binary tables depend on each tag and its place), with the defaults
// the constructors promise.

#include "ZKContentTestTables.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagSelfCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace
{
// Every content class, reached from the roots through bases and members.
std::string DescribeContentClasses()
{
    // A worklist walk: each class taken off the list adds its base and the record classes of its
    // fields, so a class nested several levels down is still reached from the roots.
    std::vector<const ZKTagClassMeta*> pending = ZKContentRootClasses();
    std::set<std::string_view> seen;
    std::vector<std::string> lines;
    while (!pending.empty())
    {
        const ZKTagClassMeta* meta = pending.back();
        pending.pop_back();
        // GetBase is pushed unchecked below, so a null has to be dropped here. The insert fails
        // for a type name already met, which describes a class shared by several owners once and
        // ends the walk when records refer back to each other.
        if (!meta || !seen.insert(meta->GetTypeName()).second)
            continue;
        lines.push_back(ZKTagSelfCheck::DescribeFieldOrder(*meta));
        pending.push_back(meta->GetBase());
        // RecordClass is a callable that may be empty, so it is tested before the call; a field
        // without one has no class to follow.
        for (const ZKTagFieldMeta& f : meta->GetFields())
            if (f.RecordClass)
                pending.push_back(&f.RecordClass());
    }
    // The walk order depends on the roots and on where members sit. Sorting whole descriptions
    // removes that from the text, while the field order inside each description stays as it is and
    // remains what the golden list pins.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}
} // namespace

TEST(ZKContentMetaTest, EveryContentClassHoldsTogether)
{
    // Registration comes before the check and is repeated in each test that needs it, so a test
    // can run alone or in a different order.
    ZKRegisterContentTypes();
    // ADD_FAILURE does not stop the test, so one run lists all the errors CheckAll returns.
    for (const engine::Error& e : ZKTagSelfCheck::CheckAll())
        ADD_FAILURE() << e.ToString();
}

TEST(ZKContentMetaTest, FieldOrderMatchesTheGoldenList)
{
    ZKRegisterContentTypes();
    const std::string path = std::string(ZK_GOLDEN_DIR) + "/content-field-order.txt";
    const std::string described = DescribeContentClasses();
    // Setting the variable to any value, even an empty one, rewrites the golden file first. The
    // temporary stream is destroyed at the end of the statement, so the text is flushed and closed
    // before the file is opened for reading below.
    if (std::getenv("ZK_UPDATE_FIXTURES"))
        std::ofstream(path, std::ios::binary) << described;
    // A file that cannot be opened leaves the golden text empty, and the comparison then fails as
    // soon as one class is described.
    std::ifstream in(path);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(described, golden.str());
}

TEST(ZKContentMetaTest, ConstructorsSetTheDocumentedDefaults)
{
    // Each case pairs a sentence with a predicate. The predicates build their own objects when the
    // loop calls them, so no case sees values changed by another.
    const struct
    {
        const char* what;
        std::function<bool()> holds;
    } cases[] = {
        {"a new item is priced in chocolate",
         [] { return ZKItemData().BuyPriceType() == ZKBuyPriceType::Chocolate; }},
        {"a new weapon collects SpHeart",
         [] { return ZKItemData_Weapon().CollectBlockType == ZKBlockColor::SpHeart; }},
        {"a new accessory raises the music-play reward",
         [] { return ZKItemData_Accessory().EffectType == ZKCollectEffectType::MusicPlayTotalRewardUp; }},
        {"a base item row has no kind", [] { return ZKItemData().itemType() == ZKItemType::None; }},
        {"a new shop entry is usable and sold for gold", []
         { return ZKShopItemData().IsUseable && ZKShopItemData().ItemBuyPriceType == ZKBuyPriceType::Gold; }},
        {"the shop table names itself", [] { return ZKShopCategory().Name == "ShopCategory"; }},
        {"the achievement table names itself",
         [] { return ZKAchievementCategory().Name == "AchievementCategory"; }},
        {"the album table names itself", [] { return ZKAlbumDataCategory().Name == "AlbumDataCategory"; }},
        {"a new achievement counts gold",
         [] { return ZKAchievementData().AchievementType == ZKAchievementType::AccumGold; }},
        {"a new quest counts red blocks",
         [] { return ZKQuestData().ComplementType == ZKQuestComplementType::CollectRed; }},
        {"a new collection is offered in no season",
         [] { return ZKCollectionData().UseStarTicketSeason == -1; }},
        {"a new album is in use at scale 1",
         []
         {
             return ZKAlbumData().IsUse && ZKAlbumData().AlbumScaleField == 1.0f &&
                    ZKAlbumData().CharacterScale == 1.0f;
         }},
        {"a new decoration costs one star", [] { return ZKAlbumDecoData().Price == 1; }},
        {"the start reward counts are 1",
         []
         {
             const ZKContentsCommonCategory c("ContentsCommonCategory");
             // RevivalCost is pinned here too, and it starts at 0 where the three reward counts
             // start at 1.
             return c.IngameClearStartRewardCountNormal == 1 && c.IngameClearStartRewardCountHard == 1 &&
                    c.IngameClearStartRewardCountSuper == 1 && c.RevivalCost == 0;
         }},
        {"the explain texts exist",
         [] { return ZKContentsCommonCategory().LevelClear_InstaExplainText != nullptr; }},
        {"a new explain text is empty", [] { return ZKInstaExplainTextData().Explain.empty(); }},
        {"the TriPeaks card and combo values",
         []
         {
             const ZKTriPeaksStageCategory c;
             return c.CardSizeX == 88 && c.CardSizeY == 120 && c.MaxComboCount == 4 &&
                    c.InitComboGold == 10 && c.AddComboGold == 5 && c.GoldGimmickAddGold == 5;
         }},
        {"a new TriPeaks stage is 70 x 70 at ratio 1",
         []
         {
             const ZKTriPeaksStageData s;
             // Only the presence of an author is checked, so the default name may change without
             // breaking this case.
             return s.RegionSizeX == 70 && s.RegionSizeY == 70 && s.SizeRatio == 1.0f && !s.Author.empty();
         }},
        {"a new card has depth -1 and a random number",
         [] {
             return ZKTriPeaksCardData().Depth == -1 &&
                    ZKTriPeaksCardData().CardNum == ZKTriPeaksCardNum::Random;
         }},
        {"a new indicator is 300 on every side with no target",
         []
         {
             const ZKTutorialSequenceIndicatorData i;
             return i.SizeX == 300.0f && i.SizeY == 300.0f && i.ColliderSizeX == 300.0f &&
                    i.ColliderSizeY == 300.0f && i.TargetName.empty();
         }},
        {"a new operator shows a text box with both colliders",
         []
         {
             const ZKTutorialSequenceOperatorData o;
             // IsShow is the one flag of the four that starts false.
             return !o.IsShow && o.IsTextBox && o.IsActiveCollider && o.IsActiveColliderBG;
         }},
        {"a new tutorial reports at once",
         [] { return ZKTutorialData().CompleteSendType == ZKTutorialCompleteSendType::Immediate; }},
        {"merge-match value 12 is both the last block and MaxType",
         []
         {
             // Two names share one value. The first comparison covers the compiled enum, the
             // second the described one, where a lookup by the name MaxType must still find 12
             // although a block has that value as well.
             return ZKMergeMatchBlockType::MaxType == ZKMergeMatchBlockType::MergeMatchBlock12 &&
                    ZKTagEnumTraits<ZKMergeMatchBlockType>::Meta().FindValue("MaxType") == 12;
         }},
    };
    // The expectation does not stop the loop, and the sentence in the case tells which default
    // broke.
    for (const auto& c : cases)
        EXPECT_TRUE(c.holds()) << c.what;
}
