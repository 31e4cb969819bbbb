/*
 * Exercises what the engine keeps on disk or between runs: preferences, whole-file writes, the
 * data folder, resource lookup and the window's placement. Tests built on TempFolder work in a
 * folder of their own and check a write through a second reader, either a new object bound to the
 * same file or a raw read. The window tests stay off the disk: they go through memory-only
 * preferences, the serialized text, and a keeper that is handed its times instead of reading a
 * clock.
 */
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ResourceLibrary.h"
#include "engine/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A fresh folder per test, removed afterwards.
class TempFolder : public ::testing::Test
{
protected:
    TempFolder()
    {
        // The process id keeps parallel runs of the test program apart, the test name keeps the
        // tests of one run apart. current_test_info() is null outside a running test; gtest builds
        // the fixture inside one, so it can be used here.
        dir = fs::temp_directory_path() / ("zk-engine-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that died before its destructor may have left a folder of this name.
        // remove_all does not mind a missing path.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~TempFolder() override { fs::remove_all(dir); }
    // A missing file reads as an empty string, the same as an empty file, so callers compare with
    // the text they expect.
    static std::string Read(const fs::path& p)
    {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};
} // namespace

TEST_F(TempFolder, PreferencesRoundTripThroughTheirFile)
{
    const fs::path file = dir / "prefs";
    {
        // The writer lives in a block of its own, so it is gone before q binds the file and q has
        // to get its values from there.
        engine::Preferences p;
        // Nothing has written the file yet; a missing file still binds with success.
        ASSERT_TRUE(p.BindFile(file));
        p.SetInt("AppUpdateKey", 42);
        p.SetFloat("Volume", 0.75f);
        // Tabs separate fields and newlines separate entries in the stored text, so both, and the
        // backslash, must be escaped or this value would fall apart into several entries.
        p.SetString("MWM_TranslateKey", "line\tone\nline two \\ end");
        EXPECT_TRUE(p.IsDirty());
        ASSERT_TRUE(p.Save());
        EXPECT_FALSE(p.IsDirty());
    }
    EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << "the temporary was renamed over the file";
    engine::Preferences q;
    ASSERT_TRUE(q.BindFile(file));
    EXPECT_EQ(q.GetInt("AppUpdateKey"), 42);
    EXPECT_FLOAT_EQ(q.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(q.GetString("MWM_TranslateKey"), "line\tone\nline two \\ end");
    EXPECT_EQ(q.GetInt("Volume", -1), -1) << "a key of another kind reads as the fallback";
    EXPECT_EQ(q.GetString("Missing", "none"), "none");
    q.DeleteKey("AppUpdateKey");
    EXPECT_FALSE(q.HasKey("AppUpdateKey"));
}

// Each unreadable file is kept aside under a name of its own, never over an
// earlier one; its readable lines stay in use.
TEST_F(TempFolder, UnreadablePreferencesAreKeptAsideNotOverwritten)
{
    const fs::path file = dir / "prefs";
    // Each text pairs one readable line with one broken line: a number that does not parse, then a
    // line without fields. goodKey names the entry that has to survive.
    const struct
    {
        std::string text;
        const char* goodKey;
    } cases[] = {{"i\tgood\t1\ni\tkey\tnot a number\n", "good"}, {"s\tname\tzk\nGARBAGE\n", "name"}};
    auto old = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    // A multiset ignores the unspecified order of directory_iterator but still counts, so a lost
    // copy or a doubled one makes the comparison fail.
    std::multiset<std::string> texts;
    for (const auto& c : cases)
    {
        // The stream is a temporary, closed at the end of the statement, so BindFile sees the full
        // text. Opening it also truncates what the round before had saved.
        std::ofstream(file) << c.text;
        texts.insert(c.text);
        engine::Preferences p;
        // False reports the damage, yet p stays bound to the path and keeps the readable entries,
        // which the Save below relies on.
        EXPECT_FALSE(p.BindFile(file));
        EXPECT_TRUE(p.HasKey(c.goodKey)) << c.text;
        EXPECT_FALSE(p.HasKey("key"));
        p.SetInt("key", 1);
        ASSERT_TRUE(p.Save());
    }
    engine::Log::SetSink(old);
    std::multiset<std::string> aside;
    // rfind from position 0 can match at the front alone, which makes it a starts-with test; the
    // live "prefs" file is left out.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.bad-", 0) == 0)
            aside.insert(Read(entry.path()));
    EXPECT_EQ(aside, texts);
    // The last save came from the second text: "name" was its readable line, "key" was set
    // afterwards. That the file now binds shows the broken line was not written back.
    engine::Preferences q;
    ASSERT_TRUE(q.BindFile(file));
    EXPECT_EQ(q.GetString("name"), "zk");
    EXPECT_EQ(q.GetInt("key"), 1);
}

TEST(PreferencesMemory, SaveWritesNothingWithoutAFile)
{
    // Without BindFile there is no path, so Save has nothing to do and reports success, and the
    // value stays readable in memory.
    engine::Preferences p;
    p.SetInt("a", 1);
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(p.GetInt("a"), 1);
    EXPECT_TRUE(p.GetFile().empty());
}

TEST_F(TempFolder, AtomicWriteReplacesWholeFiles)
{
    // The folder "sub" does not exist yet, so the first write has to create it.
    const fs::path file = dir / "sub" / "save.bin";
    ASSERT_TRUE(engine::AtomicFile::Write(file, "first"));
    // Appending would leave "firstsecond"; the second write must replace the content.
    ASSERT_TRUE(engine::AtomicFile::Write(file, "second"));
    EXPECT_EQ(Read(file), "second");
    fs::create_directories(dir / "isdir");
    EXPECT_FALSE(engine::AtomicFile::Write(dir / "isdir", "x")) << "cannot replace a folder";
}

// Only the temporary names a write of that very file uses are leftovers.
TEST_F(TempFolder, LeftoverTemporaryFilesOfOneFileAreRemoved)
{
    // A leftover is the file's own name, ".tmp", digits, "_", digits and then nothing more. The
    // rows that stay each break one part: no second number, no first number, a letter in place of
    // a number, a letter after it, another file's name, or another suffix.
    const struct
    {
        const char* name;
        bool removed;
    } cases[] = {
        {"save.bin.tmp12_3", true},   {"save.bin.tmp1_1", true},    {"save.bin", false},
        {"save.bin.tmp12_", false},   {"save.bin.tmp_3", false},    {"save.bin.tmpx_1", false},
        {"save.bin.tmp12_3a", false}, {"other.bin.tmp12_3", false}, {"save.bin.unreadable-1", false},
    };
    for (const auto& c : cases)
        std::ofstream(dir / c.name) << "x";
    engine::AtomicFile::RemoveLeftovers(engine::FileStore::Disk(), dir / "save.bin");
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    // The folder does not exist; the call has to come back quietly with nothing to remove.
    engine::AtomicFile::RemoveLeftovers(engine::FileStore::Disk(), dir / "missing" / "save.bin");
}

TEST(DataFolderPath, FollowsXdgThenHomeAndHonoursAnOverride)
{
    // A later setenv may invalidate the pointer getenv returned, so the text is copied now.
    // Afterwards oldXdg serves just to tell set from unset.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    // Made before the variables change and used throughout, so GetPath has to look at the
    // environment when called, not at construction.
    engine::DataFolder d;
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(d.GetPath(), fs::path("/tmp/xdg-test/zkgame"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    // A relative XDG_DATA_HOME does not count, so the path falls back to the home folder; the
    // game's own folder name is appended either way.
    EXPECT_EQ(d.GetPath(), fs::path(std::getenv("HOME")) / ".local/share/zkgame");
    // An override is the complete path: nothing is appended, and the environment no longer
    // matters.
    d.SetOverride("/tmp/elsewhere");
    EXPECT_EQ(d.GetPath(), fs::path("/tmp/elsewhere"));
    // savedXdg is empty both for an unset and for an empty variable, so the pointer decides
    // whether to set the old value or remove the variable.
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(TempFolder, ResourcesByPathWithoutExtensionAndNeverOutsideTheRoot)
{
    fs::create_directories(dir / "Assets" / "Version");
    std::ofstream(dir / "Assets" / "Version" / "VersionData.json") << "{}";
    // This file really exists one level above the root, so a path that climbed out would find
    // something to load.
    std::ofstream(dir / "secret") << "no";
    engine::ResourceLibrary r;
    r.SetRoot(dir / "Assets");
    auto text = r.LoadText("Version/VersionData");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{}");
    EXPECT_FALSE(r.LoadText("Version/Missing"));
    // One step up, an absolute path, one step down followed by two up (which would land on the
    // file above), and no path at all. IsSafePath refuses them and LoadText has to agree.
    for (const char* bad : {"../secret", "/etc/passwd", "Version/../../secret", ""})
    {
        EXPECT_FALSE(engine::ResourceLibrary::IsSafePath(bad)) << bad;
        EXPECT_FALSE(r.LoadText(bad)) << bad;
    }
    // Text added in memory hides the file of the same path, so it can replace a resource without
    // touching the disk.
    r.AddText("Version/VersionData", "memory wins");
    EXPECT_EQ(*r.LoadText("Version/VersionData"), "memory wins");
}

// The window comes back where and as big as it was; damaged values fall back.
TEST(WindowPlacementTest, KeptInThePreferencesAndDamageFallsBack)
{
    using engine::WindowPlacement;
    const engine::PixelSize def{720, 1280};
    {
        engine::Preferences prefs;
        prefs.UseMemoryOnly();
        EXPECT_EQ(WindowPlacement::Load(prefs, def), (WindowPlacement{def, std::nullopt, false}))
            << "nothing stored: the default size, centred";
        // A negative x is a real place, such as a window partly past the left edge, and must not
        // be taken for damage.
        const WindowPlacement moved{{540, 960}, WindowPlacement::Position{-200, 40}, true};
        moved.Store(prefs);
        // Serialize and Parse cover the text format without a file between them.
        auto parsed = engine::Preferences::Parse(prefs.Serialize());
        ASSERT_TRUE(parsed.ok());
        EXPECT_EQ(WindowPlacement::Load(*parsed, def), moved) << "through the stored file's text";
    }
    struct Case
    {
        const char* what;
        int w, h, x, y;
        engine::PixelSize size;
        bool positioned;
    };
    // Size and position are judged apart. One bad side replaces the whole size: width 0 with
    // height 600 gives 720 by 1280, not 720 by 600, while the position stays. A y of 1 << 30 drops
    // the position and leaves the size alone.
    const Case cases[] = {
        {"a usable size and position", 800, 600, 10, 20, {800, 600}, true},
        {"a zero width", 0, 600, 10, 20, def, true},
        {"a negative height", 800, -5, 10, 20, def, true},
        {"a size past any screen", 100000, 600, 10, 20, def, true},
        {"a position far off every screen", 800, 600, 10, 1 << 30, {800, 600}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        engine::Preferences prefs;
        prefs.UseMemoryOnly();
        prefs.SetInt(WindowPlacement::WidthKey, c.w);
        prefs.SetInt(WindowPlacement::HeightKey, c.h);
        prefs.SetInt(WindowPlacement::XKey, c.x);
        prefs.SetInt(WindowPlacement::YKey, c.y);
        const WindowPlacement p = WindowPlacement::Load(prefs, def);
        EXPECT_EQ(p.size, c.size);
        EXPECT_EQ(p.position.has_value(), c.positioned);
    }
}

// The window always opens on the screen: shrunk to the usable area when it is
// larger, centred when it has no place, moved back inside when it reaches out.
TEST(WindowPlacementTest, FitsIntoTheScreensUsableArea)
{
    using engine::WindowPlacement;
    using P = WindowPlacement::Position;
    struct Case
    {
        const char* what;
        WindowPlacement in;
        WindowPlacement::Area area;
        WindowPlacement out;
    };
    // Shrinking keeps the proportions. A 720 by 1280 window on this area is scaled by 800 / 1280 =
    // 0.625 to 450 by 800, and centring puts it at x = (1280 - 450) / 2 = 415.
    const WindowPlacement::Area laptop{0, 0, 1280, 800};
    // Moving back inside changes the position alone: at x = 1100 a width of 450 would end at 1550,
    // so x becomes 1280 - 450 = 830. Under the panel the height is 1053, the width 720 * 1053 /
    // 1280 = 592 after rounding, x = (1920 - 592) / 2 = 664, and y starts at 27. An area of zero
    // size leaves the window untouched.
    const Case cases[] = {
        {"a first start on a short screen", {{720, 1280}, std::nullopt, false}, laptop, {{450, 800}, P{415, 0}, false}},
        {"a tall window stored above the top", {{720, 1280}, P{280, -240}, false}, laptop,
         {{450, 800}, P{280, 0}, false}},
        {"a window that fits stays where it was", {{450, 800}, P{415, 0}, false}, {0, 0, 1920, 1080},
         {{450, 800}, P{415, 0}, false}},
        {"a window running off the right edge", {{450, 800}, P{1100, 0}, false}, laptop,
         {{450, 800}, P{830, 0}, false}},
        {"a screen-wide window stored off the edge", {{1280, 800}, P{415, 0}, false}, laptop,
         {{1280, 800}, P{0, 0}, false}},
        {"a panel along the top", {{720, 1280}, std::nullopt, true}, {0, 27, 1920, 1053},
         {{592, 1053}, P{664, 27}, true}},
        {"a second screen to the right", {{720, 1280}, P{-3000, 5}, false}, {1920, 0, 1080, 1920},
         {{720, 1280}, P{1920, 5}, false}},
        {"no usable area known", {{720, 1280}, P{-50, -60}, false}, {0, 0, 0, 0}, {{720, 1280}, P{-50, -60}, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const WindowPlacement fitted = c.in.FitInto(c.area);
        EXPECT_EQ(fitted.size, c.out.size);
        // Must stop the test when empty, since the next check dereferences the optional.
        ASSERT_TRUE(fitted.position.has_value());
        EXPECT_EQ(*fitted.position, *c.out.position);
        EXPECT_EQ(fitted.fullscreen, c.out.fullscreen);
    }
}

// A changed placement is stored once it has held still, not at every step of
// a drag, and not only at the end of the game.
TEST(WindowPlacementTest, AChangeIsStoredOnceItHoldsStill)
{
    using engine::WindowPlacement;
    using P = WindowPlacement::Position;
    const WindowPlacement start{{450, 800}, P{415, 0}, false};
    const WindowPlacement moved{{450, 800}, P{300, 0}, false};
    const WindowPlacement movedMore{{450, 800}, P{200, 0}, false};
    const WindowPlacement resized{{360, 640}, P{200, 0}, false};
    struct Step
    {
        double at;
        const WindowPlacement* now;
        bool store;
    };
    // The wait starts anew with each change: at 1.7 the window has been moving since 1.1 but has
    // stood still for just 0.4, so nothing is stored; at 1.9 it has stood for 0.6 and is. The same
    // 0.6 stores the resize at 6.6. At 7.2 the window is back at the stored placement, so nothing
    // is pending at 9.0.
    const Step steps[] = {
        {0.0, &start, false},     {1.0, &start, false},     {1.1, &moved, false},
        {1.3, &movedMore, false}, {1.7, &movedMore, false}, {1.9, &movedMore, true},
        {5.0, &movedMore, false}, {6.0, &resized, false},   {6.6, &resized, true},
        {7.0, &start, false},     {7.2, &resized, false},   {9.0, &resized, false},
    };
    // The starting placement counts as stored already, which is why the steps at 0.0 and 1.0 ask
    // for nothing.
    engine::WindowPlacementKeeper keeper(start);
    for (const Step& s : steps)
    {
        EXPECT_EQ(keeper.Update(*s.now, s.at), s.store) << "at " << s.at;
        if (s.store)
        {
            EXPECT_EQ(keeper.GetStored(), *s.now);
        }
    }
    EXPECT_EQ(keeper.GetStored(), resized) << "a move away and back before it settled stores nothing";
}
