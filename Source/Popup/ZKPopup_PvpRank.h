#pragma once

#include "ZKPopupRankBase.h"
#include "ZKUIPvpRankItem.h"

#include "engine/Handle.h"

#include <cstdint>
#include <string>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

class ZKPopup_PvpRankArgs final : public ZKPopupArgs
{
public:
    ZKPopup_PvpRankArgs() : ZKPopupArgs(ZKPopupType::PvpRank) {}
};

// The month's PvP ranking as the device holds it: the top ten and the lines
// that hold ranks 100, 250 and 500, or the whole top 500 in a scrolling
// list, the player's own line and the season's wins and losses. It reads
// the list only; the season's refresh happens elsewhere.
class ZKPopup_PvpRank final : public ZKPopupRankBase<ZKUIPvpRankItem, ZKLocalPvpRankUserData>
{
public:
    using RankPopup = ZKPopupRankBase<ZKUIPvpRankItem, ZKLocalPvpRankUserData>;
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PvpRank";
    struct Texts
    {
        static constexpr uint32_t Title = 902390;
        static constexpr uint32_t Simple = 902391;
        static constexpr uint32_t All = 902392;
        static constexpr uint32_t FindMyRank = 902393;
        static constexpr uint32_t Win = 902394;
        static constexpr uint32_t Lose = 902395;
    };

    ZKPopup_PvpRank();

    static void RegisterTemplate(engine::TemplateLibrary& library);

    engine::Handle<engine::ui::Label> _winLabel;
    engine::Handle<engine::ui::Label> _loseLabel;

    // A line's user-info popup, for a user of the list.
    void OpenUserInfo(const std::string& userId);

private:
    const ZKLocalPvpRankInfo* CurrentList() const override;
    void Fill(ZKUIPvpRankItem& row, const ZKLocalPvpRankUserData& line) override;
    void SetMyRankInfo() override;
};
