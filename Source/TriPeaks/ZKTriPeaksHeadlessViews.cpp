/*
 * Keeps in plain fields what the screen would show, so that a play runs and can be checked with no
 * window. Settings copies the board's cells and resets the counters for a stage; after that the
 * calls change cells, slot count, combo and gold directly, with no animation in between. Many also
 * write a line through Log. Calls for a cell index outside the stage change no cell.
 */
#include "ZKTriPeaksHeadlessViews.h"

#include "ZKTriPeaksBoard.h"
#include "ZKTriPeaksBoardDigest.h"
#include "ZKTriPeaksConsumeItem.h"
#include "ZKTriPeaksIngameInfoData.h"

namespace
{
// Number name, suit and kind, the last two as their enum values, joined by slashes.
std::string Face(const ZKTriPeaksCardInfo& c)
{
    return ZKTriPeaksBoardDigest::CardName(static_cast<int32_t>(c.Number)) + "/" +
           std::to_string(static_cast<int32_t>(c.Suit)) + "/" + std::to_string(static_cast<int32_t>(c.Type));
}
} // namespace

void ZKTriPeaksHeadlessViews::Settings(const ZKTriPeaksBoard& board, const ZKTriPeaksIngameInfoData& info)
{
    const ZKTriPeaksBoardGrid& g = board.GetGrid();
    // Replaces the cells of the stage before, so their shake and mismatch counts start again too.
    m_cells.assign(static_cast<size_t>(g.GetCardCount()), Cell{});
    for (int32_t i = 0; i < g.GetCardCount(); ++i)
    {
        const ZKTriPeaksBoardCard* c = g.GetCard(i);
        Cell& cell = m_cells[static_cast<size_t>(i)];
        // A cell whose shown depth is negative starts hidden, but its face and open state are
        // copied all the same.
        cell.active = c->GetShownDepth() >= 0;
        cell.open = c->open;
        cell.face = c->info;
    }
    m_mainFace = {ZKTriPeaksCardNumber::None, ZKTriPeaksCardSuit::Random, ZKTriPeaksCardType::None};
    // Both orders go back together: an old m_orderShown would make SetMainCardType drop the new
    // stage's first cards.
    m_orderHandedOut = 0;
    m_orderShown = 0;
    m_slotCount = board.GetSlotRemainCount();
    LayOutSlot();
    m_combo = 0;
    m_comboRewards = 0;
    m_gold = 0;
    m_exitGroup = false;
    m_plusGroup = false;
    m_mainShakes = 0;
    m_flights = 0;
    m_winAnims = 0;
    m_sounds.clear();
    m_log.clear();
    m_pauseShown = true;
    // Turns on the button of each item's kind; a null item or a kind beyond the buttons is passed
    // over.
    for (int32_t i = 0; i < info.GetConsumeItemCount(); ++i)
        if (const ZKTriPeaksConsumeItem* item = info.GetConsumeItem(i))
            if (const auto k = static_cast<size_t>(item->GetKind()); k < m_buttons.size())
                m_buttons[k].shown = true;
    // On the tutorial's stage only what the tutorial teaches is offered.
    const bool tutorialStage = info.GetStageUID() == TutorialStageUID;
    // Comes after the loop, which may have just turned these two on.
    if (tutorialStage)
    {
        m_buttons[static_cast<size_t>(ZKTriPeaksConsumeKind::A)].shown = false;
        m_buttons[static_cast<size_t>(ZKTriPeaksConsumeKind::C)].shown = false;
    }
    m_tutorialButtonShown = !tutorialStage;
}

void ZKTriPeaksHeadlessViews::Log(const std::string& line)
{
    // Callers build the line in any case; m_logging only decides whether it is kept.
    if (m_logging)
        m_log.push_back(line);
}

ZKTriPeaksHeadlessViews::Cell* ZKTriPeaksHeadlessViews::CellAt(int32_t i)
{
    return i >= 0 && i < static_cast<int32_t>(m_cells.size()) ? &m_cells[static_cast<size_t>(i)] : nullptr;
}

bool ZKTriPeaksHeadlessViews::SetConsumeItemCount(ZKTriPeaksConsumeKind kind, int32_t total,
                                                  int32_t freeCount)
{
    // A negative kind would turn into a very large size_t, so the single comparison refuses both
    // ends.
    const auto k = static_cast<size_t>(kind);
    if (k >= m_buttons.size())
        return false;
    m_buttons[k].total = total;
    m_buttons[k].freeCount = freeCount;
    Log("button " + std::to_string(k) + " count " + std::to_string(total) + " free " +
        std::to_string(freeCount));
    return true;
}

bool ZKTriPeaksHeadlessViews::SetConsumeItemUseable(ZKTriPeaksConsumeKind kind, bool useable)
{
    const auto k = static_cast<size_t>(kind);
    if (k >= m_buttons.size())
        return false;
    m_buttons[k].useable = useable;
    return true;
}

bool ZKTriPeaksHeadlessViews::PlayCardMissMatch(int32_t cellIndex)
{
    Cell* c = CellAt(cellIndex);
    if (c == nullptr)
        return false;
    ++c->missMatches;
    Log("missmatch " + std::to_string(cellIndex));
    return true;
}

void ZKTriPeaksHeadlessViews::PlayCardShake(int32_t cellIndex)
{
    if (Cell* c = CellAt(cellIndex))
        ++c->shakes;
}

void ZKTriPeaksHeadlessViews::ShakeMainCard()
{
    ++m_mainShakes;
    Log("shake main");
}

void ZKTriPeaksHeadlessViews::SetActivePlusCardGroup(bool active)
{
    m_plusGroup = active;
}

void ZKTriPeaksHeadlessViews::SetActiveExitGroup(bool active)
{
    m_exitGroup = active;
}

void ZKTriPeaksHeadlessViews::SetMainCardType(int32_t order, const ZKTriPeaksCardInfo& face)
{
    // Cards may land out of order: once order 3 is shown, a late order 2 is dropped and cannot
    // cover the newer face. After Settings the lowest order accepted is 1.
    if (order <= m_orderShown)
        return;
    m_orderShown = order;
    m_mainFace = face;
    Log("main " + Face(face) + " order " + std::to_string(order));
}

void ZKTriPeaksHeadlessViews::IncSlotCount(int32_t n)
{
    m_slotCount += n;
    LayOutSlot();
    Log("slot +" + std::to_string(n));
}

void ZKTriPeaksHeadlessViews::DecSlotCount(int32_t n)
{
    m_slotCount -= n;
    LayOutSlot();
    Log("slot -" + std::to_string(n));
}

void ZKTriPeaksHeadlessViews::LayOutSlot()
{
    // A hidden top card keeps the turn it was last laid out with.
    if (m_slotCount >= 1)
        m_topSlotAngle = SlotCardAngle(0, m_slotCount);
}

bool ZKTriPeaksHeadlessViews::HasCell(int32_t cellIndex) const
{
    return cellIndex >= 0 && cellIndex < static_cast<int32_t>(m_cells.size());
}

void ZKTriPeaksHeadlessViews::SetCellActive(int32_t cellIndex, bool active)
{
    if (Cell* c = CellAt(cellIndex))
        c->active = active;
}

bool ZKTriPeaksHeadlessViews::IsCardOpen(int32_t cellIndex) const
{
    return HasCell(cellIndex) && m_cells[static_cast<size_t>(cellIndex)].open;
}

// The refresh flag has no use here, since the state is read straight from the cell.
void ZKTriPeaksHeadlessViews::SetCardOpen(int32_t cellIndex, bool open, bool /*refreshNow*/)
{
    if (Cell* c = CellAt(cellIndex))
        c->open = open;
}

// Leaves the cell as it is; the open state comes through SetCardOpen.
void ZKTriPeaksHeadlessViews::PlayCardFlip(int32_t /*cellIndex*/) {}

void ZKTriPeaksHeadlessViews::SetCardNumber(int32_t cellIndex, ZKTriPeaksCardNumber number)
{
    if (Cell* c = CellAt(cellIndex))
        c->face.Number = number;
    // Written even when the cell does not exist, unlike the change above.
    Log("number " + std::to_string(cellIndex) + " " +
        ZKTriPeaksBoardDigest::CardName(static_cast<int32_t>(number)));
}

void ZKTriPeaksHeadlessViews::SetCardTypeEx(int32_t cellIndex, ZKTriPeaksCardType type)
{
    if (Cell* c = CellAt(cellIndex))
        c->face.Type = type;
}

ZKTriPeaksCardInfo ZKTriPeaksHeadlessViews::GetCardFace(int32_t cellIndex) const
{
    // An index outside the stage gives the default face: Random number and suit, kind None.
    return HasCell(cellIndex) ? m_cells[static_cast<size_t>(cellIndex)].face : ZKTriPeaksCardInfo{};
}

void ZKTriPeaksHeadlessViews::AddCombo(int32_t n)
{
    m_combo += n;
}

void ZKTriPeaksHeadlessViews::DelCombo(int32_t n)
{
    m_combo -= n;
}

void ZKTriPeaksHeadlessViews::AddComboReward(int32_t n)
{
    m_comboRewards += n;
}

void ZKTriPeaksHeadlessViews::DelComboReward(int32_t n)
{
    m_comboRewards -= n;
}

// Nothing is drawn, and the combo totals are already up to date from AddCombo and its companions.
void ZKTriPeaksHeadlessViews::UpdateComboUI(bool /*immediately*/) {}

void ZKTriPeaksHeadlessViews::DeactiveComboBGAll(int32_t /*rewardsGiven*/) {}

void ZKTriPeaksHeadlessViews::PlayComboIconDirect() {}

void ZKTriPeaksHeadlessViews::AddGold(int32_t n)
{
    m_gold += n;
    Log("gold +" + std::to_string(n));
}

void ZKTriPeaksHeadlessViews::DelGold(int32_t n)
{
    m_gold -= n;
    Log("gold -" + std::to_string(n));
}

void ZKTriPeaksHeadlessViews::PlayCardFlight(const Flight& flight)
{
    ++m_flights;
    // Only the latest flight is kept whole; earlier ones remain in the count and, with logging on,
    // in the log.
    m_lastFlight = flight;
    Log("fly " + Face(flight.face) + " " + std::to_string(static_cast<int32_t>(flight.from.kind)) + ":" +
        std::to_string(flight.from.index) + " -> " + std::to_string(static_cast<int32_t>(flight.to.kind)) +
        ":" + std::to_string(flight.to.index));
}

void ZKTriPeaksHeadlessViews::PlayAddCombo(int32_t /*shownCombo*/, int32_t /*comboStep*/,
                                           int32_t /*fromCell*/, float /*duration*/)
{
}

float ZKTriPeaksHeadlessViews::PlayAddGold(int32_t /*fromCell*/, float duration)
{
    // Hands back the length it was given, so a caller that waits by this value keeps the same
    // timing.
    return duration;
}

void ZKTriPeaksHeadlessViews::PlayGameWinAnim()
{
    ++m_winAnims;
    Log("win");
}

void ZKTriPeaksHeadlessViews::PlaySound(Sound sound)
{
    m_sounds.push_back(sound);
}

void ZKTriPeaksHeadlessViews::SetTutorialFocusGroup(uint32_t tutorialUID, int32_t step, bool on)
{
    Log("focus " + std::to_string(tutorialUID) + " " + std::to_string(step) + (on ? " on" : " off"));
    // Holds the last request only, whether it turned the focus on or off.
    m_focus = {tutorialUID, step, on};
}

void ZKTriPeaksHeadlessViews::StopAllEffects()
{
    Log("stop effects");
    // Runs on across stages, as Settings does not reset it.
    ++m_effectStops;
}
