/*
 * Builds, opens and runs the popup shown before a puzzle or TriPeaks play. Both openers go through
 * OpenEnter, which packs the mode, the level and the two callbacks into one args record; the popup
 * reads it back through Record when it refreshes or a button is clicked. UpdateUIState redraws
 * from that record and the current ticket counts, so it also serves after a refill. The handles
 * these methods use are filled by BuildEnter, which RegisterTemplate hands to the template
 * library.
 */
#include "ZKPopupPuzzleContentsEnter.h"

#include "ZKContentsRules.h"
#include "ZKFieldData.h"
#include "ZKGameDataQuery.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupText.h"
#include "ZKPopup_TicketRefill.h"
#include "ZKUIGoodsInfo.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace
{
using B = ZKHudBuild;
using P = ZKPopupPuzzleContentsEnter;
using Kind = ZKMinigameContentsType;

// Tickets owned over the refill count of the same mode: 3 owned with a refill count of 5 gives
// "3/5". Nothing is clamped here, so 7 owned would read "7/5".
std::string TicketText(Kind kind)
{
    if (kind == Kind::Tripeaks)
        return std::to_string(ZKContentsRules::GetTriPeaksTicketCount()) + "/" +
               std::to_string(ZKContentsRules::GetTriPeaksTicketRefillCount());
    return std::to_string(ZKContentsRules::GetPuzzleTicketCount()) + "/" +
           std::to_string(ZKContentsRules::GetPuzzleTicketRefillCount());
}

// Both mode groups are built into the same panel, and their handles are kept so that UpdateUIState
// can switch between them. The ticket row stands outside the groups because both modes use it.
void BuildEnter(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    popup->m_BGPanel = ZKPopupBuild::Backdrop(root);
    engine::Object& panel = ZKPopupBuild::Panel(root, {600, 620});

    engine::Object* puzzle = B::Child(panel, "PuzzleContents", {}, false);
    ZKPopupBuild::Caption(*puzzle, "Label_Title", 44, {500, 60}, {0, 240, 0}, ZKPopupText::Get(901826, "Puzzle"));
    engine::Object* mission = B::Child(*puzzle, "Mission", {0, 130, 0});
    B::AddSprite(*mission, "BG", B::CommonAtlas, "UI_Panel", {420, 80}, {}, 14)->SetColor({0.99f, 0.80f, 0.86f, 1});
    ZKPopupBuild::Caption(*mission, "Label_Mission", 28, {260, 40}, {-60, 0, 0},
                          ZKPopupText::Get(P::MissionTextId, "Mission blocks"));
    popup->m_MissionCountLabel = ZKPopupBuild::Caption(*mission, "Label_MissionCount", 40, {120, 50}, {140, 0, 0});
    popup->m_PuzzleContentsGroup = puzzle;

    engine::Object* tripeaks = B::Child(panel, "TriPeaks", {}, false);
    ZKPopupBuild::Caption(*tripeaks, "Label_Title", 44, {500, 60}, {0, 240, 0},
                          ZKPopupText::Get(901825, "TriPeaks"));
    B::AddSprite(*tripeaks, "Picture", B::CommonAtlas, "UI_Panel", {420, 80}, {0, 130, 0}, 14)
        ->SetColor({0.80f, 0.93f, 0.78f, 1});
    ZKPopupBuild::Caption(*tripeaks, "Label_Goal", 28, {400, 40}, {0, 130, 0},
                          ZKPopupText::Get(P::TriPeaksGoalTextId, "Clear every peak's cards"));
    popup->m_TriPeaksGroup = tripeaks;

    engine::Object* choco = B::Child(panel, "Choco", {0, 20, 0});
    B::AddSprite(*choco, "BG", B::CommonAtlas, "UI_Panel", {420, 80}, {}, 14)->SetColor({0.93f, 0.87f, 0.76f, 1});
    ZKPopupBuild::Caption(*choco, "Label_Tickets", 28, {220, 40}, {-80, 0, 0},
                          ZKPopupText::Get(P::TicketsTextId, "Tickets"));
    popup->m_ChocoLabel = ZKPopupBuild::Caption(*choco, "Label_Choco", 40, {160, 50}, {120, 0, 0});

    ZKPopupBuild::TextButton(panel, "Button_Play", "UI_Button_Green", {0, -140, 0}, ZKPopupText::Get(901813, "Play"),
                             ZKPopupBuild::On(popup, &P::OnClickPlay), {320, 100});
    ZKPopupBuild::TextButton(panel, "Button_Close", "UI_Button_Red", {240, 260, 0}, "X",
                             ZKPopupBuild::On(popup, &P::OnClick_Close), {70, 70});
}

// True means the popup is on screen when the call returns: a request that was taken but isn't
// showing gives false, as does a missing manager. The callbacks are moved into the args, play for
// the confirm and closed for the close.
bool OpenEnter(Kind kind, int32_t level, bool fromIngame, std::function<void()> play, std::function<void()> closed)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    if (!popups)
        return false;
    auto args = std::make_shared<ZKPopupArgs_PuzzleContentsEnter>();
    args->ContentsType = kind;
    args->StageLevel = level;
    args->IsFromIngame = fromIngame;
    ZKPopupBuild::SetActions(*args, std::move(play), std::move(closed));
    return popups->OpenPopup(args) && popups->IsPopupShown(ZKPopupType::PuzzleContentsEnter);
}
} // namespace

void ZKPopupPuzzleContentsEnter::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A second call leaves the first registration as it is.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PuzzleContentsEnter";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildEnter);
}

bool ZKPopupPuzzleContentsEnter::OpenPuzzleContents(int32_t level, bool fromIngame, std::function<void()> play,
                                                    std::function<void()> closed)
{
    return OpenEnter(Kind::PuzzleContents, level, fromIngame, std::move(play), std::move(closed));
}

bool ZKPopupPuzzleContentsEnter::OpenTriPeaks(bool fromIngame, std::function<void()> play,
                                              std::function<void()> closed)
{
    return OpenEnter(Kind::Tripeaks, 0, fromIngame, std::move(play), std::move(closed));
}

int32_t ZKPopupPuzzleContentsEnter::MissionCountOfLevel(int32_t level)
{
    // The level is first turned into its field, whose StageMapUID picks the layout to count.
    const ZKFieldData* field = ZKContentsRules::GetPuzzleFieldByLevel(level);
    return field ? ZKGameDataQuery::CountLayoutBlocks(field->StageMapUID) : 0;
}

const ZKPopupArgs_PuzzleContentsEnter* ZKPopupPuzzleContentsEnter::Record() const
{
    // The cast gives null both without data and for args of another class, so callers have one
    // pointer to check.
    return dynamic_cast<const ZKPopupArgs_PuzzleContentsEnter*>(GetData().get());
}

bool ZKPopupPuzzleContentsEnter::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_PuzzleContentsEnter*>(&args) != nullptr;
}

bool ZKPopupPuzzleContentsEnter::OnShow(ZKPopupArgs&)
{
    UpdateUIState();
    // The push has to come before the set: it keeps the goods display in use until now, which the
    // pop in OnHide brings back. m_goodsPushed then records that one pop is owed.
    ZKUIGoodsInfo::PushCurrGoodsInfoType();
    ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::ShowGoodsAllPopup);
    ZKUIGoodsInfo::SyncCurrGold();
    m_goodsPushed = true;
    return true;
}

void ZKPopupPuzzleContentsEnter::OnHide()
{
    // Pops only what OnShow pushed; clearing the flag keeps a second hide from taking an entry
    // that isn't this popup's.
    if (m_goodsPushed)
        ZKUIGoodsInfo::PopLastGoodsInfoType();
    m_goodsPushed = false;
}

void ZKPopupPuzzleContentsEnter::UpdateUIState()
{
    // Everything goes off first, so no group stays on from an earlier state, and a missing record
    // or another contents type leaves both groups hidden.
    ZKPopupBuild::SetShown(m_BGPanel, false);
    ZKPopupBuild::SetShown(m_PuzzleContentsGroup, false);
    ZKPopupBuild::SetShown(m_TriPeaksGroup, false);
    const ZKPopupArgs_PuzzleContentsEnter* record = Record();
    if (!record)
        return;
    switch (record->ContentsType)
    {
    case Kind::Tripeaks:
        ZKPopupBuild::SetShown(m_TriPeaksGroup, true);
        ZKPopupBuild::SetText(m_ChocoLabel, TicketText(Kind::Tripeaks));
        return;
    case Kind::PuzzleContents:
        ZKPopupBuild::SetShown(m_PuzzleContentsGroup, true);
        ZKPopupBuild::SetText(m_MissionCountLabel, std::to_string(MissionCountOfLevel(record->StageLevel)));
        ZKPopupBuild::SetText(m_ChocoLabel, TicketText(Kind::PuzzleContents));
        return;
    default: return;
    }
}

void ZKPopupPuzzleContentsEnter::OnClickPlay()
{
    const ZKPopupArgs_PuzzleContentsEnter* record = Record();
    if (!record || (record->ContentsType != Kind::PuzzleContents && record->ContentsType != Kind::Tripeaks))
        return;
    const bool tripeaks = record->ContentsType == Kind::Tripeaks;
    // Tickets are counted anew at the click, and one is enough: with 1 owned the play is
    // confirmed, with 0 the refill opens.
    const int32_t owned =
        tripeaks ? ZKContentsRules::GetTriPeaksTicketCount() : ZKContentsRules::GetPuzzleTicketCount();
    if (owned > 0)
    {
        // The backdrop covers the way into the play from the lobby.
        ZKPopupBuild::SetShown(m_BGPanel, !record->IsFromIngame);
        return Confirm();
    }
    // The callback can run after this popup is hidden or destroyed, so it holds a handle instead
    // of the bare pointer and redraws only while the popup still shows. It doesn't confirm by
    // itself: the player has to press Play again.
    ZKPopup_TicketRefill::Open(tripeaks ? ZKPlayContentsKind::Tripeaks : ZKPlayContentsKind::Puzzle,
                               [popup = engine::Handle<P>(this)]
                               {
                                   if (P* p = popup.Get(); p && p->IsShow())
                                       p->UpdateUIState();
                               });
}

void ZKPopupPuzzleContentsEnter::OnClick_Close()
{
    const ZKPopupArgs_PuzzleContentsEnter* record = Record();
    // From a play the lobby comes back behind the backdrop.
    ZKPopupBuild::SetShown(m_BGPanel, record && record->IsFromIngame);
    Close();
}
