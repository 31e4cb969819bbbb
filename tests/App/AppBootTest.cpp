// The whole start of the game, headless: the entry, every boot step, the
// intro and the field scene, one frame at a time.
#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKAppView.h"
#include "ZKAtlasLibrary.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKDispatchQueue.h"
#include "ZKFieldSceneFramework.h"
#include "ZKFoundationStartup.h"
#include "ZKHeadlessBoot.h"
#include "ZKLoadingData.h"
#include "ZKLocalDataManager.h"
#include "ZKLoginScene.h"
#include "ZKLoginServices.h"
#include "ZKMain.h"
#include "ZKMessageBus.h"
#include "ZKResourceCache.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSceneLoadProcess.h"
#include "ZKSecurityKeys.h"
#include "ZKSingleton.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUILoading.h"
#include "ZKUILoadingObject.h"

#include "engine/FileStore.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Log.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class AppBoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, platform, m_data);
        m_oldSink = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view text)
            {
                if (level >= engine::LogLevel::Warning)
                    warnings.emplace_back(text);
            });
    }
    void TearDown() override
    {
        view.reset();
        ZKHeadlessBoot::Release();
        engine::Log::SetSink(m_oldSink);
        std::filesystem::remove_all(m_data);
    }

    ZKSceneFrameworkManager* Boot()
    {
        view = std::make_unique<ZKAppView>(world, loop);
        return ZKHeadlessBoot::Start(world);
    }
    // Frames until the field is current and its load is over; -1 past the limit.
    int RunToField(ZKSceneFrameworkManager* m, int limit = 600)
    {
        for (int i = 1; i <= limit; ++i)
        {
            world.RunFrame(kFrame);
            if (ZKHeadlessBoot::IsInField(m))
                return i;
        }
        return -1;
    }
    // After a change to the intro: through the intro and its login back to the field.
    int ReturnToField(ZKSceneFrameworkManager* m)
    {
        for (int i = 0; i < 600 && m->CurrentSceneType() != ZKSceneType::Intro; ++i)
            world.RunFrame(kFrame);
        return m->CurrentSceneType() == ZKSceneType::Intro ? RunToField(m) : -1;
    }

    engine::World world;
    engine::HeadlessPlatform platform;
    engine::PlatformLoop loop{world, platform};
    std::unique_ptr<ZKAppView> view;
    std::vector<std::string> warnings;
    std::filesystem::path m_data;
    engine::Log::Sink m_oldSink;
};

// Counts frames of each boot load function: every one runs in a frame of its own.
TEST_F(AppBoot, BootsThroughEveryStepIntoTheField)
{
    std::vector<std::pair<std::string, int64_t>> ran;
    for (const ZKBootStep step : ZKBootServices::StepsOf(ZKBootStepKind::Load))
        if (!ZKBootServices::IsFilled(step))
            ZKBootServices::Register(
                step, {[&ran, step, this]
                       { ran.emplace_back(ZKBootServices::NameOf(step), world.GetClock().GetFrameCount()); },
                       {}});
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetObject().GetName(), "ZKSceneFrameworkManager");
    EXPECT_EQ(ZKAppEnvironment::GetLanguage(), ZKLanguage::ENG);
    // The first loading screen is up before the first frame ends.
    world.RunFrame(kFrame);
    auto* process = dynamic_cast<ZKSceneLoadProcess*>(m->GetLoadProcess());
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(process->Loading()->IsActive());
    // The intro waits for the screen's show animation before it collects its load.
    for (int i = 0; i < 60 && process->GetLoadList().Count() == 0; ++i)
        world.RunFrame(kFrame);
    ASSERT_EQ(process->GetLoadList().Count(), 15u + 1u)
        << "15 boot functions with text tables, then the intro's";
    EXPECT_EQ(process->GetLoadList().GetNames().front(), "Version");
    EXPECT_EQ(process->GetLoadList().GetNames().back(), "LoadLocalData");

    const int frames = RunToField(m);
    ASSERT_GT(frames, 0);
    // Every load step but Version, the two pools and the sound's two, which the boot fills itself.
    ASSERT_EQ(ran.size(), 10u);
    for (size_t i = 1; i < ran.size(); ++i)
        EXPECT_GT(ran[i].second, ran[i - 1].second)
            << ran[i].first << " shares a frame with " << ran[i - 1].first;
    EXPECT_TRUE(ZKAppEnvironment::IsBootDone());
    EXPECT_FALSE(process->Loading()->IsActive()) << "the field's load hides the screen";
    const auto* field = dynamic_cast<const ZKFieldSceneFramework*>(m->CurrentFramework());
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->GetStages().empty()) << "the sample stages of the shipped tables";
    const auto texts = platform.GetLastFrame().GetTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ZK Match"), texts.end());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The atlases the build drew are in before the first scene, the way authored
// art would be, and go with the boot's teardown.
TEST_F(AppBoot, TheGameAtlasesAreLoadedAtStartUp)
{
    ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    ASSERT_NE(atlases, nullptr);
    EXPECT_GE(atlases->GetAtlasCount(), 6u);
    const std::pair<const char*, const char*> sprites[] = {{"Atlas/IngameBlockAtlas1_Light", "item_Red"},
                                                           {"Atlas/IngameBlockAtlas2", "G_CarpetBundle"},
                                                           {"Atlas/CommonUIAtlas", "btn_common"},
                                                           {"Atlas/CommonUIAtlas", "South Korea"}};
    for (const auto& [atlas, name] : sprites)
    {
        engine::ui::SpriteFrame frame;
        ASSERT_TRUE(atlases->FindSprite(atlas, name, frame)) << atlas << " " << name;
        EXPECT_NE(frame.texture, engine::NoTexture);
        EXPECT_NE(frame.grey, engine::NoTexture) << "the grey copy is made at load";
    }
    EXPECT_GE(platform.GetTextureCount(), 2 * atlases->GetAtlasCount());
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    view.reset();
    ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
    EXPECT_EQ(ZKAtlasLibrary::Shared(), nullptr);
}

TEST_F(AppBoot, WithoutAnAtlasFolderNothingIsLoadedAndAMissingOneIsSaid)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    EXPECT_EQ(ZKAtlasLibrary::Shared(), nullptr);
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    ZKAppContext::Get().AtlasFolder = m_data / "no-such-assets";
    ZKAtlasLibrary::LoadShared();
    ASSERT_NE(ZKAtlasLibrary::Shared(), nullptr);
    EXPECT_EQ(ZKAtlasLibrary::Shared()->GetAtlasCount(), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no atlases"), std::string::npos) << warnings[0];
}

TEST_F(AppBoot, TheStepsNoSubsystemFillsYetAreListed)
{
    std::vector<std::string> empty;
    for (const ZKBootStep step : ZKBootServices::EmptySteps())
        empty.emplace_back(ZKBootServices::NameOf(step));
    const std::vector<std::string> expected = {
        "SaveKeys",     "LetterBox",         "Analytics",   "SignIn",      "LocalPush", "UnbiasedTime",
        "Purchases",    "ContentsManagers",  "InputAndAds", "PlayerLogic", "UIRoot",    "Popups",
        "GoodsDisplay", "AlbumAndCharacter", "EffectPool",  "BlockViews"};
    EXPECT_EQ(empty, expected);
}

// A pause or a quit may be the last the game sees of the process: a change
// made just before it is on disk when it returns, without another frame; the
// next start reads it back.
TEST_F(AppBoot, APauseOrAQuitWritesTheChangedSaveAndTheNextStartReadsIt)
{
    const std::filesystem::path file = m_data / "Saves" / "userdb.mwa";
    const struct
    {
        const char* name;
        void (*send)(engine::World&);
    } cases[] = {{"pause", [](engine::World& w) { w.SendApplicationPause(true); }},
                 {"quit", [](engine::World& w) { w.SendApplicationQuit(); }}};
    int32_t gold = 100;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKSceneFrameworkManager* m = Boot();
        ASSERT_GT(RunToField(m), 0);
        ZKLocalDataManager* saves = ZKSingleton<ZKLocalDataManager>::Instance();
        ASSERT_NE(saves, nullptr);
        EXPECT_EQ(saves->Account.UserData.Gold, gold == 100 ? 0 : gold) << "read at the boot";
        saves->Account.UserData.Gold = ++gold;
        saves->MarkAccountDirty();
        c.send(world);
        std::vector<uint8_t> bytes;
        ASSERT_FALSE(engine::FileStore::Disk().ReadAll(file, 1u << 20, bytes));
        auto onDisk =
            ZKLocalDataManager::Decode<ZKLocalData_Account>(bytes, ZKSecurityKeys::Current().NumericKey);
        ASSERT_TRUE(onDisk.ok());
        EXPECT_EQ(onDisk->UserData.Gold, gold);
        ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
        EXPECT_EQ(ZKSingleton<ZKLocalDataManager>::Instance(), nullptr) << "released with the boot";
        view.reset();
        ZKBootServices::UnregisterAll();
        ZKBootLoadProcess::RegisterBuiltInSteps();
        ZKAppEnvironment::Reset();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(AppBoot, TearsDownInOrderWhenTheManagerGoes)
{
    std::vector<std::string> order;
    for (const ZKBootStep step : {ZKBootStep::SaveKeys, ZKBootStep::GameProperty, ZKBootStep::Analytics,
                                  ZKBootStep::UnbiasedTime, ZKBootStep::Purchases, ZKBootStep::UIRoot,
                                  ZKBootStep::Popups, ZKBootStep::EffectPool, ZKBootStep::BlockViews})
        ZKBootServices::Register(
            step, {[] {}, [&order, step] { order.emplace_back(ZKBootServices::NameOf(step)); }});
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    EXPECT_NE(ZKSingleton<ZKMessageBus>::Instance(), nullptr);
    ZKSingleton<ZKSceneFrameworkManager>::DestroyInstance();
    // The popup manager first, the services next, then the pools, the UI root last.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Popups", "UnbiasedTime", "Purchases", "GameProperty", "Analytics",
                                        "SaveKeys", "BlockViews", "EffectPool", "UIRoot"}));
    EXPECT_EQ(ZKSingleton<ZKMessageBus>::Instance(), nullptr);
    EXPECT_EQ(ZKResourceCache::Count(), 0u);
    EXPECT_FALSE(ZKAppEnvironment::IsBootDone());
}

TEST_F(AppBoot, ASecondChangeWhileOneIsInProgressIsRefused)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    warnings.clear();
    // Two quick calls: the first starts, the second would release the field twice.
    ASSERT_TRUE(m->NextScene(ZKSceneType::Intro));
    EXPECT_TRUE(m->IsChanging());
    EXPECT_FALSE(m->NextScene(ZKSceneType::Intro));
    EXPECT_FALSE(m->NextScene(ZKSceneType::InField)) << "the field is still current but going";
    ASSERT_EQ(warnings.size(), 1u) << "the current type is refused without a word, as always";
    EXPECT_NE(warnings[0].find("refused"), std::string::npos);
    // The one change goes through, and the login after it comes back to the field.
    ASSERT_GT(ReturnToField(m), 0);
    EXPECT_EQ(warnings.size(), 1u);
}

// A change asked for while the boot's load functions run would release the
// intro under them and queue every boot step a second time.
TEST_F(AppBoot, AChangeDuringTheBootLoadIsRefusedAndEveryStepRunsOnce)
{
    std::map<std::string, int> runs;
    for (const ZKBootStep step : ZKBootServices::StepsOf(ZKBootStepKind::Load))
        if (!ZKBootServices::IsFilled(step))
            ZKBootServices::Register(
                step, {[&runs, step] { ++runs[std::string(ZKBootServices::NameOf(step))]; }, {}});
    ZKSceneFrameworkManager* m = Boot();
    for (int i = 0; i < 600 && runs["Purchases"] == 0; ++i)
        world.RunFrame(kFrame);
    ASSERT_EQ(runs["Purchases"], 1);
    ASSERT_EQ(runs["BlockViews"], 0) << "the boot load is half way";
    warnings.clear();
    EXPECT_TRUE(m->IsChanging());
    EXPECT_FALSE(m->NextScene(ZKSceneType::InField, std::make_shared<ZKFieldSceneArgs>(), false,
                              ZKLoadingShowType::OnlyHide));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("refused"), std::string::npos);
    ASSERT_GT(RunToField(m), 0) << "the login's own change still goes through";
    EXPECT_FALSE(runs.empty());
    for (const auto& [name, count] : runs)
        EXPECT_EQ(count, 1) << name;
    EXPECT_EQ(warnings.size(), 1u);
}

// Back from the intro, the field is current but its load functions have not
// run: a change then would release the field under its own load.
TEST_F(AppBoot, AChangeDuringTheFieldLoadIsRefusedUntilTheLoadIsThrough)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    ASSERT_TRUE(m->NextScene(ZKSceneType::Intro));
    ZKSceneBaseLoadProcess* process = m->GetLoadProcess();
    for (int i = 0;
         i < 600 && !(m->CurrentSceneType() == ZKSceneType::InField && process->GetLoadList().Count() > 0);
         ++i)
        world.RunFrame(kFrame);
    ASSERT_EQ(m->CurrentSceneType(), ZKSceneType::InField);
    const std::vector<std::string> fieldLoad = process->GetLoadList().GetNames();
    ASSERT_FALSE(fieldLoad.empty());
    warnings.clear();
    EXPECT_FALSE(m->NextScene(ZKSceneType::Intro, nullptr, false, ZKLoadingShowType::OnlyHide));
    EXPECT_EQ(process->GetLoadList().GetNames(), fieldLoad) << "the field's load is left as it was";
    ASSERT_GT(RunToField(m), 0);
    EXPECT_EQ(m->CurrentSceneType(), ZKSceneType::InField);
    EXPECT_EQ(warnings.size(), 1u);
    // Once the field's load is through, the same change is taken.
    EXPECT_FALSE(m->IsChanging());
    EXPECT_TRUE(m->NextScene(ZKSceneType::Intro, nullptr, false, ZKLoadingShowType::OnlyHide));
    EXPECT_GT(ReturnToField(m), 0);
}

// A framework whose load functions each log their name and take a frame.
class LoggingFramework final : public ZKSceneBase
{
public:
    LoggingFramework(std::vector<std::string>& ran, std::vector<std::string> names)
        : m_ran(ran), m_names(std::move(names))
    {
    }
    void OnRelease() override {}
    void OnSetArgument(const ZKSceneChangeArgs*) override {}
    engine::Routine OnStartRoutine() override { co_await engine::NextFrame{}; }
    void OnLateUpdate() override {}
    void OnStartedUpdate() override {}
    void OnInitialize() override {}
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override
    {
        for (const std::string& name : m_names)
            list.Add(name,
                     [this, name]
                     {
                         m_ran.push_back(name);
                         return true;
                     });
    }

private:
    std::vector<std::string>& m_ran;
    std::vector<std::string> m_names;
};

TEST(AppSceneLoad, AnAbandonedLoadDropsTheFunctionsItHadNotRun)
{
    engine::World world;
    world.MakeCurrent();
    auto* process = world.CreateObject("LoadProcess")->AddComponent<ZKSceneBaseLoadProcess>();
    std::vector<std::string> ran;
    LoggingFramework first(ran, {"A1", "A2", "A3", "A4"});
    LoggingFramework second(ran, {"B1"});
    first.CollectLoadList(process->GetLoadList(), process->GetSceneList());
    process->StartLoad(&first, 0, false, ZKLoadingShowType::OnlyHide);
    for (int i = 0; i < 60 && ran.size() < 2; ++i)
        world.RunFrame(kFrame);
    ASSERT_EQ(ran, (std::vector<std::string>{"A1", "A2"}));
    process->Abandon(&first);
    EXPECT_EQ(process->GetLoadList().Count(), 0u);
    second.CollectLoadList(process->GetLoadList(), process->GetSceneList());
    second.SetLoaded(true);
    process->StartLoad(&second, 0, false, ZKLoadingShowType::OnlyHide);
    for (int i = 0; i < 60 && process->GetLoadState() != ZKLoadState::LoadingDone; ++i)
        world.RunFrame(kFrame);
    EXPECT_EQ(process->GetLoadState(), ZKLoadState::LoadingDone);
    EXPECT_EQ(ran, (std::vector<std::string>{"A1", "A2", "B1"}));
}

// A second entry object in the same process only removes itself, a second
// later, whatever start scene it names.
TEST_F(AppBoot, ASecondEntryIsDestroyedAfterASecondWhateverItsStartScene)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    const ZKSceneType starts[] = {ZKSceneType::None, ZKSceneType::Intro};
    std::vector<engine::Handle<ZKMain>> entries;
    for (const ZKSceneType start : starts)
    {
        engine::Object* o = world.CreateObject("Main");
        o->SetActive(false);
        auto* entry = o->AddComponent<ZKMain>();
        entry->m_StartScene = start;
        o->SetActive(true);
        entries.emplace_back(entry);
    }
    for (int i = 0; i < 55; ++i)
        world.RunFrame(kFrame);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_TRUE(static_cast<bool>(entries[i])) << ZKSceneTypeName(starts[i]) << ": kept for its second";
    for (int i = 0; i < 10; ++i)
        world.RunFrame(kFrame);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_FALSE(static_cast<bool>(entries[i])) << ZKSceneTypeName(starts[i]);
    EXPECT_EQ(ZKSingleton<ZKSceneFrameworkManager>::Instance(), m);
    EXPECT_EQ(m->CurrentSceneType(), ZKSceneType::InField);
}

TEST_F(AppBoot, RefusesTheCurrentTypeAndTypesWithoutAFramework)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    for (const ZKSceneType t : {ZKSceneType::InField, ZKSceneType::Login, ZKSceneType::InGameData,
                                ZKSceneType::Tool, ZKSceneType::AchievementEditor})
        EXPECT_FALSE(m->NextScene(t)) << ZKSceneTypeName(t);
}

// A consent service that never answers.
class SilentConsent final : public ZKIConsentService
{
public:
    void RequestUpdate(std::function<void(const std::string&, bool)>) override {}
    void ShowForm(std::function<void()>) override {}
};

TEST_F(AppBoot, ConsentThatNeverAnswersTimesOut)
{
    struct Case
    {
        const char* consent;
        bool silent;
    };
    const int timeoutFrames = static_cast<int>(ZKLoginScene::ConsentTimeoutSeconds / kFrame);
    for (const Case c :
         {Case{"the stand-in answers at once", false}, Case{"a service that never answers", true}})
    {
        SCOPED_TRACE(c.consent);
        TearDown();
        SetUp();
        if (c.silent)
            ZKLoginServices::SetConsent(std::make_shared<SilentConsent>());
        ZKSceneFrameworkManager* m = Boot();
        // The intro is released once the field is current: watch its flag while it lives.
        bool timedOut = false;
        int frames = 0;
        for (; frames < timeoutFrames + 300 && m->CurrentSceneType() != ZKSceneType::InField; ++frames)
        {
            world.RunFrame(kFrame);
            if (const auto* intro = dynamic_cast<const ZKLoginScene*>(m->CurrentFramework()))
                timedOut = intro->IsConsentTimedOut();
        }
        ASSERT_EQ(m->CurrentSceneType(), ZKSceneType::InField) << "the field follows either way";
        EXPECT_EQ(timedOut, c.silent);
        if (c.silent)
        {
            EXPECT_GE(frames, timeoutFrames) << "not before the time-out";
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("no consent answer"), std::string::npos) << warnings[0];
        }
        else
        {
            EXPECT_LT(frames, timeoutFrames / 2);
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        }
    }
}

// The intro's load never ends: it must be stopped by the field's load, not
// linger over the released intro, and the field's own load must end.
TEST_F(AppBoot, TheIntroLoadEndsWhenTheNextLoadStarts)
{
    ZKSceneFrameworkManager* m = Boot();
    auto* process = dynamic_cast<ZKSceneLoadProcess*>(m->GetLoadProcess());
    ASSERT_NE(process, nullptr);
    engine::RoutineScheduler& routines = world.GetRoutines();
    engine::RoutineId introLoad, fieldLoad;
    bool introStoppedFirst = false;
    for (int i = 0; i < 600 && !fieldLoad; ++i)
    {
        world.RunFrame(kFrame);
        const engine::RoutineId now = process->GetRunningLoad();
        if (m->CurrentSceneType() == ZKSceneType::Intro && now)
            introLoad = now;
        else if (introLoad && now && now != introLoad)
        {
            fieldLoad = now;
            introStoppedFirst = !routines.IsRunning(introLoad);
        }
    }
    ASSERT_TRUE(introLoad) << "the intro had a load of its own";
    ASSERT_TRUE(fieldLoad) << "the field's load followed";
    EXPECT_TRUE(introStoppedFirst) << "the intro's load ends as the field's begins";
    EXPECT_TRUE(routines.IsRunning(fieldLoad));
    ASSERT_GT(RunToField(m), 0);
    EXPECT_EQ(process->GetLoadState(), ZKLoadState::LoadingDone);
    EXPECT_FALSE(process->GetRunningLoad());
    EXPECT_FALSE(routines.IsRunning(fieldLoad)) << "the field's load ended by itself";
}

// The cache's clock runs on scaled time and the scene load sweeps it.
TEST_F(AppBoot, TheResourceCacheExpiresOnTheScaledClockAtSceneLoads)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    auto text = std::make_shared<ZKTextAsset>(ZKTextAsset{"kept"});
    ASSERT_TRUE(ZKResourceCache::Add("Test/Kept", text, typeid(ZKTextAsset)));
    const float lifetime = ZKResourceCache::GetLifetime();
    auto changeScene = [&]
    {
        ASSERT_TRUE(m->NextScene(ZKSceneType::Intro));
        ASSERT_GT(ReturnToField(m), 0);
    };

    world.GetClock().SetTimeScale(0.0f);
    world.RunFrame(lifetime * 2.0);
    world.GetClock().SetTimeScale(1.0f);
    changeScene();
    EXPECT_TRUE(ZKResourceCache::Contains("Test/Kept")) << "paused time does not age it";

    world.RunFrame(lifetime);
    EXPECT_TRUE(ZKResourceCache::Contains("Test/Kept")) << "expired, kept until the next load";
    changeScene();
    EXPECT_FALSE(ZKResourceCache::Contains("Test/Kept"));
}

TEST_F(AppBoot, PauseResizeAndBackKeyReachTheirListeners)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_GT(RunToField(m), 0);
    struct Listener final : engine::Component
    {
        std::vector<bool> pauses;
        std::vector<std::pair<int, int>> sizes;
        void OnApplicationPause(bool p) override { pauses.push_back(p); }
        void OnScreenResize(int w, int h) override { sizes.emplace_back(w, h); }
    };
    auto* listener = world.CreateObject("Listener")->AddComponent<Listener>();
    struct Back final : ZKInputEventHandler
    {
        int got = 0;
        bool OnInputEvent(ZKInputEventType e) override { return e == ZKInputEventType::Escape && ++got > 0; }
    } back;
    ZKInputHelper::Instance()->AddLast(&back);
    using K = engine::InputEvent::Kind;
    auto event = [](K kind, int w = 0, int h = 0)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.width = w;
        e.height = h;
        return e;
    };
    for (const K k : {K::Pause, K::Pause, K::Resume})
        platform.Push(event(k));
    platform.Push(event(K::Resize, 1080, 1920));
    platform.Push(event(K::Back));
    world.RunFrame(kFrame);
    EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}))
        << "focus loss then minimising is one pause";
    EXPECT_EQ(listener->sizes, (std::vector<std::pair<int, int>>{{1080, 1920}}));
    EXPECT_EQ(back.got, 1);
    EXPECT_FALSE(ZKAppEnvironment::IsPaused());
    ZKInputHelper::Instance()->Remove(&back);
}
} // namespace

// Every change between the field and a stage has its loading picture: the
// shipped table has a group for each of the two types, each row's template
// is a picture whose pieces the atlases draw, and the field sets its type
// before it asks for the stage.
TEST_F(AppBoot, EveryChangeBetweenFieldAndStageShowsItsLoadingPicture)
{
    ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_NE(m, nullptr);
    ASSERT_GT(RunToField(m), 0);
    const ZKLoadingCategory* table = ZKTagCategoryInstance<ZKLoadingCategory>::Get();
    ASSERT_NE(table, nullptr);
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    ASSERT_NE(atlases, nullptr);
    for (const ZKLoadingType type : {ZKLoadingType::FieldToSingle, ZKLoadingType::SingleToField})
    {
        SCOPED_TRACE(static_cast<int>(type));
        const ZKLoadingGroupData* group = table->GetDataByType(static_cast<int32_t>(type));
        ASSERT_NE(group, nullptr) << "no loading group under this type";
        ASSERT_FALSE(group->LoadingDataList.empty());
        for (const auto& row : group->LoadingDataList)
        {
            engine::Object* copy = world.GetTemplates().Instantiate(row->LoadingPrefab);
            ASSERT_NE(copy, nullptr) << row->LoadingPrefab;
            const auto* picture = copy->GetComponent<ZKUILoadingObject>();
            ASSERT_NE(picture, nullptr) << row->LoadingPrefab;
            EXPECT_FALSE(picture->m_Picture.empty()) << row->LoadingPrefab;
            for (const auto& piece : picture->m_Picture)
            {
                engine::ui::SpriteFrame frame;
                EXPECT_TRUE(atlases->FindSprite(piece.atlas, piece.sprite, frame))
                    << row->LoadingPrefab << ": " << piece.atlas << " " << piece.sprite;
            }
            world.DestroyImmediate(copy);
        }
    }

    auto* field = dynamic_cast<ZKFieldSceneFramework*>(m->CurrentFramework());
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->EnterStage(101));
    ZKUILoading* loading = ZKUILoading::Get();
    ASSERT_NE(loading, nullptr);
    for (int i = 0; i < 120 && !loading->IsActive(); ++i)
        world.RunFrame(kFrame);
    ASSERT_TRUE(loading->IsActive());
    EXPECT_EQ(loading->GetLoadingType(), ZKLoadingType::FieldToSingle);
    const ZKUILoadingObject* shown = loading->GetLoadingObject();
    ASSERT_NE(shown, nullptr) << "the screen shows no loading picture";
    EXPECT_FALSE(shown->m_Picture.empty());
}

// The stage list scrolls by the wheel and by a drag, never past its ends; a
// drag enters no stage, a press that barely moved still does.
TEST_F(AppBoot, TheStageListScrollsByWheelAndByDrag)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_NE(m, nullptr);
    ASSERT_GT(RunToField(m), 0);
    auto* field = dynamic_cast<ZKFieldSceneFramework*>(m->CurrentFramework());
    ASSERT_NE(field, nullptr);
    const float max = field->GetMaxScroll();
    ASSERT_GT(max, 0.0f) << "the sample stages run past the panel";
    using Kind = engine::InputEvent::Kind;
    auto send = [&](Kind kind, float y, float wheel = 0)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = {360, y};
        e.wheel = wheel;
        return field->OnPointer(e);
    };
    struct Step
    {
        const char* what;
        Kind kind;
        float y;
        float wheel;
        float scroll;
    };
    const Step steps[] = {
        {"a wheel step down", Kind::Wheel, 0, -1, std::min(max, ZKFieldSceneFramework::RowStep)},
        {"far down stops at the end", Kind::Wheel, 0, -40, max},
        {"far up stops at the top", Kind::Wheel, 0, 40, 0},
        {"a press on the list", Kind::PointerDown, 700, 0, 0},
        {"a drag upwards", Kind::PointerMove, 700 - max / 2 - ZKFieldSceneFramework::DragSlop, 0,
         max / 2 + ZKFieldSceneFramework::DragSlop},
        {"a drag past the end", Kind::PointerMove, 600 - max, 0, max},
        {"the drag ends", Kind::PointerUp, 600 - max, 0, max},
    };
    for (const Step& s : steps)
    {
        send(s.kind, s.y, s.wheel);
        EXPECT_FLOAT_EQ(field->GetScroll(), std::min(s.scroll, max)) << s.what;
    }
    world.RunFrame(kFrame);
    EXPECT_FALSE(m->IsLoading()) << "a drag enters no stage";
    // The rows moved with the list.
    EXPECT_FLOAT_EQ(field->GetStageButton(0).y, 280 - max);

    // The last row is the one in view at the end of the list.
    const engine::Rect last = field->GetStageButton(field->GetStages().size() - 1);
    const float y = last.y + last.height / 2;
    send(Kind::PointerDown, y);
    send(Kind::PointerMove, y + ZKFieldSceneFramework::DragSlop / 2);
    EXPECT_FLOAT_EQ(field->GetScroll(), max) << "a press that barely moved scrolls nothing";
    send(Kind::PointerUp, y + ZKFieldSceneFramework::DragSlop / 2); // the field goes with the change
    EXPECT_TRUE(m->IsLoading()) << "and enters its stage";
}

// The window's loop runs a frame at once, unpaced, only where the load waits
// for frames to pass behind its still loading picture: never through the
// picture's timed show and hide clips, and never once it is down.
TEST_F(AppBoot, OnlyTheLoadsCountedFramesBehindTheLoadingPictureMayRunUnpaced)
{
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_NE(m, nullptr);
    std::string frames; // per frame: '+' unpaced allowed, '.' paced
    for (int i = 0; i < 600 && !ZKHeadlessBoot::IsInField(m); ++i)
    {
        world.RunFrame(kFrame);
        auto* process = dynamic_cast<ZKSceneLoadProcess*>(m->GetLoadProcess());
        ASSERT_NE(process, nullptr);
        const bool unpaced = process->IsUnpacedFrameAllowed();
        if (unpaced)
        {
            EXPECT_TRUE(process->Loading()->IsActive()) << "frame " << i << " is unpaced without the picture";
        }
        frames += unpaced ? '+' : '.';
    }
    ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
    // The ends of frame before the intro (the first in the boot's own
    // start), the show clip's quarter second, then the intro's sixteen load
    // functions, one a frame.
    EXPECT_TRUE(std::regex_search(frames, std::regex(R"(^\+{4,5}\.{14,16}\+{16})"))) << frames;
    // Then every wait for frames until the field is up runs unpaced too (the
    // login's own, the boot's and the field's starts, the scene loads) but
    // the one for the login's answer, which comes from outside.
    EXPECT_TRUE(std::regex_match(frames, std::regex(R"(\+{4,5}\.{14,16}\+{20,}\.?\+{8,}\.{16,17})")))
        << frames;
    // The hide clip's quarter second and the frame the picture goes in.
    ASSERT_GE(frames.size(), 16u);
    EXPECT_EQ(frames.substr(frames.size() - 16), std::string(16, '.')) << frames;
    // After the boot nothing is left allowed.
    world.RunFrame(kFrame);
    EXPECT_FALSE(m->GetLoadProcess()->IsUnpacedFrameAllowed());
}
