#include "ZKPopup_MergeMatchRank.h"

#include "InfiniteScroller.h"
#include "ZKPopupRankLists.h"
#include "ZKContentsRules.h"
#include "ZKHudBuild.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupText.h"
#include "ZKRankLists.h"
#include "ZKRankLines.h"
#include "ZKTransformUtil.h"
#include "ZKUIMergeMatchRankItem.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <cstdio>

namespace
{
using B = ZKHudBuild;
using P = ZKPopup_MergeMatchRank;
using engine::Object;

// The short list's rows from the top of the panel, one under the other.
constexpr float RowStep = 68;
constexpr float ListTop = 362;
constexpr engine::Vector2 AllListSize{600, 800};

const ZKLocalMMRankInfo* CurrentList()
{
    const ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    return rank ? &rank->CurrRankInfo : nullptr;
}

const ZKLocalMMRankUserData* MyLine()
{
    const ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    const std::string& me = ZKContentsRules::Account().UserData.PlayGameID;
    if (!rank || me.empty())
        return nullptr;
    for (const ZKLocalMMRankUserData& line : rank->CurrRankInfo.UserList)
        if (line.ID == me)
            return &line;
    return nullptr;
}

void BuildRank(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = ZKPopupBuild::Panel(root, {660, 1180});
    ZKPopupBuild::Caption(panel, "Label_Title", 44, {500, 60}, {0, 540, 0},
                          ZKPopupText::Get(P::TitleTextId, "Ranking"));
    ZKPopupBuild::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 540, 0}, "X",
                             ZKPopupBuild::On(popup, &P::OnClickClose), {70, 70});
    ZKPopupBuild::TextButton(panel, "Button_Simple", "UI_Button_Blue", {-150, 450, 0},
                             ZKPopupText::Get(P::SimpleTextId, "Top"), ZKPopupBuild::On(popup, &P::OnClickSimpleShow),
                             {240, 76});
    ZKPopupBuild::TextButton(panel, "Button_All", "UI_Button_Blue", {150, 450, 0},
                             ZKPopupText::Get(P::AllTextId, "All"), ZKPopupBuild::On(popup, &P::OnClickAllShow),
                             {240, 76});

    Object* simple = B::Child(panel, "SimpleShow", {}, false);
    popup->_simpleShowGroup = simple;
    popup->m_ItemListGrid = B::Child(*simple, "Grid");

    Object* all = B::Child(panel, "AllShow", {}, false);
    popup->_allShowGroup = all;
    using Row = ZKUIMergeMatchRankItem;
    auto* scroller = ZKPopupRankLists::MakeScroller(*all, AllListSize, {0, -80, 0}, {Row::Width, Row::Height},
                                                    &ZKPopupRankLists::MakeScrollerRow<Row>);
    popup->_infiniteScroller = scroller;
    popup->_myRankFindGroup = B::Child(*all, "MyRankFind", {}, false);
    ZKPopupBuild::TextButton(*all, "Button_FindMyRank", "UI_Button_Green", {0, 366, 0},
                             ZKPopupText::Get(P::FindMyRankTextId, "My rank"),
                             ZKPopupBuild::On(popup, &P::OnClickFindMyRank), {240, 56});
    B::Child(*all, "Spacer");

    ZKUIMergeMatchRankItem* mine = ZKUIMergeMatchRankItem::Create(&panel);
    if (mine)
    {
        mine->GetTransform().SetLocalPosition({0, -534, 0});
        // The player's own line stands apart from the list above it.
        if (auto* bg = mine->GetObject().GetTransform().Find("BG"))
            if (auto* sprite = bg->GetObject().GetComponent<engine::ui::Sprite>())
                sprite->SetColor({0.80f, 0.93f, 0.78f, 1});
        popup->m_MyRankItem = mine;
    }
}
} // namespace

void ZKPopup_MergeMatchRank::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKUIMergeMatchRankItem::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_MergeMatchRank";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildRank);
}

bool ZKPopup_MergeMatchRank::Open()
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    return popups && popups->OpenPopup(std::make_shared<ZKPopupArgs_MergeMatchRank>());
}

bool ZKPopup_MergeMatchRank::OnInitialize()
{
    if (InfiniteScroller* scroller = _infiniteScroller.Get())
        scroller->Initialize([this](ScrollerItem& item) { OnRankItemUpdate(item); });
    return true;
}

bool ZKPopup_MergeMatchRank::OnShow(ZKPopupArgs&)
{
    _rankUserList.clear();
    SetMyRankInfo();
    SetShowMode(ShowMode::Simple);
    return true;
}

void ZKPopup_MergeMatchRank::OnHide()
{
    _rankUserList.clear();
    m_simple.clear();
}

void ZKPopup_MergeMatchRank::SetShowMode(ShowMode mode)
{
    ZKPopupBuild::SetShown(_simpleShowGroup, false);
    ZKPopupBuild::SetShown(_allShowGroup, false);
    ZKPopupBuild::SetShown(_myRankFindGroup, false);
    switch (mode)
    {
    case ShowMode::All:
        ZKPopupBuild::SetShown(_allShowGroup, true);
        ShowAllList();
        break;
    case ShowMode::Simple:
        ZKPopupBuild::SetShown(_simpleShowGroup, true);
        ShowSimpleList();
        break;
    }
}

ZKUIMergeMatchRankItem* ZKPopup_MergeMatchRank::PooledItem()
{
    for (const auto& handle : _rankItemPool)
        if (ZKUIMergeMatchRankItem* row = handle.Get(); row && !row->GetObject().IsActiveSelf())
            return row;
    ZKUIMergeMatchRankItem* row = ZKUIMergeMatchRankItem::Create(m_ItemListGrid.Get());
    if (row)
        _rankItemPool.emplace_back(row);
    return row;
}

void ZKPopup_MergeMatchRank::ShowSimpleList()
{
    for (const auto& handle : _rankItemPool)
        if (ZKUIMergeMatchRankItem* row = handle.Get())
            row->SetActive(false);
    m_simple.clear();
    const ZKLocalMMRankInfo* list = CurrentList();
    if (!list)
        return;
    m_simple = ZKPopupRankLists::SimpleLines(*list, TopLines, _milestoneRankList);
    Object* grid = m_ItemListGrid.Get();
    for (size_t i = 0; i < m_simple.size(); ++i)
    {
        const ZKLocalMMRankUserData& line = *m_simple[i];
        ZKUIMergeMatchRankItem* row = PooledItem();
        if (!row || !grid)
            continue;
        row->Set(line.ID, line.Name, line.Rank, line.Score, line.BestNumber, true);
        row->SetActive(true);
        ZKTransformUtil::SetParentAndReset(&grid->GetTransform(), &row->GetTransform());
        row->GetTransform().SetLocalPosition({0, ListTop - RowStep * static_cast<float>(i), 0});
        char name[16];
        std::snprintf(name, sizeof name, "Item_%03d", line.Rank);
        row->GetObject().SetName(name);
    }
}

void ZKPopup_MergeMatchRank::ShowAllList()
{
    _rankUserList.clear();
    if (const ZKLocalMMRankInfo* list = CurrentList())
        _rankUserList = ZKPopupRankLists::AllLines(*list, ListedRanks);
    ZKPopupBuild::SetShown(_myRankFindGroup, false);
    if (InfiniteScroller* scroller = _infiniteScroller.Get())
    {
        scroller->SetTotalSize(static_cast<int32_t>(_rankUserList.size()));
        scroller->ResetPosition();
    }
    FocusOnMyRank();
}

int32_t ZKPopup_MergeMatchRank::MyRankIndex() const
{
    const ZKLocalMMRankUserData* mine = MyLine();
    if (!mine)
        return -1;
    for (size_t i = 0; i < _rankUserList.size(); ++i)
        if (_rankUserList[i]->ID == mine->ID)
            return static_cast<int32_t>(i);
    return -1;
}

void ZKPopup_MergeMatchRank::FocusOnMyRank()
{
    const int32_t index = MyRankIndex();
    if (InfiniteScroller* scroller = _infiniteScroller.Get(); scroller && index >= 0)
        scroller->FocusOnChild(index, true);
}

void ZKPopup_MergeMatchRank::OnRankItemUpdate(ScrollerItem& item)
{
    if (item.Index < 0 || item.Index >= static_cast<int32_t>(_rankUserList.size()))
        return;
    const ZKLocalMMRankUserData& line = *_rankUserList[static_cast<size_t>(item.Index)];
    if (auto* row = item.GetObject().GetComponent<ZKUIMergeMatchRankItem>())
        row->Set(line.ID, line.Name, line.Rank, line.Score, line.BestNumber, true);
}

void ZKPopup_MergeMatchRank::SetMyRankInfo()
{
    ZKUIMergeMatchRankItem* row = m_MyRankItem.Get();
    if (!row)
        return;
    if (const ZKLocalMMRankUserData* mine = MyLine())
        row->Set(mine->ID, mine->Name, mine->Rank, mine->Score, mine->BestNumber, true);
    else
        row->Set("", "", 0, 0, 0, true);
}
