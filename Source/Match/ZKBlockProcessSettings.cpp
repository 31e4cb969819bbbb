/*
 * Fills the block process settings from the game property record and, when there is one, the
 * contents common record. It copies base, writes the table values over the copy and returns it, so
 * base stays as it was. The shorter overload does the same with freshly made defaults as base.
 */
#include "ZKBlockProcessSettings.h"

#include "ZKContentsCommonData.h"
#include "ZKGamePropertyData.h"

ZKBlockProcessSettings ZKBlockProcessSettings::FromProperties(const ZKGamePropertyData& properties,
                                                              const ZKContentsCommonCategory* common,
                                                              const ZKBlockProcessSettings& base)
{
    ZKBlockProcessSettings s = base;
    s.FinishDirectChangeRandomSpecialBlock = properties.m_FinishDirectChangeRandomSpecialBlock;
    s.FinishDirectChangeRandomSpecialBlockAcceleration =
        properties.m_FinishDirectChangeRandomSpecialBlockAcceleration;
    // Copied without a lower bound; GetFinishSpecialsPerRound raises a value below 1 to 1 when it
    // is read.
    s.FinishTimeDirectPerSpecialBlockCount = properties.m_FinishTimeDirectPerSpecialBlockCount;
    s.FinishTimeDirectTimeIntervalPerBlock = properties.m_FinishTimeDirectTimeIntervalPerBlock;
    s.MaxShuffleLoopCount = properties.m_MaxShuffleLoopCount;
    s.MaxShuffleLoopCountForSettingBoard = properties.m_MaxShuffleLoopCountForSettingBoard;
    // The property list replaces the one from base as a whole: {10, 20} in base and {5} in the
    // properties give {5}, and an empty property list leaves an empty one.
    s.MergeMatchFinishTimeBlockPointList.assign(properties.m_MergeMatchFinishTimeBlockPointList.begin(),
                                                properties.m_MergeMatchFinishTimeBlockPointList.end());
    s.WillExecuteSpecialForCandyMergeBlockCount = properties.m_WillExecuteSpecialForCandyMergeBlockCount;
    // The gimmick reactions' spacing and the Merge Match point and gold lists.
    s.BigCandy2x2DirectIntervalByDistance = properties.m_BigCandy2x2DirectIntervalByDistance;
    s.GimmickLinkBrickDestroyIntervalTime = properties.m_GimmickLinkBrickDestroyIntervalTime;
    s.GimmickMushroomDestroyDelayTime = properties.m_GimmickMushroomDestroyDelayTime;
    s.DryerDestroyIntervalPerBlock = properties.m_DryerDestroyIntervalPerBlock;
    s.GimmickTrainMoveStartDelay = properties.m_GimmickTrainMoveStartDelay;
    s.GimmickCarMoveStartDelay = properties.m_GimmickCarMoveStartDelay;
    s.MergeMatchBoardBlockPointList.assign(properties.m_MergeMatchBoardBlockPointList.begin(),
                                           properties.m_MergeMatchBoardBlockPointList.end());
    s.MergeMatchMakeBlockGoldList.assign(properties.m_MergeMatchMakeBlockGoldList.begin(),
                                         properties.m_MergeMatchMakeBlockGoldList.end());
    // Without the common record the gold fields keep what base holds: 0 with the defaults, but
    // older amounts when base is an earlier result that had them.
    if (common != nullptr)
    {
        s.GoldPerNotChangedRemainTurn = common->IngameClearRewardGoldPerNotChangeRemainMoveTurn;
        s.GoldPerSpecialWing = common->IngameClearRewardGoldPerSpecialBlockWing;
        s.GoldPerSpecialStripe = common->IngameClearRewardGoldPerSpecialBlockStripe;
        s.GoldPerSpecialDiamondBomb = common->IngameClearRewardGoldPerSpecialBlockDiamondBomb;
        s.GoldPerSpecialCandyRainbow = common->IngameClearRewardGoldPerSpecialBlockCandyRainbow;
    }
    return s;
}

ZKBlockProcessSettings ZKBlockProcessSettings::FromProperties(const ZKGamePropertyData& properties,
                                                              const ZKContentsCommonCategory* common)
{
    // The temporary base lives until the call returns, and the result is a copy, so nothing refers
    // to it afterwards.
    return FromProperties(properties, common, ZKBlockProcessSettings{});
}
