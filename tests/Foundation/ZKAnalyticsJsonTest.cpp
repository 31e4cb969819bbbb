#include "ZKAnalytics.h"

#include <gtest/gtest.h>

TEST(ZKAnalyticsJson, LineKeepsParametersInOrderAndEscapesText)
{
    const ZKAnalytics::Event event{"dev_Save\"Error",
                                   {{"Path", "C:\\saves\\userdb"},
                                    {"Message", "line1\nline2\ttab\r\x01\b\f\\b"},
                                    {"Name", "caf\xc3\xa9"},
                                    {"Path", "again"}}};
    EXPECT_EQ(ZKAnalytics::ToJsonLine(event),
              R"({"event":"dev_Save\"Error","params":{"Path":"C:\\saves\\userdb",)"
              R"("Message":"line1\nline2\ttab\r\u0001\u0008\u000c\\b","Name":"caf)"
              "\xc3\xa9"
              R"(","Path":"again"}})");
    EXPECT_EQ(ZKAnalytics::ToJsonLine({"e", {}}), R"({"event":"e","params":{}})");
}

// A message from the platform may carry bytes that are not UTF-8; the line
// must still be JSON that a reader of the file can take.
TEST(ZKAnalyticsJson, BytesThatAreNotUtf8StillGiveAJsonLine)
{
    const std::string line = ZKAnalytics::ToJsonLine({"e",
                                                      {{"Message", "bad\xff"
                                                                   "end"}}});
    EXPECT_EQ(line, "{\"event\":\"e\",\"params\":{\"Message\":\"bad\xef\xbf\xbd"
                    "end\"}}");
}

// The player's id, properties, keys, age, gender and payments go to the same
// sink as the events, each named by its own kind so a reader can tell them
// from an event of the same name.
TEST(ZKAnalyticsJson, EveryFrontEndCallIsARecordOfItsOwnKind)
{
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    auto previous = ZKAnalytics::SetSink(recorder);
    ZKAnalytics::InitializeUser("U-7");
    ZKAnalytics::SetProperty("UseMap", "1");
    ZKAnalytics::SetCustomKey("Build", "a\"b");
    ZKAnalytics::SetAge(31);
    ZKAnalytics::SetGender(ZKAnalytics::Gender::Female);
    ZKAnalytics::LogPayment("Gold", "dummyProduct_01", 1, 0.99, "USD", "TS.1", {{"Shop", "cash"}});
    ZKAnalytics::LogEvent("UseMap");
    ZKAnalytics::SetSink(previous);

    const std::vector<std::string> expected = {
        R"({"user":"U-7","params":{}})",
        R"({"property":"UseMap","params":{"Value":"1"}})",
        R"({"customKey":"Build","params":{"Value":"a\"b"}})",
        R"({"age":"31","params":{}})",
        R"({"gender":"Female","params":{}})",
        R"({"payment":"Payment","params":{"ProductTitle":"Gold","ProductID":"dummyProduct_01","Quantity":"1",)"
        R"("Price":"0.99","Currency":"USD","TransactionID":"TS.1","Shop":"cash"}})",
        R"({"event":"UseMap","params":{}})",
    };
    const auto& kept = recorder->GetEvents();
    ASSERT_EQ(kept.size(), expected.size());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(ZKAnalytics::ToJsonLine(kept[i]), expected[i]) << i;
    EXPECT_EQ(recorder->Count("UseMap"), 2u) << "a property and an event may share a name";
}
