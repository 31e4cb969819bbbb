/*
 * Exercises the file helpers on real files in a temporary folder and the name helpers on plain
 * strings. Each file test prepares its folder with Write, calls one helper and then checks the
 * contents with Read, or the number of entries when leftovers matter. A pattern runs through the
 * cases: a source that does not exist is accepted quietly, while a destination in the way or a
 * folder that cannot be listed is an error.
 */
#include "ZKFileUtil.h"
#include "ZKPathUtil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A fresh folder per test; CTest runs tests as parallel processes.
class ZKFileUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart and the test name keeps tests of one process
        // apart. The folder is removed first because process ids are reused and an aborted run may
        // have left one behind.
        m_dir = fs::temp_directory_path() / ("zk_file_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path At(const std::string& name) const { return m_dir / name; }

    void Write(const std::string& name, const std::string& text) const
    {
        // Makes the parent folders, so names such as "a/deep/s2.bytes" work directly.
        fs::create_directories(At(name).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the helper under test sees the full file.
        std::ofstream(At(name), std::ios::binary) << text;
    }

    std::string Read(const std::string& name) const
    {
        // Goes through ReadFile, so that helper is tested along the way. A failed read is recorded
        // as a test failure and yields an empty string instead of stopping the test.
        auto bytes = ZKFileUtil::ReadFile(At(name));
        EXPECT_TRUE(bytes.ok()) << name;
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    // Left-over temporary files would mean a write was not atomic.
    size_t EntryCount() const
    {
        // Folders are counted as well as files, at every depth.
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(m_dir))
            ++n;
        return n;
    }

    fs::path m_dir;
};

// Only a view of the text: it must outlive the span, which string literals do.
std::span<const uint8_t> Bytes(std::string_view s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
} // namespace

TEST_F(ZKFileUtilTest, ExistsOnlyForFiles)
{
    Write("a.txt", "x");
    fs::create_directories(At("dir"));
    EXPECT_TRUE(ZKPathUtil::FileExists(At("a.txt").string()));
    EXPECT_FALSE(ZKPathUtil::FileExists(At("dir").string()));
    EXPECT_FALSE(ZKPathUtil::FileExists(At("none").string()));
    EXPECT_FALSE(ZKPathUtil::FileExists(""));
}

TEST_F(ZKFileUtilTest, WriteReplacesWholeFileAndLeavesNoTemporary)
{
    // The old text is longer than the new, so writing over it without dropping the rest would
    // leave a visible tail.
    Write("save.json", "old content that is longer");
    ASSERT_TRUE(ZKFileUtil::WriteFileAtomic(At("save.json"), Bytes("new")).ok());
    EXPECT_EQ(Read("save.json"), "new");
    // An empty span still creates a file, of length zero.
    ASSERT_TRUE(ZKFileUtil::WriteFileAtomic(At("empty"), {}).ok());
    EXPECT_EQ(Read("empty"), "");
    EXPECT_EQ(EntryCount(), 2u);

    // A folder that is not there: an error, and nothing is left behind.
    auto failed = ZKFileUtil::WriteFileAtomic(At("missing/save.json"), Bytes("x"));
    ASSERT_FALSE(failed.ok());
    EXPECT_NE(failed.error().file.find("missing"), std::string::npos);
    EXPECT_EQ(EntryCount(), 2u);

    // A folder in the way of the rename keeps the folder and removes the temporary.
    fs::create_directories(At("taken/inner"));
    EXPECT_FALSE(ZKFileUtil::WriteFileAtomic(At("taken"), Bytes("x")).ok());
    EXPECT_TRUE(fs::is_directory(At("taken/inner")));
    // save.json, empty, taken and taken/inner; a temporary left behind would make it five.
    EXPECT_EQ(EntryCount(), 4u);
}

TEST_F(ZKFileUtilTest, CopyMoveDelete)
{
    Write("src.txt", "payload");
    Write("other.txt", "keep");

    // A missing source is no error and touches nothing.
    EXPECT_TRUE(ZKFileUtil::CopyIfExists(At("none"), At("dst"), true).ok());
    EXPECT_TRUE(ZKFileUtil::MoveIfExists(At("none"), At("dst")).ok());
    EXPECT_TRUE(ZKFileUtil::DeleteIfExists(At("none")).ok());
    EXPECT_FALSE(fs::exists(At("dst")));

    EXPECT_TRUE(ZKFileUtil::CopyIfExists(At("src.txt"), At("copy.txt"), false).ok());
    EXPECT_EQ(Read("copy.txt"), "payload");
    // Without the overwrite flag an existing destination is an error, and its contents stay.
    EXPECT_FALSE(ZKFileUtil::CopyIfExists(At("src.txt"), At("other.txt"), false).ok());
    EXPECT_EQ(Read("other.txt"), "keep");
    EXPECT_TRUE(ZKFileUtil::CopyIfExists(At("src.txt"), At("other.txt"), true).ok());
    EXPECT_EQ(Read("other.txt"), "payload");

    // Moving has no overwrite flag: an existing destination makes it fail, and the source must
    // then still be there.
    EXPECT_FALSE(ZKFileUtil::MoveIfExists(At("src.txt"), At("copy.txt")).ok());
    EXPECT_TRUE(fs::exists(At("src.txt")));
    EXPECT_TRUE(ZKFileUtil::MoveIfExists(At("src.txt"), At("moved.txt")).ok());
    EXPECT_FALSE(fs::exists(At("src.txt")));
    EXPECT_EQ(Read("moved.txt"), "payload");

    EXPECT_TRUE(ZKFileUtil::DeleteIfExists(At("moved.txt")).ok());
    EXPECT_FALSE(fs::exists(At("moved.txt")));
    // A folder is not a file: left alone.
    fs::create_directories(At("dir"));
    EXPECT_TRUE(ZKFileUtil::DeleteIfExists(At("dir")).ok());
    EXPECT_TRUE(fs::is_directory(At("dir")));
}

TEST_F(ZKFileUtilTest, SizesAndListings)
{
    Write("b/s1.bytes", "12345");
    Write("a/deep/s2.bytes", "");
    Write("a/s3.txt", "x");
    Write("top.bytes", "xy");

    EXPECT_EQ(*ZKFileUtil::GetFileSize(At("b/s1.bytes")), 5);
    // A path that does not exist and a folder both report size 0 as a success, so a caller cannot
    // tell them from an empty file.
    EXPECT_EQ(*ZKFileUtil::GetFileSize(At("nothing")), 0);
    EXPECT_EQ(*ZKFileUtil::GetFileSize(At("a")), 0);

    auto files = ZKFileUtil::GetFilesRecursive(m_dir, "*.bytes");
    ASSERT_TRUE(files.ok());
    // The comparison includes the order, so the listing has to be sorted by path whatever order
    // the file system returns. The empty s2.bytes is listed, and s3.txt is left out by the
    // pattern.
    const std::vector<fs::path> expected = {At("a/deep/s2.bytes"), At("b/s1.bytes"), At("top.bytes")};
    EXPECT_EQ(*files, expected);

    auto dirs = ZKFileUtil::GetDirectories(m_dir);
    ASSERT_TRUE(dirs.ok());
    // Only direct subfolders are listed: a/deep and the file top.bytes do not appear.
    EXPECT_EQ(*dirs, (std::vector<fs::path>{At("a"), At("b")}));

    EXPECT_FALSE(ZKFileUtil::GetFilesRecursive(At("nothing"), "*").ok());
    EXPECT_FALSE(ZKFileUtil::GetDirectories(At("top.bytes")).ok());
}

TEST(ZKFileUtil, Patterns)
{
    struct Case
    {
        const char* name;
        const char* pattern;
        bool match;
    };
    // The pattern must cover the whole name, which is why "a.bytes.bak" fails. A '*' may stand for
    // nothing, as both do in "a*b*c" against "abc", while each '?' takes exactly one character, so
    // "Stage_1" is one short.
    const Case cases[] = {
        {"Stage_12.bytes", "*.bytes", true},
        {"Stage_12.bytes", "Stage_??.bytes", true},
        {"Stage_1.bytes", "Stage_??.bytes", false},
        {"a.bytes.bak", "*.bytes", false},
        {"abc", "*", true},
        {"", "*", true},
        {"abc", "a*b*c", true},
        {"abxc", "a*c", true},
        {"ab", "a*b*c", false},
        {"x", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKFileUtil::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(ZKFileUtil, RenameKeepExtension)
{
    struct Case
    {
        const char* path;
        const char* name;
        const char* out;
    };
    // Backslashes come out as slashes. Only the last extension is kept, so "old.tar.gz" becomes
    // "new.gz", and the dot in "dir.d" belongs to the folder and adds no extension.
    const Case cases[] = {
        {"a\\b\\old.txt", "new", "a/b/new.txt"},
        {"old.tar.gz", "new", "new.gz"},
        {"dir.d/old", "new", "dir.d/new"},
        {"a/", "new", "a/new"},
        {"", "new", "new"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKFileUtil::RenameKeepExtension(c.path, c.name), c.out) << c.path;
}
