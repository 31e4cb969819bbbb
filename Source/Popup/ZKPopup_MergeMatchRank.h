#pragma once

#include "ZKPopupRankBase.h"
#include "ZKUIMergeMatchRankItem.h"

#include "engine/Handle.h"

#include <cstdint>

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine

class ZKPopupArgs_MergeMatchRank final : public ZKPopupArgs
{
public:
    ZKPopupArgs_MergeMatchRank() : ZKPopupArgs(ZKPopupType::MergeMatchRank) {}
};

// The current Merge Match season's ranking as the device holds it: the top
// ten and the lines that hold ranks 100, 250 and 500, or the whole top 500
// in a scrolling list, and the player's own line. It reads the list only;
// the season's refresh happens elsewhere.
class ZKPopup_MergeMatchRank final : public ZKPopupRankBase<ZKUIMergeMatchRankItem, ZKLocalMMRankUserData>
{
public:
    using RankPopup = ZKPopupRankBase<ZKUIMergeMatchRankItem, ZKLocalMMRankUserData>;
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_MergeMatchRank";
    static constexpr uint32_t TitleTextId = 901800;
    static constexpr uint32_t SimpleTextId = 901801;
    static constexpr uint32_t AllTextId = 901802;
    static constexpr uint32_t FindMyRankTextId = 901803;

    ZKPopup_MergeMatchRank();

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // Opens the popup over the current list; false when no popup manager runs.
    static bool Open();

private:
    const ZKLocalMMRankInfo* CurrentList() const override;
    void Fill(ZKUIMergeMatchRankItem& row, const ZKLocalMMRankUserData& line) override;
    void SetMyRankInfo() override;
};
