/*
 * Builds the block AIs from the start rows and finds them again by actor id. Attach empties the
 * set first, then binds each accepted row to an actor that the ZKActorManager keeps owning. Find
 * serves both the duplicate test while attaching and the later question whether an actor plays by
 * itself.
 */
#include "ZKActorAISet.h"

#include "ZKActorManager.h"
#include "engine/Log.h"

#include <string>

engine::Status ZKActorAISet::Attach(ZKActorManager& actors, std::span<const ZKActorAIRow> rows,
                                    bool isBotMatch, const ZKBlockAI::References& shared)
{
    Release();
    m_entries.reserve(rows.size());
    for (const ZKActorAIRow& row : rows)
    {
        ZKActor* actor = actors.FindActorById(row.ActorId);
        if (actor == nullptr || Find(row.ActorId) != nullptr)
        {
            engine::Log::Warning("AI row for actor " + std::to_string(row.ActorId) +
                                 (actor == nullptr ? " names no actor" : " repeats an actor") + "; skipped");
            continue;
        }
        ZKBlockAI::References refs = shared;
        refs.Actor = actor;
        // Added as unsigned so that a sum beyond the int32_t range wraps instead of being
        // undefined: seed 2147483647 with actor id 1 gives -2147483648.
        refs.DecisionSeed = static_cast<int32_t>(static_cast<uint32_t>(shared.DecisionSeed) +
                                                 static_cast<uint32_t>(row.ActorId));
        const ZKAIData* data = shared.Table != nullptr ? shared.Table->GetDataByUID(row.AIDataUid) : nullptr;
        auto ai = std::make_unique<ZKBlockAI>();
        if (!ai->Init(refs, data))
        {
            // The AI that failed is not in the list yet; this drops the ones made for earlier
            // rows, so an error leaves the set empty.
            Release();
            return engine::MakeError("the bot of actor " + std::to_string(row.ActorId) +
                                     " lacks the board, finder, play area or command sink");
        }
        ai->IsOn = isBotMatch && actor->GetSide() == ZKActorSide::Enemy;
        m_entries.push_back({row.ActorId, std::move(ai)});
    }
    return {};
}

void ZKActorAISet::Release()
{
    for (Entry& e : m_entries)
        e.AI->Release();
    m_entries.clear();
}

ZKBlockAI* ZKActorAISet::Find(int32_t actorId) const
{
    for (const Entry& e : m_entries)
        if (e.ActorId == actorId)
            return e.AI.get();
    return nullptr;
}

bool ZKActorAISet::IsAutoPlay(int32_t actorId) const
{
    const ZKBlockAI* ai = Find(actorId);
    return ai != nullptr && ai->IsOn;
}
