/*
 * Collects a snapshot of the running game into a plain struct and turns that struct into one long
 * text. Gather asks each source in turn, and a source that is not there leaves its fields at the
 * struct's defaults, so the text keeps its shape at any stage of the boot. Build touches no game
 * state and works on any filled struct. Nothing is kept between calls; counts such as the render
 * texture syncs are totals held by other classes.
 */
#include "ZKCheatDiagnostics.h"

#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKCharacterBoot.h"
#include "ZKContentsRules.h"
#include "ZKGameCenter.h"
#include "ZKMergeMatchContentsManager.h"
#include "ZKPvpContentsManager.h"
#include "ZKResolutionChanger.h"
#include "ZKResourceCache.h"
#include "ZKScreenScaler.h"
#include "ZKStoredPrefs.h"
#include "ZKTextFormat.h"
#include "ZKTimeUtil.h"
#include "ZKUICharacterRenderTextureSyncer_Base.h"
#include "ZKUIUtilText.h"
#include "ZKUnbiasedTime.h"

#include "engine/Platform.h"
#include "engine/World.h"

#include <thread>
#include <unistd.h>

const char* ZKCheatDiagnostics::TimeTypeName(ZKUnbiasedTimeType type)
{
    // The switch has no default case, so None and a value outside the enum both reach the shared
    // return below.
    switch (type)
    {
    case ZKUnbiasedTimeType::UtcLocal:
        return "UtcLocal";
    case ZKUnbiasedTimeType::UtcServer:
        return "UtcServer";
    case ZKUnbiasedTimeType::None:
        break;
    }
    return "None";
}

ZKCheatDiagnostics::Facts ZKCheatDiagnostics::Gather()
{
    // Starts from the defaults, which are also what the text shows for a source that is absent:
    // zeros, "None" or "SyncDone".
    Facts f;
    if (const engine::Platform* platform = ZKAppContext::Get().Platform)
    {
        // Two sizes are read from the platform: the window's goes to W and H, the logical one to
        // NT and NB. The scaled height is worked out from the logical size, not from the window's.
        const engine::PixelSize window = platform->GetWindowSize();
        f.ScreenWidth = window.width;
        f.ScreenHeight = window.height;
        const engine::PixelSize logical = platform->GetLogicalSize();
        f.PixelWidth = logical.width;
        f.PixelHeight = logical.height;
        f.ScaledHeight = ZKScreenScaler::GetScaledHeight(logical.width, logical.height);
    }
    // With no changer in the scene, the current size and the count stay 0 unless the console's own
    // values below fill them.
    if (const ZKResolutionChanger* changer = ZKResolutionChanger::Instance())
    {
        f.CurrentWidth = changer->GetCurrentSize().width;
        f.CurrentHeight = changer->GetCurrentSize().height;
        f.ChangeCount = changer->GetChangeCount();
    }
    // The console's own resolution changes count with the changer's.
    if (ZKAppEnvironment::GetResolutionChangeCount() > 0)
    {
        // The size is replaced but the count is added. With 2 changes by the changer and 3 by the
        // console, the text shows 5 changes and the console's size, even if the changer acted
        // last.
        f.CurrentWidth = ZKAppEnvironment::GetSetResolutionWidth();
        f.CurrentHeight = ZKAppEnvironment::GetSetResolutionHeight();
        f.ChangeCount += ZKAppEnvironment::GetResolutionChangeCount();
    }
    // A desktop window has the one mode of its display.
    f.ResolutionCount = 1;
    // The standard library may return 0 here when the number cannot be found out.
    f.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    f.Dpi = 96;
    f.GraphicsMemoryMB = ZKAppEnvironment::DesktopGraphicsMemoryMB;
    // sysconf gives -1 for a value it cannot supply, so both results are checked before use and
    // the memory otherwise stays 0.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // The cast comes before the multiplication, so the byte count is worked out in 64 bits even
    // where long has 32. For example, 4194304 pages of 4096 bytes give 16384 MB.
    if (pages > 0 && pageSize > 0)
        f.SystemMemoryMB = static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
    // An empty installer name is not copied, so the default "none" stays visible in the text.
    if (!ZKAppEnvironment::GetInstallerName().empty())
        f.InstallName = ZKAppEnvironment::GetInstallerName();
    f.BuildVersion = ZKAppEnvironment::GetBuildVersion();
    f.BuildNumber = ZKAppEnvironment::GetAndroidBuildNumber();
    f.RenderTextureCreates = ZKCharacterBoot::CreatedRenderTextures();
    f.RenderTextureSyncs = ZKUICharacterRenderTextureSyncer_Base::ms_SyncCount;
    f.RenderTextureScales = ZKUICharacterRenderTextureSyncer_Base::ms_ChangeScaleCount;
    f.GameServiceID = ZKGameCenter::GetUserID();
    f.GameServiceName = ZKGameCenter::GetUserDisplayName();
    // Read once and used twice, so the device time shown and the update countdown below belong to
    // the same second.
    const int64_t localNow = ZKTimeUtil::GetLocalNowSeconds();
    f.DeviceLocal = ZKTimeUtil::FormatLocalDateTime(localNow);
    // The cast gives null both for a missing clock and for one of another class. The type then
    // stays "None" and the two global times stay empty.
    if (const auto* clock = dynamic_cast<const ZKUnbiasedTime*>(ZKContentsRules::Context().Unbiased))
    {
        f.TimeType = TimeTypeName(clock->Type());
        f.GlobalUtc = ZKTimeUtil::FormatLocalDateTime(clock->UtcSeconds());
        f.GlobalLocal = ZKTimeUtil::FormatLocalDateTime(clock->LocalSeconds());
    }
    f.CachingSeconds = ZKResourceCache::GetLifetime();
    // The preferences belong to the world, so without one the countdown stays 0.
    if (engine::World* world = engine::World::Current())
    {
        ZKStoredPrefs stored(world->GetPreferences());
        // The time read from the preferences less now, in seconds: 1000 against 940 gives 60, and
        // against 1010 gives -10. Negative values are kept and printed as they are.
        f.UpdateCheckRemainSec = ZKPrefKeys(stored).GetAppUpdateTime(localNow) - localNow;
    }
    // A generic lambda, because the two managers are different types. A null manager reads as
    // "SyncDone", the same as one that has finished.
    const auto sync = [](const auto* manager)
    { return manager && manager->IsSyncing() ? "Syncing" : "SyncDone"; };
    f.MergeMatchSync = sync(ZKMergeMatchContentsManager::Instance());
    f.PvpSync = sync(ZKPvpContentsManager::Instance());
    f.MergeMatchPlaySec = ZKContentsRules::GetMergeMatchPlayRemainSec();
    f.MergeMatchRewardSec = ZKContentsRules::GetMergeMatchRewardRemainSec();
    f.MergeMatchSeasonSec = ZKContentsRules::GetMergeMatchSeasonRemainSec();
    f.PvpPlaySec = ZKContentsRules::GetPvpPlayRemainSec();
    f.PvpRewardSec = ZKContentsRules::GetPvpRewardRemainSec();
    f.PvpSeasonSec = ZKContentsRules::GetPvpSeasonRemainSec();
    return f;
}

std::string ZKCheatDiagnostics::Build(const Facts& f)
{
    using T = ZKTextFormat;
    // The placeholders are numbered by argument position, so a new value has to be added to the
    // pattern and to the arguments at the same place.
    std::string text = T::Format("W : {0}, H : {1}\nCW : {2}, CH : {3}\nChange Count : {4}\nRes Count : {5}\n"
                                 "Proc : {6}, DPI : {7}\nGCMem : {8}\nsysMem : {9}\nInstallName : {10}\n"
                                 "InstallMode : {11}",
                                 f.ScreenWidth, f.ScreenHeight, f.CurrentWidth, f.CurrentHeight,
                                 f.ChangeCount, f.ResolutionCount, f.ProcessorCount, f.Dpi,
                                 f.GraphicsMemoryMB, f.SystemMemoryMB, f.InstallName, f.InstallMode);
    text +=
        T::Format("\nBuildVersion : {0}\nBuildNnumber : {1}\nRTCreate : {2}\nRTSync : {3}\nRTScale : {4}\n"
                  "Caching : {5}s\nUDR_Sec : {6}",
                  f.BuildVersion, f.BuildNumber, f.RenderTextureCreates, f.RenderTextureSyncs,
                  f.RenderTextureScales, f.CachingSeconds, f.UpdateCheckRemainSec);
    // From here on the text so far goes in as argument {0} and comes out in front of the new
    // lines, so the order of these calls is the order on screen. The height comes before the width
    // in this line.
    text = T::Format("{0}\nAH : {1}, NT : {2}, NB : {3}", text, f.ScaledHeight, f.PixelHeight, f.PixelWidth);
    text = T::Format("{0}\nPI : {1}\nPUN : {2}\n", text, f.GameServiceID, f.GameServiceName);
    text =
        T::Format("{0}\n글로벌시간 타입 : {1}\n글로벌 시간 재시도 횟수 : {2}\n글로벌시간(utc) : {3}\n"
                  "글로벌시간(로컬) : {4}\n실패로그 : {5}\n모바일로컬 : {6}",
                  text, f.TimeType, f.RetryCount, f.GlobalUtc, f.GlobalLocal, f.FailedMessage, f.DeviceLocal);
    // One formatter for the six season times, so both modes show their remaining seconds in the
    // same form.
    const auto remain = [](int64_t s) { return ZKUIUtilText::FormatRemainTime(s); };
    text = T::Format("{0}\n머지매치 동기상태 : {1}\nn머지매치입장 남은시간 : {2}\n보상집계 남은시간 : {3}\n"
                     "시즌종료 남은시간 : {4}",
                     text, f.MergeMatchSync, remain(f.MergeMatchPlaySec), remain(f.MergeMatchRewardSec),
                     remain(f.MergeMatchSeasonSec));
    text = T::Format("{0}\nPvp 동기상태 : {1}\nnPvp입장 남은시간 : {2}\n보상집계 남은시간 : {3}\n"
                     "시즌종료 남은시간 : {4}",
                     text, f.PvpSync, remain(f.PvpPlaySec), remain(f.PvpRewardSec), remain(f.PvpSeasonSec));
    return text;
}
