#pragma once

#include "ZKIngameLocalEntry.h"

#include <cstdint>
#include <vector>

// The stage in progress, so that an interrupted stage resumes after a
// restart. The field names are part of the stored format.
struct ZKIngameStageInfoData
{
    int32_t FieldType = 0; // Normal 0, Puzzle 1, MergeMatch 2, PVP 3
    int32_t FieldLevel = 0;
    std::vector<uint8_t> ExecuteCommandBytes; // the packed play record
    bool operator==(const ZKIngameStageInfoData&) const = default;
};

class ZKIngameStageInfoEntry final : public ZKIngameLocalEntry
{
public:
    // A stored play record larger than this is not one the game wrote.
    static constexpr size_t MaxCommandBytes = 1u << 20;

    using ZKIngameLocalEntry::ZKIngameLocalEntry;
    void Load() override;
    void Save() override;
    void Reset() override;
    const ZKIngameStageInfoData& GetData() const { return m_data; }
    // In memory; the caller saves.
    void SetStageInfo(int32_t fieldType, int32_t fieldLevel, std::vector<uint8_t> bytes);

private:
    ZKIngameStageInfoData m_data;
};
