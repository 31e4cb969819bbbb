/*
 * Drives the boot as a set of named steps, then serves the running game each frame and takes
 * everything down at the end. RegisterBuiltInSteps pairs the start of a step with its release;
 * OnInitialize runs the Sync steps, OnPrepareSubLoad the local data, and OnRegisterLoadFunctions
 * queues the Load steps with the tag tables among them. OnStartRoutine then marks the boot done,
 * which opens OnStartedUpdate. The tag manager, the game properties and the frame services live in
 * static storage, so they are shared by all process objects.
 */
#include "ZKBootLoadProcess.h"
#include "ZKSoundBoot.h"

#include "ZKAddressableAssetManager.h"
#include "ZKAnalytics.h"
#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKAtlasLibrary.h"
#include "ZKBlockRecord.h"
#include "ZKBootServices.h"
#include "ZKContentTypes.h"
#include "ZKFoundationStartup.h"
#include "ZKGameDataTypes.h"
#include "ZKGamePropertyData.h"
#include "ZKInputHelper.h"
#include "ZKLanguageFontTable.h"
#include "ZKLocalDataBoot.h"
#include "ZKMatchResult.h"
#include "ZKMessageBus.h"
#include "ZKMusicPlaylist.h"
#include "ZKPropertyTemplate.h"
#include "ZKResourceCache.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKSingleton.h"
#include "ZKStageCategory.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <cstdio>
#include <sstream>

namespace
{
struct FrameService
{
    std::string name;
    std::function<void()> fn;
};
// A static inside a function is built on first use, so a service can be added even while other
// statics are still being set up.
std::vector<FrameService>& FrameServices()
{
    static std::vector<FrameService> services;
    return services;
}

// Held by pointer so that it can be absent: GetTagDataManager answers null before the TagTables
// step has run and after its release.
std::unique_ptr<ZKTagDataManager>& TagManager()
{
    static std::unique_ptr<ZKTagDataManager> manager;
    return manager;
}

// Needs a current world; the pointer is used without a check, so call it only while one exists.
engine::World& World()
{
    return *engine::World::Current();
}

std::unique_ptr<ZKGamePropertyData>& GameProperties()
{
    static std::unique_ptr<ZKGamePropertyData> properties;
    return properties;
}

// The shipped tuning from the assets; a missing or bad file is logged and the
// game goes on with the record's defaults, which are the same for every reader.
void LoadGameProperties()
{
    auto properties = std::make_unique<ZKGamePropertyData>();
    const auto file =
        ZKAppContext::Get().AssetsRoot / (std::string(ZKGamePropertyData::TemplatePath) + ".template");
    if (const engine::Status s =
            ZKPropertyTemplate::ApplyFile(file.string(), ZKGamePropertyData::TypeName, *properties);
        !s.ok())
        engine::Log::Error("ZKBootLoadProcess: the game properties keep their defaults: " +
                           s.error().ToString());
    properties->InitDebugInfo();
    GameProperties() = std::move(properties);
    // The singleton only borrows the record, which the static above owns. Release therefore clears
    // the singleton first and frees the record after it.
    ZKSingleton<ZKGamePropertyData>::SetInstance(GameProperties().get());
}

// "Version/VersionData": key = value lines; missing keys keep their defaults.
void ReadVersion()
{
    // These values stand when the asset is missing, so the version data is set either way.
    std::string build = "0.0.0", packet = "0.0.0";
    int32_t aos = 0, ios = 0;
    if (auto asset = ZKResourceLoaderRegistry::Load<ZKTextAsset>("Version/VersionData"))
    {
        std::istringstream in(asset->text);
        std::string line;
        while (std::getline(in, line))
        {
            // Splits at the first '=', so a value may contain another one. Lines without '=' are
            // skipped.
            const size_t eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            auto trim = [](std::string s)
            {
                const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
                // A blank string has no first character to keep, and substr would throw on npos,
                // so it is answered before the cut. Trimming '\r' lets files with Windows line
                // ends read the same.
                return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
            };
            const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
            // Unknown keys are ignored and the last line with a given key wins. A build number
            // that does not start with digits becomes 0 through strtol.
            if (key == "BuildVersion")
                build = value;
            else if (key == "PacketVersion")
                packet = value;
            else if (key == "AosBuildNumber")
                aos = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
            else if (key == "IosBuildNumber")
                ios = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
        }
    }
    ZKAppEnvironment::SetVersionData(build, packet, aos, ios);
    // A copy is changed and set back as a whole, so the fields not named here keep their values.
    auto env = ZKStageCategory::GetEnvironment();
    env.AndroidBuildNumber = aos;
    env.LoadType = ZKAppEnvironment::GetTagLoadType();
    env.PersistentDataPath = World().GetDataFolder().GetPath();
    ZKStageCategory::SetEnvironment(std::move(env));
}

template <class T> void Prewarm(int count)
{
    // All items are acquired before the first is released. Releasing each one straight away could
    // hand the same item out again and leave the pool with one instead of count.
    std::vector<T*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(T::Acquire());
    for (T* item : made)
        T::Release(item);
}
} // namespace

// Services run in the order they were added, once per started update after the boot is done.
// Nothing checks for a repeated name, so adding a service twice runs it twice.
void ZKBootLoadProcess::AddFrameService(std::string name, std::function<void()> service)
{
    FrameServices().push_back({std::move(name), std::move(service)});
}

void ZKBootLoadProcess::ClearFrameServices()
{
    FrameServices().clear();
}

ZKTagDataManager* ZKBootLoadProcess::GetTagDataManager()
{
    return TagManager().get();
}

// Only records what each step does and how it is undone. The order of the calls here is not the
// running order, which OnInitialize and OnRegisterLoadFunctions take from StepsOf.
void ZKBootLoadProcess::RegisterBuiltInSteps()
{
    using S = ZKBootStep;
    ZKBootServices::Register(S::Resources, {[]
                                            {
                                                ZKResourceLoaderRegistry::Initialize();
                                                ZKResourceCache::Initialize();
                                                // Returns with only the logo's atlas placed while
                                                // the others decode on a worker. ReleaseShared waits
                                                // for that worker through the library's destructor.
                                                ZKAtlasLibrary::LoadShared();
                                            },
                                            []
                                            {
                                                ZKResourceCache::Clear();
                                                ZKAtlasLibrary::ReleaseShared();
                                            }});
    ZKBootServices::Register(S::MessageBus, {[] { ZKFoundationStartup::CreateMessageBus(); },
                                             [] { ZKSingleton<ZKMessageBus>::DestroyInstance(); }});
    ZKBootServices::Register(S::InputHelper, {[]
                                              {
                                                  engine::Object* o = World().CreateObject("InputHelper");
                                                  o->SetKeepAlive();
                                                  o->AddComponent<ZKInputHelper>();
                                              },
                                              []
                                              {
                                                  // The helper is looked up at teardown, not
                                                  // remembered from the start, so one that is already
                                                  // gone is simply skipped.
                                                  if (ZKInputHelper* h = ZKInputHelper::Instance())
                                                      World().DestroyImmediate(&h->GetObject());
                                              }});
    ZKBootServices::Register(S::TagTables, {[]
                                            {
                                                ZKRegisterGameDataTables();
                                                ZKRegisterContentTables();
                                                TagManager() = std::make_unique<ZKTagDataManager>(
                                                    std::make_unique<ZKTagDiskSource>());
                                            },
                                            []
                                            {
                                                // The release may run without a manager, for
                                                // instance when the step never ran.
                                                if (TagManager())
                                                    TagManager()->Clear();
                                                TagManager().reset();
                                            }});
    ZKBootServices::Register(S::GameProperty, {LoadGameProperties, []
                                               {
                                                   // Cleared before the record is freed, so that the
                                                   // singleton does not point at freed memory.
                                                   ZKSingleton<ZKGamePropertyData>::ClearInstance();
                                                   GameProperties().reset();
                                               }});
    // An empty second function means the step leaves nothing to undo.
    ZKBootServices::Register(S::LanguageFont, {[] { ZKLanguageFontTable::ApplyCurrentLanguageFont(); }, {}});
    ZKBootServices::Register(S::Addressable, {[]
                                              {
                                                  engine::Object* o =
                                                      World().CreateObject("AddressableAssetMgr");
                                                  o->SetKeepAlive();
                                                  auto* m = o->AddComponent<ZKAddressableAssetManager>();
                                                  m->SetContentFolder(ZKAppContext::Get().ContentFolder);
                                              },
                                              []
                                              {
                                                  if (auto* m = ZKAddressableAssetManager::Instance())
                                                      World().DestroyImmediate(&m->GetObject());
                                              }});
    ZKBootServices::Register(S::Version, {[]
                                          {
                                              ReadVersion();
                                              // A folder that cannot be made is logged and the
                                              // step still ends normally, so the boot goes on.
                                              if (auto* m = ZKAddressableAssetManager::Instance())
                                                  if (const engine::Status s = m->CreateDirectory(); !s.ok())
                                                      engine::Log::Error(s.error().ToString());
                                          },
                                          {}});
    ZKBootServices::Register(S::BlockRecords,
                             {[] { Prewarm<ZKBlockRecord>(512); }, [] { ZKBlockRecord::ClearPool(); }});
    ZKBootServices::Register(S::MatchResults,
                             {[] { Prewarm<ZKMatchResult>(128); }, [] { ZKMatchResult::ClearPool(); }});
    ZKSoundBoot::Register();
    ZKLocalDataBoot::Register();
}

void ZKBootLoadProcess::OnInitialize()
{
    // These steps run to their end inside this call, one after another, in the order StepsOf
    // gives.
    for (const ZKBootStep step : ZKBootServices::StepsOf(ZKBootStepKind::Sync))
        ZKBootServices::Run(step);
}

void ZKBootLoadProcess::OnPrepareSubLoad()
{
    // The count starts again from zero for this load. Without a tag manager there is nothing to
    // reset, and the local data step runs all the same.
    if (ZKTagDataManager* tags = GetTagDataManager())
        tags->LoadedCategoryCount = 0;
    ZKBootServices::Run(ZKBootStep::LocalData);
}

void ZKBootLoadProcess::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    // The step is captured by value because the list keeps the function beyond this call. The list
    // itself is captured by reference, which is fine since add is used only inside this method.
    auto add = [&list](ZKBootStep step)
    {
        list.Add(std::string(ZKBootServices::NameOf(step)),
                 [step]
                 {
                     ZKBootServices::Run(step);
                     return true;
                 });
    };
    // There must be at least one Load step: front() on an empty vector is undefined. The first is
    // queued ahead of the tables and the rest follow them.
    const std::vector<ZKBootStep> steps = ZKBootServices::StepsOf(ZKBootStepKind::Load);
    add(steps.front()); // Version
    if (ZKTagDataManager* tags = GetTagDataManager())
    {
        const std::filesystem::path root = ZKAppContext::Get().AssetsRoot;
        const ZKLanguage language = ZKAppEnvironment::GetLanguage();
        if (ZKAppEnvironment::GetTagLoadType() == ZKTagLoadType::Release)
        {
            // The binary root is opened right here, while the tables themselves become load steps.
            // If the root fails, the error is logged and the boot goes on without those steps.
            const engine::Status s = tags->LoadBinaryRoot((root / ZKTagDataManager::BinaryRootPath).string(),
                                                          language, ZKAppEnvironment::IsInEditor(), 0);
            if (s.ok())
            {
                // The table steps are collected in a list of their own so that they can be
                // renamed. Three of them would be queued as TableLoad, TableFinish and
                // TableFinish, in their original order.
                ZKSceneLoadFunctionList tableSteps;
                tags->AddLoadSteps(tableSteps);
                for (size_t i = 0; i < tableSteps.Count(); ++i)
                    list.Add(i == 0 ? "TableLoad" : "TableFinish", tableSteps.GetAt(i)->routine);
            }
            else
                engine::Log::Error("ZKBootLoadProcess: " + s.error().ToString());
        }
        else
        {
            // The text root is named from the project folder, which holds Assets/.
            const engine::Status s =
                tags->LoadText((root.parent_path() / ZKTagDataManager::TextRootPath).string(), language,
                               ZKAppEnvironment::IsInEditor(), 0);
            // This branch loads within the call and queues no table steps. An error is logged, and
            // the remaining boot steps are still added.
            if (!s.ok())
                engine::Log::Error("ZKBootLoadProcess: " + s.error().ToString());
        }
    }
    // Starts at 1 because the front step is already queued; starting at 0 would run it twice.
    for (size_t i = 1; i < steps.size(); ++i)
        add(steps[i]);
}

engine::Routine ZKBootLoadProcess::OnStartRoutine()
{
    // Opens the guard in OnStartedUpdate. It is set before the wait, so the flag already holds
    // when the routine gives up control for the rest of the frame.
    ZKAppEnvironment::SetBootDone(true);
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};
}

void ZKBootLoadProcess::OnStartedUpdate()
{
    // Until the boot is done the services used below may not exist yet. OnRelease closes this
    // guard again.
    if (!ZKAppEnvironment::IsBootDone())
        return;
    ZKMusicPlaylist::Update();
    // Messages go out before the frame services run, so the services see what this frame's
    // messages changed.
    if (ZKMessageBus* bus = ZKSingleton<ZKMessageBus>::Instance())
        bus->Flush();
    // A service must not add or clear services while it runs: the loop walks the vector itself,
    // and changing it could leave the loop on freed memory.
    for (const FrameService& s : FrameServices())
        s.fn();
    ZKResourceCache::Tick(World().GetClock().GetDeltaTime());
}

void ZKBootLoadProcess::OnPause(bool /*paused*/)
{
    // The reminders follow the pause on their own (the platform's background watcher).
}

void ZKBootLoadProcess::OnQuit()
{
    const double seconds = World().GetClock().GetRealtimeSinceStartup();
    char minutes[24];
    // Seconds are rounded first and then cut to whole minutes, padded to six digits: 754.6 becomes
    // 755, then 12, and is sent as "000012".
    std::snprintf(minutes, sizeof minutes, "%06lld", static_cast<long long>(std::llround(seconds)) / 60);
    // The scene manager may already be gone at quit; the event then carries the name of
    // ZKSceneType::None.
    const ZKSceneFrameworkManager* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    ZKAnalytics::LogEvent("dev_AppQuit",
                          {{"AppVersion", ZKAppEnvironment::GetAppVersion()},
                           {"ExecuteTimeMin", minutes},
                           {"SceneType", std::string(ZKSceneTypeName(manager ? manager->CurrentSceneType()
                                                                             : ZKSceneType::None))}});
}

void ZKBootLoadProcess::OnRelease()
{
    // The steps are released while the boot still counts as done, so a release function that asks
    // IsBootDone gets true. The flag drops only after all of them have run.
    ZKBootServices::ReleaseAll();
    ZKAppEnvironment::SetBootDone(false);
}
