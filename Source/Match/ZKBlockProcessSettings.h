#pragma once

#include <algorithm>
#include <vector>

class ZKContentsCommonCategory;
class ZKGamePropertyData;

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

    // Gimmick reactions and between-step updates. The short moves of cars
    // and frogs are the presentation's animation lengths; they only space
    // delays.
    float GimmickLinkBrickDestroyIntervalTime = 0.05f;
    float GimmickMushroomDestroyDelayTime = 0.5f;
    float DryerDestroyIntervalPerBlock = 0.05f;
    float GimmickTrainMoveStartDelay = 0.1f;
    float FrogSpeedFactorPerJump = 1.1f;
    float FrogMaxJumpSpeed = 2.0f;
    float FrogMoveShortAnimationLength = 0.3f;
    float GimmickCarMoveStartDelay = 0.1f;
    float CarSpeedFactorPerJump = 1.1f;
    float CarMaxJumpSpeed = 2.0f;
    float CarMoveShortAnimationLength = 0.3f;

    // The finish phase and the shuffle (game property record).
    float FinishDirectChangeRandomSpecialBlock = 0.2f;
    float FinishDirectChangeRandomSpecialBlockAcceleration = 0.2f;
    int FinishTimeDirectPerSpecialBlockCount = 3;
    float FinishTimeDirectTimeIntervalPerBlock = 0.2f;
    int MaxShuffleLoopCount = 200;
    int MaxShuffleLoopCountForSettingBoard = 500;
    std::vector<int> MergeMatchFinishTimeBlockPointList;
    // Merge Match: points of a block on the board and gold of a level made, by merge level.
    std::vector<int> MergeMatchBoardBlockPointList;
    std::vector<int> MergeMatchMakeBlockGoldList;
    // Finish rewards (contents common table); 0 until the table names them.
    int GoldPerNotChangedRemainTurn = 0;
    int GoldPerSpecialWing = 0;
    int GoldPerSpecialStripe = 0;
    int GoldPerSpecialDiamondBomb = 0;
    int GoldPerSpecialCandyRainbow = 0;

    // The finish-time and shuffle tuning of the game properties, the
    // gimmick reactions' spacing, the frog's and car's start delays and the
    // Merge Match lists, and the finish gold of the contents common table
    // when there is one, over base; everything else keeps base's value (the
    // vehicles' hop factors live in the block properties). The flow calls it
    // at stage start.
    static ZKBlockProcessSettings FromProperties(const ZKGamePropertyData& properties,
                                                 const ZKContentsCommonCategory* common,
                                                 const ZKBlockProcessSettings& base);
    // The same over the defaults.
    static ZKBlockProcessSettings FromProperties(const ZKGamePropertyData& properties,
                                                 const ZKContentsCommonCategory* common = nullptr);

    float GetTotalMergeDirectTime() const
    {
        return SpecialBlockMergeDirectionTime + SpecialBlockMergeSwapTime;
    }
    // The tables refuse a count below 1; a hand-made setting that slips
    // through still sets one special off per round, so the finish ends.
    int GetFinishSpecialsPerRound() const { return std::max(1, FinishTimeDirectPerSpecialBlockCount); }
};
