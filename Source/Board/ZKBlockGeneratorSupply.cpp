/*
 * Chooses the block a hole receives and re-rolls blocks that form unwanted matches or moves.
 * RegisterSupply turns a stage's lists into settings, colour pools and a queue, and has to run
 * before Run. NextSupplyEntry then answers from the queue, the cell's own setting or the global
 * one, in that order. CreateFromSupply and FillWhere put such entries into holes, while the
 * re-rolls try a shuffled candidate list on blocks already placed. Both ways share m_candidates,
 * which must be empty between uses. Random draws follow the scan order, so reordering steps
 * changes the resulting board.
 */
#include "ZKBlockGenerator.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKBoardTuning.h"
#include "ZKIMoveFinder.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchedGroup.h"
#include "ZKRandom.h"

#include <algorithm>

namespace
{

using T = ZKBlockType;

// A range test on the enum's numbers: the card colours must stay contiguous from HpHeart to Joker,
// and a colour inserted between them becomes a card colour.
bool IsCardColor(ZKBlockColor c)
{
    return ZKToInt(c) >= ZKToInt(ZKBlockColor::HpHeart) && ZKToInt(c) <= ZKToInt(ZKBlockColor::Joker);
}

// DrawFromSetting records these types in SuppliedTypesThisTurn when one is picked, and
// IsDropAllowed refuses a type found there. A type added here must also be a drop gimmick, or
// CollectCandidates never asks IsDropAllowed about it.
bool IsOncePerTurnDrop(T t)
{
    return t == T::G_Duck1x1 || t == T::G_RabbitCandyBox || t == T::G_CarpetBundle || t == T::G_Flowerpot;
}

bool IsColourBomb(T t)
{
    return t == T::G_WingBomb || t == T::G_StripeBomb_X || t == T::G_StripeBomb_Y || t == T::G_DiamondBomb;
}

// Passes the fields in the same order as AddItem below. A field added to the supply item has to go
// into both, or queued and weighted blocks will differ.
ZKSupplyEntry EntryOf(const ZKBoardSetup::SupplyItem& i, ZKSupplyKind kind)
{
    ZKSupplyEntry e;
    e.Set(kind, i.BlockType, i.BlockTypeExt, i.BlockPropType, i.BlockPropTypeExt, i.GenUseType, i.GimmickHP,
          i.Rate, i.PropHP, i.PropExtHP, i.Value01, i.Value02, i.Value03);
    return e;
}

bool AddItem(ZKSupplySetting& s, const ZKBoardSetup::SupplyItem& i, ZKSupplyKind kind)
{
    return s.AddEntry(kind, i.BlockType, i.BlockTypeExt, i.BlockPropType, i.BlockPropTypeExt, i.GenUseType,
                      i.GimmickHP, i.Rate, i.PropHP, i.PropExtHP, i.Value01, i.Value02, i.Value03);
}

} // namespace

// Without play info the play counts as not started, so Setting entries are offered and Playing
// entries are held back.
bool ZKBlockGenerator::HasPlayStarted() const
{
    return m_info && m_info->HasPlayStarted;
}

bool ZKBlockGenerator::IsFinishTime() const
{
    return m_info && m_info->IsFinishTime;
}

// Needs a bound board. The right and bottom edges are exclusive, as the loops over the area stop
// before them.
ZKPlayArea ZKBlockGenerator::Window() const
{
    return {m_board->GetLeft(), m_board->GetRight(), m_board->GetTop(), m_board->GetBottom()};
}

// ---- Registration

ZKSupplySetting* ZKBlockGenerator::FindSupplySetting(ZKSupplyKind kind, int x, int y)
{
    // The global setting matches whatever the coordinates, while the other kinds need the exact
    // cell. With duplicates the first registered wins.
    for (ZKSupplySetting& s : m_settings)
        if (s.GetKind() == kind && (kind == ZKSupplyKind::Global || (s.GetX() == x && s.GetY() == y)))
            return &s;
    return nullptr;
}

// The returned pointer lasts until the next call, as growing m_settings may move its elements.
// Look the setting up first: a duplicate added here would be hidden behind the earlier one.
ZKSupplySetting* ZKBlockGenerator::AddSupplySetting(ZKSupplyKind kind, int x, int y)
{
    m_settings.emplace_back();
    m_settings.back().Set(kind, x, y);
    return &m_settings.back();
}

void ZKBlockGenerator::RegisterSupply(const ZKBoardSetup& setup)
{
    const bool ownLinks = !setup.FulldownDirInfoList.empty();
    // The global setting is created even for an empty list. From then on, more than one setting
    // means that some cell has its own supply, which is what NextSupplyEntry and
    // BuildRerollCandidates test by size. The pointer is used up before the cell loop below adds
    // settings and may move it.
    ZKSupplySetting* global = FindSupplySetting(ZKSupplyKind::Global, 0, 0);
    if (!global)
        global = AddSupplySetting(ZKSupplyKind::Global, 0, 0);
    for (const auto& item : setup.GlobalSupply)
    {
        AddItem(*global, item, ZKSupplyKind::Global);
        // Entries reserved for the first fill, and those with an overlay, a cover or a bomb type,
        // stay out of the colour pools. The pools ignore the item's rate but keep repeats: Red
        // listed twice and Blue once makes GetRandomColor give Red two times in three.
        const bool plain =
            item.GenUseType != ZKSupplyPhase::Setting && item.BlockPropType == ZKBlockOverlay::None &&
            item.BlockPropTypeExt == ZKBlockCover::None && !ZKBlock::IsBombType(item.BlockTypeExt);
        if (plain && (ZKBlock::IsPlainColor(item.BlockType) || item.BlockType == ZKBlockColor::HpPotion))
            AddColor(item.BlockType);
        if (plain && setup.IsPvp && IsCardColor(item.BlockType))
            AddPvpColor(item.BlockType);
        // A drop gimmick switches the column shuffle on, unless the stage brings its own fall
        // links.
        if (ZKBlockTypeRule::IsDropGimmick(item.BlockTypeExt) && !ownLinks)
            MarkSpecialSupply();
    }
    for (const auto& item : setup.SupplyQueue)
    {
        ZKSupplyEntry e = EntryOf(item, ZKSupplyKind::Global);
        // Queued entries are taken by position, so phase and weight play no part in choosing them.
        // They are given neutral values here.
        e.Phase = ZKSupplyPhase::All;
        e.Weight = 0.0f;
        EnqueueSupply(e);
    }
    for (const auto& cell : setup.SupplyList)
    {
        if (cell.StageSupplyGenType == ZKSupplyKind::Global)
            continue;
        // An empty record is skipped: stopping here would drop the supply of
        // every cell listed after it.
        if (cell.GenList.empty())
            continue;
        // Several records for the same cell and kind merge into one setting, their entries adding
        // up in stage order.
        ZKSupplySetting* s = FindSupplySetting(cell.StageSupplyGenType, cell.X, cell.Y);
        if (!s)
            s = AddSupplySetting(cell.StageSupplyGenType, cell.X, cell.Y);
        for (const auto& item : cell.GenList)
        {
            AddItem(*s, item, cell.StageSupplyGenType);
            if (ZKBlockTypeRule::IsDropGimmick(item.BlockTypeExt) && !ownLinks)
                MarkSpecialSupply();
        }
    }
}

// ---- Drawing

std::optional<ZKSupplyEntry> ZKBlockGenerator::NextSupplyEntry(int x, int y, bool useQueue)
{
    // The queue goes before everything else, uses no random number and skips the phase and drop
    // checks. Taking an entry only moves the head. With three entries the head goes 1, 2, 3, and
    // at 3 the vector is emptied and the head returns to 0, so GetQueueCount stays right.
    if (useQueue && m_queueHead < m_queue.size())
    {
        ZKSupplyEntry e = m_queue[m_queueHead++];
        if (m_queueHead == m_queue.size())
        {
            m_queue.clear();
            m_queueHead = 0;
        }
        e.Queued = true;
        return e;
    }
    // At finish time the cells' own settings are passed over, and drop gimmicks that are mission
    // targets are refused.
    if (IsFinishTime())
        return DrawFromSetting(ZKSupplyKind::Global, x, y, false);
    // A cell without a manual setting, or whose entries are all filtered out, falls through to the
    // global supply. Nothing has been drawn by then, so the fallback costs no extra random number.
    if (m_settings.size() > 1)
        if (auto e = DrawFromSetting(ZKSupplyKind::Manual, x, y, true))
            return e;
    return DrawFromSetting(ZKSupplyKind::Global, x, y, true);
}

std::optional<ZKSupplyEntry> ZKBlockGenerator::DrawFromSetting(ZKSupplyKind kind, int x, int y,
                                                               bool missionDrops)
{
    const ZKSupplySetting* s = FindSupplySetting(kind, x, y);
    if (!s)
        return std::nullopt;
    CollectCandidates(x, y, *s, missionDrops);
    if (m_candidates.empty() || !m_random)
    {
        m_candidates.clear();
        return std::nullopt;
    }
    // Weights need not add up to 100, as the draw is scaled to the sum of the entries that passed
    // the filters. With weights 50, 30 and 20, a draw of 80 passes 50 and stops at the second
    // entry, where the running sum reaches 80. A draw of 0 picks the first entry whatever its
    // weight.
    float sum = 0.0f;
    for (const ZKSupplyEntry& e : m_candidates)
        sum += e.Weight;
    const float drawn = m_random->NextFloat(sum);
    std::optional<ZKSupplyEntry> picked;
    float running = 0.0f;
    for (const ZKSupplyEntry& e : m_candidates)
    {
        running += e.Weight;
        if (!(running < drawn))
        {
            picked = e;
            break;
        }
    }
    m_candidates.clear();
    // Recorded when picked, not when listed as a candidate. Entries applied by the re-rolls do not
    // pass here and leave no record.
    if (picked && m_info && IsOncePerTurnDrop(picked->Type))
        m_info->SuppliedTypesThisTurn.push_back(picked->Type);
    return picked;
}

// Appends without clearing, and DrawFromSetting relies on finding the list empty. Whoever builds a
// candidate list must therefore clear it when done, or old entries join the next draw.
void ZKBlockGenerator::CollectCandidates(int x, int y, const ZKSupplySetting& setting, bool missionDrops)
{
    const bool started = HasPlayStarted();
    for (const ZKSupplyEntry& e : setting.GetEntries())
    {
        if ((e.Phase == ZKSupplyPhase::Playing && !started) || (e.Phase == ZKSupplyPhase::Setting && started))
            continue;
        if (ZKBlockTypeRule::IsDropGimmick(e.Type) && !IsDropAllowed(e, x, y, missionDrops))
            continue;
        if (e.Overlay == ZKBlockOverlay::Bubble && !started && m_board->GetSettings().NoBubbleInFirstFill)
            continue;
        m_candidates.push_back(e);
    }
}

// Judges a drop gimmick in stages: already supplied this turn, mission need, board limits, then
// rules of its type. The position matters for the downstream tests, so pass the cell where the
// block would enter.
bool ZKBlockGenerator::IsDropAllowed(const ZKSupplyEntry& e, int x, int y, bool missionDrops) const
{
    if (m_info && std::find(m_info->SuppliedTypesThisTurn.begin(), m_info->SuppliedTypesThisTurn.end(),
                            e.Type) != m_info->SuppliedTypesThisTurn.end())
        return false;
    const ZKBoardSettings& limits = m_board->GetSettings();
    const ZKBoardModel& b = *m_board;
    // For remain, -1 stands for "not a mission target", which is also the answer without play
    // info. Zero or less otherwise means the target is met.
    int remain = -1;
    int count = 0;
    bool boardTest = true;
    auto target = [&](ZKBlockColor c, T t, ZKBlockOverlay o, ZKCellFloor f)
    { return m_info ? m_info->GetMissionTargetRemain(c, t, o, e.Cover, f, false) : -1; };
    switch (e.Type)
    {
    case T::G_RabbitCandyBox:
        remain = target(e.Color, T::G_RabbitCandy, e.Overlay, ZKCellFloor::None);
        // A box counts as three candies. With two candies and one box on the board the count is 5,
        // so a remaining target of 5 blocks another box and a target of 6 lets it through, unless
        // GenerateOverMissionCount lifts this check.
        count = b.CountColorTypeInWindow(e.Color, T::G_RabbitCandy) +
                3 * b.CountColorTypeInWindow(e.Color, T::G_RabbitCandyBox);
        boardTest = b.CountColorTypeInWindow(e.Color, T::G_RabbitCandyBox) <= limits.RabbitCandyBoxLimit;
        break;
    case T::G_CarpetBundle:
        // The mission asks for carpet on the floor, not for bundles, so both the target and the
        // count look at floor cells. The board test limits bundles and carpet cells separately.
        remain = target(ZKBlockColor::None, T::None, ZKBlockOverlay::None, ZKCellFloor::Carpet);
        count = b.CountFloorInWindow(ZKCellFloor::Carpet);
        boardTest =
            b.CountColorTypeInWindow(e.Color, T::G_CarpetBundle) <= limits.CarpetBundleLimit && count <= 10;
        break;
    case T::G_Key:
        // A key is wanted as long as cars are a target. The count stays 0 here, since the number
        // of keys is checked further down against the free road cells.
        remain = target(e.Color, T::G_Car, e.Overlay, ZKCellFloor::None);
        break;
    case T::G_LockKey:
        remain = target(e.Color, T::G_LockBox2x2, ZKBlockOverlay::None, ZKCellFloor::None);
        break;
    case T::G_Flowerpot:
        remain = target(e.Color, T::G_Flowerpot, e.Overlay, ZKCellFloor::None);
        count = b.CountColorTypeInWindow(e.Color, T::G_Flowerpot);
        boardTest = count <= limits.FlowerpotLimit;
        break;
    default:
        remain = target(e.Color, e.Type, e.Overlay, ZKCellFloor::None);
        count = b.CountColorTypeInWindow(e.Color, e.Type);
        break;
    }
    // A gimmick no mission asks for is let through here, before the board limits and the
    // started-play rules below are applied.
    if (remain == -1)
        return true;
    if (!missionDrops || remain <= 0 || !boardTest)
        return false;
    if (e.Type != T::G_Key && e.Type != T::G_LockKey && count >= remain && !limits.GenerateOverMissionCount)
        return false;
    const bool started = HasPlayStarted();
    switch (e.Type)
    {
    case T::G_Duck1x1:
        return started && !b.HasTypeDownstream(x, y, T::G_Duck1x1) &&
               b.CountTypeInWindow(T::G_Duck1x1) + b.CountDuck2x2InWindow() <= limits.DuckLimit;
    case T::G_Butterfly:
        return started || !limits.NoButterflyInFirstFill;
    case T::G_RabbitCandyBox:
    case T::G_CarpetBundle:
    case T::G_Flowerpot:
        return started && !b.HasTypeDownstream(x, y, e.Type);
    case T::G_Key:
        // The comparison is strict and made before the new key exists: with four free road cells a
        // fourth key may come, a fifth may not. Lock keys follow the same pattern with the summed
        // progress of the lock boxes.
        return b.CountColorTypeInWindow(e.Color, T::G_Key) < b.SumCarRoadFreeCells();
    case T::G_LockKey:
    {
        int progress = 0;
        for (int i = 0; i < b.GetLockBoxCount(); ++i)
            progress += b.GetLockBox(i)->Progress;
        return b.CountColorTypeInWindow(e.Color, T::G_LockKey) < progress;
    }
    default:
        return true;
    }
}

// Changes the colour and first value in place, just before Setup. Each rule that applies takes a
// random number, so the order of the tests is part of the draw sequence. A jewel or lock key
// carries a colour number in its first value, which replaces the one in the entry.
void ZKBlockGenerator::ApplyColorRules(ZKBlockType type, ZKBlockOverlay overlay, bool recolorIce,
                                       ZKBlockColor& c, int& value1)
{
    if (IsColourBomb(type) && IsCardColor(c) && !m_pvpColors.empty())
        c = GetRandomPvpColor();
    if (type == T::G_Jewel || type == T::G_LockKey)
        value1 = ZKToInt(GetRandomColor());
    if (recolorIce && IsCardColor(c) && overlay == ZKBlockOverlay::IceBrick)
        c = GetRandomColor();
}

ZKBlock* ZKBlockGenerator::CreateFromSupply(int x, int y)
{
    ZKBlock* b = m_board ? m_board->GetBlock(x, y) : nullptr;
    if (!b || !CanReceive(b, m_board->GetCell(x, y)))
        return nullptr;
    // The block is cleared before an entry is known. When the supply has nothing to give, the
    // result is null but the block stays reset; when the cell cannot receive, the block is left
    // untouched.
    b->Reset();
    // A fixed entry replaces the draw and leaves the queue alone, though the colour rules may
    // still draw for it.
    const std::optional<ZKSupplyEntry> entry = m_fixedEntryOn ? m_fixedEntry : NextSupplyEntry(x, y, true);
    if (!entry)
        return nullptr;
    ZKBlockColor c = entry->Color;
    int v1 = entry->Value1;
    ApplyColorRules(entry->Type, entry->Overlay, true, c, v1);
    b->Setup(c, entry->Type, entry->Overlay, entry->Cover, entry->Hp, entry->SubHp, entry->ThirdHp, v1,
             entry->Value2, entry->Value3);
    b->SupplyKind = entry->Kind;
    if (entry->Queued)
        b->SetMatchCheck(false);
    return b;
}

// Overwrites a block in place while keeping what must survive. A block changed by a prop keeps its
// overlay and that overlay's hit points and takes plain colours only; any other entry leaves it as
// it was, so a re-roll loop simply tries the next one. An existing cover is kept with its hit
// points.
void ZKBlockGenerator::ApplyEntry(ZKBlock* block, const ZKSupplyEntry& e)
{
    if (!block)
        return;
    const bool byProp = block->ChangeReason == ZKBlockChangeReason::ChangeByProp;
    if (byProp && !ZKBlock::IsPlainColor(e.Color))
        return;
    // The kept parts are copied out before Setup, which writes these same fields.
    const ZKBlockOverlay overlay = byProp ? block->Overlay.Get() : e.Overlay;
    const int subHp = byProp ? block->SubHp : e.SubHp;
    const ZKBlockCover cover = block->HasCover() ? block->Cover.Get() : e.Cover;
    const int thirdHp = block->HasCover() ? block->ThirdHp : e.ThirdHp;
    ZKBlockColor c = e.Color;
    int v1 = e.Value1;
    ApplyColorRules(e.Type, overlay, !byProp, c, v1);
    block->Setup(c, e.Type, overlay, cover, e.Hp, subHp, thirdHp, v1, e.Value2, e.Value3);
}

ZKBlockColor ZKBlockGenerator::GetRandomColor()
{
    if (m_colors.empty() || !m_random)
        return ZKBlockColor::Red;
    // Relies on Range leaving out its upper bound, since the pool's size is one past the last
    // index. The Red fallback above takes no random number.
    return m_colors[static_cast<size_t>(m_random->Range(0, static_cast<int32_t>(m_colors.size())))];
}

ZKBlockColor ZKBlockGenerator::GetRandomPvpColor()
{
    if (m_pvpColors.empty() || !m_random)
        return ZKBlockColor::Red;
    return m_pvpColors[static_cast<size_t>(m_random->Range(0, static_cast<int32_t>(m_pvpColors.size())))];
}

// ---- Placement

void ZKBlockGenerator::BuildRerollCandidates(int x, int y)
{
    m_candidates.clear();
    const ZKSupplySetting* global = FindSupplySetting(ZKSupplyKind::Global, 0, 0);
    if (m_settings.size() <= 1 || IsFinishTime())
    {
        if (!global)
            return;
        CollectCandidates(x, y, *global, true);
    }
    else
    {
        if (const ZKSupplySetting* manual = FindSupplySetting(ZKSupplyKind::Manual, x, y))
            CollectCandidates(x, y, *manual, true);
        if (m_candidates.empty() && global)
            CollectCandidates(x, y, *global, true);
    }
    const int n = static_cast<int>(m_candidates.size());
    if (n == 0 || !m_random)
        return;
    const int rounds = m_tuning ? m_tuning->MaxRefulldownCheckCount : ZKBoardTuning{}.MaxRefulldownCheckCount;
    // Each round takes two random numbers even when they are equal and nothing is swapped. Five
    // rounds always cost ten draws, whatever the list's length, as long as it is not empty.
    for (int k = 0; k < rounds; ++k)
    {
        const int i = m_random->Range(0, n);
        const int j = m_random->Range(0, n);
        if (i != j)
            std::swap(m_candidates[static_cast<size_t>(i)], m_candidates[static_cast<size_t>(j)]);
    }
}

// A block failing this neither starts a match nor completes one for a neighbour, even when its
// colour agrees.
bool ZKBlockGenerator::CountsForPlacement(const ZKBlock* b) const
{
    if (!b || b->HasCement() || !b->IsRecolorable() || !b->IsColorBlock())
        return false;
    const ZKBlockOverlay o = b->Overlay;
    return o != ZKBlockOverlay::Jelly && o != ZKBlockOverlay::Freeze && o != ZKBlockOverlay::Bubble &&
           o != ZKBlockOverlay::ColorBox;
}

bool ZKBlockGenerator::MatchesAt(int x, int y) const
{
    const ZKBlock* b = m_board ? m_board->GetBlock(x, y) : nullptr;
    if (!CountsForPlacement(b))
        return false;
    // Lists the neighbours that complete a match with (x, y): six lines of three, then four
    // squares of two by two. An x of -99 ends a line's list after two neighbours. For equal
    // colours at x 3, 4 and 5 of a row, the cell at 3 matches by the third group and the cell at 4
    // by the second, so every member of a run reports the match.
    static constexpr ZKGridPoint kGroups[][3] = {
        {{-1, 0}, {-2, 0}, {-99, 0}}, {{-1, 0}, {1, 0}, {-99, 0}}, {{1, 0}, {2, 0}, {-99, 0}},
        {{0, -1}, {0, -2}, {-99, 0}}, {{0, 1}, {0, 2}, {-99, 0}},  {{0, -1}, {0, 1}, {-99, 0}},
        {{-1, 0}, {0, -1}, {-1, -1}}, {{1, 0}, {0, -1}, {1, -1}},  {{-1, 0}, {0, 1}, {-1, 1}},
        {{1, 0}, {0, 1}, {1, 1}},
    };
    const ZKBlockColor color = b->GetMatchColor();
    for (const auto& group : kGroups)
    {
        bool all = true;
        for (const ZKGridPoint& o : group)
        {
            if (o.x == -99)
                break;
            const ZKGridPoint p{x + o.x, y + o.y};
            // A neighbour outside the play window breaks the group, so hidden rows never complete
            // a match.
            const ZKBlock* k = m_board->IsInPlayWindow(p) ? m_board->GetBlock(p) : nullptr;
            if (!CountsForPlacement(k) || k->GetMatchColor() != color)
            {
                all = false;
                break;
            }
        }
        if (all)
            return true;
    }
    return false;
}

// Makes one pass and re-rolls a matching cell until it no longer matches. In a run of three,
// changing the first cell usually settles the other two. If no candidate helps, the last one
// applied stays, and skipped blocks may still match, hence the full check at the end.
bool ZKBlockGenerator::PlaceNotMatch(int)
{
    if (!m_board)
        return false;
    for (int y = m_board->GetTop(); y < m_board->GetHeight(); ++y)
        for (int x = m_board->GetLeft(); x < m_board->GetWidth(); ++x)
        {
            if (!MatchesAt(x, y))
                continue;
            ZKBlock* b = m_board->GetBlock(x, y);
            const auto reason = b->ChangeReason;
            // Blocks set by the stage with an overlay, and those coloured by a plate, keep their
            // colour even inside a match.
            const bool placed = reason == ZKBlockChangeReason::InitSetting;
            if ((placed && b->HasOverlay()) || reason == ZKBlockChangeReason::ChangeByColorPlate ||
                b->IsGimmickOrBomb() || !b->IsRecolorable() || !b->IsColorBlock())
                continue;
            BuildRerollCandidates(x, y);
            for (size_t i = 0; i < m_candidates.size(); ++i)
            {
                ApplyEntry(b, m_candidates[i]);
                if (!MatchesAt(x, y))
                    break;
            }
            m_candidates.clear();
        }
    return !HasAnyMatch();
}

bool ZKBlockGenerator::PlaceNotMatchRetry()
{
    // A new pass can succeed where the last one failed, because the candidates are shuffled afresh
    // and the neighbours may have changed. After ten passes the remaining matches are accepted:
    // Run does not look at the result.
    for (int t = 1; t <= 10; ++t)
        if (PlaceNotMatch(t))
            return true;
    return false;
}

bool ZKBlockGenerator::HasAnyMatch() const
{
    if (!m_board)
        return false;
    for (int y = m_board->GetTop(); y < m_board->GetHeight(); ++y)
        for (int x = m_board->GetLeft(); x < m_board->GetWidth(); ++x)
            if (MatchesAt(x, y))
                return true;
    return false;
}

// A hole is a block without a real colour, not a missing block. OnlyPropExt counts as a hole too,
// and its cover survives the filling because ApplyEntry keeps it.
bool ZKBlockGenerator::IsFillable(int x, int y, bool needEmptyValue) const
{
    const ZKBoardCell* c = m_board->GetCell(x, y);
    const ZKBlock* b = m_board->GetBlock(x, y);
    if (!c || !b || c->PathFill == ZKMovingWalkType::NotFill)
        return false;
    if (b->Color != ZKBlockColor::None && b->Color != ZKBlockColor::Empty &&
        b->Color != ZKBlockColor::OnlyPropExt)
        return false;
    return !needEmptyValue || b->CarriedValue == 0;
}

void ZKBlockGenerator::FillWhere(bool needEmptyValue, bool useQueue)
{
    // Goes row by row from the top and left to right, which is also the order in which queued
    // entries are handed out. Cells that are not fillable use up neither queue entries nor random
    // numbers.
    for (int y = m_board->GetTop(); y < m_board->GetHeight(); ++y)
        for (int x = m_board->GetLeft(); x < m_board->GetWidth(); ++x)
            if (IsFillable(x, y, needEmptyValue))
                if (auto e = NextSupplyEntry(x, y, useQueue))
                    ApplyEntry(m_board->GetBlock(x, y), *e);
}

void ZKBlockGenerator::ClearEmptyValues()
{
    for (ZKBlock* b : m_board->GetBlocks())
        if (b->Color == ZKBlockColor::None || b->Color == ZKBlockColor::Empty)
            b->SetValues(0, 0, 0);
}

// Re-rolls the window's cells picked by selects until removed accepts the result. Answers true
// when each picked cell was settled at its turn; an empty candidate list counts as a failure.
// Earlier cells are not tested again after later ones change.
template <class Test, class Stop>
bool ZKBlockGenerator::RemoveMatchesWith(bool skipPlates, Test selects, Stop removed)
{
    bool clean = true;
    for (int y = m_board->GetTop(); y < m_board->GetBottom(); ++y)
        for (int x = m_board->GetLeft(); x < m_board->GetRight(); ++x)
        {
            ZKBlock* b = m_board->GetBlock(x, y);
            if (!b || b->HasOverlay() || b->IsGimmickOrBomb() || !b->IsRecolorable())
                continue;
            if (skipPlates && b->ChangeReason == ZKBlockChangeReason::ChangeByColorPlate)
                continue;
            if (!selects(x, y))
                continue;
            BuildRerollCandidates(x, y);
            bool done = false;
            for (size_t i = 0; i < m_candidates.size() && !done; ++i)
            {
                ApplyEntry(b, m_candidates[i]);
                done = removed(x, y);
            }
            m_candidates.clear();
            clean = clean && done;
        }
    return clean;
}

void ZKBlockGenerator::Run(const ZKBoardSetup& stage, ZKIMoveFinder& finder)
{
    if (!m_board)
        return;
    // Fills holes whose carried value is 0 without using the queue. Done first, it leaves the
    // queued entries to the holes still open when the fill mode runs.
    if (stage.ReplacementEmptyExcludeSupplyQueue)
        FillPlaceholders();
    switch (stage.BlockFillType)
    {
    case ZKBlockFillMode::FullStepDown:
    case ZKBlockFillMode::FullStepDownDontCheckCandyRainbow:
        // The fall comes first so that blocks enter through the supply cells, and FillHoles then
        // reaches the holes the fall left. The WithEmpty mode skips that fill and keeps those
        // holes.
        StepDownAll();
        ResetMoveStates();
        FillHoles();
        PlaceNotMatchRetry();
        break;
    case ZKBlockFillMode::FullStepDownWithEmpty:
        StepDownAll();
        ResetMoveStates();
        PlaceNotMatchRetry();
        break;
    case ZKBlockFillMode::PlacementNotMatch:
    case ZKBlockFillMode::PlacementNotOnemoreSwapMatch:
        FillHoles();
        PlaceNotMatchRetry();
        break;
    case ZKBlockFillMode::PlacementWithEmpty:
        // Holes with a non-zero carried value stay empty in this mode.
        FillEmptyValueHoles();
        PlaceNotMatchRetry();
        break;
    case ZKBlockFillMode::PlacementNotMatchExcludeSupplyQueue:
        PlaceNotMatchRetry();
        break;
    }
    if (stage.ReplacementOnemoreSwapMatch)
    {
        const ZKPlayArea area = Window();
        RemoveMatchesWith(
            false,
            [&](int x, int y)
            {
                // The finder keeps what it found, so the results are cleared once the answer is
                // stored. Both tests look for special moves, but a candidate is judged by the
                // moves near the cell, as a new colour can also open one for a neighbour.
                const bool special = finder.HasSpecialMoveAt(x, y, area);
                finder.ClearResults();
                return MatchesAt(x, y) || special;
            },
            [&](int x, int y) { return !MatchesAt(x, y) && !finder.HasSpecialMoveNear(x, y, area); });
    }
    // Comes last, after the fills that read the blocks' values to tell holes apart.
    ClearEmptyValues();
}

// Works like the last step of Run, but looks for five-in-line moves and leaves blocks coloured by
// a plate alone.
bool ZKBlockGenerator::CheckCandyRainbowPlacement(ZKIMoveFinder& finder, bool, bool)
{
    const ZKPlayArea area = Window();
    return RemoveMatchesWith(
        true, [&](int x, int y) { return MatchesAt(x, y) || finder.HasLine5MoveAt(x, y, area); },
        [&](int x, int y) { return !MatchesAt(x, y) && !finder.HasLine5MoveNear(x, y, area); });
}

bool ZKBlockGenerator::RerollNewBlockMatches(const std::vector<ZKMatchedGroup*>& groups,
                                             ZKIMoveFinder& finder)
{
    const float rate = m_info ? m_info->ExistMatchingBlockInNewBlock : 0.0f;
    if (rate <= 0.0f || !m_random)
        return false;
    bool changed = false;
    for (const ZKMatchedGroup* g : groups)
    {
        if (!g || !ZKBlockTypeRule::IsShapeMatch(g->GetKind()) || g->GetCellCount() == 0)
            continue;
        // One draw per shape match that has cells; other groups are passed over before drawing. A
        // rate of 0.25 re-rolls about one match in four, and a rate of 0 returns above without
        // touching the random sequence.
        if (!(m_random->NextFloat(1.0f) <= rate))
            continue;
        for (int i = 0; i < g->GetCellCount(); ++i)
        {
            ZKBlock* b = m_board->GetBlock(g->GetCellAt(i));
            if (!b || !b->NeedsMatchCheck || !b->IsRecolorable() || !b->IsColorBlock() ||
                b->MoveSteps.empty())
                continue;
            // The supply is looked up where the block's first step led, not where it came to rest,
            // because manual settings and the downstream tests depend on the entry cell. Blocks
            // that did not move are skipped above, having no such cell.
            const ZKGridPoint entry = b->MoveSteps.front().To;
            BuildRerollCandidates(entry.x, entry.y);
            // The shape is tested before each change, so once one block has broken the match the
            // others keep their entries. The shuffle has still taken its random numbers for them.
            for (size_t k = 0; k < m_candidates.size() && finder.HasShapeAt(b, b->Position); ++k)
            {
                ApplyEntry(b, m_candidates[k]);
                changed = true;
            }
            m_candidates.clear();
        }
    }
    return changed;
}

// Looks for cells offering a special move and tries to remove it by changing newly arrived blocks
// that take part in it. The answer is true even when some moves remain.
bool ZKBlockGenerator::RerollPossibleMoves(ZKIMoveFinder& finder, const ZKPlayArea& area)
{
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
        {
            const ZKBlock* b = m_board->GetBlock(x, y);
            if (!b || !b->IsEmptyOrMovable() || !b->IsRecolorable() || !b->IsColorBlock() ||
                !finder.HasSpecialMoveAt(x, y, area))
                continue;
            m_moveCells.clear();
            // The move's cells must be copied before ClearResults below wipes them from the
            // finder.
            finder.CollectFirstMoveCells(m_moveCells);
            m_changedPoints.clear();
            for (const ZKGridPoint p : m_moveCells)
            {
                const ZKBlock* k = m_board->GetBlock(p);
                if (k && k->IsNewArrival)
                    m_changedPoints.push_back(p);
            }
            finder.ClearResults();
            bool removed = false;
            for (size_t i = 0; i < m_changedPoints.size() && !removed; ++i)
            {
                ZKBlock* k = m_board->GetBlock(m_changedPoints[i]);
                if (k->MoveSteps.empty())
                    continue;
                const ZKGridPoint entry = k->MoveSteps.front().To;
                BuildRerollCandidates(entry.x, entry.y);
                for (const ZKSupplyEntry& e : m_candidates)
                {
                    // Writes the entry as listed, without the colour rules or the kept overlay and
                    // cover of ApplyEntry, so trying a candidate takes no random number.
                    k->Setup(e.Color, e.Type, e.Overlay, e.Cover, e.Hp, e.SubHp, e.ThirdHp, e.Value1,
                             e.Value2, e.Value3);
                    if (!finder.HasSpecialMoveNear(x, y, area))
                    {
                        // The block that removed the move is no longer a new arrival, so cells
                        // visited later in this scan cannot change it again and bring the move
                        // back. If no candidate works, the last one stays and the next arrival is
                        // tried.
                        k->IsNewArrival = false;
                        removed = true;
                        break;
                    }
                }
                m_candidates.clear();
            }
        }
    return true;
}
