/*
 * Builds the season reward panel, fills it from the season held by the popup's record, and turns a
 * claim into a request followed by the rewards or an error box. Build creates the widgets and
 * stores their handles in the popup; UpdateUIState later writes through those handles, so it
 * depends on the layout having been built. What differs between modes comes from virtual hooks for
 * the season, the gold of a rank and the next edge. ClaimWith stands apart from the widgets and
 * only produces the callback that runs on confirm.
 */
#include "ZKPopupSeasonRewardBase.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopupText.h"
#include "ZKRewardLogic.h"
#include "ZKStageRecords.h"
#include "ZKUIMergeMatchRankItem.h"
#include "ZKUIMessages.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace
{
using B = ZKHudBuild;
using P = ZKPopupSeasonRewardBase;

// A heading over a rank line.
void Heading(engine::Object& panel, const char* name, float y, uint32_t textId, const char* words)
{
    engine::ui::Label* label =
        ZKPopupBuild::Caption(panel, name, 30, {560, 40}, {0, y, 0}, ZKPopupText::Get(textId, words));
    label->SetAlignment(engine::TextAlign::Left);
}

ZKUIMergeMatchRankItem* Line(engine::Object& panel, float y, engine::Color tint)
{
    ZKUIMergeMatchRankItem* line = ZKUIMergeMatchRankItem::Create(&panel);
    if (line)
        P::PlaceLine(*line, y, tint);
    return line;
}

// A null `line` still writes the row, with empty texts and rank 0, so nothing from an earlier fill
// stays visible. An empty handle is skipped, which covers a row whose creation failed in Line.
void ShowLine(const engine::Handle<ZKUIMergeMatchRankItem>& item, const ZKSeasonRewardLine* line, bool reward)
{
    ZKUIMergeMatchRankItem* row = item.Get();
    if (!row)
        return;
    if (line)
        row->Set(line->ID, line->Name, line->Rank, line->Score, line->BestNumber, reward);
    else
        row->Set({}, {}, 0, 0, 0, false);
}

// The reward of a claim's answer; none when it was refused.
std::vector<ZKRewardEntry> EntriesOf(const ZKRequestRecordPtr& answer)
{
    // A missing or refused answer gives an empty list, and ClaimWith takes an empty list as its
    // error case.
    if (!answer || !answer->IsSuccess)
        return {};
    const ZKRewardResult* reward = nullptr;
    if (const auto* mm = dynamic_cast<const ZKGetRankRewardMergeMatchResponse*>(answer.get()))
        reward = mm->Reward.get();
    else if (const auto* pvp = dynamic_cast<const ZKGetRankRewardPvpResponse*>(answer.get()))
        reward = pvp->Reward.get();
    return ZKRewardLogic::GetRewardEntryList(reward, false, ZKGameConstants::Table);
}
} // namespace

void ZKPopupSeasonRewardBase::RegisterWith(engine::TemplateLibrary& library, const char* path, const char* name,
                                           std::function<void(engine::Object&)> build)
{
    ZKUIMergeMatchRankItem::RegisterTemplate(library);
    // The rank line's template is registered before this check, so it is requested even when
    // `path` is already known. A known path keeps its first build function.
    if (library.Find(path))
        return;
    engine::TemplateNode node;
    node.name = name;
    node.active = false;
    library.Register(path, std::move(node), std::move(build));
}

void ZKPopupSeasonRewardBase::Build(ZKPopupSeasonRewardBase& popup, engine::Object& root, uint32_t modeTextId,
                                    const char* modeWords)
{
    engine::Object& panel = ZKPopupBuild::Panel(root, {660, 900});
    ZKPopupBuild::Caption(panel, "Label_Mode", 30, {560, 40}, {0, 400, 0}, ZKPopupText::Get(modeTextId, modeWords));
    // Both titles sit at the same spot, so only one may be visible: the last season's starts
    // hidden and UpdateUIState switches the pair.
    engine::Object* curr = B::Child(panel, "CurrRewardSubject", {0, 350, 0});
    ZKPopupBuild::Caption(*curr, "Label_Title", 44, {600, 60}, {}, ZKPopupText::Get(P::SeasonTitleTextId, "Season reward"));
    popup.m_CurrRewardSubject = curr;
    engine::Object* prev = B::Child(panel, "PrevRewardSubject", {0, 350, 0}, false);
    ZKPopupBuild::Caption(*prev, "Label_Title", 44, {600, 60}, {},
                          ZKPopupText::Get(P::PrevSeasonTitleTextId, "Last season's reward"));
    popup.m_PrevRewardSubject = prev;

    // Each row's centre lies 60 below its heading: 270 and 210, 20 and -40, -120 and -180. Move
    // the two together.
    Heading(panel, "Label_My", 270, P::MyRewardTextId, "My reward");
    popup.BuildRow(Row::Mine, panel, 210, {0.80f, 0.93f, 0.78f, 1});
    engine::Object* gold = B::Child(panel, "MyReward", {0, 110, 0});
    B::AddSprite(*gold, "BG", B::CommonAtlas, "UI_Panel", {360, 100}, {}, 21)->SetColor({0.99f, 0.93f, 0.70f, 1});
    B::AddSprite(*gold, "Icon", B::CommonAtlas, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold), {72, 72},
                 {-100, 0, 0}, 23);
    popup.m_MyRewardLabel = ZKPopupBuild::Caption(*gold, "Label_MyReward", 48, {200, 70}, {40, 0, 0}, "0", 24);

    Heading(panel, "Label_First", 20, P::FirstRankTextId, "First place");
    popup.BuildRow(Row::First, panel, -40, {0.99f, 0.90f, 0.60f, 1});
    Heading(panel, "Label_Next", -120, P::NextRewardTextId, "Next reward from");
    popup.BuildRow(Row::Next, panel, -180, {0.98f, 0.93f, 0.84f, 1});

    ZKPopupBuild::TextButton(panel, "Button_Claim", "UI_Button_Green", {0, -340, 0},
                             ZKPopupText::Get(P::ClaimTextId, "Claim"), ZKPopupBuild::On(&popup, &P::OnClickClaim),
                             {300, 96});
}

void ZKPopupSeasonRewardBase::PlaceLine(engine::Component& line, float y, engine::Color tint)
{
    line.GetTransform().SetLocalPosition({0, y, 0});
    if (auto* bg = line.GetTransform().Find("BG"))
        if (auto* sprite = bg->GetObject().GetComponent<engine::ui::Sprite>())
            sprite->SetColor(tint);
}

void ZKPopupSeasonRewardBase::BuildRow(Row row, engine::Object& panel, float y, engine::Color tint)
{
    // RowItem returns a reference to the member handle, so this assignment stores the new row in
    // the popup. An override that keeps its rows elsewhere needs a matching ShowRow, as these
    // handles then stay empty.
    RowItem(row, m_MyRankItem, m_FirstRankItem, m_NextRankItem) = Line(panel, y, tint);
}

void ZKPopupSeasonRewardBase::ShowRow(Row row, const ZKSeasonRewardLine* line)
{
    // The player's own line never shows gold: the reward has its own figure.
    ShowLine(RowItem(row, m_MyRankItem, m_FirstRankItem, m_NextRankItem), line,
             row != Row::Mine && LinesShowGold());
}

std::function<void()> ZKPopupSeasonRewardBase::ClaimWith(Send send, bool isPrevSeason, std::function<void()> done)
{
    // Shared so that copies of the nested callbacks all refer to one `done` instead of copying it.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    return [send = std::move(send), isPrevSeason, finish]
    {
        const auto answered = [finish](const ZKRequestRecordPtr& answer)
        {
            // Sent for a refused answer too, and before any further popup opens.
            ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
            auto entries = std::make_shared<std::vector<ZKRewardEntry>>(EntriesOf(answer));
            // `end` captures `entries` without reading it: the reward chain gets only a raw
            // pointer, and this capture keeps the list alive as long as a copy of `end` exists.
            const auto end = [finish, entries]
            {
                if (*finish)
                    (*finish)();
            };
            if (entries->empty())
                return ZKPopupOpener::ShowConfirmError(end);
            ZKPopupOpener::OpenRewardChain(entries.get(), end);
        };
        send(isPrevSeason, ZKPopupRequest::Locked(answered));
    };
}

int32_t ZKPopupSeasonRewardBase::GoldOfDrop(uint32_t dropID)
{
    return dropID != 0 ? ZKGameDataQuery::GetFirstAssignItemMinCount(dropID) : 0;
}

// Needs `lines` in ascending rank order, because the search stops at the first rank past the edge.
// The result points into `lines` and is valid only while that vector is unchanged.
const ZKSeasonRewardLine* ZKPopupSeasonRewardBase::LineAtEdge(const std::vector<ZKSeasonRewardLine>& lines,
                                                              int32_t edge)
{
    if (edge < 1)
        return nullptr;
    const ZKSeasonRewardLine* found = nullptr;
    for (const ZKSeasonRewardLine& line : lines)
    {
        // Unranked lines are passed over wherever they stand, without ending the search.
        if (line.Rank < 1)
            continue;
        if (line.Rank > edge)
            break;
        // The last match wins: with edge 10 and ranks 1, 4, 8, 12, `found` ends at 8 and rank 12
        // stops the loop.
        found = &line;
    }
    return found;
}

bool ZKPopupSeasonRewardBase::OnShow(ZKPopupArgs&)
{
    UpdateUIState();
    return true;
}

// While input is locked the back key confirms nothing, yet the method still returns true.
bool ZKPopupSeasonRewardBase::TryClose()
{
    // The back key claims too: the reward is not left behind by accident.
    if (!ZKPopupRequest::IsInputLocked())
        Confirm();
    return true;
}

void ZKPopupSeasonRewardBase::UpdateUIState()
{
    // HeldSeason returns its own copy of the lines, and the line pointers below point into it, so
    // `season` must outlive every use of them.
    const std::optional<Season> season = HeldSeason();
    if (!season)
        return;
    ZKPopupBuild::SetShown(m_CurrRewardSubject, !season->IsPrevSeason);
    ZKPopupBuild::SetShown(m_PrevRewardSubject, season->IsPrevSeason);
    const std::string& me = ZKContentsRules::Account().UserData.PlayGameID;
    const ZKSeasonRewardLine* mine = nullptr;
    // Without this check an empty player ID would match a line whose ID is empty too.
    if (!me.empty())
        for (const ZKSeasonRewardLine& line : season->Lines)
            if (line.ID == me)
            {
                mine = &line;
                break;
            }
    // A player missing from the list counts as rank 0, which is also what NextRewardEdge receives.
    // A listed line with a rank below 1 still shows its row, but its gold reads 0.
    const int32_t rank = mine ? mine->Rank : 0;
    ShowRow(Row::Mine, mine);
    ZKPopupBuild::SetText(m_MyRewardLabel, std::to_string(mine && rank >= 1 ? RewardOf(rank) : 0));
    // First place is taken from the list's order, not from the Rank field.
    ShowRow(Row::First, season->Lines.empty() ? nullptr : &season->Lines.front());
    // If the mode answers edge 3, this shows the line ranked 3, or rank 2 when nobody holds 3; an
    // edge of 0 blanks the row.
    ShowRow(Row::Next, LineAtEdge(season->Lines, NextRewardEdge(rank)));
}
