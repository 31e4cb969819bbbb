/*
 * Checks how FromProperties builds the process settings from up to three sources: the game
 * properties read from a template, an optional contents table with the gold rewards, and a base
 * that supplies what the others do not set. Each test fills the properties from text or from the
 * shipped template, stops if that fails, and then compares the resulting fields. Values are chosen
 * to differ from the base or from their neighbours, so that a field left alone or mixed up with
 * another shows.
 */
#include "ZKBlockProcessSettings.h"
#include "ZKContentsCommonData.h"
#include "ZKGamePropertyData.h"
#include "ZKPropertyTemplate.h"

#include <gtest/gtest.h>

#include <string>

TEST(ZKBlockProcessSettings, TheFinishAndShuffleTuningOfALoadedTemplateArrives)
{
    ZKGamePropertyData properties;
    const engine::Status applied =
        properties.ApplyTemplateText("name = GamePropertyData\n"
                                     "[ZKGamePropertyData]\n"
                                     "m_FinishDirectChangeRandomSpecialBlock = 0.35\n"
                                     "m_FinishDirectChangeRandomSpecialBlockAcceleration = 0.05\n"
                                     "m_FinishTimeDirectPerSpecialBlockCount = 7\n"
                                     "m_FinishTimeDirectTimeIntervalPerBlock = 0.4\n"
                                     "m_MaxShuffleLoopCount = 12\n"
                                     "m_MaxShuffleLoopCountForSettingBoard = 34\n"
                                     "m_MergeMatchFinishTimeBlockPointList = 1, 2, 3\n"
                                     "m_StripeDestroyIntervalPerBlock = 0.9\n",
                                     "test.template");
    // The test stops here on a failed load, since the comparisons below would otherwise run
    // against properties that were never filled.
    ASSERT_TRUE(applied.ok()) << applied.error().ToString();
    ZKContentsCommonCategory common;
    // The five rewards are all different, so two swapped fields could not pass unnoticed.
    common.IngameClearRewardGoldPerNotChangeRemainMoveTurn = 11;
    common.IngameClearRewardGoldPerSpecialBlockWing = 12;
    common.IngameClearRewardGoldPerSpecialBlockStripe = 13;
    common.IngameClearRewardGoldPerSpecialBlockDiamondBomb = 14;
    common.IngameClearRewardGoldPerSpecialBlockCandyRainbow = 15;
    ZKBlockProcessSettings base;
    base.SkillDestroyFrogDamage = 3;

    const ZKBlockProcessSettings s = ZKBlockProcessSettings::FromProperties(properties, &common, base);
    EXPECT_FLOAT_EQ(s.FinishDirectChangeRandomSpecialBlock, 0.35f);
    EXPECT_FLOAT_EQ(s.FinishDirectChangeRandomSpecialBlockAcceleration, 0.05f);
    EXPECT_EQ(s.FinishTimeDirectPerSpecialBlockCount, 7);
    EXPECT_FLOAT_EQ(s.FinishTimeDirectTimeIntervalPerBlock, 0.4f);
    EXPECT_EQ(s.MaxShuffleLoopCount, 12);
    EXPECT_EQ(s.MaxShuffleLoopCountForSettingBoard, 34);
    EXPECT_EQ(s.MergeMatchFinishTimeBlockPointList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.GoldPerNotChangedRemainTurn, 11);
    EXPECT_EQ(s.GoldPerSpecialWing, 12);
    EXPECT_EQ(s.GoldPerSpecialStripe, 13);
    EXPECT_EQ(s.GoldPerSpecialDiamondBomb, 14);
    EXPECT_EQ(s.GoldPerSpecialCandyRainbow, 15);
    EXPECT_EQ(s.SkillDestroyFrogDamage, 3) << "what is not finish or shuffle tuning keeps the base";
    // The template text sets this interval to 0.9, yet the result must equal the base:
    // FromProperties does not take over every property it is given.
    EXPECT_FLOAT_EQ(s.StripeDestroyIntervalPerBlock, base.StripeDestroyIntervalPerBlock);

    // The table and the base are both optional. With the same properties but no table, the reward
    // for a wing is 0 instead of 12.
    const ZKBlockProcessSettings noCommon = ZKBlockProcessSettings::FromProperties(properties);
    EXPECT_EQ(noCommon.GoldPerSpecialWing, 0) << "without the contents table the gold stays unset";
}

TEST(ZKBlockProcessSettings, TheShippedTemplateGivesTheMergeMatchFinishPoints)
{
    ZKGamePropertyData properties;
    const engine::Status applied =
        ZKPropertyTemplate::ApplyFile(std::string(ZK_ASSETS_DIR) + "/Prefab/Common/GamePropertyData.template",
                                      ZKGamePropertyData::TypeName, properties);
    ASSERT_TRUE(applied.ok()) << applied.error().ToString();
    const ZKBlockProcessSettings s = ZKBlockProcessSettings::FromProperties(properties);
    // The size is asserted first because front() and back() must not be called on an empty list.
    // Only the size and the two ends are fixed here, so a change to a point in between goes
    // unnoticed.
    ASSERT_EQ(s.MergeMatchFinishTimeBlockPointList.size(), 13u);
    EXPECT_EQ(s.MergeMatchFinishTimeBlockPointList.front(), 5);
    EXPECT_EQ(s.MergeMatchFinishTimeBlockPointList.back(), 20480);
    // This compares with the loaded property and not with a number, so the template can be retuned
    // without touching the test.
    EXPECT_EQ(s.GetFinishSpecialsPerRound(), properties.m_FinishTimeDirectPerSpecialBlockCount);
}

TEST(ZKBlockProcessSettings, TheGimmickReactionTuningAndMergeMatchListsArrive)
{
    ZKGamePropertyData properties;
    const engine::Status applied =
        properties.ApplyTemplateText("name = GamePropertyData\n"
                                     "[ZKGamePropertyData]\n"
                                     "m_BigCandy2x2DirectIntervalByDistance = 0.11\n"
                                     "m_GimmickLinkBrickDestroyIntervalTime = 0.12\n"
                                     "m_GimmickMushroomDestroyDelayTime = 0.13\n"
                                     "m_DryerDestroyIntervalPerBlock = 0.14\n"
                                     "m_GimmickTrainMoveStartDelay = 0.15\n"
                                     "m_GimmickCarMoveStartDelay = 0.16\n"
                                     "m_MergeMatchBoardBlockPointList = 0, 10, 20\n"
                                     "m_MergeMatchMakeBlockGoldList = 0, 1, 2\n",
                                     "test.template");
    ASSERT_TRUE(applied.ok()) << applied.error().ToString();
    // No base is passed, so a timing that was not copied would show the default; the six timings
    // run from 0.11 to 0.16 so that each is recognisable.
    const ZKBlockProcessSettings s = ZKBlockProcessSettings::FromProperties(properties);
    EXPECT_FLOAT_EQ(s.BigCandy2x2DirectIntervalByDistance, 0.11f);
    EXPECT_FLOAT_EQ(s.GimmickLinkBrickDestroyIntervalTime, 0.12f);
    EXPECT_FLOAT_EQ(s.GimmickMushroomDestroyDelayTime, 0.13f);
    EXPECT_FLOAT_EQ(s.DryerDestroyIntervalPerBlock, 0.14f);
    EXPECT_FLOAT_EQ(s.GimmickTrainMoveStartDelay, 0.15f);
    EXPECT_FLOAT_EQ(s.GimmickCarMoveStartDelay, 0.16f);
    // The tables pad the lists to every merge level.
    ASSERT_GE(s.MergeMatchBoardBlockPointList.size(), 3u);
    EXPECT_EQ(s.MergeMatchBoardBlockPointList[2], 20);
    ASSERT_GE(s.MergeMatchMakeBlockGoldList.size(), 3u);
    EXPECT_EQ(s.MergeMatchMakeBlockGoldList[1], 1);
}

TEST(ZKBlockProcessSettings, TheRainbowMergeBatchSizeComesFromTheProperties)
{
    ZKGamePropertyData properties;
    ASSERT_TRUE(properties
                    .ApplyTemplateText("name = GamePropertyData\n"
                                       "[ZKGamePropertyData]\n"
                                       "m_WillExecuteSpecialForCandyMergeBlockCount = 4\n",
                                       "test.template")
                    .ok());
    ZKBlockProcessSettings base;
    // The base says 10 and the template 4, so the result shows which one wins: a property that
    // FromProperties takes over replaces the value of the base. A null table is allowed here and
    // brings no gold.
    base.WillExecuteSpecialForCandyMergeBlockCount = 10;
    EXPECT_EQ(ZKBlockProcessSettings::FromProperties(properties, nullptr, base)
                  .WillExecuteSpecialForCandyMergeBlockCount,
              4);
}
