/*
 * Tests the text form of an account's server copy: Build turns the local save into a record, Write
 * makes JSON of it, Read parses and checks such JSON, and Apply puts a record into a device's
 * save. One richly filled account goes through the whole path and back, which shows what is
 * carried, what is dropped and what is merged. The other tests feed Read small hand-written texts,
 * with an id check either made up on the spot or built from loaded tables.
 */
#include "ZKUserAuthServerRecords.h"
#include "ZKLocalData_Account.h"

#include <gtest/gtest.h>

namespace
{
// A save with a distinct value in every field the copy carries.
ZKLocalData_Account RichAccount()
{
    ZKLocalData_Account a;
    ZKLocalUserData& d = a.UserData;
    d.ServerTimeStamp = 1'700'000'000'123;
    d.UserID = "user-1";
    d.PlayGameID = "pid";
    d.PlayGameUserName = "Player";
    d.CreateVersion = "1.2.3";
    d.CreateVersionNumber = 123;
    d.DataVersionNumber = 4;
    d.UseMapType = 1;
    d.Gold = 1500;
    d.Chocolate = 7;
    d.AdsSkipTicket = 2;
    d.ContinueTicket = 3;
    d.Watermelone = 55;
    d.PiggyGold = 900;
    d.BestClearStageLevel = 41;
    d.TotalEnterStageCount = 80;
    d.TotalClearStageCount = 60;
    d.TotalStarCount = 110;
    d.TotalDecoStarCount = 12;
    d.TotalPurchaseCount = 2;
    d.HeartModifyTimeSec = 1'700'000'001;
    d.EquipCostumeUID01 = 11;
    d.EquipCostumeUID02 = 12;
    d.EquipGuitarUID01 = 21;
    d.EquipGuitarUID02 = 22;
    d.CurrAlbumUID = 3;
    d.StarChestTicketSeasonRewardIndex = 2;
    d.IsSaleShopNewOpen = true;
    a.SummerEventData.EventStartTicks = 638'400'000'000'000'001; // beyond a double
    a.SummerEventData.BuyAlternativeRewardIdList = {5, 6};
    a.PuzzleContentsData.ThemeClearUTCList = {10, 20};
    a.PuzzleContentsData.BestClearLevel = 9;
    a.TriPeaksData.BestEnteredLevel = 4;
    // This score and the PvP score of 3'000'000'000 do not fit a signed 32-bit integer, so a
    // narrowing on the way there or back changes the text or the value.
    a.MergeMatchData.Score = 4'000'000'000'000;
    a.MailData.AddItem({1, 2, 100, 200, 3, "hello", false, {}});
    ZKLocalAlbumData first;
    first.ID = 1;
    first.EquipCostumeUID = 11;
    first.EquipGuitarUID = 21;
    first.EquipAccessoryUID = 31;
    first.AlbumScale = 1.5f;
    // Decoration 7 is placed in both albums on purpose: a record holds a decoration once, and the
    // tests below rely on the second placement being dropped.
    first.AlbumDecoList = {{7, 1, {}}, {8, 2, {}}};
    ZKLocalAlbumData second;
    second.ID = 2;
    second.AlbumDecoList = {{7, 5, {}}, {9, 3, {}}};
    a.AlbumCollectionData.AlbumList = {first, second};
    a.AvatarData.AddItem({40, 123, true, {}});
    a.AchievementData.AchievementDataList = {{50, 1, 2, 3, true, {}}};
    a.AvatarCollectionData.AddItem({60, true, {}});
    a.AvatarCollectionData.AddItem({61, false, {}});
    a.MusicData.AddItem(70, true);
    a.SNSData.NextUID = 9;
    a.SNSData.AddItem({8, 1, 2, 3, 4, 5, true, {}});
    a.WeaponData.SelectWeaponID = 80;
    a.WeaponData.AddItem({80, 2, 3, 444, true, {}});
    a.PortraitData.EquipID = 90;
    a.PortraitData.AddItem(90, true);
    a.EmotionData.EquipIDList = {100};
    a.EmotionData.AddItem(100, true);
    a.PvpData.TotalPlayCount = 12;
    a.PvpData.Score = 3'000'000'000;
    a.PvpData.IsNewOpen = true;
    return a;
}

TEST(BackendRecords, ANewRecordHasItsDefaultsAndKeyOrder)
{
    const std::string text = ZKUserAuthServerRecords::Write({});
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix and with it the key order.
    EXPECT_EQ(text.rfind(R"({"ts":0,"UID":"","PID":"","PUN":"","CV":"0.0.0","CVN":0,)", 0), 0u) << text;
    EXPECT_NE(text.find(R"("ML":[],"AL":[],"AEQL":[],"AVL":[],"ACL":[],"ACTL":[],"AML":[],"SND":1,"ASL":[])"),
              std::string::npos);
    EXPECT_NE(text.find(R"("TCC":0,"TEC":0)"), std::string::npos);
}

TEST(BackendRecords, UploadKeepsTheFirstAlbumOfARepeatedDecorationAndMapsByName)
{
    const ZKUserAuthServerData r = ZKUserAuthServerRecords::Build(RichAccount());
    // The albums hold 7, 8 and 7, 9. The second 7 is dropped, which leaves three entries: 7 and 8
    // of album 1, then 9 of album 2.
    ASSERT_EQ(r.AlbumDecoCount(), 3);
    EXPECT_EQ(r.GetAlbumDecoAt(0)->AID, 1u);
    EXPECT_EQ(r.GetAlbumDecoAt(0)->DID, 7u);
    EXPECT_EQ(r.GetAlbumDecoAt(0)->SI, 1);
    EXPECT_EQ(r.GetAlbumDecoAt(2)->DID, 9u);
    EXPECT_EQ(r.GetAlbumDecoAt(3), nullptr);
    EXPECT_EQ(r.GetAlbumDecoAt(-1), nullptr);
    // Cleared and entered stages are two similar counters; the different values 60 and 80 show if
    // they are swapped.
    EXPECT_EQ(r.TCC, 60);
    EXPECT_EQ(r.TEC, 80);
    EXPECT_EQ(r.ACTL[0].RC, 1);
    EXPECT_EQ(r.ACTL[1].RC, 0);
    // A copy is needed because the record is const. Music 70 is already in it and is refused as a
    // duplicate, while 71 is new.
    ZKUserAuthServerData copy = r;
    EXPECT_FALSE(copy.AddMusic({70, {}}));
    EXPECT_TRUE(copy.AddMusic({71, {}}));
}

TEST(BackendRecords, UploadThenDownloadReproducesEveryCarriedField)
{
    const ZKLocalData_Account original = RichAccount();
    const std::string text = ZKUserAuthServerRecords::Write(ZKUserAuthServerRecords::Build(original));
    // Doubles of this size are 128 apart, so the last digit survives only if the number stays an
    // integer all the way.
    EXPECT_NE(text.find("\"ES\":638400000000000001"), std::string::npos);
    auto read = ZKUserAuthServerRecords::Read(text);
    ASSERT_TRUE(read.ok()) << read.error().ToString();

    ZKLocalData_Account device;
    device.UserData.IsSaleShopNewOpen = true;
    // Achievement 50 is also in the copy, with other values, and 51 is only on the device, so both
    // sides of the merge are seen.
    device.AchievementData.AchievementDataList = {{50, 0, 0, 0, true, {}}, {51, 9, 9, 9, false, {}}};
    ZKUserAuthServerRecords::Apply(*read, device);
    // The album of the repeated decoration keeps only its first.
    ZKLocalData_Account expected = original;
    expected.AlbumCollectionData.AlbumList[1].AlbumDecoList = {{9, 3, {}}};
    // Taken from the device after Apply, so the text comparison below says nothing about
    // achievements; the last two checks cover them.
    expected.AchievementData = device.AchievementData;
    // Both saves go through Build and Write, so only carried fields are compared. Fields the copy
    // leaves out, such as the album scale, are checked one by one below.
    EXPECT_EQ(ZKUserAuthServerRecords::Write(ZKUserAuthServerRecords::Build(device)),
              ZKUserAuthServerRecords::Write(ZKUserAuthServerRecords::Build(expected)));
    EXPECT_EQ(device.UserData.TotalClearStageCount, 60);
    EXPECT_EQ(device.UserData.TotalEnterStageCount, 80);
    EXPECT_EQ(device.UserData.EquipCostumeUID02, 12u);
    EXPECT_EQ(device.SummerEventData.EventStartTicks, 638'400'000'000'000'001);
    EXPECT_TRUE(device.UserData.IsSaleShopNewOpen);
    // Device-only marks and equips start afresh.
    EXPECT_TRUE(device.MailData.MailItemList[0].IsNewMail);
    EXPECT_FALSE(device.WeaponData.WeaponItemList[0].IsNew);
    EXPECT_FALSE(device.MusicData.MusicItemList[0].IsNew);
    EXPECT_FALSE(device.PortraitData.PortraitItemList[0].IsNew);
    EXPECT_FALSE(device.EmotionData.EmotionItemList[0].IsNew);
    EXPECT_FALSE(device.AvatarData.AvatarItemList[0].IsNew);
    EXPECT_EQ(device.WeaponData.SelectWeaponID, 0u);
    EXPECT_EQ(device.PortraitData.EquipID, 0u);
    EXPECT_TRUE(device.EmotionData.EquipIDList.empty());
    EXPECT_EQ(device.AlbumCollectionData.AlbumList[0].AlbumScale, 0.0f);
    EXPECT_EQ(device.AlbumCollectionData.AlbumList[0].EquipAccessoryUID, 31u);
    EXPECT_FALSE(device.PvpData.IsNewOpen);
    // Achievements are only updated: the device's second stays, the copy's first is taken.
    EXPECT_EQ(device.AchievementData.AchievementDataList[0].DuringValue, 3);
    EXPECT_EQ(device.AchievementData.AchievementDataList[1].DuringValue, 9);
}

TEST(BackendRecords, CollectionRewardOnlyForOneAndUnknownAchievementsChangeNothing)
{
    // Keys left out of the text are no error: this copy has just two lists and still reads.
    auto read = ZKUserAuthServerRecords::Read(
        R"({"ACTL":[{"ID":60,"RC":1},{"ID":61,"RC":2}],"ACL":[{"ID":77,"DV":5}]})");
    ASSERT_TRUE(read.ok());
    ZKLocalData_Account device;
    device.AchievementData.AchievementDataList = {{50, 1, 1, 1, false, {}}};
    const auto before = device.AchievementData;
    ZKUserAuthServerRecords::Apply(*read, device);
    // Only a reward value of exactly 1 counts as complete; 2 is read without an error but gives
    // false.
    EXPECT_TRUE(device.AvatarCollectionData.AvatarCollectionItemList[0].IsRewardComplete);
    EXPECT_FALSE(device.AvatarCollectionData.AvatarCollectionItemList[1].IsRewardComplete);
    EXPECT_EQ(device.AchievementData, before);
}

TEST(BackendRecords, ACopyIsCheckedLikeAnyOutsideInput)
{
    // Item ids below 1000 and ids of the other kinds below 10 are known. That is why item 5000 and
    // album 12 are refused below, while item 5 and album 2 pass.
    const ZKServerIdCheck tables = [](ZKServerIdKind kind, uint32_t id)
    { return kind == ZKServerIdKind::Item ? id < 1000 : id < 10; };
    std::string longList = R"({"AML":[)";
    // The loop runs to MaxListCount inclusive, one entry too many. The ids cycle through 1 to 900,
    // so none is 0 or unknown and the length alone is left to refuse.
    for (size_t i = 0; i <= ZKUserAuthServerRecords::MaxListCount; ++i)
        longList += (i ? "," : "") + std::string(R"({"ID":)") + std::to_string(i % 900 + 1) + "}";
    longList += "]}";
    struct Case
    {
        const char* name;
        std::string text;
        bool ok;
    };
    // The numbers sit on the edges of 32-bit integers: 2147483647 is the largest signed value and
    // passes, 2147483648 is one past it, and 4294967296 would turn into a harmless-looking 0 if it
    // were cut to 32 bits.
    const Case cases[] = {
        {"plain", R"({"Level":3,"AML":[{"ID":5}],"CAUID":2})", true},
        {"keys in any order", R"({"AML":[{"ID":5}],"Level":3})", true},
        {"not an object", "[1]", false},
        {"not JSON", "{", false},
        {"a string for a number", R"({"Gold":"10"})", false},
        {"gold below 0", R"({"Gold":-1})", false},
        {"int out of range", R"({"Gold":4294967296})", false},
        {"negative uint id", R"({"ECUID01":-5})", false},
        {"unknown item", R"({"WPL":[{"ID":5000}]})", false},
        {"unknown album", R"({"AEQL":[{"AID":12}]})", false},
        {"id 0 in a list", R"({"PRL":[{"ID":0}]})", false},
        {"too many entries", longList, false},
        {"a text too long", R"({"UID":")" + std::string(300, 'u') + R"("})", false},
        {"too large", R"({"UID":")" + std::string(ZKUserAuthServerRecords::MaxTextBytes, 'u') + R"("})",
         false},
        {"counts past a billion, as the save may hold them",
         R"({"Level":1000000001,"Gold":1500000000,"TEC":1000000001})", true},
        {"every count at the save's own bound",
         R"({"Gold":2147483647,"Star":2147483647,"Purchase":2147483647,"WPL":[{"ID":1,"CO":1,"LV":2147483647}],)"
         R"("ML":[{"ID":1,"Co":2147483647}]})",
         true},
        {"a level past the save's bound", R"({"Level":2147483648})", false},
        {"stars past the save's bound", R"({"Star":2147483648})", false},
        {"a weapon level past the save's bound", R"({"WPL":[{"ID":1,"CO":1,"LV":2147483648}]})", false},
        {"a mail count past the save's bound", R"({"ML":[{"ID":1,"Co":2147483648}]})", false},
        {"nested too deeply", R"({"PZCD":)" + std::string(40, '[') + std::string(40, ']') + "}", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto read = ZKUserAuthServerRecords::Read(c.text, tables);
        // The error is asked for only when the read failed, as a successful result has none to
        // show.
        EXPECT_EQ(read.ok(), c.ok) << (read.ok() ? "" : read.error().ToString());
    }
}
} // namespace

#include "ZKItemData.h"
#include "ZKServerIdTables.h"

namespace
{
TEST(BackendRecords, IdsAreCheckedAgainstTheLoadedTables)
{
    ZKItemCategory items("ItemCategory");
    // The only entry is a costume, yet 101 is accepted below in the weapon list as well as in the
    // costume slot: what counts is that the item table holds the id, not the item's type.
    auto weapon = std::make_unique<ZKItemData_Costume>();
    weapon->UID = 101;
    items.Datas.Insert(101u, std::move(weapon));
    // The tables are given as plain pointers, so the item category must outlive them; here it is
    // declared first and destroyed last.
    const ZKServerIdTables tables{&items, nullptr, nullptr, nullptr};
    const ZKServerIdCheck check = tables.Check();
    EXPECT_TRUE(ZKUserAuthServerRecords::Read(R"({"WPL":[{"ID":101}],"ECUID01":101})", check).ok());
    EXPECT_FALSE(ZKUserAuthServerRecords::Read(R"({"WPL":[{"ID":999}]})", check).ok());
    EXPECT_FALSE(ZKUserAuthServerRecords::Read(R"({"ECUID01":5})", check).ok());
    // No album table given: every album id is taken.
    EXPECT_TRUE(ZKUserAuthServerRecords::Read(R"({"AEQL":[{"AID":77,"ECID":101}]})", check).ok());
}
} // namespace
