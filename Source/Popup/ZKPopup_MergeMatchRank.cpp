/*
 * Builds the Merge Match ranking popup and gives the shared RankPopup base what is particular to
 * this ranking: which list to read, how a line fills a row, and how the player's own line is
 * shown. BuildRank creates the short list's grid, the full list's scroller and the player's row,
 * and stores them in the popup's members. Ranking data is read through ZKContentsRules and is not
 * owned here.
 */
#include "ZKPopup_MergeMatchRank.h"

#include "ZKPopupRankLists.h"
#include "ZKContentsRules.h"
#include "ZKHudBuild.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupText.h"
#include "ZKUIMergeMatchRankItem.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
using P = ZKPopup_MergeMatchRank;
using engine::Object;

// The short list's rows from the top of the panel, one under the other.
constexpr float RowStep = 68;
constexpr float ListTop = 362;
// Taken about its centre at y -80, the list runs from 320 down to -480, which leaves room for the
// find button above it at 366 and the player's own row below it at -534.
constexpr engine::Vector2 AllListSize{600, 800};

void BuildRank(Object& root)
{
    auto* popup = root.AddComponent<P>();
    // The buttons speak to the shared ranking part of the popup.
    P::RankPopup* rank = popup;
    Object& panel = ZKPopupBuild::Panel(root, {660, 1180});
    ZKPopupBuild::Caption(panel, "Label_Title", 44, {500, 60}, {0, 540, 0},
                          ZKPopupText::Get(P::TitleTextId, "Ranking"));
    ZKPopupBuild::TextButton(panel, "Button_Close", "UI_Button_Red", {270, 540, 0}, "X",
                             ZKPopupBuild::On(rank, &P::OnClickClose), {70, 70});
    ZKPopupBuild::TextButton(panel, "Button_Simple", "UI_Button_Blue", {-150, 450, 0},
                             ZKPopupText::Get(P::SimpleTextId, "Top"), ZKPopupBuild::On(rank, &P::OnClickSimpleShow),
                             {240, 76});
    ZKPopupBuild::TextButton(panel, "Button_All", "UI_Button_Blue", {150, 450, 0},
                             ZKPopupText::Get(P::AllTextId, "All"), ZKPopupBuild::On(rank, &P::OnClickAllShow),
                             {240, 76});

    Object* simple = B::Child(panel, "SimpleShow", {}, false);
    popup->_simpleShowGroup = simple;
    // The grid starts without rows; unlike the scroller below, it is given no row maker here.
    popup->m_ItemListGrid = B::Child(*simple, "Grid");

    Object* all = B::Child(panel, "AllShow", {}, false);
    popup->_allShowGroup = all;
    using Row = ZKUIMergeMatchRankItem;
    // The cell size comes from the row type itself, so a change to the row's Width or Height
    // carries over to the scroller.
    auto* scroller = ZKPopupRankLists::MakeScroller(*all, AllListSize, {0, -80, 0}, {Row::Width, Row::Height},
                                                    &ZKPopupRankLists::MakeScrollerRow<Row>);
    popup->_infiniteScroller = scroller;
    popup->_myRankFindGroup = B::Child(*all, "MyRankFind", {}, false);
    ZKPopupBuild::TextButton(*all, "Button_FindMyRank", "UI_Button_Green", {0, 366, 0},
                             ZKPopupText::Get(P::FindMyRankTextId, "My rank"),
                             ZKPopupBuild::On(rank, &P::OnClickFindMyRank), {240, 56});
    B::Child(*all, "Spacer");

    // The row hangs on the panel and not on either list group, so showing or hiding a group leaves
    // it alone. If Create gives null, the popup is still built and m_MyRankItem stays unset.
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
    // The row template is registered ahead of the early return, so it is requested even when the
    // popup's own template is already there. BuildRank needs it to create the player's row.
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
    // Without a manager this gives false and no args are made; otherwise the result is OpenPopup's
    // own answer.
    return popups && popups->OpenPopup(std::make_shared<ZKPopupArgs_MergeMatchRank>());
}

ZKPopup_MergeMatchRank::ZKPopup_MergeMatchRank() : RankPopup(RowStep, ListTop) {}

const ZKLocalMMRankInfo* ZKPopup_MergeMatchRank::CurrentList() const
{
    // The result points into the MMRank data and is no copy, so it must not be kept beyond the
    // life of that data. Null means that there is no ranking data at all, which differs from a
    // list without lines.
    const ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    return rank ? &rank->CurrRankInfo : nullptr;
}

void ZKPopup_MergeMatchRank::Fill(ZKUIMergeMatchRankItem& row, const ZKLocalMMRankUserData& line)
{
    // Used for the player's own line as well, so a change to the fields shown here affects both.
    row.Set(line.ID, line.Name, line.Rank, line.Score, line.BestNumber, true);
}

void ZKPopup_MergeMatchRank::SetMyRankInfo()
{
    ZKUIMergeMatchRankItem* row = m_MyRankItem.Get();
    if (!row)
        return;
    // Without a line of the player's own, the row is overwritten with empty texts and zeros, so
    // values from an earlier fill do not stay on screen.
    if (const ZKLocalMMRankUserData* mine = MyLine())
        Fill(*row, *mine);
    else
        row->Set("", "", 0, 0, 0, true);
}
