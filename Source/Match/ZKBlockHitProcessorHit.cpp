// Hits: what one hit takes from a block (cover, overlay, the gimmick's own
// rule, the cell's floor), and how lines, bursts and matches carry hits.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

namespace
{
using T = ZKBlockType;

// HitCellLayers fills the four floor records through their shared fields.
static_assert(std::is_base_of_v<ZKRenderFields_Snapshot, ZKRenderData_CellIceDestroy> &&
              std::is_base_of_v<ZKRenderFields_Snapshot, ZKRenderData_CellOilDestroy> &&
              std::is_base_of_v<ZKRenderFields_Snapshot, ZKRenderData_CellCarpetDestroy> &&
              std::is_base_of_v<ZKRenderFields_Snapshot, ZKRenderData_CellGrassDestroy>);

// Does double duty: it names the render entry for a floor that was hit, and None tells
// HitCellLayers and HitBlockLayers that the floor cannot be broken. A kind added here must also
// derive from ZKRenderFields_Snapshot, because HitCellLayers casts its entry to that.
ZKRenderKind FloorBreakKind(ZKCellFloor floor)
{
    switch (floor)
    {
    case ZKCellFloor::Ice:
        return ZKRenderKind::CellIceDestroy;
    case ZKCellFloor::Oil:
        return ZKRenderKind::CellOilDestroy;
    case ZKCellFloor::Carpet:
        return ZKRenderKind::CellCarpetDestroy;
    case ZKCellFloor::Grass:
        return ZKRenderKind::CellGrassDestroy;
    default:
        return ZKRenderKind::None;
    }
}
} // namespace

// Spends one hit on the outermost layer that takes it. A cover with ThirdHp 2 takes two calls; a
// third is refused by all three steps until BreakCover has removed the empty cover, so callers
// have to run the destroy step after a hit that landed.
bool ZKBlockHitProcessor::HitBlock(uint32_t sourceUid, ZKBlock* block, float delay, bool noReaction)
{
    if (!block)
        return false;
    return HitCover(block, delay, true) || HitOverlay(block, delay) ||
           HitGimmick(1, sourceUid, block, delay, noReaction, false, ZKBlockColor::None);
}

bool ZKBlockHitProcessor::HitCover(ZKBlock* block, float delay, bool queueBrokenCement)
{
    if (!block || !block->HasCover() || block->ThirdHp < 1)
        return false;
    // The cover stays on the block at 0; BreakCover takes it off later. Until then this method
    // refuses further hits, so a broken cement is queued only once.
    block->AddThirdHp(-1);
    if (block->ThirdHp < 1)
    {
        block->IsHeld = true;
        if (queueBrokenCement && block->HasCement())
            m_brokenCements.push_back(ZKBlockRecord::Create(*block, delay));
    }
    return true;
}

bool ZKBlockHitProcessor::HitOverlay(ZKBlock* block, float)
{
    if (!block || block->HasCover() || !block->HasOverlay() || block->SubHp < 1)
        return false;
    block->AddSubHp(-1);
    if (block->SubHp < 1)
        block->IsHeld = true;
    return true;
}

// True means there was a cover, whether it still holds or has just come off; false means there was
// none. HitCover does the counting, this only clears a cover that has run out.
bool ZKBlockHitProcessor::BreakCover(ZKBlock* block, float delay)
{
    if (!block || !block->HasCover())
        return false;
    if (block->ThirdHp >= 1)
        return true;
    // Counted while the cover is still set, since the lines below wipe what the mission record
    // describes.
    if (block->HasCement())
        CountMissionRecord(block, delay, MissionLayer::Cement);
    block->Cover = ZKBlockCover::None;
    block->ClearThirdHp();
    if (block->Color == ZKBlockColor::OnlyPropExt)
        RemoveFromBoard(block);
    return true;
}

// Takes off an overlay whose SubHp has run out. False comes back in two cases: there was no
// overlay, or a creature listed below lost its HP with it.
bool ZKBlockHitProcessor::BreakOverlay(ZKBlock* block, float delay)
{
    using O = ZKBlockOverlay;
    if (!block || !block->HasOverlay())
        return false;
    if (block->SubHp >= 1)
        return true;
    if (block->Overlay == O::Freeze)
    {
        block->Overlay = O::None;
        block->ClearSubHp();
    }
    else
    {
        CountOverlayMission(block, delay);
        if (block->Overlay == O::ColorBox)
            block->ClearValueC();
        block->Overlay = O::None;
        block->ClearSubHp();
    }
    if (block->Color == ZKBlockColor::OnlyProp)
    {
        RemoveFromBoard(block);
        return true;
    }
    if (block->Type == T::G_LadyBug || block->Type == T::G_Gingerbread || block->Type == T::G_FireFly ||
        block->Type == T::G_Bee)
    {
        block->ClearHp(); // the creature goes with its overlay
        return false;
    }
    return true;
}

void ZKBlockHitProcessor::HitCementArea(int x0, int x1, int y0, int y1, float delay)
{
    ZKBoardModel& board = *m_refs.Board;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
        {
            ZKBlock* b = board.IsPlayable(x, y) ? board.GetBlock(x, y) : nullptr;
            if (!b || !b->HasCement() || b->IsMatched || b->IsRemoving || b->Type == T::CandyBombExt)
                continue;
            HitCover(b, delay, false);
            DestroySingle(b, delay, false);
        }
}

// The centre lies in the first call only, so its cement is not hit again by the column. For (3,3)
// the calls cover (2,3) to (4,3), then (3,2), then (3,4).
void ZKBlockHitProcessor::HitCementPlus(ZKGridPoint c, float delay)
{
    HitCementArea(c.x - 1, c.x + 2, c.y, c.y + 1, delay);
    HitCementArea(c.x, c.x + 1, c.y - 1, c.y, delay);
    HitCementArea(c.x, c.x + 1, c.y + 1, c.y + 2, delay);
}

// True means the gimmick took the hit, even if nothing about it changed, and callers here then
// pass the block on to a destroy step. False means the hit does not apply. Covered blocks are
// refused, so outer layers must be gone first. Types made of several cells are worked through
// their head, whichever cell was hit.
bool ZKBlockHitProcessor::HitGimmick(int damage, uint32_t sourceUid, ZKBlock* block, float delay,
                                     bool noReaction, bool colorHit, ZKBlockColor color)
{
    if (!block || m_refs.Info->IsMergeMatchMode() || block->HasOverlayOrCover() || ZKToInt(block->Type) <= 7)
        return false;
    ZKBoardModel& board = *m_refs.Board;
    // The usual way out of a branch. Tambourine and heart ring box lose one Progress per hit until
    // 0; for other types it just answers true.
    auto countDown = [&]()
    {
        if ((block->Type == T::G_Tambourine || block->Type == T::G_HeartRingBox) && block->Progress > 0)
        {
            block->SetProgress(block->Progress - 1);
            ZKRenderFields_Snapshot* r =
                block->Type == T::G_Tambourine
                    ? static_cast<ZKRenderFields_Snapshot*>(
                          m_refs.Render->Queue<ZKRenderData_GimmickTambourineDecValue>(delay))
                    : m_refs.Render->Queue<ZKRenderData_GimmickHeartRingBoxDecValue>(delay);
            if (r)
                r->Record = ZKBlockRecord::Create(*block, delay);
        }
        return true;
    };
    auto shown = [&](ZKBlock* on)
    {
        ShowGimmickHits(on, delay, damage);
        return countDown();
    };
    // Runs fn on the head and then on each linked part still found on the board. fn must not
    // change LinkedUids, which the loop is walking.
    auto forHeadAndParts = [&](ZKBlock* head, auto&& fn)
    {
        fn(head);
        for (uint32_t uid : head->LinkedUids)
            if (ZKBlock* part = board.FindBlockById(uid))
                fn(part);
    };
    auto mark = [](ZKBlock* b) { b->IsMatched = true; };

    // A plain hit on a used-up gimmick still counts as taken, so its Progress can go on falling. A
    // colour hit skips this test.
    if (!colorHit && block->IsUsedUp())
        return countDown();
    if (block->Hp < 1)
        return false;
    const bool damageable = block->IsDamageable();
    ZKBlock* head = HeadOf(block);
    switch (block->Type)
    {
    case T::G_WingBomb:
    case T::G_StripeBomb_X:
    case T::G_StripeBomb_Y:
    case T::G_DiamondBomb:
    case T::G_CandyRainbow:
    case T::G_RabbitCandyBox:
        if (damageable)
        {
            block->AddHp(-damage);
            if (block->Hp < 1)
                mark(block);
        }
        return countDown();
    case T::G_Frog:
        HitFrog(block, delay, damage);
        return countDown();
    case T::G_Car:
        return countDown();
    case T::G_CookieBox2x2:
        if (damageable)
        {
            // All cells take the same damage, so their HP stays in step, and they are marked
            // together when the head runs out. The mission count comes last because it reads the
            // lowered HP.
            forHeadAndParts(head, [&](ZKBlock* b) { b->AddHp(-damage); });
            if (head->Hp < 1)
                forHeadAndParts(head, mark);
            ShowGimmickHits(head, delay, damage);
            CountCookieBoxMission(head, delay);
        }
        return countDown();
    case T::G_IceBrickBox2x2:
        // HitCount limits this one, not HP. ShowGimmickHits raises the count, so from 0 with a
        // damage of 1 three hits land (at 0, 1 and 2) and later ones are taken without effect.
        if (damageable && head->HitCount <= 2)
        {
            forHeadAndParts(head, mark);
            return shown(head);
        }
        return countDown();
    case T::G_BigCandy2x2:
    {
        // Feeds on colours: a hit without a plain colour, or one on a candy that is already full,
        // is refused and so starts no destroy step.
        if (!colorHit || !ZKBlock::IsPlainColor(color) || block->IsMatched || head->HasAllColors())
            return false;
        if (head->AddCollectedColor(ZKIngameUtil::ColorToFlag(color)))
        {
            for (uint32_t uid : head->LinkedUids)
                if (ZKBlock* part = board.FindBlockById(uid))
                    part->ValueB = head->ValueB;
            // The views show the colour it took.
            if (auto* list = m_refs.Render->Queue<ZKRenderData_BlockDestroyList>(delay))
            {
                ZKBlockRecord* fill = ZKBlockRecord::Create(*head, 0.0f);
                fill->IsBigCandyFill = true;
                list->Records.push_back(fill);
            }
            if (head->HasAllColors())
            {
                forHeadAndParts(head, mark);
                m_bigCandyQueue.push_back(head);
            }
        }
        return countDown();
    }
    case T::G_Harp:
        // A harp loses no HP; each hit counts for the mission until the target is complete, and
        // from then on hits are taken without effect.
        if (!damageable || m_refs.Info->IsMissionTargetComplete(block->Color, T::G_Harp, ZKBlockOverlay::None,
                                                                ZKBlockCover::None, ZKCellFloor::None, false))
            return countDown();
        CountBlockMission(block, delay);
        return shown(block);
    case T::G_Cuckoo:
        if (!damageable)
            return countDown();
        block->AddHp(-damage);
        // Progress holds the turn of the latest hit here. The mark is set on each hit, not just
        // the last, and HitBlockLayers clears it again between its hits.
        block->Progress = m_refs.Info->Turn;
        mark(block);
        return shown(block);
    case T::G_Mirror:
        if (!damageable)
            return countDown();
        block->AddHp(-damage);
        if (block->Hp <= 0)
        {
            mark(block);
            if (colorHit)
                block->Progress = ZKToInt(color);
        }
        return shown(block);
    case T::G_Sweater:
        if (!damageable)
            return countDown();
        block->AddHp(-damage);
        mark(block);
        m_sweaterHits.push_back(ZKBlockRecord::Create(*block, delay));
        return shown(block);
    case T::G_CarpetBundle:
        if (!damageable)
            return countDown();
        block->AddHp(-damage);
        mark(block);
        if (block->Hp <= 0)
            m_carpetBundleHits.push_back(ZKBlockRecord::Create(*block, delay));
        return shown(block);
    case T::G_Ruler:
        if (!damageable)
            return countDown();
        // No HP is taken: one hit marks all cells. The queued record is the head's, whichever cell
        // was hit, but the shown hit is on the cell itself.
        forHeadAndParts(head, mark);
        m_rulerHits.push_back(ZKBlockRecord::Create(*head, delay));
        return shown(block);
    case T::G_Ticket2x1:
    case T::G_Ticket1x2:
        if (damageable)
        {
            head->AddHp(-damage);
            for (uint32_t uid : head->LinkedUids)
                if (ZKBlock* part = board.FindBlockById(uid))
                    part->AddHp(-damage);
            // Marked on each hit, even with HP left; HitBlockLayers undoes the mark for a line
            // that has not emptied the ticket.
            forHeadAndParts(head, mark);
        }
        return countDown();
    case T::G_Light3x3:
        if (!damageable)
            return countDown();
        if (colorHit && color != ZKIngameUtil::IndexToColor(head->Progress))
            return false;
        // One source damages the light once, however many of its cells it reaches: a burst over
        // four of them calls in four times with the same uid and only the first takes HP.
        if (!head->HasHitter(sourceUid))
        {
            forHeadAndParts(head, [&](ZKBlock* b) { b->AddHp(-damage); });
            if (head->Hp < 1)
                forHeadAndParts(head, mark);
            head->AddHitter(sourceUid);
            return shown(head);
        }
        return countDown();
    case T::G_Flowerpot:
        if (!damageable)
            return countDown();
        block->AddHp(-damage);
        if (block->Hp <= 0)
        {
            mark(block);
            if (!IsFinishPhase())
                m_flowerpotHits.push_back(ZKBlockRecord::Create(*block, delay));
        }
        return shown(block);
    case T::G_Gargoyle:
    case T::G_Pig:
        if (colorHit)
            return false;
        [[fallthrough]];
    default:
        if (!damageable)
            return countDown();
        block->AddHp(-damage);
        if (block->Hp < 1)
        {
            mark(block);
            if (!noReaction)
            {
                RecordList& fired = TakeRecordList();
                ReactToEmptiedGimmick(block, delay, false, fired);
                ActivateSpecials(fired);
            }
        }
        if (block->Type == T::G_LightBottle)
        {
            ShowGimmickHits(block, delay, damage);
            CountLightBottleMission(block, delay);
            return countDown();
        }
        return shown(block);
    }
}

// Each point of damage is a hit of its own: damage 3 raises HitCount three times and queues up to
// three records, each with the count reached so far. The count rises even when Queue gives
// nothing, as rules such as the ice brick's limit depend on it.
void ZKBlockHitProcessor::ShowGimmickHits(ZKBlock* block, float delay, int damage)
{
    if (!block)
        return;
    for (int i = 0; i < damage; ++i)
    {
        block->AddHitCount();
        if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickHit>(delay))
            r->Record = ZKBlockRecord::Create(*block, delay);
    }
    CollectEmptiedBlock(block, delay);
}

void ZKBlockHitProcessor::HitCellLayers(ZKBlock* block, float delay, bool emptyPlaceOnly)
{
    if (!block)
        return;
    // Two uses: lines and bursts pass true and reach the floor of empty places only, while
    // HitBlockLayers passes false and needs a swappable block on it.
    if (emptyPlaceOnly ? block->Color != ZKBlockColor::Empty : !block->IsSwappable())
        return;
    ZKBoardCell* cell = m_refs.Board->GetCell(block->Position);
    if (!cell)
        return;
    // One call takes at most one layer: each floor kind has its own break.
    const ZKCellFloor floor = cell->Floor;
    const ZKRenderKind kind = FloorBreakKind(floor);
    if (kind == ZKRenderKind::None)
        return;
    // Taken before the cell is changed. Floor is filled in from the value read above, which the
    // cell loses with its last layer.
    ZKBlockRecord* snap = ZKBlockRecord::Create(*block, 0.0f);
    snap->Floor = floor;
    cell->DecreaseCount();
    int index = -1;
    // A floor with three layers reaches the mission only on the third call; until then index stays
    // -1. Floor is cleared after the count, which still needs the kind.
    if (cell->IsCountDone())
    {
        if (m_refs.Info->CountMissionCellLayer(*cell))
            index = m_refs.Info->FindMissionTargetIndex(ZKBlockColor::None, ZKBlockType::None,
                                                        ZKBlockOverlay::None, ZKBlockCover::None, floor,
                                                        false, false);
        cell->Floor = ZKCellFloor::None;
    }
    ZKRenderData* r = m_refs.Render->CreateRenderData(kind);
    if (r)
        r->SetDelayTime(delay);
    auto* shown = static_cast<ZKRenderFields_Snapshot*>(r ? m_refs.Render->EnqueueRenderData(r) : nullptr);
    if (shown)
    {
        shown->Index = index;
        Give(&shown->Record, snap);
    }
    else
        ZKBlockRecord::Release(snap);
}

// Layered hits, lines and bursts

bool ZKBlockHitProcessor::HitBlockLayers(bool line, ZKBlock* block, float delay, RecordList& specials,
                                         bool presentation, uint32_t sourceUid)
{
    if (!block)
        return false;
    bool hit = false;
    // Tries the layer as often as it has HP, then runs one destroy step for all of it. Cover 2 and
    // overlay 1 mean two hits, DestroyOne, one hit, DestroyOne. The cover has to be gone before
    // the overlay's turn, since HitOverlay refuses a covered block.
    auto hitLayer = [&](auto&& hitOnce, int times)
    {
        bool landed = false;
        // hitOnce must stand first: once a hit has landed, the other order would skip the
        // remaining ones.
        for (int i = 0; i < times; ++i)
            landed = hitOnce() || landed;
        if (landed)
        {
            block->IsMatched = false;
            DestroyOne(block, delay);
            hit = true;
        }
    };
    if (block->HasCover() && block->ThirdHp > 0)
        hitLayer([&] { return HitCover(block, delay, true); }, block->ThirdHp);
    if (block->HasOverlay() && block->SubHp > 0)
        hitLayer([&] { return HitOverlay(block, delay); }, block->SubHp);

    if (block->IsGimmickOrBomb() && block->Color != ZKBlockColor::Empty)
    {
        // Identity and look from before the hits. Below they tell whether the bomb left its cell
        // and what to set off, since the destroy step may rewrite the block in place.
        const uint32_t uid = block->Uid;
        ZKBlockRecord* snap =
            ZKBlock::IsBombType(block->Type) ? ZKBlockRecord::Create(*block, delay) : nullptr;
        // Hits follow HP, but a block with 100 or more gets none: 99 gives 99 hits, 100 gives 0.
        // The types below have counts of their own, whatever their HP.
        int n = block->Hp < 100 ? block->Hp : 0;
        if (block->Type == T::G_HeartRingBox)
            n = 3;
        else if (block->Type == T::G_Tambourine)
            n = 1;
        else if (block->Type == T::G_Frog)
            n = m_refs.Settings.SkillDestroyFrogDamage;
        bool landed = false;
        if (block->Type == T::G_BigCandy2x2 && line)
            for (int c = ZKToInt(ZKBlockColor::Red); c <= ZKToInt(ZKBlockColor::Orange); ++c)
                landed = HitGimmick(1, sourceUid, block, delay, false, true, static_cast<ZKBlockColor>(c)) ||
                         landed;
        // A sweater takes its damage in one call, which queues one record. With HP 4 a line deals
        // 4 and any other hit deals 1.
        if (block->Type == T::G_Sweater)
            landed =
                HitGimmick(line || n < 2 ? n : 1, sourceUid, block, delay, false, false, ZKBlockColor::None);
        else
            for (int i = 0; i < n; ++i)
            {
                if (!HitGimmick(1, sourceUid, block, delay, false, false, ZKBlockColor::None))
                    continue;
                landed = true;
                // HitGimmick marks these types even on hits that do not finish them. Clearing the
                // mark here means DestroyOne does not get such a block as matched.
                const bool again =
                    (block->Type == T::G_IceBrickBox2x2 && (line ? block->HitCount <= 2 : i < n - 1)) ||
                    block->Type == T::G_Cuckoo ||
                    ((block->Type == T::G_Ticket2x1 || block->Type == T::G_Ticket1x2) && line &&
                     block->Hp > 0);
                if (again)
                    block->IsMatched = false;
            }
        if (landed)
        {
            DestroyOne(block, delay);
            hit = true;
        }
        // A bomb goes off only when the hits took it off the board; one that
        // survived (HP left) stays a bomb.
        if (snap && landed && (block->Uid != uid || block->Color == ZKBlockColor::Empty))
            specials.push_back(snap);
        else if (snap)
            ZKBlockRecord::Release(snap);
    }
    else if (block->IsFreeBomb())
    {
        ZKBlockRecord* snap = ZKBlockRecord::Create(*block, delay);
        DestroyBlock(block, delay);
        specials.push_back(snap);
        hit = true;
    }
    else if (block->IsMatchable())
    {
        block->IsMatched = false;
        DestroyBlock(block, delay);
        hit = true;
    }
    (void)presentation;
    // RemainCount is copied because HitCellLayers lowers the count as it goes; the floor kind is
    // read anew, as the last layer clears it.
    if (ZKBoardCell* cell = m_refs.Board->GetCell(block->Position))
        for (int layers = cell->RemainCount; layers > 0 && FloorBreakKind(cell->Floor) != ZKRenderKind::None;
             --layers)
        {
            HitCellLayers(block, delay, false);
            hit = true;
        }
    return hit;
}

void ZKBlockHitProcessor::FireStripeLine(uint32_t sourceUid, ZKGridPoint origin, int x0, int x1, int y0,
                                         int y1, ZKBlockType kind, float startDelay, float perCell, bool jam,
                                         RecordList& specials)
{
    ZKBoardModel& board = *m_refs.Board;
    const bool horizontal = kind == T::G_StripeBomb_X;
    // Handles one cell. Jam, floor and wall come before the mark test, so they are dealt with even
    // where the block itself is already matched.
    auto cellStep = [&](ZKGridPoint& previous, ZKGridPoint here, bool& jamFlag)
    {
        const int x = here.x;
        const int y = here.y;
        if (!board.IsPlayable(x, y))
            return;
        ZKBlock* block = board.GetBlock(x, y);
        if (!block)
            return;
        // With the origin at x 4, the cell at x 7, 0.05 per cell and a start of 0.2, this is 3 *
        // 0.05 + 0.2 = 0.35.
        const float t =
            static_cast<float>(horizontal ? std::abs(origin.x - x) : std::abs(origin.y - y)) * perCell +
            startDelay;
        // Jam spreads along the line: a cell that turns the flag on gets none itself, the cells
        // after it do.
        if (jamFlag)
            MakeJam(here, t);
        else
            jamFlag = board.IsSwappableOnJam(x, y);
        HitCellLayers(block, t, true);
        HitWallBetween(previous, here, t);
        previous = here;
        if (block->IsMatched || block->IsRemoving || block->Type == T::CandyBombExt)
            return;
        const bool damageable = block->IsDamageable();
        if (!HitBlock(sourceUid, block, t, false))
            block->IsMatched = true;
        if (!damageable)
            return;
        // Only collected: the caller sets them off when its lines are done. The snapshot must be
        // made before the destroy step.
        if (block->IsFreeBomb())
            specials.push_back(ZKBlockRecord::Create(*block, t));
        ZKBlock* one[] = {block};
        DestroyBlockList(one, t, true, false);
    };
    // Each line walks out from the origin in two passes; every pass starts
    // with the origin as the previous cell and the jam flag as given.
    auto walk = [&](int line, int from, int to)
    {
        auto at = [&](int a) { return horizontal ? ZKGridPoint{a, line} : ZKGridPoint{line, a}; };
        const int o = horizontal ? origin.x : origin.y;
        ZKGridPoint prev = origin;
        bool flag = jam;
        // The origin belongs to this pass alone. With origin 4, from 0 and to 9 the cells are 4 to
        // 8 here, then 3 down to 0.
        for (int a = o; a < to; ++a)
            cellStep(prev, at(a), flag);
        prev = origin;
        flag = jam;
        for (int a = o - 1; a >= from; --a)
            cellStep(prev, at(a), flag);
    };
    if (horizontal)
        for (int y = y0; y < y1; ++y)
            walk(y, x0, x1);
    else
        for (int x = x0; x < x1; ++x)
            walk(x, y0, y1);
}

void ZKBlockHitProcessor::BurstArea(float cx, float cy, const ZKBlockRecord* source, int x0, int x1, int y0,
                                    int y1, float perDistance, float startDelay, RecordList& specials)
{
    ZKBoardModel& board = *m_refs.Board;
    const bool jam = source && IsOnJam(source->Position);
    const uint32_t uid = source ? source->Uid : 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
        {
            ZKBlock* block = board.IsPlayable(x, y) ? board.GetBlock(x, y) : nullptr;
            if (!block)
                continue;
            const float dx = cx - static_cast<float>(x);
            const float dy = cy - static_cast<float>(y);
            const float delay = std::sqrt(dx * dx + dy * dy) * perDistance + startDelay;
            HitCellLayers(block, delay, true);
            // A wall is stored on the lower-numbered cell of its pair, so these two calls reach
            // the walls towards x+1 and y+1.
            DestroyWall(x, y, ZKCellWall::LeftRight, delay);
            DestroyWall(x, y, ZKCellWall::TopBottom, delay);
            if (!block->IsSkillTarget(ZKBlockColor::None, false, false) || block->Type == T::CandyBombExt ||
                block->IsMatched)
                continue;
            if (jam)
                MakeJam({x, y}, delay);
            const bool damageable = block->IsDamageable();
            if (!HitBlock(uid, block, delay, false))
                block->IsMatched = true;
            if (damageable && block->AllowsHit())
            {
                if (block->IsFreeBomb())
                    specials.push_back(ZKBlockRecord::Create(*block, delay));
                ZKBlock* one[] = {block};
                DestroyBlockList(one, delay, true, false);
            }
        }
}

bool ZKBlockHitProcessor::DestroyWall(int x, int y, ZKCellWall flag, float delay)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKBoardCell* cell = board.GetCell(x, y);
    if (!cell || !board.HasWall(x, y, flag))
        return false;
    cell->Walls = static_cast<ZKCellWall>(ZKToInt(cell->Walls) & ~ZKToInt(flag));
    if (auto* r = m_refs.Render->Queue<ZKRenderData_WallDestroy>(delay))
    {
        r->Cell = {x, y};
        r->Value = ZKToInt(flag);
    }
    return true;
}

// Works in both directions: (3,2) to (4,2) and back both clear LeftRight on (3,2). Cells that
// share neither row nor column are left alone.
void ZKBlockHitProcessor::HitWallBetween(ZKGridPoint p, ZKGridPoint q, float delay)
{
    if (!m_refs.Board->HasWallBetween(p, q))
        return;
    if (p.y == q.y)
        DestroyWall(std::min(p.x, q.x), p.y, ZKCellWall::LeftRight, delay);
    else if (p.x == q.x)
        DestroyWall(p.x, std::min(p.y, q.y), ZKCellWall::TopBottom, delay);
}

// Spreads a match to the blocks beside it. The sender has to be movable and free of layers; a
// gimmick or bomb sends nothing unless it carries a colour.
void ZKBlockHitProcessor::HitNeighboursAfterMatch(uint32_t sourceUid, ZKBlock* block, float delay)
{
    if (!block || !block->IsMovable() || block->HasOverlayOrCover())
        return;
    if (block->IsGimmickOrBomb() && !ZKBlock::IsColorCarrierType(block->Color, block->Type))
        return;
    // Only a neighbour under cement or an overlay, or a gimmick, takes a hit:
    // beside plain blocks alone the three passes below would find nothing.
    Neighbours around{};
    const size_t count = CollectNeighbours(block, around);
    // This test must stay at least as wide as the three passes: a neighbour kind that only a pass
    // knows about would not be hit when it stands among plain blocks.
    if (std::none_of(around.begin(), around.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const ZKBlock* n)
                     { return n->HasCement() || n->HasOverlay() || n->IsGimmickOrBomb(); }))
        return;
    HitCementAround(block, delay);
    HitNeighbourOverlays(block, delay, true);
    HitNeighbourGimmicks(sourceUid, block, delay, false, true);
}

void ZKBlockHitProcessor::HitNeighbourOverlays(ZKBlock* block, float delay, bool colorBox)
{
    Neighbours around{};
    Neighbours hit{};
    size_t hits = 0;
    const size_t count = CollectNeighbours(block, around);
    const ZKBlockColor color = block->GetMatchColor();
    for (size_t i = 0; i < count; ++i)
    {
        ZKBlock* n = around[i];
        if (n->IsMatched || !n->HasOverlay() || !n->HasHittableOverlay())
            continue;
        // A colour box only opens to a match of its own colour.
        if (n->Overlay == ZKBlockOverlay::ColorBox && (!colorBox || n->GetMatchColor() != color))
            continue;
        if (HitOverlay(n, delay))
            hit[hits++] = n;
    }
    // Destroyed together after the loop, so a block removed early cannot change the neighbours
    // still to be tested.
    DestroyBlockList(std::span<ZKBlock* const>(hit.data(), hits), delay, false, false);
}

void ZKBlockHitProcessor::HitNeighbourGimmicks(uint32_t sourceUid, ZKBlock* block, float delay,
                                               bool chocolateOnly, bool matchSide)
{
    Neighbours around{};
    Neighbours hit{};
    size_t hits = 0;
    const size_t count = CollectNeighbours(block, around);
    const ZKBlockColor color = block->GetMatchColor();
    for (size_t i = 0; i < count; ++i)
    {
        ZKBlock* n = around[i];
        if (!n->IsGimmickOrBomb() || n->IsMatched || (chocolateOnly && !n->IsChocolate()) ||
            !n->IsHittableGimmick(matchSide))
            continue;
        // matchSide also goes in as colorHit, so a match brings its colour to the big candy or the
        // light, while a call with false brings none.
        if (HitGimmick(1, sourceUid, n, delay, false, matchSide, color))
            hit[hits++] = n;
    }
    DestroyBlockList(std::span<ZKBlock* const>(hit.data(), hits), delay, false, false);
}

bool ZKBlockHitProcessor::FireSkillCross(const ZKBlockRecord* record)
{
    if (!record)
        return false;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_ProcessStripeStripe>(record->Delay))
    {
        r->Color = ZKBlockColor::Gimmick;
        r->Cell = record->Position;
    }
    const ZKBoardModel& board = *m_refs.Board;
    const ZKGridPoint c = record->Position;
    const bool jam = record->CarriesJam || IsOnJam(c);
    const float per = m_refs.Settings.StripeDestroyIntervalPerBlock;
    RecordList& specials = TakeRecordList();
    FireStripeLine(record->Uid, c, board.GetLeft(), board.GetRight(), c.y, c.y + 1, T::G_StripeBomb_X,
                   record->Delay, per, jam, specials);
    // The column pass must not hit the centre a second time.
    ZKBlock* centre = board.GetBlock(c);
    // Remembered so that a mark set by the row pass or earlier survives; only the temporary one is
    // taken back. At the centre the column pass still deals with jam and floor.
    const bool wasMarked = centre && centre->IsMatched;
    if (centre)
        centre->IsMatched = true;
    FireStripeLine(record->Uid, c, c.x, c.x + 1, board.GetTop(), board.GetBottom(), T::G_StripeBomb_Y,
                   record->Delay, per, jam, specials);
    if (centre && !wasMarked)
        centre->IsMatched = false;
    // Fired after both lines are done and the centre's mark is restored, so a chain does not run
    // into a half-finished cross.
    ActivateSpecials(specials);
    return true;
}

// An emptied cover or overlay stays on its block until DestroyBlockList runs at the end, and the
// inner layers refuse hits until then. A cemented gimmick therefore loses its cement in one call
// and needs another before its own HP can fall.
bool ZKBlockHitProcessor::ClearObstacleBand(int y0, int y1)
{
    ZKBoardModel& board = *m_refs.Board;
    BlockList& hit = TakeBlockList();
    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        for (int y = y0; y < y1; ++y)
        {
            ZKBlock* b = board.GetBlock(x, y);
            if (!b || b->IsUsedUp())
                continue;
            bool landed = false;
            if (b->HasCement())
                for (int n = b->ThirdHp; n > 0; --n)
                    landed = HitCover(b, 0.0f, false) || landed;
            if (ZKBlock::IsSealingOverlay(b->Overlay))
                for (int n = b->SubHp; n > 0; --n)
                    landed = HitOverlay(b, 0.0f) || landed;
            // Frogs, cars and their goals keep their HP, though their cement and sealing overlays
            // can still go.
            const bool vehicle = b->Type == T::G_Frog || b->Type == T::G_FrogGoal || b->Type == T::G_Car ||
                                 b->Type == T::G_CarGoal;
            if (ZKBlock::IsFixedType(b->Type) && !vehicle && b->Hp >= 1)
                for (int n = b->Hp; n > 0; --n)
                    landed = HitGimmick(1, 0, b, 0.0f, false, false, ZKBlockColor::None) || landed;
            if (landed)
                hit.push_back(b);
        }
    DestroyBlockList(hit, 0.0f, false, false);
    return !hit.empty();
}
