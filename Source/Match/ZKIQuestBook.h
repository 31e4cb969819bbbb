#pragma once

#include "ZKBoardTypes.h"

#include <cstdint>

// The player's quests as the block process counts them: the player data
// answers it in a play; the skill demonstration and tests have none. What
// the play itself counted is the play's statistics (the info's PlayStats).
class ZKIQuestBook
{
public:
    virtual ~ZKIQuestBook() = default;

    struct Quest
    {
        uint32_t Id = 0;
        int32_t StoredValue = 0; // progress from earlier plays
        int32_t Goal = 0;
    };

    // Whether quests are open to the player at all.
    virtual bool IsOpen() const = 0;
    // The unfinished quest of a count kind; false when there is none.
    virtual bool FindOpenQuest(ZKQuestCountKind kind, Quest& out) const = 0;
};
