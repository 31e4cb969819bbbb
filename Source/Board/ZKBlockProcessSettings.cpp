/*
 * Builds the block processing settings by laying loaded data over a base set. Game properties
 * replace their fields every time, the common category supplies the gold rewards when there is
 * one, and fields that neither covers keep the base value. The shorter overload runs the longer
 * one on a default-built base.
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
    s.FinishTimeDirectPerSpecialBlockCount = properties.m_FinishTimeDirectPerSpecialBlockCount;
    s.FinishTimeDirectTimeIntervalPerBlock = properties.m_FinishTimeDirectTimeIntervalPerBlock;
    s.MaxShuffleLoopCount = properties.m_MaxShuffleLoopCount;
    s.MaxShuffleLoopCountForSettingBoard = properties.m_MaxShuffleLoopCountForSettingBoard;
    // Entries copied from base are dropped, so an empty property list leaves this one empty too.
    s.MergeMatchFinishTimeBlockPointList.assign(properties.m_MergeMatchFinishTimeBlockPointList.begin(),
                                                properties.m_MergeMatchFinishTimeBlockPointList.end());
    // Without a category the five gold fields keep what base held, which for the shorter overload
    // means their defaults.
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
    return FromProperties(properties, common, ZKBlockProcessSettings{});
}
