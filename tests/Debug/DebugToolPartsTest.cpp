// The tool scenes' parts without a game: the clock test's text, the
// combo-box test, the editor components, and the version-control helper
// over a real git in a folder of its own, where nothing typed becomes a
// command or an option.
#if defined(ZK_DEBUG_TOOLS)
#include "UIComboBox.h"
#include "ZKAutoDestroy.h"
#include "ZKTestComboBox.h"
#include "ZKTestScript.h"
#include "ZKUIAssignTransform.h"
#include "ZKVersionControlUtil.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

namespace
{
namespace fs = std::filesystem;

TEST(DebugClockTest, TheSpanToTheInstantReadsAsDaysHoursMinutesSeconds)
{
    // A tick is 100 nanoseconds, so a second has ten million of them and the fraction is written
    // with seven digits.
    constexpr int64_t kSecond = 10'000'000;
    struct Case
    {
        int64_t ticks;
        const char* text;
    };
    // The days appear only when there are some, the fraction only when it is not 0, and one sign
    // in front covers the whole span. The 5,440,000 ticks beyond 59 seconds read as .5440000. The
    // last row has a magnitude of 2^63 ticks, which no int64_t can hold, so its sign cannot be
    // removed by simply negating the value.
    const Case cases[] = {
        {0, "00:00:00"},
        {kSecond * (2 * 86400 + 3 * 3600 + 4 * 60 + 5), "2.03:04:05"},
        {-kSecond * (86400 + 1), "-1.00:00:01"},
        {kSecond * 59 + 5'440'000, "00:00:59.5440000"},
        {-1, "-00:00:00.0000001"},
        {std::numeric_limits<int64_t>::min(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKTestScript::FormatSpan(c.ticks), c.text) << c.ticks;
    // 2017-03-04 00:20:26.544 UTC itself, a second before it, and a day after.
    const int64_t at = ZKTestScript::TargetTicks / 10000;
    // TextAt takes milliseconds, and TargetTicks divided by 10000 is the target in that unit. The
    // span is the target less the given time, so 1000 ms before it reads as one second to go and a
    // day after it reads as minus one day.
    EXPECT_EQ(ZKTestScript::TextAt(at), "00:00:00");
    EXPECT_EQ(ZKTestScript::TextAt(at - 1000), "00:00:01");
    EXPECT_EQ(ZKTestScript::TextAt(at + 86'400'000), "-1.00:00:00");
}

// Holds one world, makes it current before a test creates its first object, and lets the tests
// step it frame by frame.
class DebugToolComponents : public ::testing::Test
{
protected:
    DebugToolComponents() { world.MakeCurrent(); }
    // Which list is open is state of the class and would outlast this test. The destructor's body
    // runs before the members are destroyed, so the list closes while the world and its objects
    // still exist.
    ~DebugToolComponents() override { UIComboBox::Close(); }
    void Frame() { world.RunFrame(1.0 / 60.0); }
    engine::World world;
};

TEST_F(DebugToolComponents, TheComboTestFillsSelectsAndClearsItsBox)
{
    engine::Object* object = world.CreateObject("Combo");
    object->AddComponent<engine::ui::Widget>()->SetDimensions(200, 40);
    auto* box = object->AddComponent<UIComboBox>();
    box->atlas = "Atlas/CommonUIAtlas";
    box->backgroundSprite = "UI_Panel";
    box->highlightSprite = "UI_Frame";
    box->isAnimated = false;
    box->keepValue = true;
    auto* test = object->AddComponent<ZKTestComboBox>();
    // The box is assigned before the first frame runs, so the component has it from its first
    // update on.
    test->m_ComboBox = box;
    Frame();
    ASSERT_EQ(test->GetItems().size(), 10u);
    EXPECT_EQ(test->GetItems().front(), "Test0");
    EXPECT_EQ(test->GetItems().back(), "Test9");
    // Before any change the start selects the first line.
    test->OnClickTestSetting();
    ASSERT_EQ(box->items.size(), 10u);
    test->OnClickTestStart();
    EXPECT_EQ(box->GetValue(), "Test0");
    EXPECT_TRUE(UIComboBox::IsOpen());
    // Closed here so that the later start begins from a closed list again.
    UIComboBox::Close();
    // A change keeps the line's index; the start selects it again.
    box->Set("Test7", true);
    EXPECT_EQ(test->GetSelectedIndex(), 7);
    box->Set("Test2", false);
    test->OnClickTestStart();
    EXPECT_EQ(box->GetValue(), "Test7");
    test->OnClickClear();
    EXPECT_TRUE(box->items.empty());
}

TEST_F(DebugToolComponents, AnAssignedObjectFollowsItsTargetAndAMarkerGoesAtStart)
{
    engine::Object* target = world.CreateObject("Target");
    target->GetTransform().SetPosition({120, -40, 0});
    engine::Object* follower = world.CreateObject("Follower");
    auto* assign = follower->AddComponent<ZKUIAssignTransform>();
    Frame();
    EXPECT_EQ(follower->GetTransform().GetPosition().x, 0) << "no target, no move";
    assign->m_AssignTarget = target;
    // The follower takes its target's position while a frame runs, not when the target is
    // assigned, so each change needs a frame before it can be checked.
    Frame();
    EXPECT_EQ(follower->GetTransform().GetPosition().x, 120);
    EXPECT_EQ(follower->GetTransform().GetPosition().y, -40);
    target->GetTransform().SetPosition({-5, 7, 0});
    Frame();
    EXPECT_EQ(follower->GetTransform().GetPosition().x, -5);

    // The handle does not keep the object alive: Get answers null once the object is gone, where a
    // plain pointer would dangle.
    engine::Handle<engine::Object> marker(world.CreateObject("Marker"));
    marker.Get()->AddComponent<ZKAutoDestroy>();
    // Two frames are given, and the test does not fix in which of them the object goes.
    Frame();
    Frame();
    EXPECT_EQ(marker.Get(), nullptr);
}

// Gives each test a fresh git repository in the temporary folder, so its status, log and commits
// start from nothing.
class DebugVersionControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("zk-vcs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // A commit needs a name; none of the machine's own settings is read.
        for (const char* key : {"GIT_AUTHOR_NAME", "GIT_COMMITTER_NAME"})
            setenv(key, "Tester", 1);
        for (const char* key : {"GIT_AUTHOR_EMAIL", "GIT_COMMITTER_EMAIL"})
            setenv(key, "tester@example.invalid", 1);
        setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
        // A fatal failure in SetUp keeps the test's body from running, so no test goes on without
        // a repository.
        ASSERT_EQ(Git({"init", "-q"}).exitCode, 0);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Runs git on the test's folder through the helper itself. The -C option names the folder, so
    // the process's own working directory stays as it is, and each list element reaches git as one
    // argument.
    ZKVersionControlUtil::Outcome Git(std::vector<std::string> rest)
    {
        std::vector<std::string> arguments = {"git", "-C", folder.string()};
        arguments.insert(arguments.end(), rest.begin(), rest.end());
        return ZKVersionControlUtil::Run(arguments);
    }
    // The unnamed stream closes at the end of the statement, so git sees the full text afterwards.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    fs::path folder;
};

TEST_F(DebugVersionControl, TheFormShowsAFilesChangesAndCommitsIt)
{
    Write("stage.txt", "one\n");
    // Start hands back a future and get waits for it, while Run further down answers directly.
    // Both give the same Outcome.
    auto status =
        ZKVersionControlUtil::Start(ZKVersionControlUtil::StatusArguments(folder / "stage.txt")).get();
    ASSERT_TRUE(status.started) << status.output;
    EXPECT_EQ(status.exitCode, 0);
    EXPECT_EQ(status.output, "?? stage.txt\n");
    // Git refuses to commit a named path that it does not know yet, so a new file has to be added
    // first.
    ASSERT_EQ(Git({"add", "stage.txt"}).exitCode, 0);
    const auto commit =
        ZKVersionControlUtil::Run(ZKVersionControlUtil::CommitArguments(folder / "stage.txt", "Stage one"));
    EXPECT_EQ(commit.exitCode, 0) << commit.output;
    EXPECT_EQ(Git({"log", "--format=%s"}).output, "Stage one\n");
    // Only the named file goes into the commit.
    Write("stage.txt", "two\n");
    Write("other.txt", "x\n");
    ASSERT_EQ(Git({"add", "other.txt"}).exitCode, 0);
    // The changed stage.txt is not added again: naming it in the commit is enough to take its new
    // text.
    const auto second =
        ZKVersionControlUtil::Run(ZKVersionControlUtil::CommitArguments(folder / "stage.txt", "Stage two"));
    EXPECT_EQ(second.exitCode, 0) << second.output;
    // other.txt is still only staged, which is the "A" in the first column, and stage.txt is not
    // listed because its change went in completely.
    EXPECT_EQ(Git({"status", "--short"}).output, "A  other.txt\n");
}

TEST_F(DebugVersionControl, NothingTypedIsReadAsACommandOrAnOption)
{
    const fs::path marker = folder / "pwned";
    // Each of these is one file's name, whatever it holds.
    const std::string names[] = {"a; touch pwned", "$(touch pwned)", "`touch pwned`", "--version", "-rf"};
    // In a shell the first three names would run touch, and the last two would count as options if
    // they stood bare among git's arguments.
    for (const std::string& name : names)
    {
        Write(name, "x\n");
        const auto status = ZKVersionControlUtil::Run(ZKVersionControlUtil::StatusArguments(folder / name));
        EXPECT_EQ(status.exitCode, 0) << name << ": " << status.output;
        // Only the mark for an untracked file is looked for, since git may put quotes round names
        // like these.
        EXPECT_NE(status.output.find("??"), std::string::npos) << name << ": " << status.output;
        // These words are git's answer to the --version option, so their absence shows that the
        // name was taken as a path.
        EXPECT_EQ(status.output.find("git version"), std::string::npos) << name;
        // The test's own call needs the double dash too, or the names that start with a dash would
        // be read as options of add.
        ASSERT_EQ(Git({"add", "--", name}).exitCode, 0) << name;
        // The message is a trial as well. Read as an option, --amend would replace the previous
        // commit, which the count after the loop would reveal.
        const auto commit = ZKVersionControlUtil::Run(
            ZKVersionControlUtil::CommitArguments(folder / name, "--amend; touch pwned"));
        EXPECT_EQ(commit.exitCode, 0) << name << ": " << commit.output;
        EXPECT_FALSE(fs::exists(marker)) << name;
    }
    EXPECT_EQ(Git({"log", "-1", "--format=%s"}).output, "--amend; touch pwned\n")
        << "the message is the message";
    // Five names make five commits; an amended one would leave the count lower.
    EXPECT_EQ(Git({"rev-list", "--count", "HEAD"}).output, "5\n") << "one commit per file, none amended";
    // A program that is not there is told, not run through a shell.
    const auto missing = ZKVersionControlUtil::Run({"zk-no-such-program", "x"});
    // started is separate from the exit code, so a program that could not be launched is not
    // confused with one that ran and failed.
    EXPECT_FALSE(missing.started);
    EXPECT_NE(missing.output.find("did not start"), std::string::npos) << missing.output;
    // A relative path is joined to the base and its dots are worked out, so "a/.." cancels; an
    // absolute path replaces the base.
    EXPECT_EQ(ZKVersionControlUtil::Resolve("/base", "a/../b.txt"), fs::path("/base/b.txt"));
    EXPECT_EQ(ZKVersionControlUtil::Resolve("/base", "/abs/c.txt"), fs::path("/abs/c.txt"));
}
} // namespace
#endif
