/*
 * Shows a finished or running season's standing with the player's reward, and sends the claim for
 * it. Open copies the saved rank lines into the popup's arguments, and UpdateUIState later reads
 * from that copy alone. OpenAndClaim adds the request: the claim takes the input lock, the answer
 * is turned into reward entries, and then either the reward chain or an error popup leads on to
 * the caller's callback. Both modes share one layout and one line type, and differ in template
 * path, data source and reward lookup.
 */
#include "ZKPopupSeasonReward.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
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
using P = ZKPopupSeasonReward;

// A heading over a rank line.
void Heading(engine::Object& panel, const char* name, float y, uint32_t textId, const char* words)
{
    engine::ui::Label* label =
        ZKPopupBuild::Caption(panel, name, 30, {560, 40}, {0, y, 0}, ZKPopupText::Get(textId, words));
    label->SetAlignment(engine::TextAlign::Left);
}

// Null when the row's template is missing. The popup's handle is then empty and ShowLine passes
// over it.
ZKUIMergeMatchRankItem* Line(engine::Object& panel, float y, engine::Color tint)
{
    ZKUIMergeMatchRankItem* line = ZKUIMergeMatchRankItem::Create(&panel);
    if (!line)
        return nullptr;
    line->GetTransform().SetLocalPosition({0, y, 0});
    // The tint is optional decoration: a row without a \"BG\" child or a sprite on it is still
    // used.
    if (auto* bg = line->GetObject().GetTransform().Find("BG"))
        if (auto* sprite = bg->GetObject().GetComponent<engine::ui::Sprite>())
            sprite->SetColor(tint);
    return line;
}

// Lays out one popup from top to bottom around the panel's centre. Each heading stands 60 above
// its rank line, as with 270 and 210, so the two must be moved together.
void BuildReward(engine::Object& root, uint32_t modeTextId, const char* modeWords)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = ZKPopupBuild::Panel(root, {660, 900});
    ZKPopupBuild::Caption(panel, "Label_Mode", 30, {560, 40}, {0, 400, 0}, ZKPopupText::Get(modeTextId, modeWords));
    engine::Object* curr = B::Child(panel, "CurrRewardSubject", {0, 350, 0});
    ZKPopupBuild::Caption(*curr, "Label_Title", 44, {600, 60}, {}, ZKPopupText::Get(P::SeasonTitleTextId, "Season reward"));
    popup->m_CurrRewardSubject = curr;
    // Shares its place with the current season's title and starts inactive; UpdateUIState shows
    // one of the two.
    engine::Object* prev = B::Child(panel, "PrevRewardSubject", {0, 350, 0}, false);
    ZKPopupBuild::Caption(*prev, "Label_Title", 44, {600, 60}, {},
                          ZKPopupText::Get(P::PrevSeasonTitleTextId, "Last season's reward"));
    popup->m_PrevRewardSubject = prev;

    Heading(panel, "Label_My", 270, P::MyRewardTextId, "My reward");
    popup->m_MyRankItem = Line(panel, 210, {0.80f, 0.93f, 0.78f, 1});
    engine::Object* gold = B::Child(panel, "MyReward", {0, 110, 0});
    B::AddSprite(*gold, "BG", B::CommonAtlas, "UI_Panel", {360, 100}, {}, 21)->SetColor({0.99f, 0.93f, 0.70f, 1});
    B::AddSprite(*gold, "Icon", B::CommonAtlas, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold), {72, 72},
                 {-100, 0, 0}, 23);
    popup->m_MyRewardLabel = ZKPopupBuild::Caption(*gold, "Label_MyReward", 48, {200, 70}, {40, 0, 0}, "0", 24);

    Heading(panel, "Label_First", 20, P::FirstRankTextId, "First place");
    popup->m_FirstRankItem = Line(panel, -40, {0.99f, 0.90f, 0.60f, 1});
    Heading(panel, "Label_Next", -120, P::NextRewardTextId, "Next reward from");
    popup->m_NextRankItem = Line(panel, -180, {0.98f, 0.93f, 0.84f, 1});

    ZKPopupBuild::TextButton(panel, "Button_Claim", "UI_Button_Green", {0, -340, 0},
                             ZKPopupText::Get(P::ClaimTextId, "Claim"), ZKPopupBuild::On(popup, &P::OnClickClaim),
                             {300, 96});
}

// A missing line blanks the row instead of leaving it alone, so nothing from an earlier showing
// remains.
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

// Copies the fields out, so the popup does not depend on the saved rank staying unchanged while it
// is open.
template <class List> std::vector<ZKSeasonRewardLine> LinesOf(const List& list)
{
    std::vector<ZKSeasonRewardLine> lines;
    lines.reserve(list.TotalList.size());
    for (const auto& user : list.TotalList)
    {
        ZKSeasonRewardLine& line = lines.emplace_back();
        line.ID = user.ID;
        line.Name = user.Name;
        line.Rank = user.Rank;
        line.Score = user.Score;
        // Decided at compile time for each user type. A type without this field leaves the line's
        // default in place.
        if constexpr (requires { user.BestNumber; })
            line.BestNumber = user.BestNumber;
    }
    return lines;
}

// Gives an empty list when no rank data is held for the mode, and the popup then opens with blank
// lines.
std::vector<ZKSeasonRewardLine> SavedLines(ZKSeasonRewardMode mode, bool previous)
{
    const ZKContentsContext& c = ZKContentsRules::Context();
    if (mode == ZKSeasonRewardMode::Pvp)
        return c.PvpRank ? LinesOf(previous ? c.PvpRank->PrevRankInfo : c.PvpRank->CurrRankInfo)
                         : std::vector<ZKSeasonRewardLine>{};
    return c.MMRank ? LinesOf(previous ? c.MMRank->PrevRankInfo : c.MMRank->CurrRankInfo)
                    : std::vector<ZKSeasonRewardLine>{};
}

// The reward of a claim's answer; none when it was refused.
std::vector<ZKRewardEntry> EntriesOf(const ZKRequestRecordPtr& answer)
{
    if (!answer || !answer->IsSuccess)
        return {};
    const ZKRewardResult* reward = nullptr;
    // The answer's real type tells which mode it belongs to. The pointer stays null for any other
    // type or when the answer carries no reward.
    if (const auto* mm = dynamic_cast<const ZKGetRankRewardMergeMatchResponse*>(answer.get()))
        reward = mm->Reward.get();
    else if (const auto* pvp = dynamic_cast<const ZKGetRankRewardPvpResponse*>(answer.get()))
        reward = pvp->Reward.get();
    return ZKRewardLogic::GetRewardEntryList(reward, false, ZKGameConstants::Table);
}
} // namespace

void ZKPopupSeasonReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKUIMergeMatchRankItem::RegisterTemplate(library);
    // Each path is checked separately, so a repeated call registers only what is still absent.
    if (!library.Find(MergeMatchTemplatePath))
    {
        engine::TemplateNode node;
        node.name = "UIPopup_MergeMatchReward";
        node.active = false;
        library.Register(MergeMatchTemplatePath, std::move(node),
                         [](engine::Object& root) { BuildReward(root, 901812, "Merge Match"); });
    }
    if (!library.Find(PvpTemplatePath))
    {
        engine::TemplateNode node;
        node.name = "UIPopup_PvpReward";
        node.active = false;
        library.Register(PvpTemplatePath, std::move(node), [](engine::Object& root) { BuildReward(root, 901827, "PvP"); });
    }
}

bool ZKPopupSeasonReward::Open(ZKSeasonRewardMode mode, bool previousSeason, std::function<void()> claim,
                               std::function<void()> closed)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    if (!popups)
        return false;
    auto args = std::make_shared<ZKPopupArgs_SeasonReward>(mode);
    args->IsPrevSeason = previousSeason;
    args->TotalList = SavedLines(mode, previousSeason);
    ZKPopupBuild::SetActions(*args, std::move(claim), std::move(closed));
    // True means the popup is on screen now, not merely that the manager accepted the request.
    return popups->OpenPopup(args) && popups->IsPopupShown(args->PopupType);
}

bool ZKPopupSeasonReward::OpenAndClaim(ZKSeasonRewardMode mode, bool previousSeason, std::function<void()> done)
{
    // Held in shared storage because both the claim path and the close path may have to run it. It
    // may be empty, so each call tests it first.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    const auto claim = [mode, previousSeason, finish]
    {
        const auto answered = [finish](const ZKRequestRecordPtr& answer)
        {
            // Sent for a refused claim too, before any reward or error popup opens.
            ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
            auto entries = std::make_shared<std::vector<ZKRewardEntry>>(EntriesOf(answer));
            // Capturing the entries keeps the vector alive as long as a copy of this callback
            // exists, since the reward chain below is given a bare pointer to it.
            const auto end = [finish, entries]
            {
                if (*finish)
                    (*finish)();
            };
            // A refused claim and an answer with no entries both end here, and the caller's
            // callback is handed on either way.
            if (entries->empty())
                return ZKPopupOpener::ShowConfirmError(end);
            ZKPopupOpener::OpenRewardChain(entries.get(), end);
        };
        // Locked takes the input lock while the argument is being built, before the request is
        // sent, so a second press finds it held.
        if (mode == ZKSeasonRewardMode::Pvp)
            ZKRequestSender::GetRankRewardPvp(previousSeason, ZKPopupRequest::Locked(answered));
        else
            ZKRequestSender::GetRankRewardMergeMatch(previousSeason, ZKPopupRequest::Locked(answered));
    };
    // Without a popup manager this returns false and the caller's callback is never run.
    return Open(mode, previousSeason, claim,
                [finish]
                {
                    if (*finish)
                        (*finish)();
                });
}

int32_t ZKPopupSeasonReward::RewardOf(ZKSeasonRewardMode mode, int32_t rank)
{
    // Rank 0 stands for an unranked player, who gets nothing and needs no table lookup.
    if (rank < 1)
        return 0;
    const uint32_t drop = mode == ZKSeasonRewardMode::Pvp ? ZKGameDataQuery::GetPvpRankRewardID(rank)
                                                          : ZKGameDataQuery::GetMMRankRewardID(rank);
    // A reward id of 0 means the table has nothing for this rank.
    return drop != 0 ? ZKGameDataQuery::GetFirstAssignItemMinCount(drop) : 0;
}

// Finds the line a player has to reach for the next better reward. The result points into `lines`
// and is valid only while that vector is unchanged.
const ZKSeasonRewardLine* ZKPopupSeasonReward::NextRewardLine(ZKSeasonRewardMode mode,
                                                              const std::vector<ZKSeasonRewardLine>& lines,
                                                              int32_t rank)
{
    // The worst rank that still earns the better reward; below 1 there is none to show.
    const int32_t edge = mode == ZKSeasonRewardMode::Pvp ? ZKGameDataQuery::GetPvpRankPrevRank(rank)
                                                         : ZKGameDataQuery::GetMMRankPrevRank(rank);
    if (edge < 1)
        return nullptr;
    const ZKSeasonRewardLine* found = nullptr;
    for (const ZKSeasonRewardLine& line : lines)
    {
        if (line.Rank < 1)
            continue;
        if (line.Rank > edge)
            break;
        // Keeps the last match, which relies on ranked lines being in ascending order. With an
        // edge of 10 and ranks 0, 1, 9, 12, the 0 is skipped, 9 is kept and 12 ends the search.
        found = &line;
    }
    return found;
}

bool ZKPopupSeasonReward::CanShow(const ZKPopupArgs& args)
{
    // UpdateUIState needs this argument type, so anything else is turned away before showing.
    return dynamic_cast<const ZKPopupArgs_SeasonReward*>(&args) != nullptr;
}

bool ZKPopupSeasonReward::OnShow(ZKPopupArgs&)
{
    UpdateUIState();
    return true;
}

bool ZKPopupSeasonReward::TryClose()
{
    // The back key claims too: the reward is not left behind by accident.
    if (!ZKPopupRequest::IsInputLocked())
        Confirm();
    return true;
}

void ZKPopupSeasonReward::UpdateUIState()
{
    const auto* record = dynamic_cast<const ZKPopupArgs_SeasonReward*>(GetData().get());
    if (!record)
        return;
    ZKPopupBuild::SetShown(m_CurrRewardSubject, !record->IsPrevSeason);
    ZKPopupBuild::SetShown(m_PrevRewardSubject, record->IsPrevSeason);
    const std::string& me = ZKContentsRules::Account().UserData.PlayGameID;
    const ZKSeasonRewardLine* mine = nullptr;
    // An account without an id is treated as having no line, so it cannot match a line whose id is
    // empty.
    if (!me.empty())
        for (const ZKSeasonRewardLine& line : record->TotalList)
            if (line.ID == me)
            {
                mine = &line;
                break;
            }
    // A player missing from the list counts as rank 0, the same as one who is listed but unranked.
    const int32_t rank = mine ? mine->Rank : 0;
    // The row's own reward stays off here because the label below shows the amount.
    ShowLine(m_MyRankItem, mine, false);
    ZKPopupBuild::SetText(m_MyRewardLabel, std::to_string(mine ? RewardOf(record->Mode, rank) : 0));
    // The line's own gold is the Merge Match reward's; a PvP line shows none.
    const bool gold = record->Mode == ZKSeasonRewardMode::MergeMatch;
    // Taken by position, not by looking for rank 1, so the list must come with its best line
    // first.
    ShowLine(m_FirstRankItem, record->TotalList.empty() ? nullptr : &record->TotalList.front(), gold);
    ShowLine(m_NextRankItem, NextRewardLine(record->Mode, record->TotalList, rank), gold);
}
