// The board set-up and the cover layers of the render manager.
#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIngameUtil.h"
#include "ZKRenderManager.h"
#include "ZKUIUtil.h"

namespace
{
// StepBoardSetup applies at most this many records per call. It has to stay at 1 or more: with 0,
// m_setupNext would never advance and a board with records would never leave the block phase.
constexpr size_t RecordsPerFrame = 5;
// Matches the indices 0 to 4 that RefreshCoverLayer tells apart. Its default case takes every
// other index as cement, so a higher count without a new case would only refresh cement again.
constexpr int CoverLayerCount = 5;

int Bit(bool set, ZKCornerMask bit)
{
    return set ? static_cast<int>(bit) : 0;
}
} // namespace

// Refills m_setupRecords with one record per cell that holds a block, column by column. The list
// holds the records until ApplyOneRecord gives them back, so those left from a spread set-up cut
// short are released first; the ones already applied are null by then and are not given back
// twice.
void ZKRenderManager::CollectBoardRecords()
{
    for (ZKBlockRecord* r : m_setupRecords)
        ZKBlockRecord::Release(r);
    m_setupRecords.clear();
    const ZKBoardModel& board = *m_services.Board;
    for (int x = 0; x < board.GetWidth(); ++x)
        for (int y = 0; y < board.GetHeight(); ++y)
            if (const ZKBlock* block = board.GetBlock(x, y))
                m_setupRecords.push_back(ZKBlockRecord::Create(*block, 0.0f));
    m_setupNext = 0;
}

void ZKRenderManager::BeginApplyBlockRecords()
{
    m_services.Blocks->ResetGrid();
}

// Uses the record up: it goes back to its pool on both ways out, so the caller must drop its
// pointer afterwards.
void ZKRenderManager::ApplyOneRecord(ZKBlockRecord* record, bool)
{
    // Everything read of the snapshot is read before it goes back to its
    // pool below.
    const ZKGridPoint p = record->Position;
    const ZKBlockColor color = record->Color;
    const ZKBlockType type = record->Type;
    const ZKBlockOverlay overlay = record->Overlay;
    const int32_t hits = record->HitCount;
    const int32_t hp = record->Hp;
    ZKIRenderBlock* block = CreateRenderBlock(record->Uid);
    if (!block)
    {
        ZKBlockRecord::Release(record);
        return;
    }
    const ZKBoardModel& board = *m_services.Board;
    // Hidden is not the same as inactive: an Empty cell's block is active but invisible, an
    // Unusable one is inactive as well, and a block with an owner stays active and invisible.
    const bool shown =
        color != ZKBlockColor::Unusable && color != ZKBlockColor::Empty && record->OwnerUid == 0;
    block->SetActive(false);
    block->SetActive(color != ZKBlockColor::Unusable);
    block->SetActiveRootObject(ZKIngameUtil::IsRowNearPlayWindow(board, p.y));
    block->SetVisible(shown);
    block->ApplyBlockRecord(*record);
    block->SetLocalPosition({static_cast<float>(p.x), static_cast<float>(p.y)}, false);
    // The corner masks and mushroom links find blocks through GetAt, so each block has to be in
    // the grid before the covers are refreshed.
    m_services.Blocks->PlaceAt(*block, p.x, p.y);
    if (shown)
        block->StopAnimation();
    ZKBlockRecord::Release(record);
    if (board.IsScrollable())
        block->SetActiveIdleParticle(board.IsInPlayWindow(p.x, p.y));
    // The hit count decides first: a cuckoo with one hit point left but a hit count of 0 starts
    // neither state here.
    if (hits > 0)
    {
        block->SetHitCount(hits);
        // One rule for both forms of the set-up, so a board built at once
        // and one built over frames look the same: a cuckoo about to come
        // out (one hit point left) shows, every other hit gimmick idles in
        // its hit state.
        if (type == ZKBlockType::G_Cuckoo && hp == 1)
            block->StartGimmickShow(type, overlay);
        else
            block->StartGimmickHit(hits, true);
    }
}

void ZKRenderManager::BuildBoardRenderBlocks()
{
    if (RenderDisabled || !m_initialised)
        return;
    // Ends a spread set-up that may still be running; CollectBoardRecords then releases the
    // records it had not applied.
    m_setupPhase = SetupPhase::Idle;
    CollectBoardRecords();
    BeginApplyBlockRecords();
    for (ZKBlockRecord* r : m_setupRecords)
        ApplyOneRecord(r, false);
    // The pointers are stale once applied, and the next CollectBoardRecords would release them a
    // second time if they stayed. The covers follow last because their shapes depend on
    // neighbouring blocks.
    m_setupRecords.clear();
    RefreshAllCovers();
}

// Takes all the records now and applies none; StepBoardSetup does that over the following calls.
// Starting again while a set-up runs begins it anew from the board as it is then.
void ZKRenderManager::StartBoardSetupRoutine()
{
    if (!m_initialised)
        return;
    CollectBoardRecords();
    BeginApplyBlockRecords();
    m_setupPhase = SetupPhase::Blocks;
    m_setupLayer = 0;
    m_setupTrailingFrame = false;
}

// Twelve records take nine calls: batches of 5, 5 and 2, one call that only switches to the
// covers, then five cover layers, the last answering true. Ten records take seven, since a full
// last batch switches at once. With nothing running the answer is true straight away.
bool ZKRenderManager::StepBoardSetup()
{
    switch (m_setupPhase)
    {
    case SetupPhase::Idle:
        return true;
    case SetupPhase::Blocks:
    {
        if (m_setupTrailingFrame || m_setupNext >= m_setupRecords.size())
        {
            // The frame after a part-filled last batch.
            m_setupRecords.clear();
            m_setupPhase = SetupPhase::Covers;
            return false;
        }
        size_t applied = 0;
        while (applied < RecordsPerFrame && m_setupNext < m_setupRecords.size())
        {
            ApplyOneRecord(m_setupRecords[m_setupNext], true);
            // ApplyOneRecord has released this record, so the slot is emptied in case a new set-up
            // starts before the list is cleared.
            m_setupRecords[m_setupNext++] = nullptr;
            ++applied;
        }
        if (m_setupNext >= m_setupRecords.size())
        {
            m_setupTrailingFrame = applied < RecordsPerFrame;
            if (!m_setupTrailingFrame)
            {
                m_setupRecords.clear();
                m_setupPhase = SetupPhase::Covers;
            }
        }
        return false;
    }
    case SetupPhase::Covers:
        RefreshCoverLayer(m_setupLayer++);
        if (m_setupLayer < CoverLayerCount)
            return false;
        m_setupPhase = SetupPhase::Idle;
        return true;
    }
    return true;
}

// The board view gives the range for every layer, so without one even the mushroom links are left
// as they are.
void ZKRenderManager::RefreshCoverLayer(int index)
{
    if (!m_services.BoardView)
        return;
    const int w = m_services.BoardView->GetCellColumns();
    const int h = m_services.BoardView->GetCellRows();
    switch (index)
    {
    case 0:
        RefreshBrickCovers(0, w, 0, h);
        break;
    case 1:
        RefreshLinkBrickCovers(0, w, 0, h);
        break;
    case 2:
        RefreshChocolateCovers(0, w, 0, h);
        break;
    case 3:
        RefreshMushroomLinks(0, w, 0, h);
        break;
    default:
        RefreshCementCovers(0, w, 0, h);
        break;
    }
}

void ZKRenderManager::RefreshAllCovers()
{
    for (int i = 0; i < CoverLayerCount; ++i)
        RefreshCoverLayer(i);
}

// The point (x, y) is the top-left corner of cell (x, y), and a bit is set for each of the four
// cells around it that lacks the type. A lone brick at (2, 3) leaves only RB clear at point (2, 3)
// and only LT clear at point (3, 4). Point (0, 0) asks for cell (-1, -1), so GetAt must accept
// cells off the grid.
ZKCornerMask ZKRenderManager::GetGimmickCornerMask(int x, int y, ZKBlockType type) const
{
    const auto lacks = [&](int cx, int cy)
    {
        const ZKIRenderBlock* b = m_services.Blocks ? m_services.Blocks->GetAt(cx, cy) : nullptr;
        return !b || b->GetBlockType() != type;
    };
    return static_cast<ZKCornerMask>(
        Bit(lacks(x - 1, y - 1), ZKCornerMask::LT) | Bit(lacks(x, y - 1), ZKCornerMask::RT) |
        Bit(lacks(x - 1, y), ZKCornerMask::LB) | Bit(lacks(x, y), ZKCornerMask::RB));
}

// Works like GetGimmickCornerMask but compares the cover, so the types of the covered blocks play
// no part.
ZKCornerMask ZKRenderManager::GetCoverCornerMask(int x, int y, ZKBlockCover cover) const
{
    const auto lacks = [&](int cx, int cy)
    {
        const ZKIRenderBlock* b = m_services.Blocks ? m_services.Blocks->GetAt(cx, cy) : nullptr;
        return !b || b->GetCover() != cover;
    };
    return static_cast<ZKCornerMask>(
        Bit(lacks(x - 1, y - 1), ZKCornerMask::LT) | Bit(lacks(x, y - 1), ZKCornerMask::RT) |
        Bit(lacks(x - 1, y), ZKCornerMask::LB) | Bit(lacks(x, y), ZKCornerMask::RB));
}

// Answers 0 to 4. Unlike the cover mask, an ordinary block without cement does not count as open
// here, only a cell with no usable block.
int ZKRenderManager::CountOpenCorners(int x, int y) const
{
    int n = 0;
    for (const ZKGridPoint c :
         {ZKGridPoint{x - 1, y - 1}, ZKGridPoint{x, y - 1}, ZKGridPoint{x - 1, y}, ZKGridPoint{x, y}})
    {
        const ZKIRenderBlock* b = m_services.Blocks ? m_services.Blocks->GetAt(c.x, c.y) : nullptr;
        // Our board never leaves a cell without a block: an emptied cell holds
        // an Empty record with a hidden render block, so Empty is "no block".
        if (!b || b->GetColor() == ZKBlockColor::None || b->GetColor() == ZKBlockColor::Unusable ||
            b->GetColor() == ZKBlockColor::Empty)
            ++n;
    }
    return n;
}

// The end values are excluded. The type is ignored for the cement layer, which goes by the blocks'
// cover instead.
void ZKRenderManager::RefreshCornerLayer(int startX, int endX, int startY, int endY, ZKBlockType type,
                                         ZKCoverLayer layer)
{
    ZKIBoardViewPort* view = m_services.BoardView;
    if (!view)
        return;
    for (int y = startY; y < endY; ++y)
        for (int x = startX; x < endX; ++x)
        {
            if (!view->HasCoverHolder(x, y))
                continue;
            const bool cement = layer == ZKCoverLayer::Cement;
            const ZKCornerMask mask =
                cement ? GetCoverCornerMask(x, y, ZKBlockCover::Cement) : GetGimmickCornerMask(x, y, type);
            // All four bits set means no cell around the point has the material, so a cover shown
            // earlier must go.
            if (mask == ZKCornerMask::LTRTLBRB)
            {
                view->HideCover(x, y, layer);
                continue;
            }
            std::optional<std::string> sprite;
            switch (layer)
            {
            case ZKCoverLayer::Brick:
                sprite = ZKUIUtil::GetBrickCornerSpriteName(mask);
                break;
            case ZKCoverLayer::LinkBrick:
                sprite = ZKUIUtil::GetLinkBrickCornerSpriteName(mask);
                break;
            case ZKCoverLayer::Chocolate:
                sprite = ZKUIUtil::GetChocolateCornerSpriteName(mask);
                break;
            case ZKCoverLayer::Cement:
                // The mask alone does not settle the cement sprite: with two or more open cells
                // around the point, the name comes from the second set.
                sprite = CountOpenCorners(x, y) > 1 ? ZKUIUtil::GetCement2CornerSpriteName(mask)
                                                    : ZKUIUtil::GetCementCornerSpriteName(mask);
                break;
            }
            const bool highDepth = layer == ZKCoverLayer::Chocolate || cement;
            view->ShowCover(x, y, layer, sprite.value_or(std::string()), highDepth);
        }
}

void ZKRenderManager::RefreshBrickCovers(int startX, int endX, int startY, int endY)
{
    RefreshCornerLayer(startX, endX, startY, endY, ZKBlockType::G_Brick, ZKCoverLayer::Brick);
}

void ZKRenderManager::RefreshLinkBrickCovers(int startX, int endX, int startY, int endY)
{
    RefreshCornerLayer(startX, endX, startY, endY, ZKBlockType::G_LinkBrick, ZKCoverLayer::LinkBrick);
}

void ZKRenderManager::RefreshChocolateCovers(int startX, int endX, int startY, int endY)
{
    RefreshCornerLayer(startX, endX, startY, endY, ZKBlockType::G_Chocolate, ZKCoverLayer::Chocolate);
}

void ZKRenderManager::RefreshCementCovers(int startX, int endX, int startY, int endY)
{
    RefreshCornerLayer(startX, endX, startY, endY, ZKBlockType::None, ZKCoverLayer::Cement);
}

// The bits are 1 for left, 2 for right, 4 for y - 1 and 8 for y + 1, and are cast straight to
// ZKSideMask, so its values must agree. Neighbours at left and y + 1 give 9. Adjacent mushrooms of
// different link groups do not join.
ZKSideMask ZKRenderManager::GetMushroomLinkMask(int x, int y, const ZKIRenderBlock& block,
                                                ZKBlockType type) const
{
    const auto linked = [&](int cx, int cy)
    {
        const ZKIRenderBlock* b = m_services.Blocks ? m_services.Blocks->GetAt(cx, cy) : nullptr;
        return b && b->GetBlockType() == type && b->GetLinkGroup() == block.GetLinkGroup();
    };
    const int mask = (linked(x - 1, y) ? 1 : 0) | (linked(x + 1, y) ? 2 : 0) | (linked(x, y - 1) ? 4 : 0) |
                     (linked(x, y + 1) ? 8 : 0);
    return static_cast<ZKSideMask>(mask);
}

void ZKRenderManager::RefreshMushroomLinks(int startX, int endX, int startY, int endY)
{
    if (!m_services.Blocks)
        return;
    for (int y = startY; y < endY; ++y)
        for (int x = startX; x < endX; ++x)
        {
            ZKIRenderBlock* b = m_services.Blocks->GetAt(x, y);
            if (!b || b->GetBlockType() != ZKBlockType::G_Mushroom)
                continue;
            const ZKSideMask mask = GetMushroomLinkMask(x, y, *b, ZKBlockType::G_Mushroom);
            // A mushroom without linked neighbours is still updated, so that a link background
            // from an earlier refresh does not stay after its neighbour has gone.
            if (mask == ZKSideMask::None)
                b->SetBackgroundSprite({});
            else
                b->SetBackgroundSprite(ZKUIUtil::GetMushroomBGSpriteName(mask).value_or(std::string()));
        }
}
