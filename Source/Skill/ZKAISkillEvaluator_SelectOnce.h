#pragma once

#include "ZKAISkillEvaluator.h"

// A skill that needs one target block, chosen with the move simulation.
class ZKAISkillEvaluator_SelectOnce final : public ZKAISkillEvaluator
{
public:
    // The block the skill would be used on; none when no target is worth it.
    ZKBlock* ChooseTarget();

protected:
    bool Evaluate() override;

private:
    bool IsFilteredOut(const ZKBlock& block) const;

    std::vector<ZKBlock*> m_usable;
    std::vector<ZKBlock*> m_unusable;
};
