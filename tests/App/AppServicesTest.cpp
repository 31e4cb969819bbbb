// The app frame's services on their own: the stored language, downloaded
// stages, the resource cache.
#include "ZKAddressableAssetManager.h"
#include "ZKAppEnvironment.h"
#include "ZKLogCapture.h"
#include "ZKResourceCache.h"
#include "ZKStageCategory.h"

#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Preferences.h"
#include "engine/Renderer.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace fs = std::filesystem;

namespace
{
using LogCapture = ZKLogCapture;

// A file that cannot be opened gives an empty vector, not an error, so callers that need the
// content must check for that.
std::vector<uint8_t> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the folders on the way and replaces an existing file. The stream is a temporary that
// closes at the end of the statement, so the bytes can be read back as soon as this returns.
void WriteAll(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(AppLanguage, TheLocaleNamesTheLanguage)
{
    // For Chinese, Hant or the region TW selects ZH_HANT; zh_HK without a script tag gives
    // ZH_HANS, though zh_Hant_HK does not. Both Portuguese regions share PT_BR. Max_Count is the
    // answer for a locale that matches no language, the empty one included.
    const std::pair<const char*, ZKLanguage> cases[] = {
        {"zh_TW.UTF-8", ZKLanguage::ZH_HANT}, {"zh-TW", ZKLanguage::ZH_HANT},
        {"zh_Hant_HK", ZKLanguage::ZH_HANT},  {"zh-Hant", ZKLanguage::ZH_HANT},
        {"zh_HK.UTF-8", ZKLanguage::ZH_HANS}, {"zh_CN", ZKLanguage::ZH_HANS},
        {"zh", ZKLanguage::ZH_HANS},          {"pt-BR", ZKLanguage::PT_BR},
        {"pt_PT", ZKLanguage::PT_BR},         {"en-GB", ZKLanguage::ENG},
        {"ko_KR.UTF-8", ZKLanguage::KOR},     {"fil_PH", ZKLanguage::Max_Count},
        {"C.UTF-8", ZKLanguage::Max_Count},   {"", ZKLanguage::Max_Count},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(ZKAppEnvironment::DetectLanguage(locale), expected) << locale;
}

TEST(AppLanguage, AStoredValueOutsideTheLanguagesFallsBackAndIsLogged)
{
    struct Case
    {
        const char* what;
        // Empty means the key is never written, which is a different case from a bad value: both
        // fall back to the locale, but only the bad value is logged.
        std::optional<int> stored;
        const char* locale;
        ZKLanguage expected;
        bool warned;
    };
    // Valid values run from 0 to ZKLanguageCount - 1, so the count itself is the smallest bad one.
    // The fallback has two steps, first the locale's language, then ENG when the locale is unknown
    // or empty.
    const Case cases[] = {
        {"a stored choice wins over the locale", static_cast<int>(ZKLanguage::JPN), "de_DE", ZKLanguage::JPN,
         false},
        {"the first value past the 17", ZKLanguageCount, "de_DE.UTF-8", ZKLanguage::DE, true},
        {"a negative value", -3, "", ZKLanguage::ENG, true},
        {"a large value", 1000, "ko_KR", ZKLanguage::KOR, true},
        {"no choice yet", std::nullopt, "fr_FR.UTF-8", ZKLanguage::FR, false},
        {"no choice and an unknown locale", std::nullopt, "xx_YY", ZKLanguage::ENG, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The chosen language is static, so without this a case could pass on the result of the
        // one before it.
        ZKAppEnvironment::Reset();
        engine::Preferences prefs;
        // Keeps the preferences off the disk, so a choice stored on the machine cannot leak in.
        prefs.UseMemoryOnly();
        if (c.stored)
            prefs.SetInt(ZKAppEnvironment::TranslateKey, *c.stored);
        LogCapture log;
        ZKAppEnvironment::InitLanguage(prefs, c.locale);
        EXPECT_EQ(ZKAppEnvironment::GetLanguage(), c.expected);
        EXPECT_FALSE(ZKAppEnvironment::GetLanguageName(ZKAppEnvironment::GetLanguage()).empty());
        EXPECT_EQ(log.Lines().size(), c.warned ? 1u : 0u);
        if (c.warned && !log.Lines().empty())
        {
            EXPECT_NE(log.Lines()[0].find("not a language"), std::string::npos) << log.Lines()[0];
        }
        // The write-back is checked only where the locale gave a language other than ENG. The
        // negative value with an empty locale ends at ENG and is left out. The default of -1 below
        // matches no language, so a missing key would fail the check.
        if (c.warned && c.expected != ZKLanguage::ENG)
        {
            EXPECT_EQ(prefs.GetInt(ZKAppEnvironment::TranslateKey, -1), static_cast<int>(c.expected))
                << "the detected language replaces the damaged choice";
        }
    }
    ZKAppEnvironment::Reset();
}

// Stage files fetched from the content folder into the runtime stage folder.
class AppStageDownloads : public ::testing::Test
{
protected:
    // Each test gets a folder named after itself, so tests running side by side do not delete each
    // other's files. The stage environment is static: it is saved first, changed in a copy and put
    // back by TearDown. The build number 7 turns up again as a folder name in the runtime path.
    void SetUp() override
    {
        m_root =
            fs::temp_directory_path() /
            ("zk-downloads-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_root);
        m_savedEnv = ZKStageCategory::GetEnvironment();
        ZKStageCategory::Environment env = m_savedEnv;
        env.PersistentDataPath = m_root / "data";
        env.AndroidBuildNumber = 7;
        ZKStageCategory::SetEnvironment(env);
        world.MakeCurrent();
        manager = world.CreateObject("Addressables")->AddComponent<ZKAddressableAssetManager>();
        manager->SetContentFolder(m_root / "content");
        good = ReadAll(fs::path(ZK_FIXTURE_DIR) / "gamedata/Downloads/Stage_101.bytes");
        // ReadAll returns nothing for a missing fixture, and every later comparison with good
        // would then mean little.
        ASSERT_FALSE(good.empty());
    }
    void TearDown() override
    {
        ZKStageCategory::SetEnvironment(m_savedEnv);
        fs::remove_all(m_root);
    }
    // Where the manager looks for a stage to fetch: the key name plus .bytes in the content
    // folder. Writing or removing this file is how a test makes a fetch succeed or fail.
    fs::path Source(uint32_t uid) const
    {
        return m_root / "content" / (ZKStageCategory::GetStageKeyName(uid) + ".bytes");
    }
    // Where the fetched stage ends up. The path depends on the environment set in SetUp, so it is
    // only right after that has run.
    fs::path Target(uint32_t uid) const
    {
        return ZKStageCategory::GetRuntimeFileName(ZKStageCategory::GetStageKeyName(uid));
    }
    // Lists the names in the target's folder, to show up temporary files left behind. The iterator
    // throws if the folder does not exist, so the target must have been written first.
    std::vector<fs::path> FilesBeside(uint32_t uid) const
    {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(Target(uid).parent_path()))
            files.push_back(e.path().filename());
        return files;
    }

    fs::path m_root;
    ZKStageCategory::Environment m_savedEnv;
    engine::World world;
    // Owned by its object in world, not by the fixture, so it is not deleted here.
    ZKAddressableAssetManager* manager = nullptr;
    std::vector<uint8_t> good;
};

TEST_F(AppStageDownloads, AFetchedFileReplacesTheStageOnlyWhenItIsAStageFile)
{
    struct Case
    {
        const char* what;
        std::optional<std::vector<uint8_t>> fetched; // none: the content folder lacks it
        const char* error;
    };
    // The first half of a real stage file: its beginning is genuine, so a check of the opening
    // bytes alone would let it through.
    const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    const Case cases[] = {
        {"a broken download", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 's', 't', 'a', 'g', 'e'},
         "not a stage file"},
        {"a download cut short", cut, "not a stage file"},
        {"an empty download", std::vector<uint8_t>{}, "not a stage file"},
        {"nothing to fetch", std::nullopt, "no such stage"},
    };
    const std::vector<uint8_t> previous = good;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const uint32_t uid = 101;
        WriteAll(Target(uid), previous);
        // Clears the previous case's download, so that a case without fetched bytes really finds
        // nothing. Removing a file that is not there is no error.
        fs::remove(Source(uid));
        if (c.fetched)
            WriteAll(Source(uid), *c.fetched);
        // Called directly, past the queue, so the result comes back at once and nothing is
        // retried.
        const engine::Status saved = manager->SaveStage(ZKStageCategory::GetStageKeyName(uid), Target(uid));
        ASSERT_FALSE(saved.ok());
        EXPECT_NE(saved.error().ToString().find(c.error), std::string::npos) << saved.error().ToString();
        EXPECT_EQ(ReadAll(Target(uid)), previous) << "the stage in place is untouched";
        // The target must be the only file in its folder; a temporary one left by a failed save
        // would show up as a second entry.
        EXPECT_EQ(FilesBeside(uid), std::vector<fs::path>{Target(uid).filename()}) << "no half-written file";
    }
    // A good file goes in whole, into a folder made for it.
    fs::remove_all(m_root / "data");
    WriteAll(Source(102), good);
    ASSERT_TRUE(manager->SaveStage(ZKStageCategory::GetStageKeyName(102), Target(102)).ok());
    EXPECT_EQ(ReadAll(Target(102)), good);
    // The folder is the data path, then Stages, then the build number from SetUp.
    EXPECT_EQ(Target(102).parent_path(), m_root / "data" / "Stages" / "7");
}

// Follows one stage through the queue: UpdateSaveStage starts a fetch, the next world frame
// finishes it, and the entry leaves the queue only on success. A failure keeps it there with a
// delay before the next try.
TEST_F(AppStageDownloads, AFailedFetchIsReportedAndTriedAgainLater)
{
    LogCapture log;
    const uint32_t uid = 103;
    manager->AddSaveStageUID(uid);
    manager->AddSaveStageUID(uid);
    EXPECT_EQ(manager->QueuedCount(), 1u) << "asked twice, fetched once";

    manager->UpdateSaveStage();
    // Starting and finishing are separate steps, so IsSaving holds between the update and the
    // frame.
    EXPECT_TRUE(manager->IsSaving());
    world.RunFrame(0.1);
    EXPECT_FALSE(manager->IsSaving());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("not saved"), std::string::npos) << log.Lines()[0];
    ASSERT_EQ(manager->QueuedCount(), 1u) << "kept for a later try";

    // Not before the retry delay, on the unscaled clock.
    world.GetClock().SetTimeScale(0.0f);
    // With the time scale at 0 the scaled clock stands still, so only unscaled time can use up the
    // delay. Half of it is not enough; the full delay run below brings the total to one and a
    // half.
    world.RunFrame(ZKAddressableAssetManager::RetryDelaySeconds / 2);
    manager->UpdateSaveStage();
    EXPECT_FALSE(manager->IsSaving());
    // The file turns up while the entry waits, so the second try can succeed without the stage
    // being queued again.
    WriteAll(Source(uid), good);
    world.RunFrame(ZKAddressableAssetManager::RetryDelaySeconds);
    manager->UpdateSaveStage();
    EXPECT_TRUE(manager->IsSaving());
    world.RunFrame(0.1);
    EXPECT_EQ(manager->QueuedCount(), 0u);
    EXPECT_EQ(ReadAll(Target(uid)), good);
    // Still the one line from the first failure: waiting and succeeding log nothing.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AppStageDownloads, AFetchWaitingToRetryDoesNotHoldBackStagesThatAreReady)
{
    LogCapture log;
    WriteAll(Source(103), good);
    manager->AddSaveStageUID(201); // not in the content folder: it fails and waits
    manager->UpdateSaveStage();
    world.RunFrame(0.1);
    ASSERT_EQ(manager->QueuedCount(), 1u);
    manager->AddSaveStageUID(103);
    // Stage 201 is ahead in the queue but not due yet. The update must pass over it and pick 103;
    // looking only at the front entry would block everything behind a failed one.
    manager->UpdateSaveStage();
    EXPECT_TRUE(manager->IsSaving()) << "the ready stage is fetched while the other waits";
    world.RunFrame(0.1);
    EXPECT_EQ(ReadAll(Target(103)), good);
    EXPECT_EQ(manager->QueuedCount(), 1u) << "the failed one is still kept";
    // Only a frame of 0.1 s has run since 201 failed, so its delay is not over and the update
    // starts nothing.
    manager->UpdateSaveStage();
    EXPECT_FALSE(manager->IsSaving()) << "and still waits for its delay";
}

// No source file is ever written for 104, so each try fails until the manager drops the entry.
TEST_F(AppStageDownloads, AStageThatNeverComesIsGivenUpWithAnError)
{
    std::vector<std::string> errors;
    // Collects errors only. The tries before the last must be reported at a lower level, or the
    // count of one below would not hold. SetSink returns the sink it replaces, which is put back
    // after the loop.
    auto old = engine::Log::SetSink(
        [&](engine::LogLevel level, std::string_view text)
        {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(text);
        });
    manager->AddSaveStageUID(104);
    int tries = 0;
    // The bound of 20 ends the loop even if the entry is never dropped, so such a bug fails the
    // test instead of hanging it.
    for (int i = 0; i < 20 && manager->QueuedCount() > 0; ++i)
    {
        manager->UpdateSaveStage();
        // Counts only passes in which a fetch is under way; a pass that finds the entry still
        // waiting adds nothing.
        tries += manager->IsSaving() ? 1 : 0;
        // One second more than the delay, so each frame both finishes a running fetch and carries
        // the clock past a wait.
        world.RunFrame(ZKAddressableAssetManager::RetryDelaySeconds + 1);
    }
    engine::Log::SetSink(old);
    EXPECT_EQ(tries, ZKAddressableAssetManager::MaxTries);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("given up"), std::string::npos) << errors[0];
}

TEST(AppResourceCache, EntriesExpireOnTheCacheClockAndOnlyAtTheSweep)
{
    ZKResourceCache::Clear();
    ZKResourceCache::ResetClock();
    struct Case
    {
        bool large;
        float lifetime;
    };
    for (const Case c :
         {Case{false, ZKResourceCache::NormalLifetime}, Case{true, ZKResourceCache::LongLifetime}})
    {
        SCOPED_TRACE(c.large ? "large graphics memory" : "normal");
        ZKResourceCache::Clear();
        ZKResourceCache::Initialize(c.large);
        // Moves the clock off zero before anything is added. An entry's age has to count from its
        // own Add: at the first sweep the first case's clock stands at lifetime + 4, yet "a" is
        // only lifetime - 1 old.
        ZKResourceCache::Tick(5.0f);
        auto text = std::make_shared<ZKTextAsset>(ZKTextAsset{"old"});
        ASSERT_TRUE(ZKResourceCache::Add("a", text, typeid(ZKTextAsset)));
        ZKResourceCache::Tick(c.lifetime / 2);
        // Added half a lifetime after "a", so when "a" is swept "b" is half as old and has to
        // stay. Both share one asset, which shows that expiry goes by entry and not by the object
        // held.
        ASSERT_TRUE(ZKResourceCache::Add("b", text, typeid(ZKTextAsset)));
        ZKResourceCache::Tick(c.lifetime / 2 - 1.0f);
        ZKResourceCache::PurgeExpired();
        EXPECT_TRUE(ZKResourceCache::Contains("a")) << "a second short of its lifetime";
        ZKResourceCache::Tick(1.0f);
        EXPECT_TRUE(ZKResourceCache::Contains("a")) << "expired, but only the sweep forgets";
        // The age of "a" is now exactly the lifetime, and that already counts as expired.
        ZKResourceCache::PurgeExpired();
        EXPECT_FALSE(ZKResourceCache::Contains("a"));
        EXPECT_TRUE(ZKResourceCache::Contains("b"));
        EXPECT_EQ(ZKResourceCache::GetCached<ZKTextAsset>("b"), text);
    }
    ZKResourceCache::Clear();
    ZKResourceCache::ResetClock();
}

// The boot's plain Initialize takes the graphics memory from the app environment.
TEST(AppResourceCache, TheLifetimeFollowsTheGraphicsMemory)
{
    struct Case
    {
        int memoryMB;
        float lifetime;
    };
    // The limit lies between 2047 and 2048 MB, with 2048 itself on the long side.
    for (const Case c : {Case{512, ZKResourceCache::NormalLifetime}, Case{2047, ZKResourceCache::NormalLifetime},
                         Case{2048, ZKResourceCache::LongLifetime}, Case{8192, ZKResourceCache::LongLifetime}})
    {
        ZKAppEnvironment::SetGraphicsMemoryMB(c.memoryMB);
        EXPECT_TRUE(ZKResourceCache::Initialize());
        EXPECT_EQ(ZKResourceCache::GetLifetime(), c.lifetime) << c.memoryMB << " MB";
    }
    // Memory size and lifetime are static, so both are set back for the tests that follow.
    ZKAppEnvironment::SetGraphicsMemoryMB(ZKAppEnvironment::DesktopGraphicsMemoryMB);
    ZKResourceCache::Initialize(false);
}

// An object template is cached like any resource; each component asked for
// comes from a copy of its own.
class CachedMarker final : public engine::Component
{
};

TEST(AppResourceCache, ATemplateIsCachedAndEveryComponentComesFromANewCopy)
{
    engine::World world;
    world.MakeCurrent();
    // Registers a builder under the name, which runs on a root object and gives it the marker
    // component. The name is also the cache key used below.
    world.GetTemplates().Register("Test/Marked",
                                  [](engine::Object& root) { root.AddComponent<CachedMarker>(); });
    ZKResourceLoaderRegistry::Initialize();
    ZKResourceCache::Clear();
    ZKResourceCache::ResetClock();
    ZKResourceCache::Initialize();

    // The first call loads and caches the template, the second finds it there. Each still makes a
    // new object, so changing one component does not touch the other.
    CachedMarker* first = ZKResourceCache::GetCachedComponent<CachedMarker>("Test/Marked");
    CachedMarker* second = ZKResourceCache::GetCachedComponent<CachedMarker>("Test/Marked");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(&first->GetObject(), &second->GetObject()) << "two copies";
    EXPECT_EQ(ZKResourceCache::Count(), 1u) << "one template kept";
    EXPECT_NE(ZKResourceCache::GetCached<engine::ObjectTemplate>("Test/Marked"), nullptr);
    // The template exists and can be copied, but the copy has no Renderer. The caller gets null
    // for that just as for an unknown name, so null alone does not tell the two apart.
    EXPECT_EQ(ZKResourceCache::GetCachedComponent<engine::Renderer>("Test/Marked"), nullptr)
        << "a copy without that component";
    EXPECT_EQ(ZKResourceCache::GetCachedComponent<CachedMarker>("Test/Missing"), nullptr);
    EXPECT_EQ(ZKResourceCache::Count(), 1u) << "a missing template caches nothing";

    // The template expires like the rest.
    ZKResourceCache::Tick(ZKResourceCache::GetLifetime());
    ZKResourceCache::PurgeExpired();
    EXPECT_FALSE(ZKResourceCache::Contains("Test/Marked"));
    ZKResourceCache::Clear();
    ZKResourceCache::ResetClock();
}
} // namespace
