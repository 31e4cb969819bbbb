// The in-game scene inside the booted game: what it builds, in which order,
// how it drives the play, and what each scene message does. Its parts are
// recording fakes registered where the views, effects and tutorial will be.
#include "ZKAICategory.h"
#include "ZKAnalytics.h"
#include "ZKAppView.h"
#include "ZKContentsCommonData.h"
#include "ZKFieldData.h"
#include "ZKFieldSceneFramework.h"
#include "ZKHeadlessBoot.h"
#include "ZKHeadlessIngameHost.h"
#include "ZKHeadlessPresentation.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneHost.h"
#include "ZKIngameSceneMessages.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKInputHelper.h"
#include "ZKItemData.h"
#include "ZKLogCapture.h"
#include "ZKMergeMatchHandlers.h"
#include "ZKMergeMatchTestRules.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"
#include "ZKRequestTestWorld.h"
#include "ZKResourceCache.h"
#include "ZKSceneLoadProcess.h"
#include "ZKStageCategory.h"
#include "ZKStageHandlers.h"
#include "ZKStageStartInfo.h"
#include "ZKStageTestRules.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTutorialData.h"
#include "ZKUILoading.h"

#include "engine/HeadlessPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
// One frame at 60 per second, so a limit of 600 frames in the waits below is ten seconds of game
// time.
constexpr double kFrame = 1.0 / 60.0;
// A sample stage that the player's bot clears with this seed.
constexpr uint32_t SampleStage = 102;
// The default seed of StartOf. With it fixed a play can be repeated move for move, which the
// comparison of the scene with a plain play rests on.
constexpr int32_t SampleSeed = 4711;

// What the fakes were asked, in order, and how many of them are alive.
struct Journal
{
    // The fakes share this one list, so the order of calls to different parts can be compared by
    // index.
    std::vector<std::string> calls;
    // Raised and lowered by Alive, so after the scene has gone it must be back at 0.
    int live = 0;
    // Set by a test or by the fake's OpenPauseMenu. No fake lowers it, so a test that wants the
    // menu closed again has to do that itself.
    bool pauseShown = false;
    bool stepRunning = false;
    std::function<void()> onPause;
    std::function<void()> onGiveUp;
    std::vector<std::pair<bool, float>> fades;
    std::vector<std::string> focus;
    std::vector<uint32_t> countedItems;
    // Whether the main screen draws itself (the game's HUD does).
    bool screenDraws = false;

    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    bool Has(const std::string& call) const { return Count(call) > 0; }
    // A call that was not made gives calls.size(), which lies past every real index. An order
    // check therefore means something only where both calls are known to be there.
    size_t IndexOf(const std::string& call) const
    {
        return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }
};

// Base of the fakes that counts living objects. Copying is off, so one count up in the constructor
// is matched by one count down in the destructor. The journal is held by reference and must
// outlive the fakes.
struct Alive
{
    explicit Alive(Journal& j) : journal(j) { ++journal.live; }
    ~Alive() { --journal.live; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    Journal& journal;
};

class FakeSound final : public ZKIIngameSound, Alive
{
public:
    explicit FakeSound(Journal& j) : Alive(j) {}
    bool Initialize() override
    {
        journal.calls.push_back("Sound.Initialize");
        return true;
    }
    void Release() override { journal.calls.push_back("Sound.Release"); }
};

class FakeMainScreen final : public ZKIIngameMainScreen, Alive
{
public:
    FakeMainScreen(Journal& j, ZKIIngameSound*& sound) : Alive(j), m_sound(sound) {}
    void SetActive(bool active) override { journal.calls.push_back(active ? "Main.Show" : "Main.Hide"); }
    // The first callback is dropped and the pause one is kept, so a test can press the pause
    // button itself. A PvP play is recorded as "Main.Initialize(pvp)", which a search for the
    // plain name does not find.
    void Initialize(Callback, Callback onPause, ZKIIngameSound* sound, bool isPvp) override
    {
        journal.calls.push_back(std::string("Main.Initialize") + (isPvp ? "(pvp)" : ""));
        journal.onPause = std::move(onPause);
        m_sound = sound;
    }
    void Clear() override { journal.calls.push_back("Main.Clear"); }
    void ShowStoryFade(bool fadeIn, float duration) override { journal.fades.emplace_back(fadeIn, duration); }
    // Writes the request as one line to compare: on, raised, points (2,3) and (4,5) and a delay of
    // 0.5 give "on raised 2,3 4,5 after 500ms". The delay is cut to whole milliseconds.
    void SetTutorialFocus(bool on, bool raise, const std::vector<ZKGridPoint>& points, float delay) override
    {
        std::string s = std::string(on ? "on" : "off") + (raise ? " raised" : "");
        for (const ZKGridPoint& p : points)
            s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        journal.focus.push_back(s + " after " + std::to_string(static_cast<int>(delay * 1000)) + "ms");
    }
    // Stands for an open menu until a test acts: the flag stays up and the give-up callback waits
    // in the journal.
    void OpenPauseMenu(Callback onGiveUp) override
    {
        journal.calls.push_back("Main.OpenPauseMenu");
        journal.pauseShown = true;
        journal.onGiveUp = std::move(onGiveUp);
    }
    bool IsPauseMenuShown() const override { return journal.pauseShown; }
    void CloseAllPopups() override { journal.calls.push_back("Main.CloseAllPopups"); }
    // Adds nothing to the draw list and just reports what the test has set, so shapes found in a
    // frame do not come from this screen.
    bool Draw(engine::DrawList&) override { return journal.screenDraws; }

private:
    ZKIIngameSound*& m_sound;
};

class FakeEffects final : public ZKIIngameEffectManager, Alive
{
public:
    explicit FakeEffects(Journal& j) : Alive(j) {}
    // Both parts must be there already when the effects are set up. If one is null the recorded
    // name changes, and the comparison with the expected build order fails.
    void Initialize(ZKIIngameSound* sound, ZKIIngameMainScreen* main) override
    {
        journal.calls.push_back(std::string("Effects.Initialize") + (sound && main ? "" : "(missing parts)"));
    }
    void HideAllActive() override { journal.calls.push_back("Effects.HideAllActive"); }
    void Release() override { journal.calls.push_back("Effects.Release"); }
};

class FakeTutorial final : public ZKIIngameTutorialController, Alive
{
public:
    // This fake has no Initialize to record, so its construction marks the tutorial's place in the
    // build order.
    explicit FakeTutorial(Journal& j) : Alive(j) { journal.calls.push_back("Tutorial.Create"); }
    bool IsStepRunning() const override { return journal.stepRunning; }
    void Release() override { journal.calls.push_back("Tutorial.Release"); }
};

// Counts the releases the fifth restart asks of the resource loaders.
class CountingLoader final : public ZKResourceLoader
{
public:
    // Static because the registry takes ownership of the loader, and the test keeps no pointer to
    // ask. It outlives a test, so the test sets it to 0 before counting.
    static inline int Releases = 0;
    std::shared_ptr<void> Load(std::string_view, std::type_index) override { return nullptr; }
    void Release() override { ++Releases; }
};

// Boots the game without a window up to the field before the test body runs, with recording fakes
// as the scene's parts. Tests enter the in-game scene from there, step the world frame by frame
// and look at the journal, the scene and the field's arguments on return.
class IngameScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory carries the test's name, so tests that run side by side do not share
        // stored data. TearDown deletes it.
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-scene-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, platform, m_data);
        // Set between Prepare and the boot, so the language is in place before the first scene
        // loads.
        if (!m_locale.empty())
            ZKAppContext::Get().Locale = m_locale;
        ZKIngameSceneParts::Reset();
        // The scene asks for these when it is built, not at boot. That is why a test can still
        // swap or empty one in its body, as long as it does so before entering.
        ZKIngameSceneParts::Factories& parts = ZKIngameSceneParts::Get();
        parts.Sound = [this] { return std::make_unique<FakeSound>(journal); };
        parts.MainScreen = [this] { return std::make_unique<FakeMainScreen>(journal, m_sound); };
        parts.EffectManager = [this] { return std::make_unique<FakeEffects>(journal); };
        parts.TutorialController = [this] { return std::make_unique<FakeTutorial>(journal); };
        // The presentation is a real headless one and not an Alive fake. Its creation is recorded,
        // but it does not add to the count of living parts.
        parts.Presentation = [this]
        {
            journal.calls.push_back("Presentation.Create");
            return std::make_unique<ZKHeadlessPresentation>();
        };
        // Gives the same count for whatever is asked; what matters to the tests is which items
        // were looked up.
        parts.InventoryCount = [this](uint32_t uid)
        {
            journal.countedItems.push_back(uid);
            return 3;
        };
        view = std::make_unique<ZKAppView>(world, loop);
        manager = ZKHeadlessBoot::StartIntoField(world, kFrame);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // tests can use manager without checking it.
        ASSERT_NE(manager, nullptr) << "the field never came";
        stages = std::make_unique<ZKTableStartInfoSource>(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                                                          ZKTagCategoryInstance<ZKFieldCategory>::Get());
    }
    void TearDown() override
    {
        // The fakes write to the journal as they are destroyed. The journal is declared after the
        // view and would go first, so the game is taken down here by hand while the journal still
        // exists.
        view.reset();
        ZKHeadlessBoot::Release();
        ZKIngameSceneParts::Reset();
        std::filesystem::remove_all(m_data);
    }

    // Builds the start info from the tables and then puts the given seed in. If the build fails,
    // the test is marked as failed and gets a default info, so the empty result is not read.
    ZKIngameStartInfo StartOf(uint32_t stageUid, int32_t seed = SampleSeed)
    {
        auto start = ZKStageStartInfo::Build(*stages, ZKTagCategoryInstance<ZKFieldCategory>::Get(),
                                             ZKTagCategoryInstance<ZKAICategory>::Get(), stageUid);
        EXPECT_TRUE(start.ok()) << start.error().ToString();
        ZKIngameStartInfo info = start.ok() ? *start : ZKIngameStartInfo{};
        info.RandomSeed = seed;
        return info;
    }

    // Null while something else than the in-game scene is current, for example during a change.
    // Tests also compare the pointer with an earlier one to show that a restart did not build a
    // new scene.
    ZKIngameSceneFramework* Scene() const
    {
        return dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework());
    }
    // Into the scene until its start routine has set the play going.
    ZKIngameSceneFramework* Enter(std::shared_ptr<ZKIngameSceneArgs> args)
    {
        // A refused change returns null at once, without running frames.
        if (!manager->NextScene(ZKSceneType::InGame, std::move(args)))
            return nullptr;
        // Waits for three things together: the scene is current, it has set its loaded flag, and
        // the manager has finished loading. The loop gives up after 600 frames without a word, so
        // the result is checked once more below.
        for (int i = 0; i < 600 && !(Scene() && Scene()->IsLoaded() && !manager->IsLoading()); ++i)
            world.RunFrame(kFrame);
        return Scene() && Scene()->IsLoaded() ? Scene() : nullptr;
    }
    ZKIngameSceneFramework* EnterStage(const ZKIngameStartInfo& start, bool autoPlay = false)
    {
        auto args = std::make_shared<ZKIngameSceneArgs>();
        args->StartInfo = start;
        args->AutoPlay = autoPlay;
        return Enter(args);
    }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            world.RunFrame(kFrame);
    }
    // Frames until the field is current again; the field's arguments then.
    const ZKFieldSceneArgs* RunToField(int limit = 600)
    {
        // Checks before it steps, so no frame is run if the field is already current.
        for (int i = 0; i < limit && !ZKHeadlessBoot::IsInField(manager); ++i)
            world.RunFrame(kFrame);
        const auto* field = dynamic_cast<const ZKFieldSceneFramework*>(manager->CurrentFramework());
        // Null if the field did not come within the limit. The arguments belong to the field
        // scene, so the pointer is good only while that scene lives.
        return ZKHeadlessBoot::IsInField(manager) && field ? &field->GetArgs() : nullptr;
    }
    template <class T> static void Send(std::shared_ptr<T> message)
    {
        ZKMessageSender::Send(std::move(message));
    }

    engine::World world;
    engine::HeadlessPlatform platform;
    // Built from the world and the platform, which therefore have to be declared before it.
    engine::PlatformLoop loop{world, platform};
    std::unique_ptr<ZKAppView> view;
    ZKSceneFrameworkManager* manager = nullptr;
    std::unique_ptr<ZKTableStartInfoSource> stages;
    Journal journal;
    std::filesystem::path m_data;
    // The device's language; empty: the boot's English.
    std::string m_locale;

private:
    ZKIIngameSound* m_sound = nullptr;
};
} // namespace

TEST_F(IngameScene, BuildsItsPartsInOrderWiresThePlayAndStartsIt)
{
    const ZKIngameStartInfo start = StartOf(SampleStage);
    ZKIngameSceneFramework* scene = EnterStage(start);
    ASSERT_NE(scene, nullptr);
    const auto* process = dynamic_cast<ZKSceneLoadProcess*>(manager->GetLoadProcess());
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(scene->GetMainSceneName(), "40.Scene_InGame");

    // The order follows what the parts need: the main screen is handed the sound, and the effects
    // are handed both. The last two entries clear the stage for the play that starts.
    const std::vector<std::string> built = {
        "Sound.Initialize", "Main.Show",           "Main.Initialize",       "Effects.Initialize",
        "Tutorial.Create",  "Presentation.Create", "Effects.HideAllActive", "Main.CloseAllPopups"};
    // Checked first, because begin() plus eight would run past the end of a shorter list.
    ASSERT_GE(journal.calls.size(), built.size());
    EXPECT_EQ(std::vector<std::string>(journal.calls.begin(), journal.calls.begin() + built.size()), built);

    // Wired and set up from the start info with its own seed, then started.
    ZKIngameContext* context = scene->GetContext();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(scene->GetSetupError(), "");
    // The seed was put into the start info by StartOf, so 4711 here shows that the setup took it
    // from there and drew none of its own.
    EXPECT_EQ(context->GetPlaySeed(), SampleSeed);
    EXPECT_EQ(context->GetStartInfo().Setting.StageUID, SampleStage);
    ASSERT_NE(context->GetGameMode(), nullptr);
    EXPECT_NE(context->GetGameMode()->CurrentKind(), ZKIngameProcessKind::None) << "the play was started";
    EXPECT_EQ(scene->GetRestartCount(), 0);
    EXPECT_TRUE(scene->IsTutorialUpdateEnabled());
    EXPECT_TRUE(ZKInputHelper::Instance()->Contains(scene));
    // Four, although five parts were created: the presentation is not counted.
    EXPECT_EQ(journal.live, 4) << "sound, main screen, effects, tutorial";

    // The backdrop names the stage: the scene shows it was entered.
    Run(2);
    const auto texts = platform.GetLastFrame().GetTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Stage " + std::to_string(SampleStage)), texts.end());
}

TEST_F(IngameScene, TheBoardsStandInSquareIsDrawnOnlyWithoutAScreenThatDraws)
{
    // The board views and the HUD draw the board where the screen lays it;
    // the backdrop's stand-in square would show around them.
    ASSERT_NE(EnterStage(StartOf(SampleStage)), nullptr);
    // One scene serves both rounds. The screen's answer is asked for again while frames are drawn,
    // so changing the flag is enough.
    for (const bool screenDraws : {false, true})
    {
        journal.screenDraws = screenDraws;
        Run(2);
        int squares = 0;
        // The square is recognised by its kind and its size of 600 by 600. If the backdrop draws
        // it in another size, this test has to follow.
        for (const engine::DrawList::Command& c : platform.GetLastFrame().GetCommands())
            if (c.kind == engine::DrawList::Kind::Quad && c.rect.width == 600 && c.rect.height == 600)
                ++squares;
        EXPECT_EQ(squares, screenDraws ? 0 : 1) << "screen draws: " << screenDraws;
    }
}

TEST_F(IngameScene, TheFieldEntersAStageByItsUid)
{
    auto* field = dynamic_cast<ZKFieldSceneFramework*>(manager->CurrentFramework());
    ASSERT_NE(field, nullptr);
    // Goes through the field's own method rather than NextScene, so the arguments that the field
    // makes are under test too.
    ASSERT_TRUE(field->EnterStage(SampleStage));
    for (int i = 0; i < 600 && !(Scene() && Scene()->IsLoaded() && !manager->IsLoading()); ++i)
        world.RunFrame(kFrame);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->GetSetupError(), "");
    EXPECT_EQ(Scene()->GetContext()->GetStartInfo().Setting.StageUID, SampleStage);
}

// A PvP stage entered on its own plays the bot of the asked row with the
// sides the lobby makes: the player's own record, not a stand-in.
TEST_F(IngameScene, APvpStageEnteredOnItsOwnPlaysTheSidesTheLobbyMakes)
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    ASSERT_TRUE(fields != nullptr && fields->PvpTutorialStageMapUID != 0);
    // Starts at a value that is not the asked row, so the check for 2 fails if the hook was not
    // called.
    int32_t askedRow = -1;
    ZKIngameSceneParts::Get().PvpBotMatchSides = [&askedRow](int32_t row)
    {
        askedRow = row;
        ZKIngameSceneParts::Factories::PvpBotMatch sides;
        sides.Me.NickName = "Dana";
        // The list is deliberately not in rising order, so sorting it on the way into the play
        // would be noticed.
        sides.Me.EmotionList = {3004, 3001};
        sides.Bot.NickName = "Rook";
        sides.Bot.EmotionList = {3004, 3001};
        return std::optional(sides);
    };
    // The arguments carry a stage uid and a row but no start info, which leaves it to the scene to
    // build one from the sides above.
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StageUID = fields->PvpTutorialStageMapUID;
    args->PvpBotIndex = 2;
    ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, args));
    for (int i = 0; i < 600 && !(Scene() && Scene()->IsLoaded() && !manager->IsLoading()); ++i)
        world.RunFrame(kFrame);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->GetSetupError(), "");
    EXPECT_EQ(askedRow, 2);
    std::vector<std::string> names;
    for (const ZKIngamePlayerInfo& p : Scene()->GetContext()->GetStartInfo().Players)
    {
        names.push_back(p.NickName);
        EXPECT_EQ(p.EmotionList, (std::vector<uint32_t>{3004, 3001})) << p.NickName;
    }
    // Sorted because the order of the two players is not what this test is about.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Dana", "Rook"}));
}

// `zk-game --stage N`: the login goes into stage N, a uid or else a level.
TEST_F(IngameScene, TheDirectEntryGoesFromTheLoginIntoTheStage)
{
    const auto level1 = stages->FindFieldByLevel(ZKIngameGameKind::Normal, 1);
    ASSERT_TRUE(level1.has_value());
    // 102 is a stage uid and is played as it is. 1 is taken as a level, so the stage played is the
    // one that the field of level 1 names.
    for (const auto& [asked, played] :
         std::vector<std::pair<uint32_t, uint32_t>>{{SampleStage, SampleStage}, {1, level1->StageMapUID}})
    {
        SCOPED_TRACE(asked);
        // Has to be set before the login scene is entered, since that scene's flow decides where
        // to go next.
        ZKAppContext::Get().StartStage = asked;
        ASSERT_TRUE(manager->NextScene(ZKSceneType::Intro, std::make_shared<ZKIntroSceneParam>()));
        // Twice the usual limit, because the login comes before the stage.
        for (int i = 0; i < 1200 && !(Scene() && Scene()->IsLoaded() && !manager->IsLoading()); ++i)
            world.RunFrame(kFrame);
        ASSERT_NE(Scene(), nullptr);
        EXPECT_EQ(Scene()->GetSetupError(), "");
        EXPECT_EQ(Scene()->GetContext()->GetStartInfo().Setting.StageUID, played);
        // The context is shared by the whole process. Cleared before the field is entered, so the
        // request does not outlast its round.
        ZKAppContext::Get().StartStage = 0;
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InField, std::make_shared<ZKFieldSceneArgs>()));
        ASSERT_NE(RunToField(), nullptr);
    }
}

TEST_F(IngameScene, AStageThatCannotStartGoesBackToTheFieldAsALoss)
{
    auto args = std::make_shared<ZKIngameSceneArgs>();
    // A uid without a stage, so no start info can be built and the play cannot begin.
    args->StageUID = 999999;
    ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, args));
    const ZKFieldSceneArgs* back = RunToField();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->ReturnFromPlay);
    EXPECT_FALSE(back->IsMyWin);
    // Holds whether or not parts were built before the failure: none of them may be left behind.
    EXPECT_EQ(journal.live, 0);
}

// The pause popup holds a normal play where it is; a PvP play runs on under it.
TEST_F(IngameScene, ThePausePopupHoldsANormalPlayButNotAPvpPlay)
{
    struct Case
    {
        ZKIngameGameKind kind;
        bool paused;
        bool advances;
    };
    // The first case is the control: it shows that 60 frames are enough for the bot to get on,
    // which gives the standstill of the second its meaning. The third has the popup up as well and
    // must still advance.
    for (const Case c :
         {Case{ZKIngameGameKind::Normal, false, true}, Case{ZKIngameGameKind::Normal, true, false},
          Case{ZKIngameGameKind::PVP, true, true}})
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.paused ? " paused" : " running"));
        ZKIngameStartInfo start = StartOf(SampleStage);
        start.GameKind = c.kind;
        // Set before the scene is entered, so the popup counts as shown from the play's first
        // frame.
        journal.pauseShown = c.paused;
        ZKIngameSceneFramework* scene = EnterStage(start, true);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(journal.Has("Main.Initialize(pvp)"), c.kind == ZKIngameGameKind::PVP);
        const ZKIngameProcessKind first = scene->GetContext()->GetGameMode()->CurrentKind();
        Run(60); // well before the bot could clear the stage
        ASSERT_EQ(Scene(), scene);
        // Either sign is enough: a recorded move, or a process kind other than the one the play
        // was in on entry.
        const bool advanced = scene->GetContext()->GetCommandQueue().GetRecordedCount() > 0 ||
                              scene->GetContext()->GetGameMode()->CurrentKind() != first;
        EXPECT_EQ(advanced, c.advances);
        journal = {};
        manager->NextScene(ZKSceneType::InField, std::make_shared<ZKFieldSceneArgs>());
        ASSERT_NE(RunToField(), nullptr);
    }
}

TEST_F(IngameScene, TheBackKeyOpensThePauseMenuOnlyOnEscapeOutsideTutorialSteps)
{
    ZKIngameSceneFramework* scene = EnterStage(StartOf(SampleStage));
    ASSERT_NE(scene, nullptr);
    ZKInputHelper* input = ZKInputHelper::Instance();
    // Wait for a turn that takes a command: a pause then is a pause of the play.
    for (int i = 0; i < 600 && !scene->GetContext()->CanPause(); ++i)
        world.RunFrame(kFrame);
    ASSERT_TRUE(scene->GetContext()->CanPause());

    struct Case
    {
        ZKInputEventType event;
        bool stepRunning;
        bool opens;
    };
    // The case that opens the menu comes last, because it leaves the fake's menu shown and its
    // give-up callback stored, and both are used further down.
    for (const Case c :
         {Case{ZKInputEventType::Pause, false, false}, Case{ZKInputEventType::Escape, true, false},
          Case{ZKInputEventType::Escape, false, true}})
    {
        journal.calls.clear();
        journal.stepRunning = c.stepRunning;
        // Also holds for the two cases that open nothing: the event counts as taken and is not
        // passed on.
        EXPECT_TRUE(input->Dispatch(c.event)) << "the scene takes every event";
        EXPECT_EQ(journal.Has("Main.OpenPauseMenu"), c.opens);
    }
    // The pause button asks the same.
    journal.calls.clear();
    // With a step running the button must be refused just like the key, so both ways in share the
    // same condition.
    journal.stepRunning = true;
    ASSERT_TRUE(journal.onPause);
    journal.onPause();
    EXPECT_FALSE(journal.Has("Main.OpenPauseMenu"));

    // Giving up from the menu fails the stage and plays it again at once.
    ASSERT_TRUE(journal.onGiveUp);
    // The fake does not close its own menu. With the flag still up the play would count as paused.
    journal.pauseShown = false;
    journal.onGiveUp();
    Run(5);
    ASSERT_EQ(Scene(), scene);
    // No request processor is set up here, so the fail request shows up among the answers of the
    // scene's headless host.
    const ZKHeadlessIngameHost& sent = scene->GetHost()->GetAnswers();
    // One request and one restart: giving up reports the failed stage once, and the new try runs
    // in the same scene.
    ASSERT_EQ(sent.Requests.size(), 1u);
    EXPECT_EQ(sent.Requests[0].Kind, ZKIngameRequestKind::FailedNormalStage_Level);
    EXPECT_EQ(scene->GetRestartCount(), 1);
}

// Leaving for the field opens the tab of the play's kind, with the result.
TEST_F(IngameScene, AnEndStageLeavesForTheTabOfThePlaysKind)
{
    struct Case
    {
        ZKIngameGameKind kind;
        bool win;
        bool mergeMatch;
        ZKFieldContentsType tab;
        bool won;
    };
    for (const Case c :
         {Case{ZKIngameGameKind::Normal, true, false, ZKFieldContentsType::Home, true},
          Case{ZKIngameGameKind::Puzzle, false, false, ZKFieldContentsType::PuzzleContents, false},
          Case{ZKIngameGameKind::MergeMatch, true, false, ZKFieldContentsType::MergeMatch, true},
          Case{ZKIngameGameKind::PVP, true, false, ZKFieldContentsType::Pvp, true},
          // No Merge Match level to enter: back as a loss.
          Case{ZKIngameGameKind::MergeMatch, true, true, ZKFieldContentsType::MergeMatch, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ZKIngameStartInfo start = StartOf(SampleStage);
        // The kind is written over the start info of a normal stage. The board is the same in
        // these cases, so the tab depends on the kind alone.
        start.GameKind = c.kind;
        ASSERT_NE(EnterStage(start), nullptr);
        auto end = std::make_shared<ZKEndStageUIMessage>();
        end->IsWin = c.win;
        end->IsMergeMatch = c.mergeMatch;
        Send(end);
        const ZKFieldSceneArgs* back = RunToField();
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->ReturnFromPlay);
        EXPECT_EQ(back->IsMyWin, c.won);
        EXPECT_EQ(back->StartTab, c.tab);
        EXPECT_EQ(ZKUILoading::Get()->GetLoadingType(), ZKLoadingType::SingleToField);
    }
}

// A Merge Match end (the Merge Match tutorial's) enters the current Merge
// Match level and plays it in the same scene; a refused entry leaves for the
// field as a loss.
TEST_F(IngameScene, AMergeMatchEndEntersTheCurrentLevelAndPlaysItHere)
{
    const auto mm = stages->FindFieldByLevel(ZKIngameGameKind::MergeMatch, 1);
    ASSERT_TRUE(mm.has_value());
    // Gives the scene a level to go on with. Without this hook the same message leaves as a loss,
    // as the last case of the test before shows.
    ZKIngameSceneParts::Get().MergeMatchLevel = [] { return 1; };
    struct Case
    {
        const char* name;
        int32_t tickets;
        bool entered;
    };
    for (const Case& c : {Case{"tickets enough", 5, true}, Case{"no ticket", 0, false}})
    {
        SCOPED_TRACE(c.name);
        // Made anew in both rounds, so the tickets and the last tried level of the first do not
        // reach the second.
        ZKRequestTestWorld requests;
        ZKMergeMatchTestRules rules;
        rules.layout = mm->StageMapUID;
        ZKMergeMatchHandlers::Register(*requests.processor, rules);
        auto& account = requests.data->Account;
        // The entry costs two tickets: 5 become 3 in the first case, and 0 is refused in the
        // second.
        account.MergeMatchData.Ticket = c.tickets;
        ZKIngameStartInfo start = StartOf(SampleStage);
        start.GameKind = ZKIngameGameKind::MergeMatch;
        // Set so that its absence from the next start info proves that a new one was made and the
        // old one not reused.
        start.IsMergeMatchTutorial = true;
        ZKIngameSceneFramework* scene = EnterStage(start);
        ASSERT_NE(scene, nullptr);
        auto end = std::make_shared<ZKEndStageUIMessage>();
        end->IsMergeMatch = true;
        Send(end);
        Run(5);
        if (!c.entered)
        {
            const ZKFieldSceneArgs* back = RunToField();
            ASSERT_NE(back, nullptr);
            EXPECT_FALSE(back->IsMyWin);
            EXPECT_EQ(back->StartTab, ZKFieldContentsType::MergeMatch);
            continue;
        }
        ASSERT_EQ(Scene(), scene) << "the next level plays in the same scene";
        // The scene's own start info and the one inside the context are both checked, since the
        // restart has to replace the first and set the play up from it.
        const ZKIngameStartInfo& next = scene->GetStartInfo();
        EXPECT_EQ(next.GameKind, ZKIngameGameKind::MergeMatch);
        EXPECT_FALSE(next.IsMergeMatchTutorial);
        EXPECT_EQ(next.FieldLevel, 1);
        EXPECT_EQ(next.Setting.StageUID, mm->StageMapUID);
        EXPECT_EQ(scene->GetContext()->GetStartInfo().Setting.StageUID, mm->StageMapUID)
            << "the play restarted";
        EXPECT_EQ(account.MergeMatchData.Ticket, 3) << "its entry was paid";
        EXPECT_EQ(account.OnlyClientData.LastTryMergeMatchLevel, 1);
        // Leaves the play while this round's request world and rules still exist; they go out of
        // scope at the end of the round.
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InField, std::make_shared<ZKFieldSceneArgs>()));
        ASSERT_NE(RunToField(), nullptr);
    }
}

// Entering a play records where the player is, by the play's kind.
TEST_F(IngameScene, EnteringAPlayRecordsThePlayPlaceOfItsKind)
{
    std::vector<std::pair<ZKPlayPlace, int32_t>> places;
    ZKIngameSceneParts::Get().SetPlayPlace = [&](ZKPlayPlace place, int32_t level)
    { places.emplace_back(place, level); };
    struct Case
    {
        ZKIngameGameKind kind;
        bool infinite;
        ZKPlayPlace place;
    };
    // The infinite play is a normal stage by its kind, and the flag alone gives it a place of its
    // own. The other cases differ by kind.
    for (const Case c : {Case{ZKIngameGameKind::Normal, false, ZKPlayPlace::NormalStage},
                         Case{ZKIngameGameKind::Normal, true, ZKPlayPlace::InfiniteStage},
                         Case{ZKIngameGameKind::Puzzle, false, ZKPlayPlace::PuzzleStage},
                         Case{ZKIngameGameKind::MergeMatch, false, ZKPlayPlace::MergeMatchStage},
                         Case{ZKIngameGameKind::PVP, false, ZKPlayPlace::Pvp}})
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        places.clear();
        ZKIngameStartInfo start = StartOf(SampleStage);
        start.GameKind = c.kind;
        start.IsInfinite = c.infinite;
        start.FieldLevel = 7;
        ASSERT_NE(EnterStage(start), nullptr);
        // Compares the whole list, so a place recorded twice during one entry would fail as well.
        // Level 7 was set by hand and has to pass through unchanged.
        EXPECT_EQ(places, (std::vector<std::pair<ZKPlayPlace, int32_t>>{{c.place, 7}}));
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InField, std::make_shared<ZKFieldSceneArgs>()));
        ASSERT_NE(RunToField(), nullptr);
    }
}

// The saves' notices wait while the play may not pause: in a PvP play and
// while a tutorial step runs.
TEST_F(IngameScene, TheSavesNoticesAreShownOnlyWhereThePlayMayPause)
{
    int asked = 0;
    ZKIngameSceneParts::Get().ShowSaveNotices = [&] { ++asked; };
    ASSERT_NE(EnterStage(StartOf(SampleStage)), nullptr);
    for (int i = 0; i < 600 && !Scene()->GetContext()->CanPause(); ++i)
        world.RunFrame(kFrame);
    ASSERT_TRUE(Scene()->GetContext()->CanPause());
    // Frames during the wait above may have asked already, so the count starts from 0 here. One
    // frame then gives exactly one request.
    asked = 0;
    Run(1);
    EXPECT_EQ(asked, 1) << "asked in a frame the play may pause";
    journal.stepRunning = true;
    Run(3);
    EXPECT_EQ(asked, 1) << "not while a tutorial step runs";
    journal.stepRunning = false;

    ASSERT_TRUE(manager->NextScene(ZKSceneType::InField, std::make_shared<ZKFieldSceneArgs>()));
    ASSERT_NE(RunToField(), nullptr);
    ZKIngameStartInfo pvp = StartOf(SampleStage);
    pvp.GameKind = ZKIngameGameKind::PVP;
    ASSERT_NE(EnterStage(pvp), nullptr);
    // Set to 0 after the entry, so what is counted are the 30 frames of the running PvP play.
    asked = 0;
    Run(30);
    EXPECT_EQ(asked, 0) << "never in a PvP play";
}

TEST_F(IngameScene, AnEndStageThatWaitsForTheLoadingScreenLeavesTwoFramesAfterItHasGone)
{
    std::vector<std::pair<std::string, bool>> locks;
    // The key arrives as a view and is stored as a string of its own, so the list does not depend
    // on how long the caller's text lives.
    ZKIngameSceneParts::Get().DirectLock = [&](std::string_view key, bool lock)
    { locks.emplace_back(key, lock); };
    ASSERT_NE(EnterStage(StartOf(SampleStage)), nullptr);
    ZKUILoading* loading = ZKUILoading::Get();
    ASSERT_NE(loading, nullptr);
    // The loading screen is put up by hand and stays until the test takes it down, which makes the
    // length of the wait the test's choice.
    loading->SetActive(true);
    auto end = std::make_shared<ZKEndStageUIMessage>();
    end->WaitForLoading = true;
    end->IsWin = true;
    Send(end);
    // Half a second of frames, to tell a scene that waits from one that is just slow to leave.
    Run(30);
    EXPECT_FALSE(manager->IsChanging()) << "still waiting for the loading screen";
    const std::pair<std::string, bool> locked{"WaitinLoadingEndGoToField", true};
    EXPECT_EQ(locks, (std::vector<std::pair<std::string, bool>>{locked})) << "no input while it waits";
    loading->SetActive(false);
    // Even with the screen gone, these two frames must pass before the change begins. A scene that
    // left at once would fail here.
    Run(2);
    EXPECT_FALSE(manager->IsChanging()) << "two frames after the screen has gone";
    const ZKFieldSceneArgs* back = RunToField();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsMyWin);
    // Two entries in all: the lock is set once and not again in each waiting frame, and it is
    // freed once with the same key.
    EXPECT_EQ(locks,
              (std::vector<std::pair<std::string, bool>>{locked, {"WaitinLoadingEndGoToField", false}}))
        << "freed as it leaves";
}

// The play's own end (a stored play that does not replay ends this way) goes
// through the scene host: its wait-for-loading flag reaches the scene, which
// waits with the input locked before it leaves.
TEST_F(IngameScene, ThePlaysEndThatWaitsForTheLoadingScreenReachesTheScene)
{
    std::vector<std::pair<std::string, bool>> locks;
    ZKIngameSceneParts::Get().DirectLock = [&](std::string_view key, bool lock)
    { locks.emplace_back(key, lock); };
    const ZKIngameStartInfo start = StartOf(SampleStage);
    ASSERT_NE(EnterStage(start), nullptr);
    ZKUILoading* loading = ZKUILoading::Get();
    ASSERT_NE(loading, nullptr);
    loading->SetActive(true);
    // A host of the test's own, next to the one in the scene. What it sends goes over the shared
    // message bus, so the scene hears it like the end of its own play.
    ZKIngameSceneHost host(start);
    // This is the play's end message and not the scene's. The host has to carry the flag over from
    // one type to the other. IsWin keeps its default, which the field gets as a loss.
    ZKEndStageMessage end;
    end.WaitForLoading = true;
    host.SendEndStage(end);
    Run(30);
    EXPECT_FALSE(manager->IsChanging()) << "still waiting for the loading screen";
    EXPECT_EQ(locks, (std::vector<std::pair<std::string, bool>>{{"WaitinLoadingEndGoToField", true}}));
    loading->SetActive(false);
    const ZKFieldSceneArgs* back = RunToField();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsMyWin);
}

TEST_F(IngameScene, AnImmediateStartWithoutAStartInfoGoesBackAsALoss)
{
    ASSERT_NE(EnterStage(StartOf(SampleStage)), nullptr);
    // Sent with nothing filled in: there is no stage to start, so the scene cannot stay.
    Send(std::make_shared<ZKStartStageImmediateMessage>());
    const ZKFieldSceneArgs* back = RunToField();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsMyWin);
}

// A restart plays the new start info with its own seed, on the same context,
// exactly as a fresh setup of that start and seed would.
TEST_F(IngameScene, ARestartReplaysTheStartInfoWithItsSeed)
{
    ZKIngameSceneFramework* scene = EnterStage(StartOf(SampleStage), true);
    ASSERT_NE(scene, nullptr);
    ZKIngameContext* context = scene->GetContext();
    Run(60);
    ASSERT_EQ(Scene(), scene);
    ASSERT_GT(context->GetCommandQueue().GetRecordedCount(), 0) << "the first play was under way";

    // Another seed than the first play's 4711, so a restart that kept the old one would be seen.
    const ZKIngameStartInfo again = StartOf(SampleStage, 977);
    auto restart = std::make_shared<ZKStartStageImmediateMessage>();
    restart->StartInfo = again;
    restart->KeepViews = true;
    Send(restart);
    // The message is handled in the next frame and not inside Send. Clearing here leaves just the
    // calls of the restart in the journal.
    journal.calls.clear();
    world.RunFrame(kFrame);
    ASSERT_EQ(scene->GetContext(), context) << "the same context serves the retry";
    EXPECT_EQ(scene->GetRestartCount(), 1);
    // The flag belongs to a single restart. If it stayed up, the next one would keep its views
    // without having asked for it.
    EXPECT_FALSE(scene->IsKeepViewsOnRestart()) << "cleared once the new play has started";
    EXPECT_EQ(context->GetPlaySeed(), 977);
    EXPECT_TRUE(journal.Has("Effects.HideAllActive"));
    EXPECT_LT(journal.IndexOf("Effects.HideAllActive"), journal.IndexOf("Main.CloseAllPopups"));

    ZKHeadlessIngameHost host;
    ZKHeadlessPresentation presentation;
    // A second context built from nothing, for comparison. It borrows the scene's services but
    // gets a host and a presentation of its own, so setting it up does not disturb the running
    // play.
    ZKIngameContext fresh;
    ZKIngameContext::Services services = context->GetServices();
    services.Host = &host;
    services.Presentation = &presentation;
    ASSERT_TRUE(fresh.Wire(services));
    ASSERT_TRUE(fresh.SetupGame(again, again.RandomSeed).ok());
    EXPECT_EQ(*context->GetBoard().ComputeChecksum(), *fresh.GetBoard().ComputeChecksum());
    EXPECT_EQ(context->GetPlaySeed(), fresh.GetPlaySeed());
}

TEST_F(IngameScene, EveryFifthImmediateRestartCleansTheResourceCacheOnce)
{
    ZKIngameSceneFramework* scene = EnterStage(StartOf(SampleStage));
    ASSERT_NE(scene, nullptr);
    CountingLoader::Releases = 0;
    ZKResourceLoaderRegistry::Register(std::make_unique<CountingLoader>());
    // One entry older than its lifetime: twice that time passes right after it is added. It stays
    // in the cache until something cleans it, which is what shows when the clean happens.
    ASSERT_TRUE(ZKResourceCache::Add("Test/Expired", std::make_shared<int>(1), typeid(int)));
    ZKResourceCache::Tick(ZKResourceCache::GetLifetime() * 2);
    for (int restart = 1; restart <= 7; ++restart)
    {
        SCOPED_TRACE(restart);
        auto message = std::make_shared<ZKStartStageImmediateMessage>();
        message->StartInfo = StartOf(SampleStage);
        Send(message);
        world.RunFrame(kFrame);
        // The count runs 1, 2, 3, 4, 0, 1, 2 over the seven restarts. The fifth sets it back to 0
        // and cleans, and the sixth and seventh leave the release count at 1.
        EXPECT_EQ(scene->GetRestartCount(), restart % 5);
        EXPECT_EQ(CountingLoader::Releases, restart >= 5 ? 1 : 0);
        EXPECT_EQ(ZKResourceCache::Contains("Test/Expired"), restart < 5);
    }
}

TEST_F(IngameScene, StoryFadesTutorialFocusBoughtItemsAndSkippedTutorialsReachTheirParts)
{
    ZKIngameSceneFramework* scene = EnterStage(StartOf(SampleStage));
    ASSERT_NE(scene, nullptr);
    // Entering the stage may have left lines here, so the list is emptied before the messages
    // under test.
    journal.focus.clear();

    auto fadeIn = std::make_shared<ZKStartStoryTellingMessage>();
    fadeIn->Duration = 0.5f;
    auto fadeOut = std::make_shared<ZKEndStoryTellingMessage>();
    fadeOut->Duration = 0.25f;
    Send(fadeIn);
    Send(fadeOut);
    world.RunFrame(kFrame);
    EXPECT_EQ(journal.fades, (std::vector<std::pair<bool, float>>{{true, 0.5f}, {false, 0.25f}}));

    // Over the result the fade-out is dropped; a fade-in still plays.
    ASSERT_TRUE(scene->GetContext()->GetGameMode()->ChangeState(ZKIngameProcessKind::ResultGame));
    journal.fades.clear();
    // Send takes its own shared pointer, so the two messages from above can be sent again. The
    // order is turned round: the dropped fade-out must not hold back the fade-in behind it.
    Send(fadeOut);
    Send(fadeIn);
    world.RunFrame(kFrame);
    EXPECT_EQ(journal.fades, (std::vector<std::pair<bool, float>>{{true, 0.5f}}));

    auto focus = [](bool on, bool raise, std::vector<ZKGridPoint> points, float delay)
    {
        auto m = std::make_shared<ZKTutorialFocusBlockMessage>();
        m->On = on;
        m->Raise = raise;
        m->Points = std::move(points);
        m->Delay = delay;
        return m;
    };
    // Three messages leave two lines. The second asks for a focus that is already on, so its other
    // point and its missing raise are ignored; the third turns the focus off.
    Send(focus(true, true, {{2, 3}, {4, 5}}, 0.5f));
    Send(focus(true, false, {{0, 0}}, 0.0f)); // already on: nothing changes
    Send(focus(false, false, {}, 0.0f));
    world.RunFrame(kFrame);
    EXPECT_EQ(journal.focus, (std::vector<std::string>{"on raised 2,3 4,5 after 500ms", "off after 0ms"}));
    EXPECT_FALSE(scene->IsTutorialFocusOn());

    // Only consume items are looked up in the inventory.
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    ASSERT_NE(items, nullptr);
    std::vector<ZKItemData*> consume, other;
    items->GetItemListByType(ZKItemType::Consume, consume);
    items->GetItemListByType(ZKItemType::Weapon, other);
    // Both lists are indexed below, so the tables must have at least one item of either type.
    ASSERT_FALSE(consume.empty());
    ASSERT_FALSE(other.empty());
    auto bought = std::make_shared<ZKGoldShopBuySuccessMessage>();
    bought->Reward = std::make_shared<ZKRewardResult>();
    // A weapon and a consume item in one reward. The inventory must be asked for the second uid
    // alone.
    bought->Reward->ItemList = std::vector<ZKItemGrant>{{other[0]->UID, 1}, {consume[0]->UID, 2}};
    Send(bought);
    // Its reward stays null, so the scene must check for that before it reads the item list.
    Send(std::make_shared<ZKGoldShopBuySuccessMessage>()); // nothing bought
    world.RunFrame(kFrame);
    EXPECT_EQ(journal.countedItems, std::vector<uint32_t>{consume[0]->UID});
}

// Skipping the item tutorial of the stage where consume items open takes the
// player out of the block-select mode; any other skip leaves the play alone.
TEST_F(IngameScene, ASkippedItemTutorialCancelsTheBlockSelectModeOfItsOwnStageOnly)
{
    ZKIngameSceneFramework* scene = EnterStage(StartOf(SampleStage));
    ASSERT_NE(scene, nullptr);
    ZKIngameContext* context = scene->GetContext();
    for (int i = 0; i < 600 && context->GetGameMode()->CurrentKind() != ZKIngameProcessKind::InputIdle; ++i)
        world.RunFrame(kFrame);
    ASSERT_EQ(context->GetGameMode()->CurrentKind(), ZKIngameProcessKind::InputIdle);
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    const auto* tutorials = ZKTagCategoryInstance<ZKTutorialCategory>::Get();
    ASSERT_NE(common, nullptr);
    ASSERT_NE(tutorials, nullptr);
    // Takes the first tutorial whose start condition names a stage. One without a condition, or
    // with 0 there, could not be tied to a stage of its own.
    const ZKTutorialData* tutorial = nullptr;
    for (const auto& t : tutorials->Datas)
        if (!tutorial && t && t->StartConditionData && t->StartConditionData->Value1 != 0)
            tutorial = t.get();
    ASSERT_NE(tutorial, nullptr);
    const uint32_t stage = tutorial->StartConditionData->Value1;
    // The item tutorial belongs to the level right after UseConsumeStartLevel. The third case
    // below goes one further and must no longer match.
    const int32_t level = common->UseConsumeStartLevel + 1;
    struct Case
    {
        const char* what;
        uint32_t tutorialUid, stageUid;
        int32_t fieldLevel;
        // The other three cases differ from the first in one value each, so a failure points to
        // the condition that was not checked.
        bool cancelled;
    } cases[] = {
        {"its stage", tutorial->UID, stage, level, true},
        {"another stage", tutorial->UID, stage + 1, level, false},
        {"another level", tutorial->UID, stage, level + 1, false},
        {"no such tutorial", 0, stage, level, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The running play is told that it is another stage and level, which saves entering one
        // stage for each case.
        context->GetInfo().StageUID = c.stageUid;
        context->GetInfo().FieldLevel = c.fieldLevel;
        // Set again in each round, because the first case clears it and the others must find it
        // on.
        context->GetState().IsBlockSelectMode = true;
        auto skip = std::make_shared<ZKSkipTutorialMessage>();
        skip->TutorialUid = c.tutorialUid;
        Send(skip);
        Run(3);
        EXPECT_EQ(context->GetState().IsBlockSelectMode, !c.cancelled);
    }
    // The mode was switched on by the test and not by the play, so it is switched off again before
    // the scene is taken down.
    context->GetState().IsBlockSelectMode = false;
}

// A stored play replays its commands unseen; only then is the scene loaded
// and the play goes on from where it was stored.
TEST_F(IngameScene, AResumedPlayIsLoadedOnceItsCommandsAreReplayed)
{
    // The record is turned back into a start info through the stage tables further down, so the
    // play uses a stage that belongs to a numbered field.
    const auto level1 = stages->FindFieldByLevel(ZKIngameGameKind::Normal, 1);
    ASSERT_TRUE(level1.has_value());
    ZKIngameSceneFramework* live = EnterStage(StartOf(level1->StageMapUID), true);
    ASSERT_NE(live, nullptr);
    std::vector<uint8_t> record;
    int32_t storedRemain = 0;
    uint32_t storedBoard = 0;
    for (int i = 0; i < 2000 && Scene() == live; ++i)
    {
        world.RunFrame(kFrame);
        // Stored at a turn start, after a few moves.
        const ZKHeadlessIngameHost& answers = live->GetHost()->GetAnswers();
        // A new store is noticed by its changed bytes. The remaining turns and the board's
        // checksum are taken in the same frame, so they describe the state that this record must
        // lead back to.
        if (answers.HasLastStage && answers.LastStage != record)
        {
            record = answers.LastStage;
            storedRemain = live->GetContext()->GetInfo().RemainMoveTurn;
            storedBoard = *live->GetContext()->GetBoard().ComputeChecksum();
            // Three moves are enough to make the replay a real one. Breaking here, inside the
            // branch for a new store, keeps the record and the two stored numbers from the same
            // turn.
            if (live->GetContext()->GetCommandQueue().GetRecordedCount() >= 3)
                break;
        }
    }
    ASSERT_FALSE(record.empty()) << "the live play stored itself at a turn start";
    ASSERT_TRUE(manager->NextScene(ZKSceneType::InField, std::make_shared<ZKFieldSceneArgs>()));
    ASSERT_NE(RunToField(), nullptr);

    auto resumed =
        ZKIngameStartInfoBuilder::BuildFromRecord(*stages, ZKIngameLoadType::LoadLastStage, record);
    ASSERT_TRUE(resumed.ok()) << resumed.error().ToString();
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    // Swapped in around the entry alone, since the event under test is sent while the resumed play
    // loads. The recorder stays readable afterwards through the shared pointer.
    const auto oldSink = ZKAnalytics::SetSink(recorder);
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StartInfo = *resumed;
    ZKIngameSceneFramework* scene = Enter(args);
    // Put back before the ASSERT below, which returns from the test when it fails and would leave
    // the recorder in place for later tests.
    ZKAnalytics::SetSink(oldSink);
    ASSERT_NE(scene, nullptr) << "the fast-forward ended and set the loaded flag";
    ZKIngameContext* context = scene->GetContext();
    EXPECT_FALSE(context->IsFastForwarding());
    // The bot is off this time, so the count must equal the stored commands: all were replayed and
    // none was added.
    EXPECT_EQ(context->GetCommandQueue().GetRecordedCount(), static_cast<int>(resumed->Commands.size()));
    EXPECT_EQ(context->GetInfo().RemainMoveTurn, storedRemain) << "the play goes on at the stored turn";
    EXPECT_EQ(*context->GetBoard().ComputeChecksum(), storedBoard);
    ASSERT_EQ(recorder->Count("dev_StartLoadLastStage"), 1u);
    for (const ZKAnalytics::Event& e : recorder->GetEvents())
        if (e.name == "dev_StartLoadLastStage")
        {
            ASSERT_EQ(e.parameters.size(), 5u);
            // The level is written with four digits, so level 1 appears as "0001". The parameter
            // after it holds the number of stored commands.
            EXPECT_EQ(e.parameters[1], (std::pair<std::string, std::string>{"FieldLevel", "0001"}));
            EXPECT_EQ(e.parameters[2].second, std::to_string(resumed->Commands.size()));
        }
}

TEST_F(IngameScene, LeavingReleasesEveryPartOnceAndTheContextWithThem)
{
    ZKMessageBus* bus = ZKMessageSender::GetBus();
    ASSERT_NE(bus, nullptr);
    ZKIngameSceneFramework* scene = EnterStage(StartOf(SampleStage));
    ASSERT_NE(scene, nullptr);
    // The scene is the one receiver while it is alive, which gives the empty lists at the end
    // something to be compared with.
    EXPECT_EQ(bus->GetReceivers(static_cast<int32_t>(ZKMessageKind::EndStage)).size(), 1u);
    // Slowed down on purpose: leaving has to put the clock back to 1, or the field would run at
    // half speed.
    world.GetClock().SetTimeScale(0.5f);
    journal.calls.clear();

    auto end = std::make_shared<ZKEndStageUIMessage>();
    Send(end);
    ASSERT_NE(RunToField(), nullptr);
    EXPECT_EQ(journal.live, 0) << "every part the scene built is gone";
    for (const char* release :
         {"Effects.Release", "Tutorial.Release", "Sound.Release", "Main.Clear", "Main.Hide"})
        EXPECT_EQ(journal.Count(release), 1) << release;
    // The effects were handed the sound and the main screen when they were set up, so they are
    // released before either. The main screen is cleared last of these.
    EXPECT_LT(journal.IndexOf("Effects.Release"), journal.IndexOf("Tutorial.Release"));
    EXPECT_LT(journal.IndexOf("Tutorial.Release"), journal.IndexOf("Sound.Release"));
    EXPECT_LT(journal.IndexOf("Sound.Release"), journal.IndexOf("Main.Clear"));
    // A kind that stayed registered would still lead to a scene that no longer exists. A kind the
    // scene listens to in future belongs in this list too.
    for (const auto id :
         {ZKMessageKind::EndStage, ZKMessageKind::StartStageImmediate, ZKMessageKind::StartStoryTelling,
          ZKMessageKind::EndStoryTelling, ZKMessageKind::TutorialFocusBlock,
          ZKMessageKind::GoldShopBuySuccess, ZKMessageKind::SkipTutorial})
        EXPECT_TRUE(bus->GetReceivers(static_cast<int32_t>(id)).empty()) << static_cast<int>(id);
    EXPECT_EQ(ZKInputHelper::Instance()->Count(), 0);
    EXPECT_EQ(world.GetClock().GetTimeScale(), 1.0f);
}

// Inside the scene the play is the same play: the bot clears the sample
// stage with the same moves onto the same board as a plain headless play.
// The board is compared as the play ends, before the clear bonus, which
// draws from the clock.
TEST_F(IngameScene, AHeadlessPlayInsideTheSceneEndsAsThePlainHeadlessPlay)
{
    // What the two plays are compared by: the board at the end, the moves in order and the kinds
    // of requests.
    struct Outcome
    {
        uint32_t checksum = 0;
        std::vector<ZKPlayCommand> commands;
        std::vector<ZKIngameRequestKind> requests;
    };
    // Takes the board and the moves at the moment the play enters EndGame. The callback holds both
    // arguments by reference, so the context and the outcome must live as long as the play runs.
    auto watch = [](ZKIngameContext& context, Outcome& outcome)
    {
        context.GetGameMode()->OnStateEntered = [&context, &outcome](ZKIngameProcessKind kind)
        {
            if (kind == ZKIngameProcessKind::EndGame)
            {
                outcome.checksum = *context.GetBoard().ComputeChecksum();
                outcome.commands = context.GetCommandQueue().GetRecorded();
            }
        };
    };

    // Hears the end before the scene does, while the scene's play is still there.
    struct EndWatch final : ZKMessageReceiver
    {
        ZKIngameSceneFramework* scene = nullptr;
        std::vector<ZKIngameRequestKind> requests;
        void OnMessageProc(const ZKUIMessage&) override
        {
            // Copied out now, because the host that holds the requests goes away with the scene
            // once it acts on this message.
            for (const ZKIngameRequest& r : scene->GetHost()->GetAnswers().Requests)
                requests.push_back(r.Kind);
        }
    } end;
    // Registered before the scene is entered, so that it is ahead of the scene's own registration
    // for the same kind.
    end.RegistReceiver(static_cast<int32_t>(ZKMessageKind::EndStage));

    const ZKIngameStartInfo start = StartOf(SampleStage);
    ZKIngameSceneFramework* scene = EnterStage(start, true);
    ASSERT_NE(scene, nullptr);
    end.scene = scene;
    // A copy, since the scene's context will be gone by the time the plain play is wired from it.
    const ZKIngameContext::Services services = scene->GetContext()->GetServices();
    Outcome inScene;
    watch(*scene->GetContext(), inScene);
    // The current scene is compared first, so the old pointer is followed only while it still is
    // the current scene. The large limit leaves the bot room for a whole stage.
    for (int i = 0; i < 40000 && Scene() == scene && scene->GetContext(); ++i)
        world.RunFrame(kFrame);
    inScene.requests = end.requests;
    const ZKFieldSceneArgs* back = RunToField();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsMyWin);

    ZKHeadlessIngameHost host;
    ZKHeadlessPresentation presentation;
    ZKIngameContext plain;
    ZKIngameContext::Services plainServices = services;
    plainServices.Stages = stages.get(); // the scene's went with it
    plainServices.Screen = nullptr;      // and so did its main screen
    plainServices.Host = &host;
    plainServices.Presentation = &presentation;
    ASSERT_TRUE(plain.Wire(plainServices));
    ASSERT_TRUE(plain.SetupGame(start, start.RandomSeed).ok());
    // In the scene the AutoPlay argument asks for the bot; here it is switched on by hand, after
    // the setup.
    plain.GetBlockAI(start.MyActorId)->IsOn = true;
    Outcome alone;
    // Hooked in before Start, so no state change of the plain play can be missed.
    watch(plain, alone);
    ASSERT_TRUE(plain.Start());
    const ZKIngameFrame frame;
    for (int i = 0; i < 40000 && !host.HasLeft(); ++i)
        plain.Update(frame);
    ASSERT_EQ(host.EndStages.size(), 1u);
    EXPECT_TRUE(host.EndStages[0].IsWin);
    for (const ZKIngameRequest& r : host.Requests)
        alone.requests.push_back(r.Kind);

    // Two plays without a move would be equal as well, so the comparison below needs at least one.
    ASSERT_FALSE(alone.commands.empty());
    EXPECT_EQ(inScene.checksum, alone.checksum);
    // Fatal on purpose: the loop below indexes both lists up to this size.
    ASSERT_EQ(inScene.commands.size(), alone.commands.size());
    for (size_t i = 0; i < alone.commands.size(); ++i)
        EXPECT_EQ(inScene.commands[i], alone.commands[i]) << i;
    EXPECT_EQ(inScene.requests, alone.requests);
}

// With the request processor behind the scene, a numbered main level is
// entered there before its play: from the field, from `--stage N` and on the
// re-entry after the fail popup's retry. A refused entry plays nothing and
// goes back to the field as a loss, with the refusal in the log.
TEST_F(IngameScene, ANormalLevelIsEnteredThroughTheProcessorBeforeItsPlay)
{
    struct Case
    {
        const char* name;
        int32_t hearts;
        int32_t level;
        bool byLevelOnly; // the direct entry's arguments: a level, no start info
        bool entered;
        bool openEveryStage = false;
    };
    // Level 1 is open to the fresh account and level 3 is not. The last case asks for level 3
    // again and gets in only because OpenEveryStage is set.
    for (const Case& c : {Case{"from the field", 5, 1, false, true}, Case{"--stage N", 5, 1, true, true},
                          Case{"no hearts", 0, 1, false, false}, Case{"level locked", 5, 3, false, false},
                          Case{"level locked, every stage open", 5, 3, false, true, true}})
    {
        SCOPED_TRACE(c.name);
        ZKAppContext::Get().OpenEveryStage = c.openEveryStage;
        // Puts the flag back whichever way the round ends: at its last line, through the continue
        // of a refusal, or through an ASSERT that returns from the test.
        struct Reset
        {
            ~Reset() { ZKAppContext::Get().OpenEveryStage = false; }
        } reset;
        ZKRequestTestWorld requests;
        ZKStageTestRules rules;
        rules.data = requests.data.get();
        ZKStageHandlers::Register(*requests.processor, rules);
        std::vector<bool> retries;
        // Notes for each answered entry whether it was a retry. The first entry and the one after
        // the fail popup end up as false and true.
        requests.receiver.Register<ZKRequestKind::EnterNormalStage_Level>(
            [&retries](const ZKEnterNormalStageLevelResponse& r) { retries.push_back(r.IsRetry); });
        rules.SetHearts(c.hearts);
        const auto field = stages->FindFieldByLevel(ZKIngameGameKind::Normal, c.level);
        ASSERT_TRUE(field.has_value());
        auto args = std::make_shared<ZKIngameSceneArgs>();
        if (c.byLevelOnly)
            args->FieldLevel = c.level;
        else
            args->StartInfo = StartOf(field->StageMapUID);
        // Starts to record before the scene is asked for, so the line about a refusal cannot slip
        // by.
        ZKLogCapture log;
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, args));
        const auto& user = requests.data->Account.UserData;
        if (!c.entered)
        {
            const ZKFieldSceneArgs* back = RunToField();
            ASSERT_NE(back, nullptr);
            EXPECT_FALSE(back->IsMyWin);
            // A refusal must leave no trace in the account: no entry is counted, and the hearts
            // are what they were, 0 or 5.
            EXPECT_EQ(user.TotalEnterStageCount, 0);
            EXPECT_EQ(rules.HeartCount(), c.hearts);
            EXPECT_TRUE(std::ranges::any_of(log.Lines(), [](const std::string& line)
                                            { return line.find("was refused") != std::string::npos; }));
            continue;
        }
        for (int i = 0; i < 600 && !(Scene() && Scene()->IsLoaded() && !manager->IsLoading()); ++i)
            world.RunFrame(kFrame);
        ZKIngameSceneFramework* scene = Scene();
        ASSERT_NE(scene, nullptr);
        // The cases that get here begin with 5 hearts, so one entry leaves 4 and the retry below
        // leaves 3.
        EXPECT_EQ(rules.HeartCount(), 4) << "the entry spent a heart";
        EXPECT_EQ(user.TotalEnterStageCount, 1);
        EXPECT_EQ(requests.data->Account.OnlyClientData.LastTryStageLevel, c.level)
            << "its clear is accepted";

        // The fail popup's retry once its fail request was answered: the
        // failed play took its heart, the new try takes another and is
        // entered as a retry.
        requests.data->Account.OnlyClientData.LastTryStageLevel = 0;
        // The last tried level was just set to 0, so finding c.level there afterwards proves that
        // the re-entry wrote it again. Calling the game mode directly saves playing the stage to
        // its loss.
        scene->GetContext()->GetGameMode()->ReenterStage(false);
        world.RunFrame(kFrame);
        EXPECT_EQ(retries, (std::vector<bool>{false, true}));
        EXPECT_EQ(rules.HeartCount(), 3);
        EXPECT_EQ(user.TotalEnterStageCount, 2);
        EXPECT_EQ(requests.data->Account.OnlyClientData.LastTryStageLevel, c.level);
        ASSERT_TRUE(manager->NextScene(ZKSceneType::InField, std::make_shared<ZKFieldSceneArgs>()));
        ASSERT_NE(RunToField(), nullptr);
    }
}

namespace
{
// The scene of a player whose device speaks Korean.
class IngameSceneInKorean : public IngameScene
{
protected:
    // GoogleTest runs SetUp after the constructor, so the locale is known by the time the base
    // fixture boots the game.
    IngameSceneInKorean() { m_locale = "ko_KR.UTF-8"; }
};
} // namespace

// A stage without its HUD still speaks the player's language: the stand-in
// lines over the board and the back key's question.
TEST_F(IngameSceneInKorean, TheStandInOfAStageWithoutItsHudSpeaksThePlayersLanguage)
{
    ZKIngameSceneParts::Factories& parts = ZKIngameSceneParts::Get();
    // An empty factory makes the scene use its fallback main screen, whose pause question goes to
    // the Notice hook below.
    parts.MainScreen = {};
    std::string title, question;
    // Keeps the two texts and drops the answer, so the question stays open until the test ends.
    parts.Notice = [&](const std::string& t, const std::string& m, bool, std::function<void(bool)>)
    {
        title = t;
        question = m;
    };
    ZKIngameSceneFramework* scene = EnterStage(StartOf(SampleStage));
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < 600 && !scene->GetContext()->CanPause(); ++i)
        world.RunFrame(kFrame);
    Run(2);
    const auto texts = platform.GetLastFrame().GetTexts();
    // Read after the last frame and with no further step, so the number is the one that was drawn.
    const int32_t moves = scene->GetContext()->GetInfo().RemainMoveTurn;
    // The first line is the Korean form of the "Stage 102" that the English run shows. The numbers
    // are filled in here because they depend on the play.
    for (const std::string& line : {"스테이지 " + std::to_string(SampleStage),
                                    "남은 이동 " + std::to_string(moves), std::string("모서리")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end())
            << line << " in " << ::testing::PrintToString(texts);
    ASSERT_TRUE(ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape));
    EXPECT_EQ(title, "일시 정지");
    EXPECT_EQ(question, "포기하고 이 스테이지를 다시 할까요?");
}

// An account that has equipped no emotions yet still gets the ones every
// player starts with, and the bot shows them too: the picker is never empty.
TEST_F(IngameScene, APvpStageForAnAccountWithoutEmotionsGivesTheStartingOnes)
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    ASSERT_TRUE(fields != nullptr && fields->PvpTutorialStageMapUID != 0);
    ASSERT_TRUE(common != nullptr && !common->InitGiveEmotionItemDataList.empty());
    // The expected list comes from the same table the game reads, so a change of the starting
    // emotions does not break the test.
    std::vector<uint32_t> starting;
    for (const auto& give : common->InitGiveEmotionItemDataList)
        starting.push_back(give->ItemLinkUID);
    // Both sides leave their emotion lists empty, which is the case under test. The names are
    // there to tell the players apart in a failure.
    ZKIngameSceneParts::Get().PvpBotMatchSides = [](int32_t)
    {
        ZKIngameSceneParts::Factories::PvpBotMatch sides;
        sides.Me.NickName = "Dana";
        sides.Bot.NickName = "Rook";
        return std::optional(sides);
    };
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StageUID = fields->PvpTutorialStageMapUID;
    ASSERT_TRUE(manager->NextScene(ZKSceneType::InGame, args));
    for (int i = 0; i < 600 && !(Scene() && Scene()->IsLoaded() && !manager->IsLoading()); ++i)
        world.RunFrame(kFrame);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->GetSetupError(), "");
    // Checked first, since the loop below would pass without comparing anything if there were no
    // players.
    ASSERT_EQ(Scene()->GetContext()->GetStartInfo().Players.size(), 2u);
    for (const ZKIngamePlayerInfo& p : Scene()->GetContext()->GetStartInfo().Players)
        EXPECT_EQ(p.EmotionList, starting) << p.NickName;
}
