/*
 * Checks the atlas code at two levels: the text index that names the sprites of a picture, and the
 * library that turns a folder of pictures and indexes into textures and sprite frames. The index
 * tests work on strings alone. The folder tests write real PNG and index pairs under a temporary
 * root, load them through a headless platform and look sprites up by atlas and name. That
 * platform's texture count shows what the library has made and released, with two textures, plain
 * and grey, for an atlas. The later tests repeat this for atlases decoded behind, whose pictures
 * appear only once something asks.
 */
#include "ZKAtlasIndex.h"
#include "ZKAtlasLibrary.h"

#include "ZKLogCapture.h"

#include "engine/AtomicFile.h"
#include "engine/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

TEST(AtlasIndex, RefusesIndexesThatWouldDrawOutsideTheirPicture)
{
    struct Case
    {
        const char* what;
        const char* text;
        int line;
    };
    // Each text breaks one rule, and the sizes sit close to the limit where there is one: 60 + 8 =
    // 68 passes the right edge of 64, 57 + 8 = 65 passes the bottom by one, and borders of 5 and 4
    // need 9 of a sprite 8 wide.
    const Case cases[] = {
        {"no header", "picture 64 64\n", 1},
        {"wrong version", "zk-atlas 2\n", 1},
        {"sprite before picture", "zk-atlas 1\nsprite a 0 0 8 8 0 0 0 0\n", 2},
        {"past the right edge", "zk-atlas 1\npicture 64 64\nsprite a 60 0 8 8 0 0 0 0\n", 3},
        {"past the bottom", "zk-atlas 1\npicture 64 64\n\nsprite a 0 57 8 8 0 0 0 0\n", 4},
        {"negative place", "zk-atlas 1\npicture 64 64\nsprite a -1 0 8 8 0 0 0 0\n", 3},
        {"not a number", "zk-atlas 1\npicture 64 64\nsprite a 0 0 8x 8 0 0 0 0\n", 3},
        {"empty sprite", "zk-atlas 1\npicture 64 64\nsprite a 0 0 0 8 0 0 0 0\n", 3},
        {"borders wider than the sprite", "zk-atlas 1\npicture 64 64\nsprite a 0 0 8 8 5 0 4 0\n", 3},
        {"a name twice", "zk-atlas 1\npicture 64 64\nsprite a 0 0 8 8 0 0 0 0\nsprite a 8 0 8 8 0 0 0 0\n",
         4},
        {"too few numbers", "zk-atlas 1\npicture 64 64\nsprite a 0 0 8 8 0 0 0\n", 3},
        {"unknown line", "zk-atlas 1\npicture 64 64\nframe a\n", 3},
        {"huge picture", "zk-atlas 1\npicture 99999 64\n", 2},
    };
    for (const Case& c : cases)
    {
        const auto parsed = ZKAtlasIndex::Parse(c.text, "x.atlas.txt");
        // Must stop the test here, since the lines below read the error, which a successful parse
        // doesn't have.
        ASSERT_FALSE(parsed.ok()) << c.what;
        EXPECT_EQ(parsed.error().line, c.line) << c.what << ": " << parsed.error().ToString();
        EXPECT_EQ(parsed.error().file, "x.atlas.txt");
    }
    // An empty text and a header with no picture after it are refused as well; which line they
    // blame is left open.
    EXPECT_FALSE(ZKAtlasIndex::Parse("").ok());
    EXPECT_FALSE(ZKAtlasIndex::Parse("zk-atlas 1\n").ok());
}

TEST(AtlasIndex, WriteReadsBack)
{
    ZKAtlasIndex index;
    index.width = 128;
    index.height = 64;
    // The four borders of the panel all differ, so a swapped pair would show. The last name holds
    // spaces and dots and must come back whole, and its rectangle overlaps the first sprite's,
    // which the index accepts.
    index.sprites = {{"item_Red", 2, 2, 78, 60, 0, 0, 0, 0},
                     {"UI_Panel", 82, 2, 40, 40, 10, 11, 12, 13},
                     {"Hong Kong S.A.R.", 2, 2, 8, 8, 0, 0, 0, 0}};
    const auto again = ZKAtlasIndex::Parse(index.Write());
    ASSERT_TRUE(again.ok()) << again.error().ToString();
    EXPECT_EQ(again->width, 128);
    EXPECT_EQ(again->height, 64);
    ASSERT_EQ(again->sprites.size(), 3u);
    EXPECT_EQ(again->sprites[2].name, "Hong Kong S.A.R.");
    EXPECT_EQ(again->sprites[2].width, 8);
    EXPECT_EQ(again->sprites[1].name, "UI_Panel");
    // Pins the order of the borders in the text: the second number is the bottom and the fourth
    // the top.
    EXPECT_EQ(again->sprites[1].top, 13);
    EXPECT_EQ(again->sprites[1].bottom, 11);
}

TEST(AtlasLibrary, GreyCopyKeepsAlphaAndLuminance)
{
    engine::Texture2D picture(2, 1);
    picture.SetPixel(0, 0, {255, 0, 0, 200});
    picture.SetPixel(1, 0, {10, 200, 30, 0});
    const engine::Texture2D grey = ZKAtlasLibrary::MakeGreyCopy(picture);
    const engine::Color32 a = grey.GetPixel(0, 0);
    // Red weighs 0.299 in the usual luminance: 0.299 * 255 = 76.2, giving 76.
    EXPECT_EQ(a.r, 76);
    EXPECT_EQ(a.g, 76);
    EXPECT_EQ(a.b, 76);
    EXPECT_EQ(a.a, 200);
    const engine::Color32 b = grey.GetPixel(1, 0);
    // 0.299 * 10 + 0.587 * 200 + 0.114 * 30 = 123.8, so 124 needs rounding, not truncation. A
    // fully transparent pixel still gets its grey.
    EXPECT_EQ(b.r, 124);
    EXPECT_EQ(b.a, 0);
}

// An artist's atlas dropped into the assets loads with no code of its own.
class AtlasFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        // The folder is only cleared, not created, which the test of a missing folder relies on.
        m_root = fs::temp_directory_path() / ("zk-atlas-test-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Writes one atlas as a pair of files sharing a name. The size of the picture is given apart
    // from the index text, so a test can make the two disagree. A failed ASSERT in here leaves
    // only this helper, not the test that called it.
    void Put(const std::string& name, int w, int h, const std::string& index)
    {
        engine::Texture2D picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.SetPixel(x, y, {200, 40, 40, 255});
        ASSERT_TRUE(
            engine::AtomicFile::Write(m_root / "Atlas" / (name + ".png"), picture.EncodeToPng()).ok());
        ASSERT_TRUE(
            engine::AtomicFile::Write(m_root / "Atlas" / (name + ".atlas.txt"), std::string_view(index))
                .ok());
    }

    fs::path m_root;
    // A fixture member, so it outlives the libraries local to a test and can still be asked for
    // its texture count after they are gone.
    engine::HeadlessPlatform m_platform;
};

TEST_F(AtlasFolder, AnAuthoredAtlasLoadsAndDrawsByName)
{
    Put("HeroAtlas", 64, 32, "zk-atlas 1\npicture 64 32\nsprite hero 16 8 32 16 4 5 6 7\n");
    ZKAtlasLibrary library(m_platform);
    ASSERT_TRUE(library.LoadFolder(m_root).ok());
    EXPECT_TRUE(library.HasAtlas("Atlas/HeroAtlas"));
    engine::ui::SpriteFrame frame;
    ASSERT_TRUE(library.FindSprite("Atlas/HeroAtlas", "hero", frame));
    // Pixels divided by the picture's size: 16 / 64 and 8 / 32 for the corner, 32 / 64 and 16 / 32
    // for the extent. The sprite has 8 rows above and 8 below, so y is 0.25 from either edge.
    EXPECT_FLOAT_EQ(frame.uv.x, 0.25f);
    EXPECT_FLOAT_EQ(frame.uv.y, 0.25f);
    EXPECT_FLOAT_EQ(frame.uv.width, 0.5f);
    EXPECT_FLOAT_EQ(frame.uv.height, 0.5f);
    EXPECT_EQ(frame.size.x, 32.0f);
    // The border's rectangle carries the four border numbers in index order, not a place and a
    // size.
    EXPECT_EQ(frame.border.x, 4.0f);
    EXPECT_EQ(frame.border.y, 5.0f);
    EXPECT_EQ(frame.border.width, 6.0f);
    EXPECT_EQ(frame.border.height, 7.0f);
    EXPECT_NE(frame.texture, engine::NoTexture);
    EXPECT_NE(frame.grey, engine::NoTexture);
    EXPECT_NE(frame.grey, frame.texture);
    EXPECT_FALSE(library.FindSprite("Atlas/HeroAtlas", "villain", frame));
    EXPECT_FALSE(library.FindSprite("Atlas/Other", "hero", frame));
    // The picture and its grey copy; the two failed lookups above add nothing.
    EXPECT_EQ(m_platform.GetTextureCount(), 2u);
}

TEST_F(AtlasFolder, ABrokenAtlasIsLeftOutAndTheRestStillLoad)
{
    Put("Good", 16, 16, "zk-atlas 1\npicture 16 16\nsprite dot 0 0 16 16 0 0 0 0\n");
    // The picture was replaced by one of another size: its index no longer fits it.
    Put("Stale", 32, 16, "zk-atlas 1\npicture 16 16\nsprite dot 0 0 16 16 0 0 0 0\n");
    ZKLogCapture log;
    ZKAtlasLibrary library(m_platform);
    const engine::Status status = library.LoadFolder(m_root);
    // One bad atlas makes the whole load report an error, yet the good one stays usable, so a
    // failed status doesn't mean an empty library.
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(library.HasAtlas("Atlas/Good"));
    EXPECT_FALSE(library.HasAtlas("Atlas/Stale"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Stale.png"), std::string::npos) << log.Lines()[0];
}

TEST_F(AtlasFolder, ReplacingAnAtlasReleasesTheOldPictures)
{
    Put("One", 8, 8, "zk-atlas 1\npicture 8 8\nsprite a 0 0 8 8 0 0 0 0\n");
    {
        ZKAtlasLibrary library(m_platform);
        ASSERT_TRUE(library.LoadFolder(m_root).ok());
        ASSERT_TRUE(library.LoadFolder(m_root).ok());
        // Two and not four: the second load replaces the atlas of the same name and releases its
        // first pair. The sprite count likewise stays at 1.
        EXPECT_EQ(m_platform.GetTextureCount(), 2u);
        EXPECT_EQ(library.GetSpriteCount(), 1u);
    }
    // The library has left its scope, and its destructor gives back the remaining pair.
    EXPECT_EQ(m_platform.GetTextureCount(), 0u);
}

TEST_F(AtlasFolder, NoFolderIsAnError)
{
    ZKAtlasLibrary library(m_platform);
    EXPECT_FALSE(library.LoadFolder(m_root).ok());
    EXPECT_EQ(library.GetAtlasCount(), 0u);
}

// Three atlases, the logo's loaded at once and two decoded behind it.
class AtlasFolderBehind : public AtlasFolder
{
protected:
    void SetUp() override
    {
        // Has to come first: it sets and clears the root that the files are then written under.
        AtlasFolder::SetUp();
        Put("Logo", 16, 16, "zk-atlas 1\npicture 16 16\nsprite dot 0 0 16 16 0 0 0 0\n");
        Put("Hero", 64, 32,
            "zk-atlas 1\npicture 64 32\nsprite hero 16 8 32 16 4 5 6 7\nsprite cap 0 0 8 8 0 0 0 0\n");
        Put("Item", 32, 32, "zk-atlas 1\npicture 32 32\nsprite gem 8 8 16 16 1 1 1 1\n");
    }
    // Written as the lookups name an atlas, with the folder and without an extension.
    static constexpr std::string_view kNow[] = {"Atlas/Logo"};
    static constexpr const char* kAtlases[] = {"Atlas/Hero", "Atlas/Item", "Atlas/Logo"};
};

// Whatever asks first for an atlas decoded behind, it finds every atlas as a
// library that loaded them all at once does, and only then are their
// pictures made.
TEST_F(AtlasFolderBehind, TheFirstAskForALaterAtlasFindsItAsLoadedAtOnce)
{
    // A platform of its own, so the reference library's textures don't enter the counts checked
    // below.
    engine::HeadlessPlatform wholePlatform;
    ZKAtlasLibrary whole(wholePlatform);
    ASSERT_TRUE(whole.LoadFolder(m_root).ok());
    const struct
    {
        const char* name;
        void (*ask)(ZKAtlasLibrary&);
    } cases[] = {
        {"a sprite",
         [](ZKAtlasLibrary& l)
         {
             engine::ui::SpriteFrame f;
             (void)l.FindSprite("Atlas/Item", "gem", f);
         }},
        {"whether it is there", [](ZKAtlasLibrary& l) { (void)l.HasAtlas("Atlas/Hero"); }},
        {"its sprite names", [](ZKAtlasLibrary& l) { (void)l.GetSpriteNames("Atlas/Hero"); }},
        {"the atlas count", [](ZKAtlasLibrary& l) { (void)l.GetAtlasCount(); }},
        {"the sprite count", [](ZKAtlasLibrary& l) { (void)l.GetSpriteCount(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Fresh for each case, because the first ask changes the library for good and a second
        // kind of ask would find the work done.
        engine::HeadlessPlatform platform;
        ZKAtlasLibrary library(platform);
        ASSERT_TRUE(library.LoadFolderBehind(m_root, kNow).ok());
        engine::ui::SpriteFrame frame;
        EXPECT_TRUE(library.FindSprite("Atlas/Logo", "dot", frame));
        // Asking for a name that isn't in the folder must not set off the later atlases; the count
        // of 2 below confirms it.
        EXPECT_FALSE(library.FindSprite("Atlas/Other", "dot", frame));
        EXPECT_EQ(platform.GetTextureCount(), 2u) << "only the logo's pictures before the ask";
        c.ask(library);
        // Three atlases with two textures each. An ask about one later atlas brings in the other
        // too.
        EXPECT_EQ(platform.GetTextureCount(), 6u);
        EXPECT_EQ(library.GetAtlasCount(), whole.GetAtlasCount());
        EXPECT_EQ(library.GetSpriteCount(), whole.GetSpriteCount());
        for (const char* atlas : kAtlases)
        {
            const std::vector<std::string> names = whole.GetSpriteNames(atlas);
            // Without this an empty list would skip the loop below and pass with nothing compared.
            ASSERT_FALSE(names.empty()) << atlas;
            EXPECT_EQ(library.GetSpriteNames(atlas), names) << atlas;
            for (const std::string& name : names)
            {
                engine::ui::SpriteFrame got, want;
                ASSERT_TRUE(whole.FindSprite(atlas, name, want));
                ASSERT_TRUE(library.FindSprite(atlas, name, got)) << atlas << " " << name;
                EXPECT_EQ(got.uv, want.uv) << atlas << " " << name;
                EXPECT_EQ(got.size, want.size) << atlas << " " << name;
                EXPECT_EQ(got.border, want.border) << atlas << " " << name;
                // Handles are only checked for being real and distinct, since the two libraries
                // draw from different platforms.
                EXPECT_NE(got.texture, engine::NoTexture);
                EXPECT_NE(got.grey, engine::NoTexture);
                EXPECT_NE(got.grey, got.texture);
            }
        }
    }
}

TEST_F(AtlasFolderBehind, ABrokenLaterAtlasIsSaidAndLeftOutAtItsFirstAsk)
{
    Put("Stale", 32, 16, "zk-atlas 1\npicture 16 16\nsprite dot 0 0 16 16 0 0 0 0\n");
    ZKLogCapture log;
    ZKAtlasLibrary library(m_platform);
    EXPECT_TRUE(library.LoadFolderBehind(m_root, kNow).ok()) << "its error comes with its decode";
    EXPECT_TRUE(log.Lines().empty());
    // This is the first ask, so the bad atlas is logged here and not during the load.
    EXPECT_FALSE(library.HasAtlas("Atlas/Stale"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Stale.png"), std::string::npos) << log.Lines()[0];
    EXPECT_TRUE(library.HasAtlas("Atlas/Hero"));
    // The three good ones; the stale fourth isn't counted.
    EXPECT_EQ(library.GetAtlasCount(), 3u);
}

// A library let go of, loaded again or given an atlas while its later
// atlases still decode waits for them: every picture it made is released
// once, and a later load or an added atlas replaces what the first decoded.
TEST_F(AtlasFolderBehind, ALibraryLetGoOrLoadedAgainBeforeTheAskReleasesEveryPicture)
{
    {
        ZKAtlasLibrary library(m_platform);
        ASSERT_TRUE(library.LoadFolderBehind(m_root, kNow).ok());
    }
    // No ask was made in the scope above, so the destructor has to cope with atlases still
    // pending.
    EXPECT_EQ(m_platform.GetTextureCount(), 0u);
    {
        ZKAtlasLibrary library(m_platform);
        ASSERT_TRUE(library.LoadFolderBehind(m_root, kNow).ok());
        ASSERT_TRUE(library.LoadFolderBehind(m_root, kNow).ok());
        ASSERT_TRUE(library.LoadFolder(m_root).ok());
        // Three loads in a row still leave one pair for each of the three atlases.
        EXPECT_EQ(m_platform.GetTextureCount(), 6u);
        ASSERT_TRUE(library.LoadFolderBehind(m_root, kNow).ok());
        auto one =
            ZKAtlasLibrary::ReadAtlas(m_root / "Atlas" / "Logo.png", m_root / "Atlas" / "Logo.atlas.txt");
        ASSERT_TRUE(one.ok());
        // Puts the logo's content under the name of an atlas that is still to be decoded.
        ASSERT_TRUE(library.Add("Atlas/Item", *one).ok());
        EXPECT_EQ(m_platform.GetTextureCount(), 6u);
        // The file for this name holds "gem", so "dot" shows that the pending decode didn't
        // overwrite the added atlas.
        EXPECT_EQ(library.GetSpriteNames("Atlas/Item"), std::vector<std::string>{"dot"})
            << "the added one stays";
    }
    EXPECT_EQ(m_platform.GetTextureCount(), 0u);
}

} // namespace
