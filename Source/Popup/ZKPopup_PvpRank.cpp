#include "ZKPopup_PvpRank.h"

#include "InfiniteScroller.h"
#include "ZKPopupRankLists.h"
#include "ZKContentsRules.h"
#include "ZKHudBuild.h"
#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKRankLines.h"
#include "ZKRankLists.h"
#include "ZKTransformUtil.h"
#include "ZKUIPvpRankItem.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <cstdio>

namespace
{
using B = ZKHudBuild;
namespace PB = ZKPopupBuild;
using P = ZKPopup_PvpRank;
using Row = ZKUIPvpRankItem;
using engine::Object;

constexpr float RowStep = 64;
constexpr float ListTop = 360;
constexpr engine::Vector2 AllListSize{600, 780};

ZKLocalPvpRankInfo* CurrentList()
{
    ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    return rank ? &rank->CurrRankInfo : nullptr;
}

const ZKLocalPvpRankUserData* MyLine()
{
    ZKLocalPvpRankInfo* list = CurrentList();
    const std::string& me = ZKContentsRules::Account().UserData.PlayGameID;
    return list && !me.empty() ? ZKFindRankLine(*list, me) : nullptr;
}

void BuildRank(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {660, 1180});
    PB::Caption(panel, "Label_Title", 44, {500, 60}, {0, 540, 0}, ZKPopupText::Get(P::Texts::Title, "PvP ranking"));
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 540, 0}, "X", PB::On(popup, &P::OnClickClose),
                   {70, 70});
    PB::TextButton(panel, "Button_Simple", "UI_Button_Blue", {-150, 450, 0},
                   ZKPopupText::Get(P::Texts::Simple, "Top"), PB::On(popup, &P::OnClickSimpleShow), {240, 76});
    PB::TextButton(panel, "Button_All", "UI_Button_Blue", {150, 450, 0}, ZKPopupText::Get(P::Texts::All, "All"),
                   PB::On(popup, &P::OnClickAllShow), {240, 76});

    Object* simple = B::Child(panel, "SimpleShow", {}, false);
    popup->_simpleShowGroup = simple;
    popup->m_ItemListGrid = B::Child(*simple, "Grid");

    Object* all = B::Child(panel, "AllShow", {}, false);
    popup->_allShowGroup = all;
    auto* scroller = ZKPopupRankLists::MakeScroller(
        *all, AllListSize, {0, -70, 0}, {Row::Width, Row::Height}, &ZKPopupRankLists::MakeScrollerRow<Row>);
    popup->_infiniteScroller = scroller;
    popup->_myRankFindGroup = B::Child(*all, "MyRankFind", {}, false);
    PB::TextButton(*all, "Button_FindMyRank", "UI_Button_Green", {0, 366, 0},
                   ZKPopupText::Get(P::Texts::FindMyRank, "My rank"), PB::On(popup, &P::OnClickFindMyRank), {240, 56});

    if (Row* mine = Row::Create(&panel))
    {
        mine->GetTransform().SetLocalPosition({0, -492, 0});
        // The player's own line stands apart from the list above it.
        if (auto* bg = mine->GetObject().GetTransform().Find("BG"))
            if (auto* sprite = bg->GetObject().GetComponent<engine::ui::Sprite>())
                sprite->SetColor({0.80f, 0.93f, 0.78f, 1});
        popup->m_MyRankItem = mine;
    }
    PB::Caption(panel, "Label_WinTitle", 28, {120, 40}, {-190, -556, 0}, ZKPopupText::Get(P::Texts::Win, "Wins"));
    popup->_winLabel = PB::Caption(panel, "Label_Win", 32, {120, 40}, {-80, -556, 0});
    PB::Caption(panel, "Label_LoseTitle", 28, {120, 40}, {80, -556, 0}, ZKPopupText::Get(P::Texts::Lose, "Losses"));
    popup->_loseLabel = PB::Caption(panel, "Label_Lose", 32, {120, 40}, {190, -556, 0});
}
} // namespace

void ZKPopup_PvpRank::RegisterTemplate(engine::TemplateLibrary& library)
{
    Row::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PvpRank";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildRank);
}

bool ZKPopup_PvpRank::OnInitialize()
{
    if (InfiniteScroller* scroller = _infiniteScroller.Get())
        scroller->Initialize([this](ScrollerItem& item) { OnRankItemUpdate(item); });
    return true;
}

bool ZKPopup_PvpRank::OnShow(ZKPopupArgs&)
{
    _rankUserList.clear();
    SetMyRankInfo();
    SetShowMode(ShowMode::Simple);
    return true;
}

void ZKPopup_PvpRank::OnHide()
{
    _rankUserList.clear();
    m_simple.clear();
}

void ZKPopup_PvpRank::SetShowMode(ShowMode mode)
{
    PB::SetShown(_simpleShowGroup, false);
    PB::SetShown(_allShowGroup, false);
    PB::SetShown(_myRankFindGroup, false);
    switch (mode)
    {
    case ShowMode::All:
        PB::SetShown(_allShowGroup, true);
        ShowAllList();
        break;
    case ShowMode::Simple:
        PB::SetShown(_simpleShowGroup, true);
        ShowSimpleList();
        break;
    }
}

ZKUIPvpRankItem* ZKPopup_PvpRank::PooledItem()
{
    for (const auto& handle : _rankItemPool)
        if (Row* row = handle.Get(); row && !row->GetObject().IsActiveSelf())
            return row;
    Row* row = Row::Create(m_ItemListGrid.Get());
    if (row)
        _rankItemPool.emplace_back(row);
    return row;
}

void ZKPopup_PvpRank::Fill(ZKUIPvpRankItem& row, const ZKLocalPvpRankUserData& line)
{
    row.Set(line.ID, line.Name, line.RC, line.Rank, line.Score, 0, true);
    row.SetEventTrigger(
        [popup = engine::Handle<P>(this)](const std::string& id)
        {
            if (P* p = popup.Get())
                p->OpenUserInfo(id);
        });
}

void ZKPopup_PvpRank::ShowSimpleList()
{
    for (const auto& handle : _rankItemPool)
        if (Row* row = handle.Get())
            row->SetActive(false);
    m_simple.clear();
    const ZKLocalPvpRankInfo* list = CurrentList();
    if (!list)
        return;
    m_simple = ZKPopupRankLists::SimpleLines(*list, TopLines, _milestoneRankList);
    Object* grid = m_ItemListGrid.Get();
    for (size_t i = 0; i < m_simple.size(); ++i)
    {
        const ZKLocalPvpRankUserData& line = *m_simple[i];
        Row* row = PooledItem();
        if (!row || !grid)
            continue;
        Fill(*row, line);
        row->SetActive(true);
        ZKTransformUtil::SetParentAndReset(&grid->GetTransform(), &row->GetTransform());
        row->GetTransform().SetLocalPosition({0, ListTop - RowStep * static_cast<float>(i), 0});
        char name[16];
        std::snprintf(name, sizeof name, "Item_%03d", line.Rank);
        row->GetObject().SetName(name);
    }
}

void ZKPopup_PvpRank::ShowAllList()
{
    _rankUserList.clear();
    if (const ZKLocalPvpRankInfo* list = CurrentList())
        _rankUserList = ZKPopupRankLists::AllLines(*list, ListedRanks);
    PB::SetShown(_myRankFindGroup, false);
    if (InfiniteScroller* scroller = _infiniteScroller.Get())
    {
        scroller->SetTotalSize(static_cast<int32_t>(_rankUserList.size()));
        scroller->ResetPosition();
    }
    FocusOnMyRank();
}

int32_t ZKPopup_PvpRank::MyRankIndex() const
{
    const ZKLocalPvpRankUserData* mine = MyLine();
    if (!mine)
        return -1;
    for (size_t i = 0; i < _rankUserList.size(); ++i)
        if (_rankUserList[i]->ID == mine->ID)
            return static_cast<int32_t>(i);
    return -1;
}

void ZKPopup_PvpRank::FocusOnMyRank()
{
    const int32_t index = MyRankIndex();
    if (InfiniteScroller* scroller = _infiniteScroller.Get(); scroller && index >= 0)
        scroller->FocusOnChild(index, true);
}

void ZKPopup_PvpRank::OnRankItemUpdate(ScrollerItem& item)
{
    if (item.Index < 0 || item.Index >= static_cast<int32_t>(_rankUserList.size()))
        return;
    if (auto* row = item.GetObject().GetComponent<Row>())
        Fill(*row, *_rankUserList[static_cast<size_t>(item.Index)]);
}

void ZKPopup_PvpRank::SetMyRankInfo()
{
    if (Row* row = m_MyRankItem.Get())
    {
        if (const ZKLocalPvpRankUserData* mine = MyLine())
            row->Set(mine->ID, mine->Name, mine->RC, mine->Rank, mine->Score, 0, true);
        else
            row->Set("", "", "", 0, 0, 0, true);
    }
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    PB::SetText(_winLabel, std::to_string(pvp.WinCount));
    PB::SetText(_loseLabel, std::to_string(pvp.LoseCount));
}

void ZKPopup_PvpRank::OpenUserInfo(const std::string& userId)
{
    const ZKLocalPvpRankInfo* list = CurrentList();
    if (!list)
        return;
    for (const ZKLocalPvpRankUserData& line : list->TotalList)
    {
        if (line.ID != userId)
            continue;
        // The player's own card shows the account's name, region and portrait.
        const ZKLocalData_Account& account = ZKContentsRules::Account();
        const ZKContentsContext& context = ZKContentsRules::Context();
        const ZKPvpUserProfile me{account.UserData.PlayGameID, account.UserData.PlayGameUserName, line.Score,
                                  line.WC, line.LC, context.Region ? context.Region() : std::string{},
                                  ZKContentsRules::GetEquippedPortraitID()};
        ZKPopup_PvpUserInfo::Open({line.ID, line.Name, line.Score, line.WC, line.LC, line.RC, line.PID}, &me);
        return;
    }
}
