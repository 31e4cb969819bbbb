/*
 * Sends analytics events to three kinds of sink and checks what reaches each: a JSON lines file,
 * an in-memory recorder and a path that cannot be written. The sink is state shared by the whole
 * process, so each test keeps the one SetSink hands back and reinstalls it before it ends. The
 * once-per-process flags are shared in the same way and are reset on both sides of the test that
 * uses them.
 */
#include "ZKAnalytics.h"
#include "ZKAnalyticsEvents.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

TEST(ZKAnalyticsTest, FileSinkAppendsOneEscapedJsonLinePerEvent)
{
    // The process id keeps parallel runs out of each other's folder; leftovers are deleted first
    // because the sink appends.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zk_analytics_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto file = folder / "analytics.jsonl";
    auto previous = ZKAnalytics::SetSink(nullptr);
    ZKAnalytics::UseDataFolder(folder);
    ZKAnalytics::LogEvent("dev_Test", {{"Path", "C:\\stages\\\"a\"\n"}, {"Msg", "\xEC\x97\x86 \x01"}});
    ZKAnalytics::LogEvent("second");
    ZKAnalytics::SetSink(previous);

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\"event\":\"dev_Test\",\"params\":{\"Path\":\"C:\\\\stages\\\\\\\"a\\\"\\n\","
                          "\"Msg\":\"\xEC\x97\x86 \\u0001\"}}\n"
                          "{\"event\":\"second\",\"params\":{}}\n");
    std::filesystem::remove_all(folder);
}

TEST(ZKAnalyticsTest, StageFailureIsSentOncePerProcessSuccessEveryTime)
{
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    auto previous = ZKAnalytics::SetSink(recorder);
    ZKAnalyticsEvents::ResetOnceFlags();
    for (int i = 0; i < 3; ++i)
    {
        ZKAnalyticsEvents::LogAddressStageFailed("p", "m");
        ZKAnalyticsEvents::LogAddressStageSuccess("p", "m");
    }
    EXPECT_EQ(recorder->Count("dev_AddressStageFailed"), 1u);
    EXPECT_EQ(recorder->Count("dev_AddressStageSuccess"), 3u);
    ZKAnalyticsEvents::ResetOnceFlags();
    ZKAnalytics::SetSink(previous);
}

// A sink that cannot write (a folder in the file's place) costs the caller
// nothing but a line in the log.
TEST(ZKAnalyticsTest, UnwritableSinkIsLoggedNotThrown)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("zk_analytics_dir_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "analytics.jsonl");
    std::vector<std::string> warnings;
    // The lambda writes to the local vector, so the old log sink must be back before an ASSERT can
    // leave the test.
    auto savedLog = engine::Log::SetSink(
        [&](engine::LogLevel level, std::string_view text)
        {
            if (level == engine::LogLevel::Warning)
                warnings.emplace_back(text);
        });
    auto previous =
        ZKAnalytics::SetSink(std::make_shared<ZKAnalytics::JsonLinesFileSink>(folder / "analytics.jsonl"));
    ZKAnalytics::LogEvent("dev_Test");
    ZKAnalytics::SetSink(previous);
    engine::Log::SetSink(savedLog);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("dev_Test"), std::string::npos);
    std::filesystem::remove_all(folder);
}
