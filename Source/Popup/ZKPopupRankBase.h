/*
 * Draws one rank list in two ways and keeps raw pointers to its lines while the popup is shown.
 * OnInitialize gives the scroller its row callback, OnShow starts with the short list, and
 * SetShowMode swaps the groups and refills the list of the chosen mode. The short list takes rows
 * from a pool kept by the popup, while the full list lets the scroller ask for a row by index.
 * Both vectors point at lines owned by the list behind CurrentList, so that list must stay in
 * place until OnHide clears them.
 */
#pragma once

#include "InfiniteScroller.h"
#include "ZKContentsRules.h"
#include "ZKLocalRankData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"
#include "ZKPopupRankLists.h"
#include "ZKTransformUtil.h"

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// What the PvP and Merge Match ranking popups share: the top ten and the
// lines that hold ranks 100, 250 and 500 as a short list of pooled rows, or
// the whole top 500 in a scrolling list of `Row`s, and the player's own line
// found in it. A popup names its list, fills a row from a line of `User` and
// shows the player's own line.
template <class Row, class User> class ZKPopupRankBase : public ZKPopupObject
{
public:
    static constexpr int32_t TopLines = 10;
    static constexpr int32_t ListedRanks = 500;

    enum class ShowMode : int32_t
    {
        Simple = 0,
        All = 1,
    };

    engine::Handle<InfiniteScroller> _infiniteScroller;
    engine::Handle<engine::Object> m_ItemListGrid;
    engine::Handle<Row> m_MyRankItem;
    engine::Handle<engine::Object> _simpleShowGroup;
    engine::Handle<engine::Object> _allShowGroup;
    engine::Handle<engine::Object> _myRankFindGroup;

    void SetShowMode(ShowMode mode)
    {
        // Every group goes off before the switch, so the modes never overlap and an unknown mode
        // shows none.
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
    void OnClickSimpleShow() { SetShowMode(ShowMode::Simple); }
    void OnClickAllShow() { SetShowMode(ShowMode::All); }
    void OnClickFindMyRank() { FocusOnMyRank(); }
    void OnClickClose() { Close(); }

    // The lines of the short list in the order shown, and the full list.
    const std::vector<const User*>& SimpleLines() const { return m_simple; }
    const std::vector<const User*>& AllLines() const { return _rankUserList; }
    // The first full-list index of the player's own line; -1 when absent.
    int32_t MyRankIndex() const
    {
        // The search covers the listed lines, so the result is -1 until ShowAllList has filled
        // them, and also for a player ranked past 500.
        const User* mine = MyLine();
        if (!mine)
            return -1;
        for (size_t i = 0; i < _rankUserList.size(); ++i)
            if (_rankUserList[i]->ID == mine->ID)
                return static_cast<int32_t>(i);
        return -1;
    }

protected:
    // The short list's rows from `listTop` down, `rowStep` apart.
    ZKPopupRankBase(float rowStep, float listTop) : m_rowStep(rowStep), m_listTop(listTop) {}

    // The season's list as the device holds it; null when none is kept.
    virtual const ZKLocalRankInfo<User>* CurrentList() const = 0;
    virtual void Fill(Row& row, const User& line) = 0;
    virtual void SetMyRankInfo() = 0;

    // Looks in UserList, not in the TotalList the rows are drawn from, so a player can have a line
    // here and still be absent from both lists shown.
    const User* MyLine() const
    {
        const ZKLocalRankInfo<User>* list = CurrentList();
        const std::string& me = ZKContentsRules::Account().UserData.PlayGameID;
        // An empty id is refused first, since it would match a line that has no id.
        if (!list || me.empty())
            return nullptr;
        const auto it = std::find_if(list->UserList.begin(), list->UserList.end(),
                                     [&](const User& line) { return line.ID == me; });
        return it == list->UserList.end() ? nullptr : &*it;
    }

    bool OnInitialize() override
    {
        if (InfiniteScroller* scroller = _infiniteScroller.Get())
            scroller->Initialize([this](ScrollerItem& item) { OnRankItemUpdate(item); });
        return true;
    }
    bool OnShow(ZKPopupArgs&) override
    {
        // Pointers from an earlier showing go before SetMyRankInfo runs, so MyRankIndex gives -1
        // inside that call.
        _rankUserList.clear();
        SetMyRankInfo();
        SetShowMode(ShowMode::Simple);
        return true;
    }
    void OnHide() override
    {
        _rankUserList.clear();
        m_simple.clear();
    }

private:
    void ShowSimpleList()
    {
        // Rows are switched off rather than destroyed, which makes them free for PooledItem again.
        for (const auto& handle : _rankItemPool)
            if (Row* row = handle.Get())
                row->SetActive(false);
        m_simple.clear();
        const ZKLocalRankInfo<User>* list = CurrentList();
        if (!list)
            return;
        // At most 13 lines: ten by position, then one for each of the three milestones that is
        // found.
        m_simple = ZKPopupRankLists::SimpleLines(*list, TopLines, _milestoneRankList);
        engine::Object* grid = m_ItemListGrid.Get();
        for (size_t i = 0; i < m_simple.size(); ++i)
        {
            const User& line = *m_simple[i];
            Row* row = PooledItem();
            if (!row || !grid)
                continue;
            Fill(*row, line);
            // Must happen before the next PooledItem call, which would otherwise return this same
            // row again.
            row->SetActive(true);
            ZKTransformUtil::SetParentAndReset(&grid->GetTransform(), &row->GetTransform());
            // Set after the parenting because it is relative to the grid. With a top of 200 and a
            // step of 60, the third row (i = 2) lies at 80.
            row->GetTransform().SetLocalPosition({0, m_listTop - m_rowStep * static_cast<float>(i), 0});
            char name[16];
            std::snprintf(name, sizeof name, "Item_%03d", line.Rank);
            row->GetObject().SetName(name);
        }
    }
    // The scroller learns the size and goes back to the start before the focus moves. A player
    // without a listed line leaves it there.
    void ShowAllList()
    {
        _rankUserList.clear();
        if (const ZKLocalRankInfo<User>* list = CurrentList())
            _rankUserList = ZKPopupRankLists::AllLines(*list, ListedRanks);
        ZKPopupBuild::SetShown(_myRankFindGroup, false);
        if (InfiniteScroller* scroller = _infiniteScroller.Get())
        {
            scroller->SetTotalSize(static_cast<int32_t>(_rankUserList.size()));
            scroller->ResetPosition();
        }
        FocusOnMyRank();
    }
    void FocusOnMyRank()
    {
        const int32_t index = MyRankIndex();
        if (InfiniteScroller* scroller = _infiniteScroller.Get(); scroller && index >= 0)
            scroller->FocusOnChild(index, true);
    }
    void OnRankItemUpdate(ScrollerItem& item)
    {
        // An index outside the list is ignored, which also covers a row update arriving after
        // OnHide has emptied it.
        if (item.Index < 0 || item.Index >= static_cast<int32_t>(_rankUserList.size()))
            return;
        if (auto* row = item.GetObject().template GetComponent<Row>())
            Fill(*row, *_rankUserList[static_cast<size_t>(item.Index)]);
    }
    // Returns the first inactive row, or makes one and adds it to the pool. The pool never
    // shrinks, so it grows to the longest short list shown. Null when the row cannot be created.
    Row* PooledItem()
    {
        for (const auto& handle : _rankItemPool)
            if (Row* row = handle.Get(); row && !row->GetObject().IsActiveSelf())
                return row;
        Row* row = Row::Create(m_ItemListGrid.Get());
        if (row)
            _rankItemPool.emplace_back(row);
        return row;
    }

    float m_rowStep;
    float m_listTop;
    std::vector<engine::Handle<Row>> _rankItemPool;
    std::vector<const User*> _rankUserList;
    std::vector<const User*> m_simple;
    std::vector<int32_t> _milestoneRankList{100, 250, 500};
};
