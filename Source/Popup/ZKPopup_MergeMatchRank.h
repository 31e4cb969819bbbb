#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <vector>

class InfiniteScroller;
class ScrollerItem;
class ZKUIMergeMatchRankItem;
struct ZKLocalMMRankUserData;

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
class ZKPopup_MergeMatchRank final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_MergeMatchRank";
    static constexpr int32_t TopLines = 10;
    static constexpr int32_t ListedRanks = 500;
    static constexpr uint32_t TitleTextId = 901800;
    static constexpr uint32_t SimpleTextId = 901801;
    static constexpr uint32_t AllTextId = 901802;
    static constexpr uint32_t FindMyRankTextId = 901803;

    enum class ShowMode : int32_t
    {
        Simple = 0,
        All = 1,
    };

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // Opens the popup over the current list; false when no popup manager runs.
    static bool Open();

    engine::Handle<InfiniteScroller> _infiniteScroller;
    engine::Handle<engine::Object> m_ItemListGrid;
    engine::Handle<ZKUIMergeMatchRankItem> m_MyRankItem;
    engine::Handle<engine::Object> _simpleShowGroup;
    engine::Handle<engine::Object> _allShowGroup;
    engine::Handle<engine::Object> _myRankFindGroup;

    void SetShowMode(ShowMode mode);
    void OnClickSimpleShow() { SetShowMode(ShowMode::Simple); }
    void OnClickAllShow() { SetShowMode(ShowMode::All); }
    void OnClickFindMyRank() { FocusOnMyRank(); }
    void OnClickClose() { Close(); }

    // The lines of the short list in the order shown, and the full list.
    const std::vector<const ZKLocalMMRankUserData*>& SimpleLines() const { return m_simple; }
    const std::vector<const ZKLocalMMRankUserData*>& AllLines() const { return _rankUserList; }
    // The first full-list index of the player's own line; -1 when absent.
    int32_t MyRankIndex() const;

protected:
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;

private:
    void ShowSimpleList();
    void ShowAllList();
    void FocusOnMyRank();
    void SetMyRankInfo();
    void OnRankItemUpdate(ScrollerItem& item);
    ZKUIMergeMatchRankItem* PooledItem();

    std::vector<engine::Handle<ZKUIMergeMatchRankItem>> _rankItemPool;
    std::vector<const ZKLocalMMRankUserData*> _rankUserList;
    std::vector<const ZKLocalMMRankUserData*> m_simple;
    std::vector<int32_t> _milestoneRankList{100, 250, 500};
};
