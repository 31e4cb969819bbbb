/*
 * Pins the JSON form of the save records: what an account, PvP or rank record writes, what a text
 * reads back as, and which texts are refused. Expected texts come from golden files through Golden
 * or stand inline, and Read turns a text into an account, marking the test failed but handing back
 * a default record when the text is refused. Many tests go from Write to Read and compare with a
 * fixed text or value, so an error in one direction cannot hide behind the same error in the
 * other. The later tests cover the scrambled bytes of ZKLocalDataManager and the rank save, which
 * needs AfterLoad once it is read.
 */
#include "ZKGoldenFile.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalData_Account.h"
#include "ZKLocalRankData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace
{
// EXPECT rather than ASSERT, because a gtest ASSERT can only leave a function that returns void. A
// missing golden fails the test by name and yields an empty string, so the comparison that follows
// still runs.
std::string Golden(const std::string& name)
{
    const auto text = ZKGoldenFile::Read(ZKGoldenFile::PathOf(name));
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or("");
}

// Parsing and dumping again drops the layout whitespace, so a golden laid out for reading can be
// compared with the output of Write. The result is still compared as a string, so the order of
// members counts.
std::string Minified(const std::string& text)
{
    auto json = ZKSaveJson::Parse(text);
    EXPECT_TRUE(json.ok());
    return json ? ZKSaveJson::Dump(*json) : "";
}

// The default record returned on a refusal lets the caller go on to its own checks. A test that
// expects a refusal must call ZKSaveJson::Read itself, as this helper would fail it.
ZKLocalData_Account Read(const std::string& text)
{
    auto read = ZKSaveJson::Read<ZKLocalData_Account>(text);
    EXPECT_TRUE(read.ok()) << (read ? "" : read.error().ToString());
    return read ? *read : ZKLocalData_Account{};
}
} // namespace

TEST(ZKSaveJson, EmptyAccountWritesTheHandWrittenText)
{
    // There is no Minified here: the golden must equal the written text character for character,
    // whitespace included.
    EXPECT_EQ(ZKSaveJson::Write(ZKLocalData_Account{}), Golden("playerdata_account_empty.txt"));
    EXPECT_EQ(Read(Golden("playerdata_account_empty.txt")), ZKLocalData_Account{});
    // The empty account can be written and read, yet does not count as valid user data. With only
    // UserID set, as in MissingMembersKeepTheNewRecordValues, it does.
    EXPECT_FALSE(ZKLocalData_Account{}.IsValidUserData());
}

TEST(ZKSaveJson, FullAccountRoundTripsThroughTheHandWrittenText)
{
    const std::string golden = Golden("playerdata_account_full.txt");
    const ZKLocalData_Account account = Read(golden);
    // A member read into the wrong place would be written back elsewhere.
    EXPECT_EQ(ZKSaveJson::Write(account), Minified(golden));

    // At this size doubles lie 128 apart, so a trip through double would change this odd number.
    EXPECT_EQ(account.SummerEventData.EventStartTicks, 638712345678901237); // not a double
    // This is 2^53 + 1, the first positive integer a double cannot hold; read through one it would
    // come back as 9007199254740992.
    EXPECT_EQ(account.MergeMatchData.Score, 9007199254740993);
    // The largest uint32_t, which a signed 32-bit read would refuse or turn negative.
    EXPECT_EQ(account.UserData.EquipCostumeUID01, 4294967295u);
    EXPECT_EQ(account.UserData.PlayGameID, "g\xc3\xa9-12");
    EXPECT_EQ(account.UserData.PlayGameUserName, "Mina \"M\"");
    EXPECT_EQ(account.PvpData.Score, 1500);
    EXPECT_EQ(account.PvpData.PrevScore, 1300);
    EXPECT_EQ(account.AlbumCollectionData.AlbumList.at(0).AlbumScale, 1.25f);
    EXPECT_EQ(account.AlbumCollectionData.AlbumList.at(0).AlbumPosX, -0.1f);
    EXPECT_EQ(account.AlbumCollectionData.AlbumList.at(0).AlbumDecoList.at(0).SelectItemOrder, 2);
    // Above 2^32, so this value needs 64 bits all the way through.
    EXPECT_EQ(account.OnlyClientData.BalloonCurrentRewardState, 5000000000);
    EXPECT_EQ(account.OnlyClientData.ItemShopAdsLockList.at(0).ShopItemID, 71u);
    EXPECT_EQ(account.OnlyClientData.InAppGrantingOrder, "TS.7");
    EXPECT_EQ(account.TutorialData.CompleteTutorialIDList, (std::vector<uint32_t>{1, 2, 5}));
    // Unknown members are written back too, so the text comparison above could pass with one
    // standing at the end of its section. Empty lists here show that each member of the golden at
    // these levels found a field.
    for (const auto* unknown : {&account.Unknown, &account.UserData.Unknown, &account.PvpData.Unknown})
        EXPECT_TRUE(unknown->Members.empty());
}

// The order of a store grant in flight is kept with the save; a save from
// before it was kept reads as no order, the rest as it was.
TEST(ZKSaveJson, TheGrantingOrderIsKeptAndASaveWithoutItReadsAsNone)
{
    ZKLocalData_Account account;
    account.UserData.Gold = 5;
    account.OnlyClientData.InAppGrantingOrder = "TS.9";
    const std::string text = ZKSaveJson::Write(account);
    EXPECT_EQ(Read(text).OnlyClientData.InAppGrantingOrder, "TS.9");

    // The needle takes the comma before the member along, so cutting it out leaves valid JSON.
    // This needs the member to stand after another one in its object.
    const std::string member = R"(,"InAppGrantingOrder":"TS.9")";
    const auto at = text.find(member);
    // Must stop the test here, since erase throws std::out_of_range when given npos.
    ASSERT_NE(at, std::string::npos);
    const ZKLocalData_Account old = Read(std::string(text).erase(at, member.size()));
    EXPECT_TRUE(old.OnlyClientData.InAppGrantingOrder.empty());
    EXPECT_EQ(old.UserData.Gold, 5);
    EXPECT_TRUE(old.OnlyClientData.Unknown.Members.empty());
}

TEST(ZKSaveJson, PvpSeasonValuesTravelUnderTheirMirrorNames)
{
    ZKLocalPvpData pvp;
    pvp.Score = 1500;
    const std::string text = ZKSaveJson::Write(pvp);
    EXPECT_NE(text.find("\"_Score\":1500"), std::string::npos);
    // The opening quote is part of the needle, so "_Score" does not match it.
    EXPECT_EQ(text.find("\"Score\""), std::string::npos);

    ZKLocalPvpRankUserData user;
    user.Score = 1234;
    user.Rank = 5;
    // The whole text is compared, which also shows that Rank, set to 5 above, is not written. It
    // therefore reads back as 0 below.
    EXPECT_EQ(ZKSaveJson::Write(user), R"({"ID":"","Name":"","_Score":1234,"RC":"","PID":0,"WC":0,"LC":0})");
    auto back = ZKSaveJson::Read<ZKLocalPvpRankUserData>(ZKSaveJson::Write(user));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->Score, 1234);
    EXPECT_EQ(back->Rank, 0);
}

TEST(ZKSaveJson, MissingMembersKeepTheNewRecordValues)
{
    // Two sections are given in part and the others not at all. Comparing with a default record
    // that has the same two fields set covers all that equality looks at, not just the fields
    // named here.
    const ZKLocalData_Account account = Read(R"({"UserData":{"UserID":"abc"},"PvpData":{"_Score":9}})");
    ZKLocalData_Account expected;
    expected.UserData.UserID = "abc";
    expected.PvpData.Score = 9;
    EXPECT_EQ(account, expected);
    EXPECT_EQ(account.UserData.CreateVersion, "0.0.0");
    // Defaults other than zero, such as this -1 and the NextUID of 1, would be lost if a reader
    // zeroed what the text leaves out.
    EXPECT_EQ(account.UserData.StarChestTicketSeasonRewardIndex, -1);
    EXPECT_EQ(account.SNSData.NextUID, 1);
    EXPECT_TRUE(account.IsValidUserData());
}

// A newer build's members, at the root, inside a section and inside a list
// element, survive a read and write of this build, each after the known ones.
TEST(ZKSaveJson, UnknownMembersAreKeptAndWrittenBack)
{
    const std::string text =
        R"({"UserData":{"Gold":3,"NewCurrency":{"a":[1,2]}},"MailData":{"MailItemList":[{"ID":1,"Stamp":"x"}]},)"
        R"("FutureSection":{"Level":99999999999}})";
    const ZKLocalData_Account account = Read(text);
    EXPECT_EQ(account.UserData.Gold, 3);
    const std::string written = ZKSaveJson::Write(account);
    // The closing brace in the needle proves that the unknown member comes last in its section,
    // behind the known OnlyonePurchase01. The nested object must come back unchanged as well.
    EXPECT_NE(written.find(R"("OnlyonePurchase01":0,"NewCurrency":{"a":[1,2]}})"), std::string::npos)
        << written;
    EXPECT_NE(written.find(R"("IsNewMail":false,"Stamp":"x"})"), std::string::npos) << written;
    EXPECT_TRUE(written.ends_with(R"([]},"FutureSection":{"Level":99999999999}})")) << written;
    EXPECT_EQ(Read(written), account);
}

TEST(ZKSaveJson, TextThatDoesNotFitTheRecordIsRefused)
{
    // The numeric cases sit one step outside the range: 2147483648 and -2147483649 for int32_t,
    // 4294967296 for uint32_t, 9223372036854775808 for int64_t. The field is a dotted path with
    // list indexes from zero, so the 7 in [{"ID":1},7] is reported as MailItemList[1]. A root of
    // the wrong kind gives an empty path.
    const struct
    {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"UserData":{"Gold":"12"}})", "UserData.Gold"},
        {R"({"UserData":{"Gold":2147483648}})", "UserData.Gold"},
        {R"({"UserData":{"Gold":-2147483649}})", "UserData.Gold"},
        {R"({"UserData":{"Gold":1.5}})", "UserData.Gold"},
        {R"({"UserData":{"CurrAlbumUID":-1}})", "UserData.CurrAlbumUID"},
        {R"({"UserData":{"CurrAlbumUID":4294967296}})", "UserData.CurrAlbumUID"},
        {R"({"UserData":{"ServerTimeStamp":9223372036854775808}})", "UserData.ServerTimeStamp"},
        {R"({"UserData":{"IsSaleShopNewOpen":1}})", "UserData.IsSaleShopNewOpen"},
        {R"({"UserData":{"UserID":null}})", "UserData.UserID"},
        {R"({"UserData":[]})", "UserData"},
        {R"({"MailData":{"MailItemList":[{"ID":1},7]}})", "MailData.MailItemList[1]"},
        {R"({"MailData":{"MailItemList":{}}})", "MailData.MailItemList"},
        {R"({"AlbumCollectionData":{"AlbumList":[{"AlbumScale":1e39}]}})",
         "AlbumCollectionData.AlbumList[0].AlbumScale"},
        {R"({"AlbumCollectionData":{"AlbumList":[{"AlbumScale":-3.4028236e38}]}})",
         "AlbumCollectionData.AlbumList[0].AlbumScale"},
        {R"({"TutorialData":{"CompleteTutorialIDList":[1,"2"]}})", "TutorialData.CompleteTutorialIDList[1]"},
        {R"([])", ""},
    };
    for (const auto& c : cases)
    {
        auto read = ZKSaveJson::Read<ZKLocalData_Account>(c.text);
        // Stops before error() is asked of a read that succeeded.
        ASSERT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error().field, c.field) << c.text;
    }
    // These fail as text before any field is at fault, so no path is checked: nothing at all, an
    // object left open, text after the end, and a byte that is not UTF-8.
    for (const char* text : {"", "{", "{\"UserData\":{}} x", "{\"UserData\":{\"UserID\":\"\xff\"}}"})
        EXPECT_FALSE(ZKSaveJson::Read<ZKLocalData_Account>(text).ok()) << text;
}

// Whatever float this build writes, it reads back as the same float; a
// shortest decimal may lie just beyond the float's range as a double.
TEST(ZKSaveJson, EveryFloatWrittenReadsBackExactly)
{
    using Limits = std::numeric_limits<float>;
    // The edges of the type: both largest magnitudes, the smallest normal value, the smallest
    // subnormal of both signs, a fraction with no exact binary form, and negative zero.
    for (const float value : {Limits::max(), -Limits::max(), Limits::min(), Limits::denorm_min(),
                              -Limits::denorm_min(), 0.1f, -0.0f})
    {
        ZKLocalData_Account account;
        account.AlbumCollectionData.AlbumList.emplace_back().AlbumScale = value;
        const std::string text = ZKSaveJson::Write(account);
        auto read = ZKSaveJson::Read<ZKLocalData_Account>(text);
        // What is streamed into an ASSERT is evaluated only when it fails, so error() is not
        // called on a good result.
        ASSERT_TRUE(read.ok()) << text << ": " << read.error().ToString();
        EXPECT_EQ(read->AlbumCollectionData.AlbumList.at(0).AlbumScale, value) << text;
    }
    // A decimal that still rounds to the largest float is read as it.
    auto edge = ZKSaveJson::Read<ZKLocalData_Account>(
        R"({"AlbumCollectionData":{"AlbumList":[{"AlbumScale":3.40282356e38}]}})");
    ASSERT_TRUE(edge.ok());
    // 3.40282356e38 is above the largest float, about 3.40282347e38, but below the midpoint to
    // 2^128 at about 3.402823568e38, so it rounds down to the largest float. The -3.4028236e38 in
    // the refused cases lies beyond that midpoint.
    EXPECT_EQ(edge->AlbumCollectionData.AlbumList.at(0).AlbumScale, Limits::max());
}

TEST(ZKSaveJson, NestingBeyondTheBoundIsRefusedWithoutRecursion)
{
    // The brackets are balanced, so only the depth can be at fault. A parser that called itself
    // once per level could exhaust the stack here instead of returning an error.
    std::string deep = R"({"UserData":{"X":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    auto read = ZKSaveJson::Read<ZKLocalData_Account>(deep);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("nested"), std::string::npos);
}

TEST(ZKSaveJson, TextThatCannotBeUtf8IsWrittenReadably)
{
    ZKLocalData_Account account;
    // The literal is split because a hex escape takes all the hex digits that follow, and b is
    // one: "\xffb" would be a single escape. The expected text below is split for the same reason.
    account.UserData.PlayGameUserName = "a\xff"
                                        "b";
    // A raw 0xff in the text would make the save unreadable, as the refused cases above show.
    // Write puts U+FFFD, the bytes ef bf bd, in its place, so the rest of the name survives.
    const std::string text = ZKSaveJson::Write(account);
    auto back = ZKSaveJson::Read<ZKLocalData_Account>(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->UserData.PlayGameUserName, "a\xef\xbf\xbd"
                                               "b");
}

TEST(ZKSaveJson, ScrambledBytesMatchTheIndependentGolden)
{
    // Decode must be given the same number as Encode: one higher, as tried below, and the read
    // fails.
    const auto bytes = ZKLocalDataManager::Encode(ZKLocalData_Account{}, 731592846);
    std::string hex;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        hex += pair;
        // The golden holds 64 bytes to a line and a newline after the last. When the length is a
        // multiple of 64 both conditions meet on the same byte, which still adds just one newline.
        if (i % 64 == 63 || i + 1 == bytes.size())
            hex += '\n';
    }
    EXPECT_EQ(hex, Golden("playerdata_account_empty_scrambled.txt"));
    // The first byte is the same in the scrambled form as in the plain text.
    EXPECT_EQ(bytes.front(), '{');

    auto back = ZKLocalDataManager::Decode<ZKLocalData_Account>(bytes, 731592846);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, ZKLocalData_Account{});
    EXPECT_FALSE(ZKLocalDataManager::Decode<ZKLocalData_Account>(bytes, 731592847).ok());

    // With 0 the bytes are the JSON text itself.
    const auto plain = ZKLocalDataManager::Encode(ZKLocalData_Account{}, 0);
    EXPECT_EQ(std::string(plain.begin(), plain.end()), Golden("playerdata_account_empty.txt"));
}

TEST(ZKSaveJson, RankSaveKeepsOnlyUpdateTimeAndEntries)
{
    ZKLocalData_MMRank rank;
    rank.CurrRankInfo.UpdatedTimeSec = 63900000000;
    rank.CurrRankInfo.UserList = {{"a", "A", 10, 3, 0, {}}, {"b", "B", 9, 2, 0, {}}};
    // TotalList is filled on purpose, so that its absence from the text shows it is left out and
    // not merely empty.
    rank.CurrRankInfo.TotalList = rank.CurrRankInfo.UserList;
    const std::string text = ZKSaveJson::Write(rank);
    EXPECT_EQ(text,
              R"({"CurrRankInfo":{"UpdatedTimeSec":63900000000,"UserList":[{"ID":"a","Name":"A","Score":10,)"
              R"("BestNumber":3},{"ID":"b","Name":"B","Score":9,"BestNumber":2}]},)"
              R"("PrevRankInfo":{"UpdatedTimeSec":0,"UserList":[]}})");
    auto back = ZKSaveJson::Read<ZKLocalData_MMRank>(text);
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(back->CurrRankInfo.TotalList.empty());
    // Reading alone leaves TotalList empty; AfterLoad fills it from the saved entries in their
    // order, so it has to run before the list is used.
    back->AfterLoad();
    ASSERT_EQ(back->CurrRankInfo.TotalList.size(), 2u);
    EXPECT_EQ(back->CurrRankInfo.TotalList[0].ID, "a");
    EXPECT_EQ(back->CurrRankInfo.TotalList[1].ID, "b");
}
