// The debug half of ZKAssert, whatever this build's type: the wrapper is
// header-only, so this file can see it as a debug build does.
#ifndef ZKDEBUG
#define ZKDEBUG
#endif
#include "ZKAssert.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace
{
// Records every engine log line in m_lines while a test runs, then gives the log its old sink
// back.
class ZKAssertDebugTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text)
                                         { m_lines.emplace_back(level, text); });
    }
    void TearDown() override
    {
        // The recording sink holds this fixture's pointer, so it must be gone before the fixture
        // is destroyed.
        engine::Log::SetSink(std::move(m_oldSink));
        // A test's handler may capture its locals by reference; an empty one keeps later asserts
        // from calling it.
        ZKAssert::SetFailureHandler({});
    }

    std::vector<std::pair<engine::LogLevel, std::string>> m_lines;

private:
    engine::Log::Sink m_oldSink;
};
} // namespace

TEST_F(ZKAssertDebugTest, LogLinesReachTheEngineLog)
{
    static_assert(ZK_DEBUG_BUILD == 1 && ZKAssert::IsDebugBuild());
    ZK_LOG("plain");
    ZK_LOG_FORMAT("{0} of {1}", 3, "x");
    ZK_WARNING("careful");
    ZK_WARNING_FORMAT("w{0}", 1.5f);
    ZK_ERROR("bad");
    ZK_ERROR_FORMAT("e{0}", true);
    ZK_LOG_EXCEPTION(std::runtime_error("boom"));

    using L = engine::LogLevel;
    // Order counts as well as text. A bool prints as "True", and an exception gets the prefix
    // "exception: ".
    const std::vector<std::pair<L, std::string>> expected = {
        {L::Info, "plain"}, {L::Info, "3 of x"}, {L::Warning, "careful"},       {L::Warning, "w1.5"},
        {L::Error, "bad"},  {L::Error, "eTrue"}, {L::Error, "exception: boom"},
    };
    EXPECT_EQ(m_lines, expected);
}

TEST_F(ZKAssertDebugTest, FailedAssertReachesHandlerWithItsPlace)
{
    std::vector<std::string> failures;
    ZKAssert::SetFailureHandler(
        [&](std::string_view condition, std::string_view file, int line)
        {
            // Keeps only the file name, as the directory depends on the build. Without a slash,
            // npos + 1 wraps to 0 and the whole name stays.
            failures.push_back(std::string(condition) + "@" + std::string(file).substr(file.rfind('/') + 1) +
                               ":" + std::to_string(line));
        });
    int value = 2;
    ZK_ASSERT(value == 2);
    // The assert must stay on the very next line for this number to match. Its condition has a
    // comma outside parentheses, in the template arguments, which the macro must still take as one
    // condition.
    const int line = __LINE__ + 1;
    ZK_ASSERT(std::pair<int, int>(value, 1).first == 3);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0],
              "std::pair<int, int>(value, 1).first == 3@ZKAssertDebugTest.cpp:" + std::to_string(line));
}

TEST(ZKAssertDebugDeathTest, DefaultFailureAborts)
{
    // This style runs the test program afresh for the child instead of continuing from a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The expected text is a regular expression, hence the escaped plus.
    EXPECT_DEATH(ZK_ASSERT(1 + 1 == 3), "assertion failed: 1 \\+ 1 == 3");
}
