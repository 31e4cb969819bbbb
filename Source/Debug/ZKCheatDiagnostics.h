#pragma once

#include <cstdint>
#include <string>

enum class ZKUnbiasedTimeType;

// The console's live text: the screen and device, the build, the clocks and
// the ranked modes' seasons, rebuilt every frame while the console shows.
// Gather reads the running game; Build only writes the lines.
class ZKCheatDiagnostics final
{
public:
    struct Facts
    {
        int ScreenWidth = 0, ScreenHeight = 0;
        int CurrentWidth = 0, CurrentHeight = 0, ChangeCount = 0, ResolutionCount = 0;
        int ProcessorCount = 0;
        float Dpi = 0;
        int64_t GraphicsMemoryMB = 0, SystemMemoryMB = 0;
        // A desktop install has no install mode to record.
        std::string InstallName = "none", InstallMode = "None";
        std::string BuildVersion;
        int32_t BuildNumber = 0;
        int64_t RenderTextureCreates = 0, RenderTextureSyncs = 0, RenderTextureScales = 0;
        float CachingSeconds = 0;
        int64_t UpdateCheckRemainSec = 0;
        int ScaledHeight = 0, PixelHeight = 0, PixelWidth = 0;
        std::string GameServiceID, GameServiceName;
        std::string TimeType = "None";
        int RetryCount = 0;
        std::string GlobalUtc, GlobalLocal, FailedMessage, DeviceLocal;
        std::string MergeMatchSync = "SyncDone", PvpSync = "SyncDone";
        int64_t MergeMatchPlaySec = 0, MergeMatchRewardSec = 0, MergeMatchSeasonSec = 0;
        int64_t PvpPlaySec = 0, PvpRewardSec = 0, PvpSeasonSec = 0;
    };

    static Facts Gather();
    static const char* TimeTypeName(ZKUnbiasedTimeType type);
    static std::string Build(const Facts& facts);
};
