/*
 * Shared base of the skill effects: it guards the entry points, works out which cells a skill may
 * reach, collects and draws targets, and builds the render records. The guarded calls check the
 * pointers and then hand over to the subclass's CanUse and Execute. The Collect methods refill one
 * shared candidate list that the pick and shuffle methods then use, so a collection lasts only
 * until the next one. Hits change the board through the block process, and records are made just
 * when a render sink is showing.
 */
#include "ZKSkillExecuter.h"

#include "ZKActorManager.h"
#include "ZKBlockGenerator.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"
#include "ZKSkillDirectTime.h"
#include "ZKSkillInstance.h"
#include "ZKSkillPropertyData.h"

namespace
{
bool IsOneOf(ZKBlockColor c, std::initializer_list<ZKBlockColor> list)
{
    for (const ZKBlockColor each : list)
        if (each == c)
            return true;
    return false;
}
} // namespace

bool ZKSkillExecuter::Init(const ZKSkillExecuterRefs& refs)
{
    // The board and the block process are required. The other references may be null, and the
    // methods here test them before use. On failure the old references stay as they were.
    if (refs.Board == nullptr || refs.Process == nullptr)
        return false;
    m_refs = refs;
    m_candidates.reserve(32);
    // Runs after the references are stored, so a subclass can use them in OnInit.
    OnInit();
    return true;
}

void ZKSkillExecuter::Release()
{
    m_refs = {};
    m_candidates.clear();
    // The references are already cleared at this point, so OnRelease must not rely on them.
    OnRelease();
}

ZKBlock* ZKSkillExecuter::FindBlock(uint32_t uid) const
{
    // Id 0 stands for no block and is never looked up.
    return uid != 0 && m_refs.Board != nullptr ? m_refs.Board->FindBlockById(uid) : nullptr;
}

const ZKActor* ZKSkillExecuter::GetCurrentActor() const
{
    return m_refs.Actors != nullptr ? m_refs.Actors->GetCurrentActor() : nullptr;
}

int32_t ZKSkillExecuter::GetCurrentActorId() const
{
    const ZKActor* actor = GetCurrentActor();
    return actor != nullptr ? actor->GetActorId() : 0;
}

bool ZKSkillExecuter::IsPvp() const
{
    return m_refs.Info != nullptr && m_refs.Info->IsPvpMode();
}

bool ZKSkillExecuter::IsNormalSide() const
{
    // Without a generator the side counts as normal.
    return m_refs.Generator == nullptr || m_refs.Generator->IsNormalSide();
}

bool ZKSkillExecuter::CanUseGuarded(const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB)
{
    if (skill == nullptr || m_refs.Board == nullptr)
        return false;
    // In PvP a named first block must exist and lie inside the skill's area. Id 0 skips this test
    // and leaves the decision to CanUse.
    if (IsPvp() && uidA != 0)
    {
        const ZKBlock* block = FindBlock(uidA);
        if (block == nullptr || !GetSkillArea(*skill).Contains(block->Position.x, block->Position.y))
            return false;
    }
    return CanUse(*skill, uidA, uidB);
}

bool ZKSkillExecuter::UseGuarded(const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB,
                                 ZKSkillUseKind useKind)
{
    // CanUse and the PvP area test are not repeated here, so a caller has to ask CanUseGuarded
    // beforehand.
    return skill != nullptr && m_refs.Board != nullptr && Execute(*skill, uidA, uidB, useKind);
}

bool ZKSkillExecuter::CanSelectFirstGuarded(const ZKSkillInstance* skill, uint32_t uid)
{
    return skill != nullptr && CanSelectFirst(*skill, uid);
}

bool ZKSkillExecuter::CanSelectSecondGuarded(const ZKSkillInstance* skill, uint32_t first, uint32_t second)
{
    return skill != nullptr && CanSelectSecond(*skill, first, second);
}

// The X1 and Y1 bounds are exclusive, as the loops over an area stop before them. An actor's board
// comes from the bounds in its skill set, while All covers the window down to the play bottom and
// needs the board reference.
ZKSkillArea ZKSkillExecuter::GetSkillArea(const ZKSkillInstance& skill) const
{
    const ZKActor* actor = nullptr;
    switch (skill.GetUseBoardType())
    {
    case ZKSkillBoardKind::MyBoard:
        actor = GetCurrentActor();
        break;
    case ZKSkillBoardKind::EnemyBoard:
        actor = m_refs.Actors != nullptr ? m_refs.Actors->GetOpponentActor() : nullptr;
        break;
    case ZKSkillBoardKind::All:
        return {m_refs.Board->GetLeft(), m_refs.Board->GetRight(), m_refs.Board->GetTop(),
                m_refs.Board->GetPlayBottom()};
    }
    if (actor == nullptr)
        return {};
    const ZKActorSkillSet& set = actor->GetSkillSet();
    return {set.GetAreaXMin(), set.GetAreaXMax(), set.GetAreaYMin(), set.GetAreaYMax()};
}

// These four kinds pass over SpHeart blocks when they collect targets; other kinds may take them.
bool ZKSkillExecuter::AllowsSpHeart(const ZKSkillInstance& skill)
{
    switch (skill.GetBehaviourType())
    {
    case ZKSkillBehaviourKind::BlockDestroyRandomColor:
    case ZKSkillBehaviourKind::BlockChangeRandomColor:
    case ZKSkillBehaviourKind::BlockChangeRandomSpecialBlock:
    case ZKSkillBehaviourKind::Broomstick:
        return false;
    default:
        return true;
    }
}

bool ZKSkillExecuter::IsTargetAllowed(const ZKSkillInstance* skill, const ZKBlock* block) const
{
    if (skill == nullptr || block == nullptr || block->Color == ZKBlockColor::None ||
        block->Color == ZKBlockColor::Unusable ||
        !GetSkillArea(*skill).Contains(block->Position.x, block->Position.y))
        return false;
    // A harp is refused once its mission target is complete. Without info there is no mission to
    // ask, so the harp stays allowed.
    return !(block->Type == ZKBlockType::G_Harp && m_refs.Info != nullptr &&
             m_refs.Info->IsMissionTargetComplete(block->Color, ZKBlockType::G_Harp, ZKBlockOverlay::None,
                                                  ZKBlockCover::None, ZKCellFloor::None, false));
}

void ZKSkillExecuter::CollectCandidates(const ZKSkillInstance& skill, ZKBlockColor colorA,
                                        ZKBlockColor colorB, ZKBlockColor excluded, bool skipWithAux)
{
    m_candidates.clear();
    const ZKSkillArea area = GetSkillArea(skill);
    const bool spHeart = AllowsSpHeart(skill);
    // Candidates are stored column by column, top to bottom. The order matters: a random draw is
    // turned into an index, so another scan order would pick another block from the same draw.
    for (int x = area.X0; x < area.X1; ++x)
        for (int y = area.Y0; y < area.Y1; ++y)
        {
            ZKBlock* b = m_refs.Board->GetBlock(x, y);
            if (b == nullptr || !m_refs.Board->IsPlayable(x, y) || !b->IsMatchable() || b->IsSkillPicked ||
                b->IsFreeBomb() || (b->Color == ZKBlockColor::SpHeart && !spHeart))
                continue;
            // A colorA of None lets any colour through and colorB is then ignored. With Red and
            // Green, blocks of both colours stay, unless one of them is also the excluded colour.
            if ((skipWithAux && b->AuxValue > 0) ||
                (excluded != ZKBlockColor::None && b->Color == excluded) ||
                (colorA != ZKBlockColor::None && b->Color != colorA && b->Color != colorB))
                continue;
            m_candidates.push_back(b);
        }
}

void ZKSkillExecuter::CollectInRect(const ZKSkillInstance& skill, ZKSkillArea area)
{
    m_candidates.clear();
    if (skill.GetBehaviourType() == ZKSkillBehaviourKind::BlockDestroy3x3)
    {
        // A random 3x3 centre keeps two cells from every window edge.
        area.X0 = std::max(area.X0, m_refs.Board->GetLeft() + 2);
        // With a left edge of 0 and a right edge of 9 the range becomes 2 to 7, exclusive, so
        // centres lie in columns 2 to 6.
        area.X1 = std::min(area.X1, m_refs.Board->GetRight() - 2);
        area.Y0 = std::max(area.Y0, m_refs.Board->GetTop() + 2);
        area.Y1 = std::min(area.Y1, m_refs.Board->GetBottom() - 2);
    }
    const bool spHeart = AllowsSpHeart(skill);
    for (int x = area.X0; x < area.X1; ++x)
        for (int y = area.Y0; y < area.Y1; ++y)
        {
            ZKBlock* b = m_refs.Board->GetBlock(x, y);
            if (b == nullptr || !m_refs.Board->IsPlayable(x, y) || b->IsUsedUp() || b->IsSkillPicked)
                continue;
            // The match colour is tested here, not the Color field that the other two Collect
            // methods read.
            const ZKBlockColor c = b->GetMatchColor();
            if (!IsOneOf(c, {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                             ZKBlockColor::Yellow, ZKBlockColor::Sky, ZKBlockColor::Orange,
                             ZKBlockColor::SpHeart, ZKBlockColor::HpPotion}) ||
                (c == ZKBlockColor::SpHeart && !spHeart))
                continue;
            m_candidates.push_back(b);
        }
}

void ZKSkillExecuter::CollectChangeTargets(ZKSkillArea area)
{
    m_candidates.clear();
    for (int x = area.X0; x < area.X1; ++x)
        for (int y = area.Y0; y < area.Y1; ++y)
        {
            ZKBlock* b = m_refs.Board->GetBlock(x, y);
            // Unlike the random pick, a colour change also accepts Black blocks but no SpHeart,
            // and it needs a block that fills a single cell.
            if (b != nullptr && m_refs.Board->IsPlayable(x, y) && b->IsMatchable() && !b->IsSkillPicked &&
                b->IsSingleCellBlock() &&
                IsOneOf(b->Color, {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                                   ZKBlockColor::Yellow, ZKBlockColor::Sky, ZKBlockColor::Orange,
                                   ZKBlockColor::Black, ZKBlockColor::HpPotion}))
                m_candidates.push_back(b);
        }
}

ZKBlock* ZKSkillExecuter::PickRandomCandidate()
{
    // An empty list takes no draw, so the random sequence moves on only when there is something to
    // choose from.
    if (m_candidates.empty() || m_refs.Random == nullptr)
    {
        m_candidates.clear();
        return nullptr;
    }
    // A draw of 17 over 5 candidates gives index 2. The list is emptied afterwards, so another
    // pick needs a new collection.
    ZKBlock* pick = m_candidates[static_cast<size_t>(m_refs.Random->Next()) % m_candidates.size()];
    m_candidates.clear();
    return pick;
}

ZKBlock* ZKSkillExecuter::PickRandomInRect(const ZKSkillInstance& skill, ZKSkillArea area)
{
    CollectInRect(skill, area);
    return PickRandomCandidate();
}

void ZKSkillExecuter::ShuffleCandidates()
{
    if (m_candidates.empty() || m_refs.Random == nullptr)
        return;
    const auto count = m_candidates.size();
    // Takes 200 draws whatever the size of the list, even for a single candidate or when both
    // indices are equal. Changing the round count or skipping draws would shift every later result
    // of the shared generator.
    for (int n = 0; n < 100; ++n)
    {
        const auto i = static_cast<size_t>(m_refs.Random->Next()) % count;
        const auto j = static_cast<size_t>(m_refs.Random->Next()) % count;
        if (i != j)
            std::swap(m_candidates[i], m_candidates[j]);
    }
}

float ZKSkillExecuter::GetStartDelay(const ZKSkillInstance& skill, ZKSkillUseKind useKind) const
{
    const ZKSkillPropertyData* property = m_refs.SkillProperty;
    if (property == nullptr)
        return 0.0f;
    // The general delay applies to skills alone, not to items or boosts. A delay of 0.5 and
    // sequences of 1.5 seconds give 2. Skipping the presentation zeroes only the sequence part.
    float delay = useKind == ZKSkillUseKind::UseSkill ? property->m_SkillDirectDelayTime : 0.0f;
    // No move time callback is passed, so moving sequences count with their stored duration.
    if (const ZKSkillDirectData* direct = property->GetSkillDirectData(skill.GetSkillDirectType()))
        delay += ZKSkillDirectTime::GetTotalDuration(*direct, m_refs.SkipPresentation, useKind);
    return delay;
}

void ZKSkillExecuter::SplitTargets(const ZKSkillInstance* skill, std::vector<ZKBlock*>& usable,
                                   std::vector<ZKBlock*>& unusable)
{
    // Both lists are appended to and never cleared, so the caller should pass them in empty.
    if (skill == nullptr || m_refs.Board == nullptr)
        return;
    const ZKBoardModel& board = *m_refs.Board;
    ZKSkillArea owner{0, board.GetWidth(), 0, board.GetHeight()};
    // The owner area limits targets only in PvP, for a skill aimed by hand at one side's board.
    const bool areaTest =
        IsPvp() && !skill->IsSelectRandom() && skill->GetUseBoardType() != ZKSkillBoardKind::All;
    if (areaTest)
        owner = GetSkillArea(*skill);
    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        for (int y = board.GetTop(); y < board.GetBottom(); ++y)
        {
            ZKBlock* b = board.GetBlock(x, y);
            // Cells without a block or outside play go into neither list.
            if (b == nullptr || !board.IsPlayable(x, y))
                continue;
            // Outside PvP, rows from the play bottom on are unusable: with a play bottom of 9, row
            // 9 is the first one refused.
            if ((areaTest && !owner.Contains(x, y)) || (!IsPvp() && y >= board.GetPlayBottom()))
                unusable.push_back(b);
            else if (CanUse(*skill, b->Uid, 0))
                usable.push_back(b);
            else
                unusable.push_back(b);
        }
}

ZKBlock* ZKSkillExecuter::PickTarget(const ZKSkillInstance& skill, uint32_t uidA)
{
    // The random case spends a draw, so call this once per use; a second call may return another
    // block.
    return skill.IsSelectRandom() ? PickRandomInRect(skill, GetSkillArea(skill)) : FindBlock(uidA);
}

bool ZKSkillExecuter::IsLivePick(const ZKSkillInstance& skill, const ZKBlock* block) const
{
    if (block == nullptr)
        return false;
    // A used-up block is no target, except for these two types, which can still be picked in that
    // state.
    if (block->IsUsedUp() && block->Type != ZKBlockType::G_HeartRingBox &&
        block->Type != ZKBlockType::G_Tambourine)
        return false;
    return IsTargetAllowed(&skill, block);
}

bool ZKSkillExecuter::IsShowing() const
{
    return m_refs.Render != nullptr && !m_refs.Render->IsSkipping();
}

ZKBlockRecord* ZKSkillExecuter::Snapshot(const ZKBlock* block) const
{
    // Null both for a missing block and while nothing is shown, so callers must accept null. The
    // caller owns a returned record until it hands it on or releases it.
    return block != nullptr && IsShowing() ? ZKBlockRecord::Create(*block, 0.0f) : nullptr;
}

// Takes over the three block records: they are stored in the new render record, or released here
// when none is made. A caller must not release them afterwards in either case.
ZKRenderFields_Skill* ZKSkillExecuter::MakeSkillRecord(ZKRenderKind kind, const ZKSkillInstance& skill,
                                                       ZKSkillUseKind useKind, float delay, ZKBlockRecord* a,
                                                       ZKBlockRecord* b, ZKBlockRecord* c)
{
    ZKRenderData* made = IsShowing() ? m_refs.Render->CreateRenderData(kind) : nullptr;
    if (made == nullptr)
    {
        for (ZKBlockRecord* r : {a, b, c})
            if (r != nullptr)
                ZKBlockRecord::Release(r);
        return nullptr;
    }
    // The cast is unchecked, so kind must be one whose render data is a ZKRenderFields_Skill.
    auto* record = static_cast<ZKRenderFields_Skill*>(made);
    record->SetDelayTime(delay);
    // Stored as a pointer, so the skill instance has to outlive the record's use.
    record->Skill = &skill;
    record->ActorId = GetCurrentActorId();
    record->UseKind = useKind;
    record->Direct = m_refs.SkillProperty != nullptr
                         ? m_refs.SkillProperty->GetSkillDirectData(skill.GetSkillDirectType())
                         : nullptr;
    record->RecordA = a;
    record->RecordB = b;
    record->RecordC = c;
    return record;
}

void ZKSkillExecuter::EnqueueSkillRecord(ZKRenderFields_Skill* record)
{
    // Null is the normal result while nothing is shown. A record that exists also proves that the
    // render sink was there.
    if (record != nullptr)
        m_refs.Render->EnqueueRenderData(record);
}

bool ZKSkillExecuter::DestroyOne(const ZKSkillInstance& skill, ZKBlock* block, ZKSkillUseKind useKind,
                                 float stagger, bool secondFlag)
{
    // These tests come before the snapshot, so a refusal leaves no record to release.
    if (block == nullptr || block->IsMatched || block->Color == ZKBlockColor::None ||
        block->Color == ZKBlockColor::Unusable || block->Color == ZKBlockColor::Empty)
        return false;
    ZKBlockRecord* shown = Snapshot(block);
    // The hit waits for the start delay plus the stagger, while the render record waits for the
    // stagger alone. With 1.5 and 0.25 the show begins at 0.25 and the hit is timed for 1.75.
    float delay = GetStartDelay(skill, useKind);
    // Without presentation data the stagger does not reach the hit.
    if (m_refs.SkillProperty != nullptr &&
        m_refs.SkillProperty->GetSkillDirectData(skill.GetSkillDirectType()))
        delay += stagger;
    block->IsMatched = false;
    m_refs.Process->HitCell(block, delay, true, 0);
    if (ZKRenderFields_Skill* r =
            MakeSkillRecord(ZKRenderKind::SkillBlockDestroy, skill, useKind, stagger, shown))
    {
        // The extra field is set before queueing, while the record is still in this method's
        // hands.
        r->SecondFlag = secondFlag;
        EnqueueSkillRecord(r);
    }
    return true;
}

bool ZKSkillExecuter::HasRandomTarget(const ZKSkillInstance& skill)
{
    // Uses the same collection as PickRandomInRect, so a yes here means the pick finds a block on
    // an unchanged board, given a random source. It takes no draw and leaves the shared list
    // empty.
    CollectInRect(skill, GetSkillArea(skill));
    const bool found = HasCandidates();
    m_candidates.clear();
    return found;
}
