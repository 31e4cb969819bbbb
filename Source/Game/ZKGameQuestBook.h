#pragma once

// Hands a play the player's daily quests, so the block process counts into
// them and shows their progress on the board.
namespace ZKGameQuestBook
{
void Register();
} // namespace ZKGameQuestBook
