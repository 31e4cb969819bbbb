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
