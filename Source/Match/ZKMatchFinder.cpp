#include "ZKMatchFinder.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchPatternFinderFactory.h"
#include "ZKMatchResult.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace
{

constexpr ZKGridPoint kSwapNeighbours[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr ZKGridPoint kHitNeighbours[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// The shapes at rest, in the order a search asks them.
constexpr ZKMatchPatternKind kRestShapeKinds[] = {ZKMatchPatternKind::Line2x2, ZKMatchPatternKind::Line3};

bool IsPairKind(ZKMatchPatternKind k)
{
    return ZKToInt(k) < ZKToInt(ZKMatchPatternKind::Line5);
}

bool IsSamePairOrCrossed(const ZKMatchResult& r, const ZKMatchResult& s)
{
    return (r.GetFirstCell() == s.GetFirstCell() && r.GetSecondCell() == s.GetSecondCell()) ||
           (r.GetSecondCell() == s.GetFirstCell() && s.GetSecondCell() == r.GetFirstCell());
}

} // namespace

// The swap tests of one search read the keys of the board as it stands at
// its start: the search changes only IsMatched, which no swap key reads.
class ZKMatchFinder::SwapKeyScope
{
public:
    // A lazy scope reads no key row until its search asks for it, and keeps
    // no join masks (the larger shapes' test, which the has-move check's
    // patterns do without: their shapes are tested one by one, to the same answers).
    explicit SwapKeyScope(ZKMatchFinder& finder, bool lazy = false) : m_finder(finder)
    {
        finder.m_keys.Lay(*finder.m_board, ZKMatchKey::SwapMember | ZKMatchKey::SwapSite, finder.m_playArea);
        if (!lazy)
        {
            finder.m_keys.ReadRows(*finder.m_board, finder.m_keys.GetHeight());
            finder.m_swapJoins.Start(finder.m_keys);
        }
        for (auto& p : finder.m_patterns)
            p->UseSwapKeys(&finder.m_keys, !lazy && finder.UsesSwapJoins(*p) ? &finder.m_swapJoins : nullptr);
        finder.m_swapFit.Start(*finder.m_board);
        finder.m_swapLines.Start(finder.m_keys);
        finder.m_swapSquares.Start(finder.m_keys);
    }
    ~SwapKeyScope()
    {
        for (auto& p : m_finder.m_patterns)
            p->UseSwapKeys(nullptr);
        m_finder.m_swapFit.Stop();
        m_finder.m_swapJoins.Stop();
        m_finder.m_swapLines.Stop();
        m_finder.m_swapSquares.Stop();
    }
    SwapKeyScope(const SwapKeyScope&) = delete;
    SwapKeyScope& operator=(const SwapKeyScope&) = delete;

private:
    ZKMatchFinder& m_finder;
};

ZKMatchFinder::ZKMatchFinder()
{
    m_movePoints.reserve(16);
    m_valueCells.reserve(16);
    m_results.reserve(32);
    m_patterns.reserve(16);
}

ZKMatchFinder::~ZKMatchFinder()
{
    ClearResults();
}

bool ZKMatchFinder::Init(ZKBoardModel* board, const ZKIngameInfoData* info,
                         const ZKIPlayAreaProvider* playArea)
{
    m_board = board;
    m_info = info;
    m_playArea = playArea;
    ZKMatchPatternFinderFactory factory;
    factory.Init();
    m_patterns.clear();
    for (int k = 0; k < ZKToInt(ZKMatchPatternKind::MaxCount); ++k)
        m_patterns.push_back(factory.Create(static_cast<ZKMatchPatternKind>(k)));
    factory.Release();
    for (auto& p : m_patterns)
        p->Init(board, info, playArea);
    // The shape patterns keep the base swap test; the special ones have their
    // own. The line of three itself gains nothing from testing itself first.
    m_holdsLine3 = 0;
    m_moveReachY = 0;
    for (auto& p : m_patterns)
        if (p->IsMoveSearch())
            for (const auto& shape : p->GetShapes())
                for (const ZKGridPoint o : shape)
                    m_moveReachY = std::max(m_moveReachY, std::abs(o.y));
    const ZKMatchPattern& line3 = *GetPattern(ZKMatchPatternKind::Line3);
    for (auto& p : m_patterns)
        if (p.get() != &line3 && p->IsShapeMatch() && p->HoldsShapesOf(line3))
            m_holdsLine3 |= 1u << ZKToInt(p->GetKind());
    std::vector<ZKMatchPattern::Shape> sieved;
    for (auto& p : m_patterns)
        if (p->MatchesBySwap() && !((m_holdsLine3 >> ZKToInt(p->GetKind())) & 1u))
            sieved.insert(sieved.end(), p->GetShapes().begin(), p->GetShapes().end());
    m_swapSieve.SetShapes(sieved);
    m_restKeysValid = false;
    // The window, the area and a few curtains, so that a scan allocates nothing.
    m_restScope.reserve(64);
    m_restScopeNow.reserve(64);
    if (board)
    {
        m_restChangedRows.reserve(static_cast<size_t>(board->GetHeight()));
        m_restReachRows.reserve(static_cast<size_t>(board->GetHeight()));
    }
    m_restReachMin = m_restReachMax = {0, 0};
    for (size_t i = 0; i < std::size(kRestShapeKinds); ++i)
    {
        for (ZKRestShapeMask* m : {&m_restShapes, &m_keptShapes})
            m->SetShapes(static_cast<int>(i), GetPattern(kRestShapeKinds[i])->GetShapes());
        for (const auto& shape : GetPattern(kRestShapeKinds[i])->GetShapes())
            for (const ZKGridPoint o : shape)
            {
                m_restReachMin = {std::min(m_restReachMin.x, o.x), std::min(m_restReachMin.y, o.y)};
                m_restReachMax = {std::max(m_restReachMax.x, o.x), std::max(m_restReachMax.y, o.y)};
            }
    }
    if (board)
        for (ZKRestShapeMask* m : {&m_restShapes, &m_keptShapes})
            m->Reserve(board->GetHeight());
    // The joins at rest are read over every offset of the shape patterns.
    std::vector<ZKGridPoint> restFootprint;
    for (auto& p : m_patterns)
        if (p->IsShapeMatch())
            for (const auto& shape : p->GetShapes())
                for (const ZKGridPoint o : shape)
                    if (std::find(restFootprint.begin(), restFootprint.end(), o) == restFootprint.end())
                        restFootprint.push_back(o);
    m_restJoins.SetFootprint(restFootprint);
    // The swap joins are read over every offset of the shape patterns.
    std::vector<ZKGridPoint> footprint;
    for (auto& p : m_patterns)
        if (UsesSwapJoins(*p))
            for (const auto& shape : p->GetShapes())
                for (const ZKGridPoint o : shape)
                    if (ZKOffsetBits::Holds(o) &&
                        std::find(footprint.begin(), footprint.end(), o) == footprint.end())
                        footprint.push_back(o);
    m_swapJoins.SetFootprint(std::move(footprint));
    std::array<ZKGridPoint, 4> towardOrigin;
    for (size_t i = 0; i < towardOrigin.size(); ++i)
        towardOrigin[i] = ZKGridPoint{0, 0} - kSwapNeighbours[i];
    m_swapLines.SetShapes(line3.GetShapes(), towardOrigin);
    m_swapSquares.SetShapes(GetPattern(ZKMatchPatternKind::Line2x2)->GetShapes(), towardOrigin);
    return true;
}

// Reading the joins of a swap costs about as much as testing a few shapes
// cell by cell: only the patterns of many shapes share them.
bool ZKMatchFinder::UsesSwapJoins(const ZKMatchPattern& pattern)
{
    return pattern.IsShapeMatch() && pattern.GetShapeCount() >= 8;
}

void ZKMatchFinder::Release()
{
    for (auto& p : m_patterns)
        p->Release();
    m_patterns.clear();
    ClearResults();
    m_movePoints.clear();
    m_valueCells.clear();
    m_board = nullptr;
    m_restKeysValid = false;
    m_info = nullptr;
    m_playArea = nullptr;
}

ZKMatchPattern* ZKMatchFinder::GetPattern(int index) const
{
    if (index < 0 || index >= GetPatternCount())
        return nullptr;
    return m_patterns[static_cast<size_t>(index)].get();
}

void ZKMatchFinder::ClearResults()
{
    for (ZKMatchResult* r : m_results)
        ZKMatchResult::Release(r);
    m_results.clear();
}

void ZKMatchFinder::RemoveResultAt(int index)
{
    if (index < 0 || index >= static_cast<int>(m_results.size()))
        return;
    ZKMatchResult::Release(m_results[static_cast<size_t>(index)]);
    m_results.erase(m_results.begin() + index);
}

void ZKMatchFinder::ClearAfterSearch()
{
    ClearResults();
    if (m_board)
        m_board->ClearHitFlags();
}

bool ZKMatchFinder::MatchAt(const ZKMatchPattern& pattern, int x, int y, const ZKPlayArea& area,
                            bool stopAtFirst, bool keepUnmarked)
{
    ZKBlock* b = m_board ? m_board->GetBlock(x, y) : nullptr;
    if (!b || !b->IsEmptyOrMovable())
        return false;
    const ZKGridPoint at{x, y};
    bool found = false;
    // Marking the moving block makes it unrecolourable, so a smaller pattern
    // cannot list the same move again.
    auto hit = [&]
    {
        if (!keepUnmarked)
            b->IsMatched = true;
        found = true;
    };
    if (b->IsColorlessBomb() && pattern.MatchColorlessBomb(at, area, b->Color, b->Type, m_results))
    {
        if (stopAtFirst)
            return true;
        hit();
    }
    if ((b->IsRecolorable() || b->IsUncoveredBomb()) && !b->HasOverlayOrCover() &&
        pattern.MatchSpecialPair(at, area, b->Color, b->Type, m_results))
    {
        if (stopAtFirst)
            return true;
        hit();
    }
    if (!b->IsColorBlock() || !pattern.MatchesBySwap())
        return found;
    // Most cells with a move complete no shape larger than a line of three.
    if ((m_holdsLine3 >> ZKToInt(pattern.GetKind())) & 1u)
        if (const uint8_t* large = LargeFitsAt(at, b); large && !(*large & 15u))
            return found;
    for (int i = 0; i < 4; ++i)
    {
        const ZKGridPoint n = at + kSwapNeighbours[i];
        if (!area.Contains(n.x, n.y))
            continue;
        const ZKBlock* nb = m_board->GetBlock(n);
        if (!nb || !nb->IsEmptyOrMovable() || !SwapMayMatch(pattern, at, i, b) ||
            !pattern.MatchBySwap(n, at, nb, b, m_results))
            continue;
        if (stopAtFirst)
            return true;
        hit();
    }
    return found;
}

void ZKMatchFinder::SwapFitCache::Start(const ZKBoardModel& board)
{
    m_left = board.GetLeft();
    m_top = board.GetTop();
    m_width = std::max(0, board.GetRight() - m_left);
    m_height = std::max(0, board.GetBottom() - m_top);
    m_bits.assign(static_cast<size_t>(m_width * m_height), Fits{});
    m_on = true;
}

// A shape holding a line of three can only be completed where the line is: a
// swap that completes no line of three in a colour completes no larger shape
// holding one. With a joker moving the line may hold jokers alone, which is
// no match, where the larger shape holds a real colour, so that swap is always
// tested in full. A search changes the board only by marking moving blocks
// matched, which can only take a swap away (the moving block stops being
// recolourable): a swap found with no line at the first look has none for
// the whole search.
bool ZKMatchFinder::SwapMayMatch(const ZKMatchPattern& pattern, ZKGridPoint at, int direction,
                                 const ZKBlock* moving)
{
    // A search only takes fits away: a square that does not fit at its start
    // fits nowhere later in it.
    if (pattern.GetKind() == ZKMatchPatternKind::Line2x2)
        return KeyedSwapFit(m_swapSquares, at, direction, moving) != 0;
    const bool large = (m_holdsLine3 >> ZKToInt(pattern.GetKind())) & 1u;
    if (pattern.GetKind() != ZKMatchPatternKind::Line3 && !large)
        return true;
    const uint8_t* bits = large ? LargeFitsAt(at, moving) : LineFitsAt(at, moving);
    return !bits || ((*bits >> direction) & 1u);
}

const uint8_t* ZKMatchFinder::LineFitsAt(ZKGridPoint at, const ZKBlock* moving)
{
    SwapFitCache::Fits* cell = m_swapFit.Find(at);
    if (!cell)
        return nullptr;
    uint8_t* bits = &cell->Line;
    if (!(*bits & SwapFitCache::Known))
    {
        const ZKMatchPattern& line3 = *GetPattern(ZKMatchPatternKind::Line3);
        const bool joker = moving->GetMatchColor() == ZKBlockColor::Joker;
        uint8_t fit = SwapFitCache::Known;
        for (int i = 0; i < 4; ++i)
        {
            const ZKGridPoint n = at + kSwapNeighbours[i];
            const ZKBlock* nb = m_board->GetBlock(n);
            bool fits = joker;
            if (!fits && nb)
            {
                const int keyed = KeyedSwapFit(m_swapLines, at, i, moving);
                fits = keyed < 0 ? line3.HasSwapShape(n, at, nb, moving) : keyed == 1;
            }
            if (fits)
                fit = static_cast<uint8_t>(fit | (1u << i));
        }
        *bits = fit;
    }
    return bits;
}

const uint8_t* ZKMatchFinder::LargeFitsAt(ZKGridPoint at, const ZKBlock* moving)
{
    const uint8_t* line = LineFitsAt(at, moving);
    if (!line)
        return nullptr;
    uint8_t* bits = &m_swapFit.Find(at)->Large;
    if (!(*bits & SwapFitCache::Known))
    {
        const ZKBlockColor color = moving->GetMatchColor();
        // Where the keys give no answer the line's bit stands.
        const bool keyed = color != ZKBlockColor::Joker && m_keys.Covers(at);
        uint8_t fit = SwapFitCache::Known;
        for (int i = 0; i < 4; ++i)
        {
            const ZKGridPoint n = at + kSwapNeighbours[i];
            if (((*line >> i) & 1u) &&
                (!keyed || !m_keys.Covers(n) || ZKSwapLargeShapes::MayFit(m_keys, n, at, color)))
                fit = static_cast<uint8_t>(fit | (1u << i));
        }
        *bits = fit;
    }
    return bits;
}

int ZKMatchFinder::KeyedSwapFit(const ZKSwapShapeFits& shapes, ZKGridPoint at, int direction,
                                const ZKBlock* moving)
{
    const ZKGridPoint n = at + kSwapNeighbours[direction];
    const ZKBlockColor color = moving->GetMatchColor();
    if (!m_keys.Covers(at))
        return -1;
    const int fits = shapes.Fits(n, direction, color);
    if (fits <= 0)
        return fits;
    // What the swap test asks of the moving block and the pair before it
    // reads the shapes' keys.
    return moving->IsRecolorable() && moving->IsColorBlock() && ZKBlock::IsMatchOrMergeColor(color) &&
                   m_keys.MaySwap(at, n)
               ? 1
               : 0;
}

bool ZKMatchFinder::CanSwap(ZKGridPoint a, ZKGridPoint b)
{
    ClearResults();
    if (!m_board)
        return false;
    ZKBlock* ba = m_board->GetBlock(a);
    ZKBlock* bb = m_board->GetBlock(b);
    if (!ba || !ba->IsEmptyOrMovable() || !bb || !bb->IsEmptyOrMovable())
        return false;
    if (ba->IsColorlessBomb() || bb->IsColorlessBomb())
        return true;
    // One pair reads too few cells to pay for keys of the whole window.
    // Whether some pattern completes a shape does not hang on the order they
    // are asked in: the line of three goes first, and where it finds nothing
    // for a moving block that is no joker, neither do the larger shapes.
    // Most pairs asked complete nothing, and the blocks' colours tell most of
    // them: a way in that no sieved shape may fit is not asked at all (only
    // the shape patterns complete something by a swap).
    const bool skipIntoB = ba->GetMatchColor() != ZKBlockColor::Joker;
    const bool skipIntoA = bb->GetMatchColor() != ZKBlockColor::Joker;
    const bool mayIntoB = !skipIntoB || m_swapSieve.MayFit(*m_board, b, a, ba->GetMatchColor());
    const bool mayIntoA = !skipIntoA || m_swapSieve.MayFit(*m_board, a, b, bb->GetMatchColor());
    if (!mayIntoB && !mayIntoA)
        return false;
    const ZKMatchPattern& line3 = *GetPattern(ZKMatchPatternKind::Line3);
    const bool intoB = mayIntoB && line3.MatchBySwap(b, a, bb, ba, m_results);
    const bool intoA = !intoB && mayIntoA && line3.MatchBySwap(a, b, ba, bb, m_results);
    if (intoB || intoA)
    {
        ClearResults();
        return true;
    }
    for (auto& p : m_patterns)
    {
        if (p.get() == &line3)
            continue;
        const bool holdsLine3 = (m_holdsLine3 >> ZKToInt(p->GetKind())) & 1u;
        if (mayIntoB && !(holdsLine3 && skipIntoB))
            p->MatchBySwap(b, a, bb, ba, m_results);
        if (m_results.empty() && mayIntoA && !(holdsLine3 && skipIntoA))
            p->MatchBySwap(a, b, ba, bb, m_results);
        if (!m_results.empty())
        {
            ClearResults();
            return true;
        }
    }
    return false;
}

bool ZKMatchFinder::IsSwapPairAny(ZKGridPoint a, ZKGridPoint b) const
{
    for (const auto& p : m_patterns)
        if (p->IsSwapPair(a, b))
            return true;
    return false;
}

bool ZKMatchFinder::IsMergePairAny(ZKGridPoint a, ZKGridPoint b) const
{
    for (const auto& p : m_patterns)
        if (p->IsMergePair(a, b))
            return true;
    return false;
}

const ZKBlock* ZKMatchFinder::MovingBlockAt(ZKGridPoint at, const ZKPlayArea& area,
                                            const ZKBlock* (&neighbours)[4]) const
{
    const ZKBlock* b = m_board->GetBlock(at);
    if (!b || !b->IsEmptyOrMovable())
        return nullptr;
    for (int i = 0; i < 4 && b->IsColorBlock(); ++i)
    {
        const ZKGridPoint n = at + kSwapNeighbours[i];
        const ZKBlock* nb = area.Contains(n.x, n.y) ? m_board->GetBlock(n) : nullptr;
        neighbours[i] = nb && nb->IsEmptyOrMovable() ? nb : nullptr;
    }
    return b;
}

// The first look of a move search marks nothing, so every pattern reads the
// same board: one visit per cell tests all the move-search patterns, sharing
// the reads of the cell and its neighbours, and the hits are then reported
// pattern by pattern as a pattern-by-pattern walk would find them.
uint32_t ZKMatchFinder::MoveSearchHitsAt(int x, int y, const ZKPlayArea& area)
{
    const ZKGridPoint at{x, y};
    const ZKBlock* neighbours[4] = {};
    const ZKBlock* b = MovingBlockAt(at, area, neighbours);
    if (!b)
        return 0;
    const bool colorless = b->IsColorlessBomb();
    const bool pairs = (b->IsRecolorable() || b->IsUncoveredBomb()) && !b->HasOverlayOrCover();
    const bool swaps = b->IsColorBlock();
    // For a moving colour that is no joker, the line-of-three answers the
    // search keeps are the line of three's own swap tests on this board (the
    // first look marks nothing, and its callers drop its results); the
    // larger shapes read the same answers later in the search.
    const ZKMatchPattern* line3 = GetPattern(ZKMatchPatternKind::Line3);
    const uint8_t* lineFits =
        swaps && b->GetMatchColor() != ZKBlockColor::Joker ? LineFitsAt(at, b) : nullptr;
    uint32_t hits = 0;
    for (auto& p : m_patterns)
    {
        if (!p->IsMoveSearch())
            continue;
        const uint32_t bit = 1u << ZKToInt(p->GetKind());
        if ((colorless && p->MatchColorlessBomb(at, area, b->Color, b->Type, m_results)) ||
            (pairs && p->MatchSpecialPair(at, area, b->Color, b->Type, m_results)))
        {
            hits |= bit;
            continue;
        }
        if (!p->MatchesBySwap())
            continue;
        if (lineFits && p.get() == line3)
        {
            for (int i = 0; i < 4; ++i)
                if (neighbours[i] && ((*lineFits >> i) & 1u))
                    hits |= bit;
            continue;
        }
        // The square's swaps are read straight off the search's keys.
        const bool square = p->GetKind() == ZKMatchPatternKind::Line2x2;
        for (int i = 0; i < 4; ++i)
        {
            if (!neighbours[i])
                continue;
            const int keyed = square ? KeyedSwapFit(m_swapSquares, at, i, b) : -1;
            if (keyed == 0)
                continue;
            if (keyed == 1 || (SwapMayMatch(*p, at, i, b) &&
                               p->MatchBySwap(at + kSwapNeighbours[i], at, neighbours[i], b, m_results)))
            {
                hits |= bit;
                break;
            }
        }
    }
    return hits;
}

// MoveSearchHitsAt(x, y, area) != 0, done at the first hit and with the
// cheapest tests first: the line of three's swaps (kept for the search
// anyway), then the square's off the keys, then the rest in kind order.
bool ZKMatchFinder::AnyMoveSearchHitAt(int x, int y, const ZKPlayArea& area)
{
    const ZKGridPoint at{x, y};
    const ZKBlock* neighbours[4] = {};
    const ZKBlock* b = MovingBlockAt(at, area, neighbours);
    if (!b)
        return false;
    const bool swaps = b->IsColorBlock();
    const ZKMatchPattern* line3 = GetPattern(ZKMatchPatternKind::Line3);
    const ZKMatchPattern* square = GetPattern(ZKMatchPatternKind::Line2x2);
    const uint8_t* lineFits =
        swaps && b->GetMatchColor() != ZKBlockColor::Joker ? LineFitsAt(at, b) : nullptr;
    if (lineFits)
        for (int i = 0; i < 4; ++i)
            if (neighbours[i] && ((*lineFits >> i) & 1u))
                return true;
    auto swapHits = [&](const ZKMatchPattern& p)
    {
        for (int i = 0; i < 4; ++i)
        {
            if (!neighbours[i])
                continue;
            const int keyed = &p == square ? KeyedSwapFit(m_swapSquares, at, i, b) : -1;
            if (keyed == 1 || (keyed < 0 && SwapMayMatch(p, at, i, b) &&
                               p.MatchBySwap(at + kSwapNeighbours[i], at, neighbours[i], b, m_results)))
                return true;
        }
        return false;
    };
    if (swaps && swapHits(*square))
        return true;
    const bool colorless = b->IsColorlessBomb();
    const bool pairs = (b->IsRecolorable() || b->IsUncoveredBomb()) && !b->HasOverlayOrCover();
    for (auto& p : m_patterns)
    {
        if (!p->IsMoveSearch())
            continue;
        if ((colorless && p->MatchColorlessBomb(at, area, b->Color, b->Type, m_results)) ||
            (pairs && p->MatchSpecialPair(at, area, b->Color, b->Type, m_results)))
            return true;
        if (swaps && p.get() != square && !(lineFits && p.get() == line3) && swapHits(*p))
            return true;
    }
    return false;
}

template <class OnMove> bool ZKMatchFinder::ForEachMoveSearchHit(const ZKPlayArea& area, OnMove onMove)
{
    m_moveHits.clear();
    uint32_t any = 0;
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
        {
            m_moveHits.push_back(MoveSearchHitsAt(x, y, area));
            any |= m_moveHits.back();
        }
    for (auto& p : m_patterns)
    {
        const uint32_t bit = 1u << ZKToInt(p->GetKind());
        if (!(any & bit))
            continue;
        size_t cell = 0;
        for (int y = area.MinY; y < area.MaxY; ++y)
            for (int x = area.MinX; x < area.MaxX; ++x)
                if ((m_moveHits[cell++] & bit) && onMove(x, y))
                    return true;
    }
    return false;
}

bool ZKMatchFinder::HasMoveInArea(const ZKPlayArea& area)
{
    ClearResults();
    if (!m_board)
        return false;
    bool found = false;
    {
        // Most boards have a move within their first few cells: the keys of
        // the rows below the swaps it tests are never read.
        const SwapKeyScope keys(*this, true);
        for (int y = area.MinY; y < area.MaxY && !found; ++y)
        {
            // The cells a swap at row y tests: its neighbour's row and the
            // move-search shapes' reach about it (the larger shapes are no
            // move-search patterns).
            m_keys.ReadRows(*m_board, y - m_keys.GetTop() + 2 + m_moveReachY);
            for (int x = area.MinX; x < area.MaxX && !found; ++x)
                found = AnyMoveSearchHitAt(x, y, area);
        }
    }
    ClearAfterSearch();
    return found;
}

int64_t ZKMatchFinder::GetTypeValue(ZKBlockType type)
{
    const int t = ZKToInt(type);
    return t < ZKToInt(ZKBlockType::G_WingBomb) ? 0 : static_cast<int64_t>(t - 9) * 66 + 1;
}

void ZKMatchFinder::ValueResult(ZKMatchResult& r)
{
    auto typeAt = [&](ZKGridPoint p)
    {
        const ZKBlock* b = m_board->GetBlock(p);
        return b ? b->Type.Get() : ZKBlockType::None;
    };
    if (IsPairKind(r.GetKind()))
    {
        int64_t v = GetTypeValue(typeAt(r.GetFirstCell()));
        if (r.GetFirstCell() != r.GetSecondCell())
            v += GetTypeValue(typeAt(r.GetSecondCell()));
        r.SetValue(v);
        return;
    }
    m_valueCells.clear();
    m_valueCells.push_back(r.GetFirstCell());
    if (r.GetShape())
        for (const ZKGridPoint& o : *r.GetShape())
            m_valueCells.push_back(r.GetAnchor() + o);
    // The two highest types among the cells, the earlier cell on ties.
    int best = -1;
    for (size_t i = 0; i < m_valueCells.size(); ++i)
        if (best < 0 ||
            ZKToInt(typeAt(m_valueCells[i])) > ZKToInt(typeAt(m_valueCells[static_cast<size_t>(best)])))
            best = static_cast<int>(i);
    int second = -1;
    for (size_t i = 0; i < m_valueCells.size(); ++i)
    {
        if (static_cast<int>(i) == best)
            continue;
        if (second < 0 ||
            ZKToInt(typeAt(m_valueCells[i])) > ZKToInt(typeAt(m_valueCells[static_cast<size_t>(second)])))
            second = static_cast<int>(i);
    }
    int64_t v = best >= 0 ? GetTypeValue(typeAt(m_valueCells[static_cast<size_t>(best)])) : 0;
    if (second >= 0)
        v += GetTypeValue(typeAt(m_valueCells[static_cast<size_t>(second)]));
    r.SetValue(v);
}

const ZKMatchFinder::ResultList& ZKMatchFinder::CollectMoves(const ZKPlayArea& area, bool keepUnmarked)
{
    m_movePoints.clear();
    ClearResults();
    if (!m_board)
        return m_results;
    const auto& blocks = m_board->GetBlocks();
    const bool settled =
        std::none_of(blocks.begin(), blocks.end(), [](const ZKBlock* b) { return b->HasTurnFlags(); });
    {
        std::optional<SwapKeyScope> keys(std::in_place, *this);
        ForEachMoveSearchHit(area,
                             [&](int x, int y)
                             {
                                 m_movePoints.push_back({x, y});
                                 return false;
                             });
        // The first look marks nothing: on a settled board the clear would
        // change nothing and the keys stay those of the board.
        if (settled)
            ClearResults();
        else
        {
            // The clear may mend broken layers: read the keys again.
            keys.reset();
            ClearAfterSearch();
            keys.emplace(*this);
        }
        const int width = area.MaxX - area.MinX;
        for (auto& p : m_patterns)
        {
            // On a board the clear left as it was, the first look's hits hold
            // for a move-search pattern: MatchAt of it finds something exactly
            // where the first look hit, on that board, and the second look
            // changes the board only by marking moving blocks matched, which
            // makes them unrecolourable and so only takes moves away. Where
            // the first look missed, MatchAt would find nothing, append
            // nothing and mark nothing.
            const uint32_t bit = settled && p->IsMoveSearch() ? 1u << ZKToInt(p->GetKind()) : 0;
            for (const ZKGridPoint& c : m_movePoints)
            {
                const auto cell = static_cast<size_t>((c.y - area.MinY) * width + c.x - area.MinX);
                if (!bit || (m_moveHits[cell] & bit))
                    MatchAt(*p, c.x, c.y, area, false, keepUnmarked);
            }
        }
    }
    for (ZKMatchResult* r : m_results)
        ValueResult(*r);
    m_board->ClearHitFlags();
    return m_results;
}

void ZKMatchFinder::Prune(bool dropActiveSelf, bool dropSpecials, bool byPairOnly)
{
    const size_t n = m_results.size();
    for (size_t i = 0; i < n; ++i)
    {
        ZKMatchResult& r = *m_results[i];
        if (r.IsRemoved())
            continue;
        if ((dropActiveSelf && r.GetKind() == ZKMatchPatternKind::Active_Self) ||
            (dropSpecials && IsPairKind(r.GetKind())))
            r.SetRemoved(true);
        for (size_t j = i + 1; j < n; ++j)
        {
            ZKMatchResult& s = *m_results[j];
            if (s.IsRemoved())
                continue;
            if (!byPairOnly && r.Equals(s))
            {
                s.SetRemoved(true);
                continue;
            }
            if ((!byPairOnly && r.GetAnchor() != s.GetAnchor()) || !IsSamePairOrCrossed(r, s))
                continue;
            if (r.GetValue() != s.GetValue())
                (r.GetValue() > s.GetValue() ? s : r).SetRemoved(true);
            else if (r.GetKind() != s.GetKind())
                (ZKToInt(r.GetKind()) < ZKToInt(s.GetKind()) ? s : r).SetRemoved(true);
        }
    }
    for (size_t i = n; i-- > 0;)
        if (m_results[i]->IsRemoved())
            RemoveResultAt(static_cast<int>(i));
}

const ZKMatchFinder::ResultList& ZKMatchFinder::FindMatchesInArea(const ZKPlayArea& area, bool keepUnmarked,
                                                                  bool dropActiveSelf)
{
    CollectMoves(area, keepUnmarked);
    Prune(dropActiveSelf, false, false);
    return m_results;
}

const ZKMatchFinder::ResultList& ZKMatchFinder::FindBestMovesInArea(const ZKPlayArea& area, bool keepUnmarked,
                                                                    bool shapesOnly)
{
    CollectMoves(area, keepUnmarked);
    Prune(false, shapesOnly, true);
    return m_results;
}

bool ZKMatchFinder::AnyPatternAt(int x, int y, const ZKPlayArea& area, bool specialMaking, bool line5Only)
{
    for (auto& p : m_patterns)
    {
        if (line5Only ? p->GetKind() != ZKMatchPatternKind::Line5 : (specialMaking && !p->IsSpecialMaking()))
            continue;
        if (MatchAt(*p, x, y, area, true, false))
            return true;
    }
    return false;
}

bool ZKMatchFinder::HasSpecialMoveAt(int x, int y, const ZKPlayArea& area)
{
    ClearResults();
    if (AnyPatternAt(x, y, area, true, false))
        return true;
    ClearResults();
    return false;
}

bool ZKMatchFinder::HasLine5MoveAt(int x, int y, const ZKPlayArea& area)
{
    ClearResults();
    const bool found = AnyPatternAt(x, y, area, false, true);
    ClearResults();
    return found;
}

template <class Pred> bool ZKMatchFinder::AnyNear(int x, int y, const ZKPlayArea& area, Pred test)
{
    for (int cy = y - 2; cy <= y; ++cy)
        for (int cx = x - 2; cx <= x + 2; ++cx)
        {
            if (cy == y && cx > x)
                break;
            if (!area.Contains(cx, cy))
                continue;
            const ZKBlock* b = m_board ? m_board->GetBlock(cx, cy) : nullptr;
            if (b && b->IsRecolorable() && test(b, cx, cy))
                return true;
        }
    return false;
}

bool ZKMatchFinder::HasSpecialMoveNear(int x, int y, const ZKPlayArea& area)
{
    const bool found = AnyNear(x, y, area,
                               [&](const ZKBlock*, int cx, int cy)
                               {
                                   const bool f = AnyPatternAt(cx, cy, area, true, false);
                                   ClearResults();
                                   return f;
                               });
    ClearResults();
    return found;
}

bool ZKMatchFinder::HasLine5MoveNear(int x, int y, const ZKPlayArea& area)
{
    return AnyNear(x, y, area, [&](const ZKBlock*, int cx, int cy) { return HasLine5MoveAt(cx, cy, area); });
}

bool ZKMatchFinder::HasLine5MoveOnBoard()
{
    if (!m_board)
        return false;
    const ZKPlayArea window{m_board->GetLeft(), m_board->GetRight(), m_board->GetTop(), m_board->GetBottom()};
    for (int y = window.MinY; y < window.MaxY; ++y)
        for (int x = window.MinX; x < window.MaxX; ++x)
        {
            const ZKBlock* b = m_board->GetBlock(x, y);
            if (!b || b->HasOverlayOrCover() || b->IsGimmickOrBomb() || !b->IsRecolorable() || !m_playArea ||
                !m_playArea->IsInPlayArea(x, y, true))
                continue;
            if (HasLine5MoveAt(x, y, window))
                return true;
        }
    return false;
}

bool ZKMatchFinder::HasResultOnNewBlock(const ResultList& results) const
{
    for (const ZKMatchResult* r : results)
    {
        if (!ZKBlockTypeRule::IsSpecialMakingKind(r->GetKind()))
            continue;
        const ZKBlock* first = m_board->GetBlock(r->GetFirstCell());
        if (first && first->IsNewArrival)
            return true;
        if (r->GetShape())
            for (const ZKGridPoint& o : *r->GetShape())
            {
                const ZKBlock* b = m_board->GetBlock(r->GetAnchor() + o);
                if (b && b->IsNewArrival)
                    return true;
            }
    }
    return false;
}

bool ZKMatchFinder::HasNewBlockSpecialMoveAt(int x, int y, const ZKPlayArea& area)
{
    ClearResults();
    bool answer = false;
    for (auto& p : m_patterns)
    {
        if (!p->IsSpecialMaking())
            continue;
        const bool found = MatchAt(*p, x, y, area, true, false);
        answer = found && HasResultOnNewBlock(m_results);
        ClearAfterSearch();
        if (answer)
            break;
    }
    ClearAfterSearch();
    return answer;
}

bool ZKMatchFinder::HasNewBlockSpecialMoveNear(int x, int y, const ZKPlayArea& area)
{
    return AnyNear(x, y, area,
                   [&](const ZKBlock* b, int cx, int cy) {
                       return b->IsEmptyOrMovable() && b->IsColorBlock() &&
                              HasNewBlockSpecialMoveAt(cx, cy, area);
                   });
}

bool ZKMatchFinder::HasNewBlockSpecialMoveInArea(const ZKPlayArea& area)
{
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            if (HasNewBlockSpecialMoveAt(x, y, area))
                return true;
    return false;
}

template <class OnShape> bool ZKMatchFinder::ForEachBasicShape(const ZKPlayArea& area, OnShape onShape) const
{
    if (!m_board)
        return false;
    m_keys.Build(*m_board, ZKMatchKey::Rest);
    m_restShapes.Read(m_keys);
    for (size_t i = 0; i < std::size(kRestShapeKinds); ++i)
        m_restShapes.Find(static_cast<int>(i));
    return ForEachBasicShapeIn(m_keys, m_restShapes, area, nullptr, onShape);
}

template <class OnShape>
bool ZKMatchFinder::ForEachBasicShapeIn(const ZKMatchKeyGrid& keys, const ZKRestShapeMask& shapes,
                                        const ZKPlayArea& area, const uint64_t* reach, OnShape onShape) const
{
    // Only the cells where a shape may fit the keys at the start can fit
    // later in the search (ZKRestShapeMask says why); the others are not tested.
    for (size_t i = 0; i < std::size(kRestShapeKinds); ++i)
    {
        const ZKMatchPattern* p = GetPattern(kRestShapeKinds[i]);
        const bool stopped = shapes.ForEachCandidate(static_cast<int>(i), area,
                                                     [&](int x, int y)
                                                     {
                                                         if (reach && !((reach[y] >> x) & 1u))
                                                             return false;
                                                         const ZKMatchKey key = keys.At({x, y});
                                                         return (key.Flags & ZKMatchKey::Origin) &&
                                                                p->FindShapeAt({x, y}, key.Color, keys) &&
                                                                onShape(x, y);
                                                     });
        if (stopped)
            return true;
    }
    return false;
}

template <class OnValue>
void ZKMatchFinder::ForEachRestScanScopeValue(const ZKPlayArea& area, OnValue onValue) const
{
    const ZKBoardModel& b = *m_board;
    for (const int v : {b.GetWidth(), b.GetHeight(), b.GetLeft(), b.GetTop(), b.GetRight(), b.GetBottom(),
                        area.MinX, area.MaxX, area.MinY, area.MaxY, b.GetCurtainCount()})
        onValue(v);
    for (int i = 0; i < b.GetCurtainCount(); ++i)
    {
        const ZKCurtainMissionInfo* c = b.GetCurtain(i);
        for (const int v : {c->Id, c->X, c->Y, c->Width, c->Height, c->IsActive() ? 1 : 0})
            onValue(v);
    }
}

void ZKMatchFinder::ReadRestScanScope(const ZKPlayArea& area, std::vector<int>& out) const
{
    out.clear();
    ForEachRestScanScopeValue(area, [&](int v) { out.push_back(v); });
}

bool ZKMatchFinder::IsRestScanScope(const ZKPlayArea& area, const std::vector<int>& scope) const
{
    size_t i = 0;
    bool same = true;
    ForEachRestScanScopeValue(area, [&](int v) { same = same && i < scope.size() && scope[i++] == v; });
    return same && i == scope.size();
}

void ZKMatchFinder::CollectMatchPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& points)
{
    if (!m_board)
        return;
    m_board->TakeChanges(ZKChangeReader::RestScan, m_restChanged, this);
    m_restPending.ForEach([&](int index) { m_restChanged.Set(index); });
    m_restPending.Clear();
    ReadRestScanScope(area, m_restScopeNow);
    const bool incremental = m_restKeysValid && m_restScopeNow == m_restScope;
    const uint64_t* reach = nullptr;
    if (incremental)
    {
        // Nothing changed where a shape could fit: nothing fits.
        if (!m_restChanged.Any())
            return;
        const int width = m_board->GetWidth();
        const int height = m_board->GetHeight();
        // A row of the grid in one word; a wider grid tests every candidate,
        // which finds no more (no origin out of reach of a change fits).
        const bool inWords = width <= 64;
        if (inWords)
        {
            m_restChangedRows.assign(static_cast<size_t>(height), 0);
            m_restReachRows.assign(static_cast<size_t>(height), 0);
        }
        int firstRow = m_restKeys.GetHeight();
        int lastRow = -1;
        m_restChanged.ForEach(
            [&](int index)
            {
                const int cx = index % width;
                const int cy = index / width;
                m_restKeys.Refresh(*m_board, cx, cy);
                firstRow = std::min(firstRow, cy - m_restKeys.GetTop());
                lastRow = std::max(lastRow, cy - m_restKeys.GetTop());
                if (inWords)
                    m_restChangedRows[static_cast<size_t>(cy)] |= uint64_t{1} << cx;
            });
        if (inWords)
        {
            // Origins o whose shape holds a changed c: c - o lies within the reach.
            const uint64_t columns = width == 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
            for (int cy = 0; cy < height; ++cy)
            {
                const uint64_t changed = m_restChangedRows[static_cast<size_t>(cy)];
                if (!changed)
                    continue;
                uint64_t across = 0;
                for (int k = m_restReachMin.x; k <= m_restReachMax.x; ++k)
                    across |= k >= 0 ? changed >> k : changed << -k;
                across &= columns;
                for (int y = std::max(cy - m_restReachMax.y, 0);
                     y <= std::min(cy - m_restReachMin.y, height - 1); ++y)
                    m_restReachRows[static_cast<size_t>(y)] |= across;
            }
            reach = m_restReachRows.data();
        }
        // A row's links reach the row below: the row above a changed one
        // reads again too, and the candidates whose figures reach them.
        m_keptShapes.ReadRows(m_restKeys, firstRow - 1, lastRow);
        for (size_t i = 0; i < std::size(kRestShapeKinds); ++i)
        {
            const int index = static_cast<int>(i);
            m_keptShapes.FindRows(index, firstRow - 1 - m_keptShapes.GetMaxDy(index),
                                  lastRow - m_keptShapes.GetMinDy(index));
        }
    }
    else
    {
        m_restKeys.Build(*m_board, ZKMatchKey::Rest);
        m_keptShapes.Read(m_restKeys);
        for (size_t i = 0; i < std::size(kRestShapeKinds); ++i)
            m_keptShapes.Find(static_cast<int>(i));
        m_restScope.swap(m_restScopeNow);
        m_restArea = area;
        m_restPending.Resize(m_restChanged.GetCellCount());
        m_restKeysValid = true;
    }
    ForEachBasicShapeIn(m_restKeys, m_keptShapes, area, reach,
                        [&](int x, int y)
                        {
                            m_board->GetBlock(x, y)->IsMatched = true;
                            m_restKeys.Refresh(*m_board, x, y);
                            points.push_back({x, y});
                            return false;
                        });
}

bool ZKMatchFinder::FollowRestKeys()
{
    if (!m_board || !m_restKeysValid)
        return false;
    if (!IsRestScanScope(m_restArea, m_restScope))
        return false;
    if (!m_board->HasChangesFor(ZKChangeReader::RestScan, this))
        return true;
    m_board->TakeChanges(ZKChangeReader::RestScan, m_restChanged, this);
    const int width = m_board->GetWidth();
    m_restChanged.ForEach(
        [&](int index)
        {
            m_restKeys.Refresh(*m_board, index % width, index / width);
            m_restPending.Set(index);
        });
    return true;
}

const ZKMatchPattern::Shape* ZKMatchFinder::FindRestShapeAt(const ZKMatchPattern& pattern, ZKGridPoint origin,
                                                            ZKBlockColor color)
{
    if (!pattern.IsShapeMatch() || !FollowRestKeys())
        return pattern.FindShapeAt(origin, color);
    // Only an origin that may start a shape needs its joins.
    const ZKMatchKey key = m_restKeys.At(origin);
    if (!(key.Flags & ZKMatchKey::Origin))
        return nullptr;
    const ZKMatchPattern::Shape* shape = nullptr;
    if (color != ZKBlockColor::Joker &&
        pattern.FindShapeIn(key, m_restJoins.Find(m_restKeys, origin, color), shape))
        return shape;
    return pattern.FindShapeAt(origin, color, m_restKeys);
}

void ZKMatchFinder::CollectMovedMatchPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& points)
{
    ForEachBasicShape(area,
                      [&](int x, int y)
                      {
                          if (m_board->GetBlock(x, y)->NeedsMatchCheck)
                              points.push_back({x, y});
                          return false;
                      });
}

bool ZKMatchFinder::HasMatchInArea(const ZKPlayArea& area) const
{
    return ForEachBasicShape(area, [](int, int) { return true; });
}

bool ZKMatchFinder::HasShapeAt(const ZKBlock* block, ZKGridPoint point) const
{
    if (!block || !block->IsRecolorable())
        return false;
    const ZKBlockColor color = block->GetMatchColor();
    // In a real colour a shape holding a line of three fits only where that
    // line fits too, and the line of three is asked itself, so the patterns
    // holding it can add no answer. In a joker the line may hold jokers
    // alone, no match, where the larger shape holds a real colour.
    const uint32_t skip = color == ZKBlockColor::Joker ? 0 : m_holdsLine3;
    for (const auto& p : m_patterns)
        if (p->IsShapeMatch() && !((skip >> ZKToInt(p->GetKind())) & 1u) && p->FindShapeAt(point, color))
            return true;
    return false;
}

void ZKMatchFinder::CollectFirstMoveCells(std::vector<ZKGridPoint>& out) const
{
    const ZKMatchResult* r = m_results.empty() ? nullptr : m_results.front();
    if (!r)
        return;
    out.push_back(r->GetFirstCell());
    if (r->GetShape())
        for (const ZKGridPoint& o : *r->GetShape())
            out.push_back(r->GetAnchor() + o);
}

bool ZKMatchFinder::HasMatchOnMovedBlocks() const
{
    if (!m_board)
        return false;
    for (int y = m_board->GetTop(); y < m_board->GetBottom(); ++y)
        for (int x = m_board->GetLeft(); x < m_board->GetRight(); ++x)
        {
            const ZKBlock* b = m_board->GetBlock(x, y);
            if (b && b->NeedsMatchCheck && b->IsRecolorable() && HasShapeAt(b, {x, y}))
                return true;
        }
    return false;
}

ZKBlock* ZKMatchFinder::ChooseSpecialBlock(ZKGridPoint swapA, ZKGridPoint swapB,
                                           const std::vector<ZKBlock*>* groupBlocks) const
{
    if (!groupBlocks || groupBlocks->empty())
        return nullptr;
    ZKBlock* kept = nullptr;
    int keptRank = 0;
    for (ZKBlock* b : *groupBlocks)
    {
        if (!b || b->HasOverlayOrCover() || b->Type == ZKBlockType::CandyBomb)
            continue;
        const bool mergeBlock =
            b->Type == ZKBlockType::G_MergeMatch && b->CarriedValue >= 1 && b->CarriedValue <= 12;
        if (b->IsGimmickOrBomb() && !mergeBlock)
            continue;
        if (b->Position == swapA || b->Position == swapB)
            return b;
        if (b->Color == ZKBlockColor::Joker)
            continue;
        const int rank = b->GetSortTime();
        if (!kept || rank > keptRank)
        {
            kept = b;
            keptRank = rank;
        }
    }
    return kept;
}

void ZKMatchFinder::CollectMatchLines(const ZKMatchPattern::Shape& shape, ZKGridPoint origin,
                                      std::vector<ZKBlock*>& matched, std::vector<ZKBlock*>& scratch,
                                      ZKBlockColor color) const
{
    CollectLinesThrough(origin, color, matched, scratch);
    for (const ZKGridPoint& o : shape)
        CollectLinesThrough(origin + o, color, matched, scratch);
}

void ZKMatchFinder::CollectLinesThrough(ZKGridPoint cell, ZKBlockColor color, std::vector<ZKBlock*>& matched,
                                        std::vector<ZKBlock*>& scratch) const
{
    // The four walks start with the same visit of the cell: it is made once,
    // and where the cell takes no part every walk is empty.
    scratch.clear();
    ZKBlockTypeRule::CollectRun(m_board, cell.x, cell.y, 0, 0, color, scratch);
    if (scratch.empty())
        return;
    ZKBlock* start = scratch.front();
    const ZKBlockColor running = color == ZKBlockColor::Joker ? start->GetMatchColor() : color;
    for (const ZKGridPoint& d : kHitNeighbours)
    {
        scratch.assign(1, start);
        ZKBlockTypeRule::CollectRun(m_board, cell.x + d.x, cell.y + d.y, d.x, d.y, running, scratch);
        if (scratch.size() > 2)
            ZKBlockTypeRule::AddMissing(&matched, &scratch);
    }
    scratch.clear();
}

template <class Pred>
void ZKMatchFinder::CollectNeighbours(ZKGridPoint point, std::vector<ZKBlock*>& out, Pred pred) const
{
    if (!m_board)
        return;
    for (const ZKGridPoint& o : kHitNeighbours)
    {
        const ZKGridPoint n = point + o;
        if (!m_board->IsPlayable(n))
            continue;
        ZKBlock* b = m_board->GetBlock(n);
        if (b && pred(n, *b))
            out.push_back(b);
    }
}

void ZKMatchFinder::CollectSweaterNeighbours(ZKGridPoint point, std::vector<ZKBlock*>& out,
                                             const std::vector<ZKBlockRecord*>& records) const
{
    CollectNeighbours(point, out,
                      [&](ZKGridPoint n, const ZKBlock& b)
                      {
                          if (m_board->HasWallBetween(point, n) || !b.IsSweaterReady(true))
                              return false;
                          for (const ZKBlockRecord* r : records)
                              if (r && r->Uid == b.Uid)
                                  return false;
                          return true;
                      });
}

void ZKMatchFinder::CollectGimmickNeighbours(const ZKBlock* block, std::vector<ZKBlock*>& out) const
{
    if (block)
        CollectNeighbours(block->Position, out,
                          [](ZKGridPoint, const ZKBlock& b) { return b.IsGimmickOrBomb(); });
}

void ZKMatchFinder::CollectCoveredNeighbours(const ZKBlock* block, std::vector<ZKBlock*>& out) const
{
    if (block)
        CollectNeighbours(block->Position, out, [](ZKGridPoint, const ZKBlock& b) { return b.HasCover(); });
}

void ZKMatchFinder::CollectOverlayNeighbours(const ZKBlock* block, bool withColor,
                                             std::vector<ZKBlock*>& out) const
{
    if (!block)
        return;
    const ZKBlockColor match = block->GetMatchColor();
    auto isCardColor = [](ZKBlockColor c)
    { return ZKToInt(c) >= ZKToInt(ZKBlockColor::HpHeart) && ZKToInt(c) <= ZKToInt(ZKBlockColor::Joker); };
    CollectNeighbours(block->Position, out,
                      [&](ZKGridPoint, const ZKBlock& b)
                      {
                          if (!b.HasOverlay())
                              return false;
                          if (b.Overlay != ZKBlockOverlay::ColorBox || !withColor || !isCardColor(match))
                              return true;
                          const auto boxColor = static_cast<ZKBlockColor>(b.ValueC);
                          return isCardColor(boxColor) && boxColor == match;
                      });
}
