/*
 * Answers a play's quest lookups from the player's quest list through a factory that Register
 * installs.
 */
#include "ZKGameQuestBook.h"

#include "ZKContentsRules.h"
#include "ZKGameRequestBoot.h"
#include "ZKIQuestBook.h"
#include "ZKIngameSceneParts.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserQuestList.h"

namespace
{
class PlayerQuests final : public ZKIQuestBook
{
public:
    bool IsOpen() const override { return ZKContentsRules::IsQuestOpen(); }
    bool FindOpenQuest(ZKQuestCountKind kind, Quest& out) const override
    {
        // Fetched anew on each call, since the registry is null before the player logic step and
        // after its release.
        const ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
        const ZKUserQuestList* quests = registry ? registry->GetModuleByType<ZKUserQuestList>() : nullptr;
        // The board's quest kinds are the quest table's by number.
        const ZKQuestState* quest =
            quests ? quests->FindByComplementType(static_cast<ZKQuestComplementType>(kind)) : nullptr;
        // A finished quest counts as none, and out stays untouched.
        if (!quest || quest->IsComplete)
            return false;
        out = {quest->DuringQuestID, quest->QuestValue, quest->GetCompleteValue()};
        return true;
    }
};
} // namespace

void ZKGameQuestBook::Register()
{
    ZKIngameSceneParts::Get().Quests = []() -> ZKIQuestBook*
    {
        // One stateless book is shared by all callers, who must not delete it.
        static PlayerQuests quests;
        return &quests;
    };
}
