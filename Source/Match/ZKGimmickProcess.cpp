/*
 * Holds what the turn gimmicks share: the references, the weighted neighbour offsets and the
 * helpers that find and test blocks. Init has to succeed before a helper is called, because they
 * follow the Board and Process pointers without a check.
 */
#include "ZKGimmickProcess.h"

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"

bool ZKGimmickProcess::Init(const References& refs)
{
    if (!refs.Board || !refs.Actors || !refs.Process || !refs.Random || !refs.Render || !refs.Info)
        return false;
    m_refs = refs;
    // The heaviest side points down, the way blocks fall by default.
    m_sideOffsets = {{0.1f, {0, -1}}, {0.25f, {-1, 0}}, {0.25f, {1, 0}}, {0.4f, {0, 1}}};
    // Each set of weights adds up to 1: the sides 0.1 + 0.25 + 0.25 + 0.4, the corners 0.2 + 0.2 +
    // 0.3 + 0.3.
    m_cornerOffsets = {{0.2f, {-1, -1}}, {0.2f, {1, -1}}, {0.3f, {-1, 1}}, {0.3f, {1, 1}}};
    return OnInit();
}

void ZKGimmickProcess::Release()
{
    m_refs = References{};
    m_found.clear();
    m_sideOffsets.clear();
    m_cornerOffsets.clear();
    OnRelease();
}

bool ZKGimmickProcess::IsSpreadable(const ZKBlock* block) const
{
    return block && m_refs.Board->IsPlayable(block->Position) && block->IsMatchable() &&
           block->Color != ZKBlockColor::Joker;
}

ZKPlayArea ZKGimmickProcess::GetActingArea() const
{
    return m_refs.Process->GetPlayArea(true);
}

const std::vector<ZKBlock*>& ZKGimmickProcess::CollectInActingArea(ZKBlockType type)
{
    m_found.clear();
    const ZKPlayArea area = GetActingArea();
    // The maxima are exclusive: MinY 0 and MaxY 9 visit rows 0 to 8.
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            if (ZKBlock* b = m_refs.Board->GetBlock(x, y); b && b->Type == type)
                m_found.push_back(b);
    return m_found;
}
