/*
 * Deals a TriPeaks stage, plays moves on it and takes them back. A deal fills m_grid and m_slot
 * from the stage and the deck, then ResetPlay sets the starting state. Moves change the cards and
 * the main pile and record what they did through PushCommand, which also tells the listener;
 * ProcessOpenCards and CollectOpenGimmicks let open special cards act and record their effects on
 * top. Undo pops these commands and has Reverse do the opposite of each, so a new kind of change
 * needs both a command and a case there.
 */
#include "ZKTriPeaksBoard.h"

#include "ZKTriPeaksData.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <string>

ZKTriPeaksBoardValues ZKTriPeaksBoardValues::From(const ZKTriPeaksStageCategory& category)
{
    ZKTriPeaksBoardValues v;
    v.CardSizeX = category.CardSizeX;
    v.CardSizeY = category.CardSizeY;
    v.MaxComboCount = category.MaxComboCount;
    v.InitComboGold = category.InitComboGold;
    v.AddComboGold = category.AddComboGold;
    v.GoldGimmickAddGold = category.GoldGimmickAddGold;
    return v;
}

bool ZKTriPeaksBoard::SetUp(float scale, const ZKTriPeaksStageData& stage, const ZKTriPeaksBoardValues& values,
                            bool clockSeed)
{
    return SetUpWithSeed(scale, stage, values, clockSeed ? 0 : stage.RandomSeed);
}

bool ZKTriPeaksBoard::SetUpWithSeed(float scale, const ZKTriPeaksStageData& stage,
                                    const ZKTriPeaksBoardValues& values, int32_t seed)
{
    // Deal reads the card sizes from m_values, so they must be stored before it runs.
    m_values = values;
    if (!Deal(scale, stage, seed))
    {
        engine::Log::Error("TriPeaks stage " + std::to_string(stage.UID) +
                           ": the board is too large, or the deal asks for more cards than the deck holds");
        return false;
    }
    return true;
}

std::unique_ptr<ZKTriPeaksBoard> ZKTriPeaksBoard::Create(float scale, const ZKTriPeaksStageData& stage,
                                                         const ZKTriPeaksBoardValues& values, bool clockSeed)
{
    auto board = std::make_unique<ZKTriPeaksBoard>();
    board->SetUp(scale, stage, values, clockSeed);
    return board;
}

// Works in two passes: cards with a fixed number, on the board and in the slot, claim theirs from
// the deck first, and the random ones draw from what is left. In the other order a random card
// could take one that a fixed card needs. A false return can leave the board half dealt, with
// neither ResetPlay nor OnReset run. stage.BoardData must not be null.
bool ZKTriPeaksBoard::Deal(float scale, const ZKTriPeaksStageData& stage, int32_t seed)
{
    ClearPiles();
    m_regionWidth = static_cast<float>(stage.RegionRatioSizeX()) * scale;
    m_regionHeight = static_cast<float>(stage.RegionRatioSizeY()) * scale;
    m_cardWidth = static_cast<float>(m_values.CardSizeX) * scale;
    m_cardHeight = static_cast<float>(m_values.CardSizeY) * scale;
    m_catMoveCount = stage.CatMoveCount;
    m_catLeaveCount = stage.CatDisappearCount;
    m_catIndex = -1;
    m_commands.Clear();
    m_deck.Init(seed);

    const ZKTriPeaksBoardData& data = *stage.BoardData;
    // A stage file is outside input: a size past the editor's limit deals nothing.
    if (data.SizeX < 0 || data.SizeY < 0 || data.SizeX > ZKTriPeaksBoardData::MaxSize ||
        data.SizeY > ZKTriPeaksBoardData::MaxSize)
    {
        m_grid.Init(0, 0);
        return false;
    }
    m_grid.Init(data.SizeX, data.SizeY);
    for (int32_t i = 0; i < m_grid.GetCardCount(); ++i)
    {
        ZKTriPeaksBoardCard* c = m_grid.GetCard(i);
        if (const ZKTriPeaksCardData* d = data.GetCard(i))
        {
            c->depth = d->Depth;
            c->offsetX = d->PosOffsetRatioX;
            c->offsetY = d->PosOffsetRatioY;
            c->rotation = d->RotateAngle;
            c->info.SetFromData(*d);
        }
        else
            c->depth = -1; // a list shorter than the board leaves the cell empty
        if (c->depth < 0)
            c->info.Number = ZKTriPeaksCardNumber::None;
        else if (!c->info.HasFixedNumber())
            c->info.Number = ZKTriPeaksCardNumber::Random;
        else if (!m_deck.AssignSuit(c->info))
            return false;
        m_grid.LinkNeighbours(i);
    }
    for (int32_t i = 0; i < data.GetSlotCardCount(); ++i)
    {
        ZKTriPeaksCardInfo info;
        if (const ZKTriPeaksCardData* d = data.GetSlotCard(i))
            info.SetFromData(*d);
        if (info.HasFixedNumber() && !m_deck.AssignSuit(info))
            return false;
        m_slot.push_back(info);
    }
    const auto deal = [this](ZKTriPeaksCardInfo& info)
    {
        if (!info.NeedsRandomCard())
            return true;
        const int32_t k = m_deck.NextSetUpCard();
        if (k < 0)
            return false;
        info.Number = ZKTriPeaksDeck::NumberOf(k);
        info.Suit = ZKTriPeaksDeck::SuitOf(k);
        return true;
    };
    for (int32_t i = 0; i < m_grid.GetCardCount(); ++i)
    {
        ZKTriPeaksBoardCard* c = m_grid.GetCard(i);
        if (!c->HasNoCard() && !deal(c->info))
            return false;
    }
    for (auto& s : m_slot)
        if (!deal(s))
            return false;
    m_grid.RefreshOpen();
    // Copied after the random cards are dealt, so that ResetPlay brings back the same slot without
    // cards added during play.
    m_startSlot = m_slot;
    ResetPlay();
    OnReset();
    return true;
}

// Puts each card of the deal on the board as closed and lets RefreshOpen find which ones lie open.
// Setting m_mainCount to 0 is enough to empty the main pile, and with the commands cleared nothing
// earlier can be undone.
void ZKTriPeaksBoard::ResetPlay()
{
    for (int32_t i = 0; i < m_grid.GetCardCount(); ++i)
    {
        ZKTriPeaksBoardCard* c = m_grid.GetCard(i);
        if (c->IsEmpty())
            continue;
        c->locked = false;
        c->onBoard = true;
        c->open = false;
        if (c->GetType() == ZKTriPeaksCardType::Twins1 || c->GetType() == ZKTriPeaksCardType::Twins2)
            c->locked = true;
        if (c->GetType() == ZKTriPeaksCardType::Cat)
        {
            // The first cat found after a deal fixes m_catIndex. On a later call the index is
            // already set, so a cat that has moved turns plain here, and the code after the loop
            // puts it back in its first cell.
            if (m_catIndex == -1)
                m_catIndex = c->index;
            else
                c->SetType(ZKTriPeaksCardType::None); // one cat per stage
        }
        c->SaveStartState();
    }
    if (ZKTriPeaksBoardCard* cat = m_grid.GetCard(m_catIndex))
    {
        cat->SetType(ZKTriPeaksCardType::Cat);
        cat->locked = true;
    }
    m_grid.RefreshOpen();
    m_slot = m_startSlot;
    m_nextSlot = 0;
    m_mainCount = 0;
    m_deck.Restart();
    m_commands.Clear();
}

void ZKTriPeaksBoard::ClearPiles()
{
    m_slot.clear();
    m_startSlot.clear();
    m_mainCount = 0;
    m_nextSlot = 0;
}

// The command is recorded before the listener hears of it, and a throwing listener is only logged,
// so it can neither lose the undo entry nor break off a move halfway. The delay goes to the
// listener and isn't stored.
bool ZKTriPeaksBoard::PushCommand(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt)
{
    m_commands.Push(type, value, valueExt);
    try
    {
        OnCommand(delay, type, value, valueExt);
    }
    catch (const std::exception& e)
    {
        engine::Log::Error(std::string("TriPeaks: a listener failed on a recorded command: ") + e.what());
    }
    catch (...)
    {
        engine::Log::Error("TriPeaks: a listener failed on a recorded command");
    }
    return true;
}

// The pile is the first m_mainCount entries of m_main; DropMainCard only lowers the count. After
// two pushes and one drop there are 2 entries with a count of 1, so the next push overwrites entry
// 1.
void ZKTriPeaksBoard::PushMainCard(const ZKTriPeaksCardInfo* card)
{
    if (static_cast<int32_t>(m_main.size()) == m_mainCount)
        m_main.emplace_back();
    m_main[static_cast<size_t>(m_mainCount)].CopyFrom(card);
    ++m_mainCount;
}

void ZKTriPeaksBoard::DropMainCard()
{
    if (m_mainCount > 0)
        --m_mainCount;
}

// n counts down from the top: with 3 cards in the pile, 0 gives entry 2 and 2 gives entry 0. An
// entry without a card gives null, just like an n out of range.
const ZKTriPeaksCardInfo* ZKTriPeaksBoard::GetMainCard(int32_t n) const
{
    if (n < 0 || n >= m_mainCount)
        return nullptr;
    const ZKTriPeaksCardInfo& c = m_main[static_cast<size_t>(m_mainCount - 1 - n)];
    return c.IsNone() ? nullptr : &c;
}

const ZKTriPeaksCardInfo* ZKTriPeaksBoard::GetSlotCard(int32_t i) const
{
    if (i < 0 || i >= static_cast<int32_t>(m_slot.size()))
        return nullptr;
    return &m_slot[static_cast<size_t>(i)];
}

bool ZKTriPeaksBoard::IsMainCardWild() const
{
    const ZKTriPeaksCardInfo* m = GetMainCard(0);
    return m != nullptr && m->Type == ZKTriPeaksCardType::Wild;
}

bool ZKTriPeaksBoard::HasPlayableBoardCard()
{
    const ZKTriPeaksCardInfo* main = GetMainCard(0);
    for (const ZKTriPeaksBoardCard* c : m_grid.GetOpenCards(false))
        if (ZKTriPeaksCardInfo::IsPlayable(main, &c->info))
            return true;
    return false;
}

bool ZKTriPeaksBoard::IsNoMoveLeft()
{
    return GetSlotRemainCount() < 1 && !HasPlayableBoardCard();
}

bool ZKTriPeaksBoard::IsCleared()
{
    return m_grid.GetOpenCards(false).empty();
}

int32_t ZKTriPeaksBoard::GetBoardCardCount() const
{
    int32_t n = 0;
    for (int32_t i = 0; i < m_grid.GetCardCount(); ++i)
    {
        const ZKTriPeaksBoardCard* c = m_grid.GetCard(i);
        if (!c->IsEmpty() && c->onBoard)
            ++n;
    }
    return n;
}

bool ZKTriPeaksBoard::PlayBoardCard(ZKTriPeaksBoardCard* card)
{
    // Only an open card lies free to take: a tap can name any cell, even an
    // empty one or one under others, and a wild main card would take either.
    if (card == nullptr || card->locked || !card->onBoard || card->IsEmpty() || !card->open)
        return false;
    const ZKTriPeaksCardInfo* main = GetMainCard(0);
    if (!ZKTriPeaksCardInfo::IsPlayable(main, &card->info))
        return false;
    const ZKTriPeaksBoardCard* played = nullptr;
    if (card->GetType() == ZKTriPeaksCardType::MagicHat)
    {
        // The hat takes on the main card and stays on the board, so the main pile doesn't change
        // and played stays null.
        card->CopyMagicHat(main);
        m_grid.RefreshOpen();
        PushCommand(0.0f, ZKTriPeaksCommandType::CopyMagicHat, card->index, 0);
    }
    else if (card->GetType() == ZKTriPeaksCardType::Ice)
    {
        card->SetType(ZKTriPeaksCardType::None);
        // The main card is used up: the one below shows again, or none.
        if (m_mainCount >= 2)
        {
            // The pile grows even though a card is used up: 5, 9 becomes 5, 9, 5, and undo needs
            // just one DropMainCard. The local copy matters because PushMainCard may grow m_main
            // before it reads its argument.
            const ZKTriPeaksCardInfo below = m_main[static_cast<size_t>(m_mainCount - 2)];
            PushMainCard(&below);
        }
        else
            PushMainCard(nullptr);
        m_grid.RefreshOpen();
        PushCommand(0.0f, ZKTriPeaksCommandType::BreakIce, card->index, 0);
    }
    else
    {
        PushMainCard(&card->info);
        card->onBoard = false;
        m_grid.RefreshOpen();
        PushCommand(0.0f, ZKTriPeaksCommandType::Merge, card->index, 0);
        OnMerge(0.0f, card->index);
        played = card;
        // Cards linked to the played one act first, and the call below handles the others. After a
        // hat or ice, played is null and that one call covers all open cards.
        ProcessOpenCards(true, played, 0.0f, true);
    }
    ProcessOpenCards(false, played, 0.0f, true);
    return true;
}

bool ZKTriPeaksBoard::PopSlotCard()
{
    if (GetSlotRemainCount() < 1)
        return false;
    // The first pop only lays the starting main card, so no special card acts on it. Later pops
    // let them act, but with moveCat false the cat neither moves nor leaves.
    const bool first = m_nextSlot == 0;
    const ZKTriPeaksCardInfo card = m_slot[static_cast<size_t>(m_nextSlot)];
    PushMainCard(&card);
    // The position is recorded before it advances: the third pop stores 2 and then leaves
    // m_nextSlot at 3, the relation Reverse checks.
    PushCommand(0.0f, ZKTriPeaksCommandType::PopSlot, m_nextSlot, 0);
    ++m_nextSlot;
    if (!first)
        ProcessOpenCards(false, nullptr, 0.0f, false);
    OnSlotPop(0.0f);
    return true;
}

bool ZKTriPeaksBoard::UseWildCardItem()
{
    ZKTriPeaksCardInfo wild;
    wild.Type = ZKTriPeaksCardType::Wild;
    PushMainCard(&wild);
    PushCommand(0.0f, ZKTriPeaksCommandType::UseWildCardItem, 0, 0);
    return true;
}

bool ZKTriPeaksBoard::UseAddSlotCardItem()
{
    if (!CanUseAddSlotCardItem())
        return false;
    DrawSlotCards(5);
    PushCommand(0.0f, ZKTriPeaksCommandType::UseAddSlotCardItem, 5, 0);
    return true;
}

void ZKTriPeaksBoard::DrawSlotCards(int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
    {
        const int32_t k = m_deck.DrawCard();
        if (k < 0)
            return;
        ZKTriPeaksCardInfo info;
        info.Number = ZKTriPeaksDeck::NumberOf(k);
        info.Suit = ZKTriPeaksDeck::SuitOf(k);
        m_slot.push_back(info);
    }
}

// With a played card, a pass handles only the cards whose link to it matches linkedPass; with null
// it takes them all. The list asked for with true has to include locked cards, since locked twins
// and the cat are looked for in it.
void ZKTriPeaksBoard::ProcessOpenCards(bool linkedPass, const ZKTriPeaksBoardCard* played, float delay,
                                       bool moveCat)
{
    using T = ZKTriPeaksCardType;
    const std::vector<ZKTriPeaksBoardCard*>& open = m_grid.GetOpenCards(true);
    const float numberDelay = linkedPass ? delay + LinkedNumberDelay : delay;
    int32_t cat = -1;
    for (ZKTriPeaksBoardCard* x : open)
    {
        if (played != nullptr && x->IsLinkedTo(played) != linkedPass)
            continue;
        switch (x->GetType())
        {
        case T::Twins1:
            if (!x->locked)
                break;
            // The search starts from Twins1 alone, so a pair isn't opened once from each side. The
            // partner may belong to the other pass.
            for (ZKTriPeaksBoardCard* y : open)
                if (y->GetType() == T::Twins2 && y->locked)
                {
                    x->locked = false;
                    y->locked = false;
                    PushCommand(delay, ZKTriPeaksCommandType::OpenTwins, x->index, y->index);
                }
            break;
        case T::Cat:
            cat = x->index;
            break;
        case T::Up:
            x->NumberUp();
            PushCommand(numberDelay, ZKTriPeaksCommandType::NumberUp, x->index, 0);
            break;
        case T::Down:
            x->NumberDown();
            PushCommand(numberDelay, ZKTriPeaksCommandType::NumberDown, x->index, 0);
            break;
        default:
            break;
        }
    }
    if (cat != -1 && moveCat)
    {
        // Counts the cards that have left the board, not cells that never held one. With
        // m_catLeaveCount at 10, the cat still stays at 10 gone and leaves at 11.
        int32_t gone = 0;
        for (int32_t i = 0; i < m_grid.GetCardCount(); ++i)
        {
            const ZKTriPeaksBoardCard* c = m_grid.GetCard(i);
            if (!c->IsEmpty() && !c->onBoard)
                ++gone;
        }
        ZKTriPeaksBoardCard* catCard = m_grid.GetCard(cat);
        if (gone > m_catLeaveCount)
        {
            catCard->SetType(T::None);
            catCard->locked = false;
            PushCommand(delay, ZKTriPeaksCommandType::CatDisappear, cat, 0);
        }
        else
        {
            const std::vector<ZKTriPeaksBoardCard*>& free = m_grid.GetOpenCards(false);
            const auto plain = [](const ZKTriPeaksBoardCard* c) { return c->GetType() == T::None; };
            const int32_t j = static_cast<int32_t>(std::count_if(free.begin(), free.end(), plain));
            // With m_catMoveCount 3, 6 cards gone and 4 plain open cards, 6 % 3 is 0 and k is 6 %
            // 4 = 2, so the cat goes to the third plain card. No random draw is involved. The
            // checks on j and m_catMoveCount also keep both remainders from dividing by zero.
            if (gone > 0 && j > 0 && m_catMoveCount > 0 && gone % m_catMoveCount == 0)
            {
                int32_t k = gone % j;
                ZKTriPeaksBoardCard* target = nullptr;
                for (ZKTriPeaksBoardCard* c : free)
                    if (plain(c) && k-- == 0)
                    {
                        target = c;
                        break;
                    }
                catCard->SetType(T::None);
                catCard->locked = false;
                target->SetType(T::Cat);
                target->locked = true;
                PushCommand(delay, ZKTriPeaksCommandType::CatMove, cat, target->index);
            }
        }
    }
    CollectOpenGimmicks(delay);
}

// Gold and jewel cards lose their type but stay on the board. A slot card leaves it and may
// uncover others, so the search then starts over; each repeat has removed at least one card, which
// is why the loop ends.
void ZKTriPeaksBoard::CollectOpenGimmicks(float delay)
{
    using T = ZKTriPeaksCardType;
    for (;;)
    {
        const std::vector<ZKTriPeaksBoardCard*>& open = m_grid.GetOpenCards(false);
        if (open.empty())
            return;
        bool changed = false;
        for (ZKTriPeaksBoardCard* x : open)
        {
            if (!x->open)
                continue;
            switch (x->GetType())
            {
            case T::Gold:
                x->SetType(T::None);
                PushCommand(delay, ZKTriPeaksCommandType::AddGold, x->index, m_values.GoldGimmickAddGold);
                break;
            case T::Jewel:
                x->SetType(T::None);
                PushCommand(delay, ZKTriPeaksCommandType::AddJewel, x->index, 0);
                break;
            case T::SlotCard1:
            case T::SlotCard2:
            case T::SlotCard3:
            {
                if (!x->onBoard)
                    break;
                // SlotCard3 gives n = 3, and with 2 cards left in the deck k is 2. The command
                // carries n in its type and k in valueExt, so that undo takes back only what was
                // drawn. Both enums must keep their three slot card values in a row.
                const int32_t n = static_cast<int32_t>(x->GetType()) - static_cast<int32_t>(T::SlotCard1) + 1;
                x->onBoard = false;
                m_grid.RefreshOpen();
                const int32_t k = std::min(m_deck.GetRemainCount(), n);
                DrawSlotCards(k);
                const auto type = static_cast<ZKTriPeaksCommandType>(
                    static_cast<int32_t>(ZKTriPeaksCommandType::SlotCard1) + n - 1);
                PushCommand(delay, type, x->index, k);
                changed = true;
                break;
            }
            default:
                break;
            }
        }
        if (!changed)
            return;
    }
}

// Looks at the top command only. An item use, or the slot pop of position 0 that laid the starting
// main card, ends undo there and keeps everything below it out of reach.
bool ZKTriPeaksBoard::CanUndo() const
{
    const ZKTriPeaksCommand* top = m_commands.Peek();
    if (top == nullptr)
        return false;
    if (top->type == ZKTriPeaksCommandType::UseWildCardItem || top->type == ZKTriPeaksCommandType::UseAddSlotCardItem)
        return false;
    return !(top->type == ZKTriPeaksCommandType::PopSlot && top->value == 0);
}

// Expects every later command to be undone already. goesOn stays false for a player's own action,
// where Undo stops, and turns true for a consequence. A false return means the command doesn't fit
// the board, and Undo has by then taken it off the stack.
bool ZKTriPeaksBoard::Reverse(const ZKTriPeaksCommand& c, bool& goesOn)
{
    using C = ZKTriPeaksCommandType;
    using T = ZKTriPeaksCardType;
    goesOn = false;
    // For some commands value is a slot position or a count and not a cell index, so card means
    // something only in the cases that check needCard.
    ZKTriPeaksBoardCard* card = m_grid.GetCard(c.value);
    const auto needCard = [&card] { return card != nullptr; };
    switch (c.type)
    {
    case C::Merge:
        if (!needCard())
            return false;
        card->onBoard = true;
        m_grid.RefreshOpen();
        DropMainCard();
        return true;
    case C::PopSlot:
        if (m_nextSlot - 1 != c.value)
            return false;
        m_nextSlot = c.value;
        DropMainCard();
        return true;
    case C::UseWildCardItem:
        DropMainCard();
        return true;
    case C::UseAddSlotCardItem:
        if (GetSlotRemainCount() < c.value)
            return false;
        m_slot.resize(m_slot.size() - static_cast<size_t>(c.value));
        m_deck.ReturnCards(c.value);
        return true;
    case C::OpenTwins:
    {
        ZKTriPeaksBoardCard* other = m_grid.GetCard(c.valueExt);
        if (!needCard() || other == nullptr)
            return false;
        card->locked = true;
        other->locked = true;
        goesOn = true;
        return true;
    }
    case C::SlotCard1:
    case C::SlotCard2:
    case C::SlotCard3:
        // The drawn cards sit at the end of the slot. If fewer than valueExt remain unplayed, some
        // are already popped and can't be cut off.
        if (!needCard() || c.valueExt < 0 || GetSlotRemainCount() < c.valueExt)
            return false;
        m_slot.resize(m_slot.size() - static_cast<size_t>(c.valueExt));
        m_deck.ReturnCards(c.valueExt);
        card->onBoard = true;
        m_grid.RefreshOpen();
        goesOn = true;
        return true;
    case C::CatDisappear:
        if (!needCard())
            return false;
        card->SetType(T::Cat);
        card->locked = true;
        goesOn = true;
        return true;
    case C::CatMove:
    {
        ZKTriPeaksBoardCard* target = m_grid.GetCard(c.valueExt);
        if (!needCard() || target == nullptr)
            return false;
        // value is the cell the cat left and valueExt the one it went to. The target was plain
        // before the move, so None is its former type.
        card->SetType(T::Cat);
        card->locked = true;
        target->SetType(T::None);
        target->locked = false;
        goesOn = true;
        return true;
    }
    case C::NumberUp:
    case C::NumberDown:
        if (!needCard())
            return false;
        if (c.type == C::NumberUp)
            card->NumberDown();
        else
            card->NumberUp();
        goesOn = true;
        return true;
    case C::AddGold:
    case C::AddJewel:
        if (!needCard())
            return false;
        card->SetType(c.type == C::AddGold ? T::Gold : T::Jewel);
        goesOn = true;
        return true;
    case C::BreakIce:
        if (!needCard())
            return false;
        card->SetType(T::Ice);
        DropMainCard();
        return true;
    case C::CopyMagicHat:
        if (!needCard())
            return false;
        card->RestoreMagicHat();
        return true;
    case C::AddCombo:
    case C::DelCombo:
    case C::ComboReward:
        // Combo commands change nothing on the board; taking the combo back is left to the
        // listener that OnUndo calls.
        goesOn = true;
        return true;
    case C::None:
        break;
    }
    return false;
}

// A Merge followed by NumberUp and AddGold is undone as AddGold, NumberUp, Merge, with one OnUndo
// call for each. The result is true once at least one command was taken back, even if the walk
// then stops early.
bool ZKTriPeaksBoard::Undo(float delay)
{
    // One player action at a time: its consequences lie above it in the
    // queue, so the walk goes on through them and stops after the action.
    bool undone = false;
    for (;;)
    {
        if (!CanUndo())
            return undone;
        ZKTriPeaksCommand c;
        if (!m_commands.Pop(c))
            return undone;
        bool goesOn = false;
        if (!Reverse(c, goesOn))
            return undone;
        undone = true;
        try
        {
            OnUndo(delay, c.type, c.value, c.valueExt);
        }
        catch (const std::exception& e)
        {
            engine::Log::Error(std::string("TriPeaks: a listener failed on an undone command: ") + e.what());
        }
        catch (...)
        {
            engine::Log::Error("TriPeaks: a listener failed on an undone command");
        }
        // Some cases in Reverse change a card without refreshing, so the open cards are worked out
        // again before the next command.
        m_grid.RefreshOpen();
        if (!goesOn)
            return true;
    }
}
