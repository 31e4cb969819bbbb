#pragma once

#include "ZKPopupObject.h"
#include "ZKRequestRecord.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Component;
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

class ZKUIMergeMatchRankItem;

// One line of the season's ranking, as a reward popup shows it.
struct ZKSeasonRewardLine
{
    std::string ID;
    std::string Name;
    std::string RegionCode; // empty where the list keeps none
    int32_t Rank = 0;
    int64_t Score = 0;
    int32_t BestNumber = 0;
};

// What the Merge Match and the PvP season rewards share: the player's line
// with the reward's gold, the first place, and the line to reach for the
// next better reward, under the current or the last season's title. Claim
// (and the back key) confirms; the opener's confirm claims the reward.
class ZKPopupSeasonRewardBase : public ZKPopupObject
{
public:
    static constexpr uint32_t SeasonTitleTextId = 902130;
    static constexpr uint32_t PrevSeasonTitleTextId = 902131;
    static constexpr uint32_t MyRewardTextId = 902132;
    static constexpr uint32_t FirstRankTextId = 902133;
    static constexpr uint32_t NextRewardTextId = 902134;
    static constexpr uint32_t ClaimTextId = 902135;

    // The season as a record holds it: which season, and its lines in order.
    struct Season
    {
        bool IsPrevSeason = false;
        std::vector<ZKSeasonRewardLine> Lines;
    };

    // The lowest-placed line ranked from 1 to `edge`; null when edge is
    // below 1 (the rank is already in the best reward).
    static const ZKSeasonRewardLine* LineAtEdge(const std::vector<ZKSeasonRewardLine>& lines, int32_t edge);
    // The gold of a reward drop's first entry; 0 without a drop.
    static int32_t GoldOfDrop(uint32_t dropID);
    // Places a line built on the panel and tints its background.
    static void PlaceLine(engine::Component& line, float y, engine::Color tint);

    engine::Handle<engine::Object> m_CurrRewardSubject;
    engine::Handle<engine::Object> m_PrevRewardSubject;
    engine::Handle<engine::ui::Label> m_MyRewardLabel;
    engine::Handle<ZKUIMergeMatchRankItem> m_MyRankItem;
    engine::Handle<ZKUIMergeMatchRankItem> m_FirstRankItem;
    engine::Handle<ZKUIMergeMatchRankItem> m_NextRankItem;

    void UpdateUIState();
    void OnClickClaim() { Confirm(); }

protected:
    // The season of the held record; none without one.
    virtual std::optional<Season> HeldSeason() const = 0;
    virtual int32_t RewardOf(int32_t rank) const = 0;
    // The rank at the lower edge of the next better reward for `rank`.
    virtual int32_t NextRewardEdge(int32_t rank) const = 0;
    // Whether the first and next lines show their reward's gold.
    virtual bool LinesShowGold() const = 0;
    // The three lines: the player's own, the first place, the next reward's.
    enum class Row
    {
        Mine,
        First,
        Next
    };
    // A line built at height `y` of the panel and filled (none: the blank
    // line); Merge Match lines unless the mode has its own.
    virtual void BuildRow(Row row, engine::Object& panel, float y, engine::Color tint);
    virtual void ShowRow(Row row, const ZKSeasonRewardLine* line);
    // The one of a mode's three line handles that holds `row`.
    template <class Item>
    static engine::Handle<Item>& RowItem(Row row, engine::Handle<Item>& mine, engine::Handle<Item>& first,
                                         engine::Handle<Item>& next)
    {
        return row == Row::First ? first : row == Row::Next ? next : mine;
    }

    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool TryClose() override;

    // The popup's layout under `root`, titled with the mode's name.
    static void Build(ZKPopupSeasonRewardBase& popup, engine::Object& root, uint32_t modeTextId,
                      const char* modeWords);
    // Registers a template at `path` that adds P and lays it out.
    template <class P>
    static void RegisterLayout(engine::TemplateLibrary& library, const char* path, const char* name, uint32_t modeTextId,
                               const char* modeWords)
    {
        RegisterWith(library, path, name,
                     [modeTextId, modeWords](engine::Object& root)
                     { Build(*root.AddComponent<P>(), root, modeTextId, modeWords); });
    }
    // A claim's confirm: the season reward request (sent by `send`), its
    // rewards shown (a refused or empty answer shows the error box), then
    // `done`.
    using Send = std::function<void(bool isPrevSeason, ZKRequestCallback answered)>;
    static std::function<void()> ClaimWith(Send send, bool isPrevSeason, std::function<void()> done);

    // The lines of a rank list's total list.
    template <class List> static std::vector<ZKSeasonRewardLine> LinesOf(const List& list)
    {
        std::vector<ZKSeasonRewardLine> lines;
        lines.reserve(list.TotalList.size());
        for (const auto& user : list.TotalList)
        {
            ZKSeasonRewardLine& line = lines.emplace_back();
            line.ID = user.ID;
            line.Name = user.Name;
            if constexpr (requires { user.RC; })
                line.RegionCode = user.RC;
            line.Rank = user.Rank;
            line.Score = user.Score;
            if constexpr (requires { user.BestNumber; })
                line.BestNumber = user.BestNumber;
        }
        return lines;
    }

private:
    static void RegisterWith(engine::TemplateLibrary& library, const char* path, const char* name,
                             std::function<void(engine::Object&)> build);
};

// A season reward's record: which season, and that season's rank list.
template <class List, ZKPopupType Kind> class ZKPopupSeasonRewardArgs final : public ZKPopupArgs
{
public:
    ZKPopupSeasonRewardArgs() : ZKPopupArgs(Kind) {}
    // The reward of the season that just ended.
    bool IsPrevSeason = false;
    List RankInfo;
};

// A season reward popup that shows records of type Args.
template <class Args> class ZKPopupSeasonRewardOf : public ZKPopupSeasonRewardBase
{
protected:
    bool CanShow(const ZKPopupArgs& args) override { return dynamic_cast<const Args*>(&args) != nullptr; }
    std::optional<Season> HeldSeason() const override
    {
        const auto* record = dynamic_cast<const Args*>(GetData().get());
        if (!record)
            return std::nullopt;
        return Season{record->IsPrevSeason, LinesOf(record->RankInfo)};
    }
};
