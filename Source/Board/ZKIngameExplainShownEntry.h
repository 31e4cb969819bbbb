#pragma once

#include "ZKIngameLocalEntry.h"

// Whether the two special-block explanations were already shown.
class ZKIngameExplainShownEntry final : public ZKIngameLocalEntry
{
public:
    static constexpr std::string_view CandyKey = "Line2CandyExplain";
    static constexpr std::string_view SpecialBlocksKey = "Line2SpecialblocksExplain";

    using ZKIngameLocalEntry::ZKIngameLocalEntry;
    void Load() override;
    void Save() override;
    void Reset() override;
    bool IsShown(bool candy) const { return candy ? m_candy : m_specialBlocks; }
    // Stores and saves only a change.
    void SetShown(bool candy, bool value);

private:
    bool m_candy = false;
    bool m_specialBlocks = false;
};
