#pragma once

#include "ZKAISkillEvaluator.h"

// A skill that chooses its own targets: only whether to use it now.
class ZKAISkillEvaluator_SelectRandom final : public ZKAISkillEvaluator
{
protected:
    bool Evaluate() override;
};
