#pragma once

// The presentation spacings and counts the block process reads from the game
// and block property tables. They only shift render delays (and the number
// of rainbow-made specials fired at once); the board's outcome never depends
// on a delay. The defaults are the shipped table values.
struct ZKBlockProcessSettings
{
    float StripeDestroyIntervalPerBlock = 0.05f;
    float StripeBombHStartTime = 0.0f;
    float StripeBombVStartTime = 0.1f;
    float BombEffectAroundDirectDelayTime = 0.15f;
    float WingEffectAroundDirectDelayTime = 0.1f;
    float BlackBlockEffectAroundDirectDelayTime = 0.1f;
    float CandyBlockDirectionPerTime = 0.1f;
    float CandyBlockDirectionPerTimeAcceleration = 0.02f;
    float CandyBlockDestroyDelayTime = 0.2f;
    float SpecialBlockMergeDirectionTime = 0.3f;
    float SpecialBlockMergeSwapTime = 0.2f;
    float BigCandy2x2DirectIntervalByDistance = 0.05f;
    float WillExecuteSpecialForCandyMergeIntervalPerBlock = 0.1f;
    int WillExecuteSpecialForCandyMergeBlockCount = 10;
    int SkillDestroyFrogDamage = 1;
    int WingTargetMissionBonusPoint = 100;

    float GetTotalMergeDirectTime() const
    {
        return SpecialBlockMergeDirectionTime + SpecialBlockMergeSwapTime;
    }
};
