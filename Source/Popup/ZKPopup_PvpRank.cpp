/*
 * Builds the ranking popup's object tree in code and fills its rows from ranking data held in the
 * shared contents context. RegisterTemplate hands BuildRank to the template library, and BuildRank
 * stores handles to what it creates in the popup's fields. Fill and SetMyRankInfo later write the
 * list lines and the player's own line into those widgets. A tap on a filled row comes back
 * through OpenUserInfo, which looks the line up again by its ID and opens the user-info popup.
 */
#include "ZKPopup_PvpRank.h"

#include "ZKPopupRankLists.h"
#include "ZKContentsRules.h"
#include "ZKHudBuild.h"
#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKUIPvpRankItem.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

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

void BuildRank(Object& root)
{
    // The component comes first because the rest of the function binds its buttons to it and
    // stores handles in its fields.
    auto* popup = root.AddComponent<P>();
    // The buttons speak to the shared ranking part of the popup.
    P::RankPopup* rank = popup;
    Object& panel = PB::Panel(root, {660, 1180});
    PB::Caption(panel, "Label_Title", 44, {500, 60}, {0, 540, 0}, ZKPopupText::Get(P::Texts::Title, "PvP ranking"));
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 540, 0}, "X", PB::On(rank, &P::OnClickClose),
                   {70, 70});
    PB::TextButton(panel, "Button_Simple", "UI_Button_Blue", {-150, 450, 0},
                   ZKPopupText::Get(P::Texts::Simple, "Top"), PB::On(rank, &P::OnClickSimpleShow), {240, 76});
    PB::TextButton(panel, "Button_All", "UI_Button_Blue", {150, 450, 0}, ZKPopupText::Get(P::Texts::All, "All"),
                   PB::On(rank, &P::OnClickAllShow), {240, 76});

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
                   ZKPopupText::Get(P::Texts::FindMyRank, "My rank"), PB::On(rank, &P::OnClickFindMyRank), {240, 56});

    // When no row can be made, m_MyRankItem stays empty and SetMyRankInfo leaves out the row but
    // still writes the win and loss labels. The row hangs on the panel, not in either list group,
    // so it does not depend on which list is showing.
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
    // The row template is registered ahead of the early return, so it is requested even if the
    // popup's own template is already in the library.
    Row::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PvpRank";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildRank);
}

ZKPopup_PvpRank::ZKPopup_PvpRank() : RankPopup(RowStep, ListTop) {}

// Returns a pointer into the context's own data, not a copy, and null while the context holds no
// PvP ranking. Callers have to test it, as OpenUserInfo does.
const ZKLocalPvpRankInfo* ZKPopup_PvpRank::CurrentList() const
{
    const ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    return rank ? &rank->CurrRankInfo : nullptr;
}

void ZKPopup_PvpRank::Fill(ZKUIPvpRankItem& row, const ZKLocalPvpRankUserData& line)
{
    row.Set(line.ID, line.Name, line.RC, line.Rank, line.Score, 0, true);
    // The callback holds a handle instead of a bare pointer, so a tap that arrives after the popup
    // is gone does nothing. The ID comes in as an argument; capturing `line` by reference could
    // leave it dangling.
    row.SetEventTrigger(
        [popup = engine::Handle<P>(this)](const std::string& id)
        {
            if (P* p = popup.Get())
                p->OpenUserInfo(id);
        });
}

void ZKPopup_PvpRank::SetMyRankInfo()
{
    // A player without a line in the ranking gets a blanked row with rank and score 0, so values
    // from an earlier fill don't linger.
    if (Row* row = m_MyRankItem.Get())
    {
        if (const ZKLocalPvpRankUserData* mine = MyLine())
            row->Set(mine->ID, mine->Name, mine->RC, mine->Rank, mine->Score, 0, true);
        else
            row->Set("", "", "", 0, 0, 0, true);
    }
    // These totals come from the account, not from the line's WC and LC, so they are written even
    // when the player has no ranking line.
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    PB::SetText(_winLabel, std::to_string(pvp.WinCount));
    PB::SetText(_loseLabel, std::to_string(pvp.LoseCount));
}

void ZKPopup_PvpRank::OpenUserInfo(const std::string& userId)
{
    const ZKLocalPvpRankInfo* list = CurrentList();
    if (!list)
        return;
    // The search stops at the first line with this ID; an ID that is not in the list opens
    // nothing.
    for (const ZKLocalPvpRankUserData& line : list->TotalList)
    {
        if (line.ID != userId)
            continue;
        // The player's own card shows the account's name, region and portrait.
        const ZKLocalData_Account& account = ZKContentsRules::Account();
        const ZKContentsContext& context = ZKContentsRules::Context();
        // `me` is built whichever line was tapped; ZKPopup_PvpUserInfo::Shown compares the IDs and
        // uses it only on a match. An unset Region hook gives an empty region, since calling an
        // empty std::function would throw.
        const ZKPvpUserProfile me{account.UserData.PlayGameID, account.UserData.PlayGameUserName, line.Score,
                                  line.WC, line.LC, context.Region ? context.Region() : std::string{},
                                  ZKContentsRules::GetEquippedPortraitID()};
        ZKPopup_PvpUserInfo::Open({line.ID, line.Name, line.Score, line.WC, line.LC, line.RC, line.PID}, &me);
        return;
    }
}
