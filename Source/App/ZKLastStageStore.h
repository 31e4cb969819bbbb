#pragma once

#include "ZKIngameStageInfoEntry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class ZKIngameLocalData;

// Where the play in progress is kept between starts, so that the next start
// resumes it: the stage entry of the device's in-game local data, which the
// game around the app frame owns. Without one nothing is kept.
class ZKLastStageStore final
{
public:
    using Source = std::function<ZKIngameLocalData*()>;

    ZKLastStageStore() = delete;

    static void SetSource(Source source);
    // Replaces the kept play and writes it out at once; false when there is
    // nowhere to keep it.
    static bool Save(int32_t fieldType, int32_t fieldLevel, std::vector<uint8_t> bytes);
    static void Clear();
    // The kept play; none without a store or with no record in it.
    static std::optional<ZKIngameStageInfoData> Load();

private:
    static ZKIngameStageInfoEntry* Entry();
    static inline Source s_source;
};
