#pragma once

#include "ZKBlockAIMoveSimulator.h"
#include "ZKGridPoint.h"
#include "ZKSkillExecuter.h"

#include <optional>
#include <utility>

// Plays the best swap of the play area for the player, chosen by the bot's
// move simulation in its auto-matching mode.
class ZKSkillExecuter_AutoMatching final : public ZKSkillExecuter
{
public:
    // The AI row that drives the choice.
    static constexpr uint32_t AIDataUid = 275715;

    std::optional<std::pair<ZKGridPoint, ZKGridPoint>> ChooseBestMove();
    // Whether the last use exchanged the two blocks (a merge pair is left
    // to the turn's swap step).
    bool DidSwap() const { return m_swapped; }

protected:
    bool OnInit() override;
    void OnRelease() override { m_simulator.Release(); }
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;

private:
    ZKBlockAIMoveSimulator m_simulator;
    bool m_swapped = false;
};
