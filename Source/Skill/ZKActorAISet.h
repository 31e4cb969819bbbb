#pragma once

#include "ZKBlockAI.h"
#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class ZKActorManager;

// One player of the start info as far as its AI goes: the actor and the AI
// row it names.
struct ZKActorAIRow
{
    int32_t ActorId = 0;
    uint32_t AIDataUid = 0;
};

// The block AIs of one play's actors, one per player of the start info.
// Every actor gets one, but only the opponent of a bot match plays by
// itself; the player's own AI stays off.
class ZKActorAISet final
{
public:
    // Drops any AIs made before, then makes one per row in order, bound to
    // the actor of the row's id and to the shared parts (their Actor is
    // ignored, and each AI's decision seed is the shared one plus its actor
    // id, so two bots never mirror each other). A uid missing from the AI
    // table gives the default profile; a row naming no actor, or an actor
    // named twice, is skipped and logged. An error, with nothing attached,
    // when a part every AI needs is missing.
    engine::Status Attach(ZKActorManager& actors, std::span<const ZKActorAIRow> rows, bool isBotMatch,
                          const ZKBlockAI::References& shared);
    void Release();

    ZKBlockAI* Find(int32_t actorId) const;
    // The actor has an AI and it is on: the flow asks it for the move.
    bool IsAutoPlay(int32_t actorId) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        int32_t ActorId = 0;
        std::unique_ptr<ZKBlockAI> AI;
    };
    std::vector<Entry> m_entries;
};
