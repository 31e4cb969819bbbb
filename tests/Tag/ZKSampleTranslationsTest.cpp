/*
 * Checks how tab-separated translation lines become a map from English to translated text.
 * ReadText feeds a string to the reader under a fixed file name, so the error tests can check
 * file, line and reason without touching the disk. One test goes through ReadFile to cover a path
 * that does not exist.
 */
#include "ZKSampleTranslations.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
namespace T = ZKSampleTranslations;

engine::Result<T::Map> ReadText(const std::string& text)
{
    std::istringstream in(text);
    return T::Read(in, "JPN.tsv");
}
} // namespace

TEST(ZKSampleTranslations, ReadsEachLineWithItsEscapes)
{
    // Four lines give three entries because the blank one is skipped. The doubled backslashes put
    // a backslash and an n in the input, which the reader must turn into a line break.
    auto map = ReadText("Settings\t設定\r\n\n{0} moves left!\tあと{0}手!\nTwo\\nlines\t二\\n行 \\\\ 終\n");
    ASSERT_TRUE(map.ok()) << map.error().ToString();
    EXPECT_EQ(map->size(), 3u);
    EXPECT_EQ(map->at("Settings"), "設定") << "a Windows line end is not part of the text";
    EXPECT_EQ(map->at("{0} moves left!"), "あと{0}手!");
    EXPECT_EQ(map->at("Two\nlines"), "二\n行 \\ 終");
}

TEST(ZKSampleTranslations, AMalformedLineIsAnErrorNamingFileAndLine)
{
    struct Case
    {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"no tab here", "one tab"},
        {"one\ttwo\tthree", "one tab"},
        {"\tonly a translation", "both needed"},
        {"only English\t", "both needed"},
        {"bad\\tescape\tx", "backslash"},
        {"ends in a backslash\tx\\", "backslash"},
        {"{0} of {1}\t{0}", "placeholders"},
        {"{0} left\t{1} left", "placeholders"},
        {"Level\tレベル {0}", "placeholders"},
        {"Settings\t別の設定", "second, different"},
    };
    for (const Case& c : cases)
    {
        // The valid first line gives the last case something to contradict. The blank line still
        // counts, so the bad line is number 3.
        auto map = ReadText(std::string("Settings\t設定\n\n") + c.line + "\n");
        ASSERT_FALSE(map.ok()) << c.line;
        EXPECT_EQ(map.error().file, "JPN.tsv") << c.line;
        EXPECT_EQ(map.error().line, 3) << c.line;
        EXPECT_NE(map.error().message.find(c.why), std::string::npos)
            << c.line << ": " << map.error().message;
    }
}

TEST(ZKSampleTranslations, PlaceholdersMayMoveAndARepeatedSameLineIsKept)
{
    auto map = ReadText("{0} of {1}\t{1}의 {0}\n{0} of {1}\t{1}의 {0}\n");
    ASSERT_TRUE(map.ok()) << map.error().ToString();
    EXPECT_EQ(map->at("{0} of {1}"), "{1}의 {0}");
    // {x}, {} and the unclosed {12 do not count, and {0} comes out first although {1} stands first
    // in the text.
    EXPECT_EQ(T::Placeholders("{1} {x} {} {0} {12"), (std::vector<std::string>{"{0}", "{1}"}));
}

TEST(ZKSampleTranslations, AMissingFileTranslatesNothing)
{
    auto map = T::ReadFile(std::filesystem::path(ZK_FIXTURE_DIR) / "no-such-folder" / "DE.tsv");
    ASSERT_TRUE(map.ok());
    EXPECT_TRUE(map->empty());
}
