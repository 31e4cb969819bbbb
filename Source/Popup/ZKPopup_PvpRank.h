#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

class InfiniteScroller;
class ScrollerItem;
class ZKUIPvpRankItem;
struct ZKLocalPvpRankUserData;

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
class ZKPopup_PvpRank final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PvpRank";
    static constexpr int32_t TopLines = 10;
    static constexpr int32_t ListedRanks = 500;
    struct Texts
    {
        static constexpr uint32_t Title = 902390;
        static constexpr uint32_t Simple = 902391;
        static constexpr uint32_t All = 902392;
        static constexpr uint32_t FindMyRank = 902393;
        static constexpr uint32_t Win = 902394;
        static constexpr uint32_t Lose = 902395;
    };

    enum class ShowMode : int32_t
    {
        Simple = 0,
        All = 1,
    };

    static void RegisterTemplate(engine::TemplateLibrary& library);

    engine::Handle<InfiniteScroller> _infiniteScroller;
    engine::Handle<engine::Object> m_ItemListGrid;
    engine::Handle<ZKUIPvpRankItem> m_MyRankItem;
    engine::Handle<engine::Object> _simpleShowGroup;
    engine::Handle<engine::Object> _allShowGroup;
    engine::Handle<engine::Object> _myRankFindGroup;
    engine::Handle<engine::ui::Label> _winLabel;
    engine::Handle<engine::ui::Label> _loseLabel;

    void SetShowMode(ShowMode mode);
    void OnClickSimpleShow() { SetShowMode(ShowMode::Simple); }
    void OnClickAllShow() { SetShowMode(ShowMode::All); }
    void OnClickFindMyRank() { FocusOnMyRank(); }
    void OnClickClose() { Close(); }

    // The lines of the short list in the order shown, and the full list.
    const std::vector<const ZKLocalPvpRankUserData*>& SimpleLines() const { return m_simple; }
    const std::vector<const ZKLocalPvpRankUserData*>& AllLines() const { return _rankUserList; }
    // The first full-list index of the player's own line; -1 when absent.
    int32_t MyRankIndex() const;
    // A line's user-info popup, for a user of the list.
    void OpenUserInfo(const std::string& userId);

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
    void Fill(ZKUIPvpRankItem& row, const ZKLocalPvpRankUserData& line);
    ZKUIPvpRankItem* PooledItem();

    std::vector<engine::Handle<ZKUIPvpRankItem>> _rankItemPool;
    std::vector<const ZKLocalPvpRankUserData*> _rankUserList;
    std::vector<const ZKLocalPvpRankUserData*> m_simple;
    std::vector<int32_t> _milestoneRankList{100, 250, 500};
};
