#pragma once

#include "ZKIStartInfoSource.h"

#include <cstdint>
#include <vector>

class ZKFieldCategory;
class ZKStageCategory;

// The start-info source over the loaded tables: stages (loaded on first use),
// fields and the stored layout checksum. The inventory and the build come
// from the player data and the app; headless runs set them here.
class ZKTableStartInfoSource final : public ZKIStartInfoSource
{
public:
    // Either table may be none: nothing is found in it.
    ZKTableStartInfoSource(ZKStageCategory* stages, const ZKFieldCategory* fields)
        : m_stages(stages), m_fields(fields)
    {
    }

    int32_t NormalMapType = 0;
    int32_t AppBuildNumber = 1;
    std::vector<ZKPlayerItemEntry> Inventory;

    const ZKStageData* FindStage(uint32_t stageUid) const override;
    engine::Result<uint32_t> GetStageLayoutHash(const ZKStageData& stage) const override;
    std::optional<ZKIngameFieldRecord> FindFieldByLevel(ZKIngameGameKind kind, int32_t level) const override;
    std::optional<ZKIngameFieldRecord> FindPvpField(uint32_t fieldUid) const override;
    std::vector<ZKPlayerItemEntry> GetConsumeItems() const override { return Inventory; }
    int32_t GetAppBuildNumber() const override { return AppBuildNumber; }

private:
    ZKStageCategory* m_stages;
    const ZKFieldCategory* m_fields;
};
