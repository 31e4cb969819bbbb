#include "ZKResourcePathUtil.h"
#include "ZKPathUtil.h"

#include <gtest/gtest.h>

namespace
{
// Resource keys depend on the project folder; pin it so cases are stable.
class ZKResourcePathUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = ZKPathUtil::GetApplicationDataPath();
        ZKPathUtil::SetApplicationDataPath("/home/dev/game/Assets");
    }
    void TearDown() override { ZKPathUtil::SetApplicationDataPath(m_saved); }

private:
    std::string m_saved;
};
} // namespace

TEST_F(ZKResourcePathUtilTest, RootIsProjectFolder)
{
    EXPECT_EQ(ZKPathUtil::GetRootPath(), "/home/dev/game/");
    ZKPathUtil::SetApplicationDataPath("Asset");
    EXPECT_EQ(ZKPathUtil::GetRootPath(), "");
}

TEST_F(ZKResourcePathUtilTest, ToResourcePath)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        // Below a folder named exactly "Resources": relative to it, no extension.
        {"Assets/Resources/UI/Icon.png", "UI/Icon"},
        {"Resources/UI/Icon.png", "UI/Icon"},
        {"Assets/Resources/UI/Icon", "UI/Icon"},
        // Other files: a project path under Assets/ that keeps its extension.
        {"UI/Icon.png", "Assets/UI/Icon.png"},
        {"UI/Icon", "UI/Icon"},
        {"Assets\\Data\\x.bytes", "Assets/Data/x.bytes"},
        {"Assets/Exteral Resources/Tag/TagRoot.txt", "Assets/Exteral Resources/Tag/TagRoot.txt"},
        {"/Icon.png", "Assets/Icon.png"},
        // Only the extension at the end goes, and only whole "Resources" parts.
        {"Assets/Resources/Icons.png/Icon.png", "Icons.png/Icon"},
        {"Resources/a.txt.d/b.txt", "a.txt.d/b"},
        {"Resources/MyResources/Icon.png", "MyResources/Icon"},
        {"Assets/ResourcesOld/Icon.png", "Assets/ResourcesOld/Icon.png"},
        {"Assets/Resources/Sub/Resources/Icon.png", "Sub/Resources/Icon"},
        // Absolute paths under the project folder.
        {"/home/dev/game/Assets/Resources/UI/Icon.png", "UI/Icon"},
        {"/home/dev/game/Assets/Resources/Icons.png/Icon.png", "Icons.png/Icon"},
        {"/home/dev/game/Assets/UI/Icon.png", "Assets/UI/Icon.png"},
        {"/home/dev/game/Assets/UI", "Assets/UI"},
        {"/home/dev/game/Docs/a.txt", "home/dev/game/Docs/a.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKResourcePathUtil::ToResourcePath(c.in), c.out) << c.in;
}

TEST_F(ZKResourcePathUtilTest, ExtensionOfLastPartOnly)
{
    struct Case
    {
        const char* in;
        const char* ext;
    };
    const Case cases[] = {
        {"a/b.png", ".png"},      {"a.d/b", ""},       {"b.", ""},
        {"a/.hidden", ".hidden"}, {"x.tar.gz", ".gz"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKResourcePathUtil::Extension(c.in), c.ext) << c.in;
}

TEST(ZKResourcePathUtil, PartsAndSlash)
{
    const std::vector<std::string> parts = {"Assets", "", "Exteral Resources"};
    EXPECT_TRUE(ZKResourcePathUtil::ContainsPart(parts, "Assets"));
    EXPECT_TRUE(ZKResourcePathUtil::ContainsPart(parts, ""));
    EXPECT_FALSE(ZKResourcePathUtil::ContainsPart(parts, "Resources"));
    EXPECT_FALSE(ZKResourcePathUtil::ContainsPart(parts, "assets"));

    EXPECT_EQ(ZKResourcePathUtil::StripLeadingSlash("//a"), "/a");
    EXPECT_EQ(ZKResourcePathUtil::StripLeadingSlash("a/"), "a/");
    EXPECT_EQ(ZKResourcePathUtil::StripLeadingSlash(""), "");
}

TEST(ZKPathUtil, MadePaths)
{
    EXPECT_EQ(ZKPathUtil::MakeResourcesPath("UI/x", false), "/Resources/UI/x");
    EXPECT_EQ(ZKPathUtil::MakeResourcesPath("UI/x", true), "/Assets//Resources/UI/x");
    const std::string saved = ZKPathUtil::GetApplicationDataPath();
    ZKPathUtil::SetApplicationDataPath("C:\\game\\Assets\\");
    EXPECT_EQ(ZKPathUtil::GetBasePath(), "C:/game/Assets");
    EXPECT_EQ(ZKPathUtil::GetResourcesPath(), "C:/game/Assets/Resources/");
    ZKPathUtil::SetApplicationDataPath(saved);
}
