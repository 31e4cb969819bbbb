/*
 * Declares the records behind the game-wide rule values and the category object that holds them.
 * Each record is a field-list macro handed to ZK_TAG_CLASS, so one list supplies the kind, member
 * type, member name, quoted name and an optional default. ZKContentsCommonCategory carries single
 * values as its own fields and repeated ones as lists, many of them made of the small records
 * declared before it. After a load, the linking step reads its PVP rank bot rows to fill two game
 * constants. Items, rewards and AI are referred to by plain ids, not pointers.
 */
#pragma once

// The single record of game-wide rule values the designers tune in the
// tables: save pacing, hearts, rewards, the modes and their rank brackets,
// bots, matching rules and the items of a new account.

#include "ZKChestData.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>

// The number in each block name equals its value, 0 to 12. MaxType repeats 12, so it names the
// highest block and is not a count: a loop over all blocks has to include MaxType, which makes 13
// passes. Adding a MergeMatchBlock13 means raising MaxType to 13 as well. Because two names share
// 12, a switch cannot have a case for both, and the value 12 alone does not tell which name was
// meant.
#define ZK_MERGE_MATCH_BLOCK_TYPES(X)                                                                        \
    X(MergeMatchBlock0, 0)                                                                                   \
    X(MergeMatchBlock1, 1)                                                                                   \
    X(MergeMatchBlock2, 2)                                                                                   \
    X(MergeMatchBlock3, 3)                                                                                   \
    X(MergeMatchBlock4, 4)                                                                                   \
    X(MergeMatchBlock5, 5)                                                                                   \
    X(MergeMatchBlock6, 6)                                                                                   \
    X(MergeMatchBlock7, 7)                                                                                   \
    X(MergeMatchBlock8, 8)                                                                                   \
    X(MergeMatchBlock9, 9)                                                                                   \
    X(MergeMatchBlock10, 10)                                                                                 \
    X(MergeMatchBlock11, 11)                                                                                 \
    X(MergeMatchBlock12, 12)                                                                                 \
    X(MaxType, 12)
// ZKMMRankBotData has a field of this type, so the enum has to be declared ahead of that record.
ZK_TAG_ENUM(ZKMergeMatchBlockType, ZK_MERGE_MATCH_BLOCK_TYPES)

#define ZK_MENU_OPEN_CONDITION_TYPES(X) X(ClearStageIndex, 0) X(EnterStageIndex, 1)
ZK_TAG_ENUM(ZKMenuOpenConditionType, ZK_MENU_OPEN_CONDITION_TYPES)

#define ZK_START_CONDITION_TYPES(X) X(None, 0) X(StageClear, 1)
ZK_TAG_ENUM(ZKStartConditionType, ZK_START_CONDITION_TYPES)

#define ZK_INIT_GIVE_ITEM_DATA_FIELDS(F)                                                                     \
    F(UInt, uint32_t, ItemLinkUID, "ItemLinkUID")                                                            \
    F(Int, int32_t, Count, "Count")
class ZKInitGiveItemData final : public ZKTagData
{
    // Says which item and how many, but not which group of starting items it belongs to. That
    // follows from the list it sits in: ZKContentsCommonCategory has five of them, for normal,
    // music, weapon, portrait and emotion items. A row moved to another list keeps its fields but
    // changes its group.
    ZK_TAG_CLASS(ZKInitGiveItemData, ZKTagData, "InitGiveItemData", ZK_INIT_GIVE_ITEM_DATA_FIELDS)
};

// The item field is named ItemLinkID here and ItemLinkUID in ZKInitGiveItemData, so rows of the
// two records are not interchangeable although both pair an item with a count. Rate belongs to the
// single row; the record states no total that the rates of a list must add up to.
#define ZK_WEAPON_GOTCHA_REWARD_DATA_FIELDS(F)                                                               \
    F(UInt, uint32_t, ItemLinkID, "ItemLinkID")                                                              \
    F(Int, int32_t, Count, "Count")                                                                          \
    F(Float, float, Rate, "Rate")
// Held in WeaponGotchaRewardDataList of ZKContentsCommonCategory. Because that field leads to it,
// the type needs no line of its own in ZKContentRootClasses.
class ZKWeaponGotchaRewardData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKWeaponGotchaRewardData, ZKTagData, "WeaponGotchaRewardData",
                 ZK_WEAPON_GOTCHA_REWARD_DATA_FIELDS)
};

// A rank bracket: the first entry whose Rank is at least the player's applies.
#define ZK_MM_RANK_REWARD_DATA_FIELDS(F)                                                                     \
    F(Int, int32_t, Rank, "Rank")                                                                            \
    F(UInt, uint32_t, RewardID, "RewardID")
// With entries of Rank 1, 3 and 10 in that order, a player at rank 2 fails the first, since 1 is
// below 2, and gets the RewardID of the second, since 3 is at least 2. Rank 11 matches none of
// them. The first match wins, so the entries have to be in rising order: with 10 placed first,
// ranks 1 to 10 would all receive its reward.
class ZKMMRankRewardData final : public ZKTagData
{
    // Serves two lists of the category, MMRankRewardDataList and PvpRankRewardDataList, so a field
    // added for one mode appears in the rows of the other as well.
    ZK_TAG_CLASS(ZKMMRankRewardData, ZKTagData, "MMRankRewardData", ZK_MM_RANK_REWARD_DATA_FIELDS)
};

// MinValue and MaxValue are separate signed numbers, and the record itself does not order them. A
// row should keep MinValue at or below MaxValue, since the linking step takes the lowest MinValue
// and the highest MaxValue without comparing the two with each other.
#define ZK_MM_RANK_BOT_DATA_FIELDS(F)                                                                        \
    F(Int, int32_t, Count, "Count")                                                                          \
    F(Int, int32_t, MinValue, "MinValue")                                                                    \
    F(Int, int32_t, MaxValue, "MaxValue")                                                                    \
    F(Enum, ZKMergeMatchBlockType, MergeMatchBlockType, "MergeMatchBlockType")
// Shared by MMRankBotDataList and PvpRankBotDataList. LinkQuestsAndBots walks just the PVP list:
// rows of 10 to 100 and 80 to 300 give MinPvpRankBotValue 10 and MaxPvpRankBotValue 300, provided
// the constants started outside that span. Widening a PVP row can therefore move a game constant,
// while the same edit in the other list does not.
class ZKMMRankBotData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKMMRankBotData, ZKTagData, "MMRankBotData", ZK_MM_RANK_BOT_DATA_FIELDS)
};

// A rule has a StartScore but no end score, so where it stops applying can only follow from
// another rule or from the code that reads the list. Fields and weapons are lists, so one rule can
// name several of each, while the AI is a single id. The lists hold ids, not records, so using one
// takes a lookup in the table it refers to.
#define ZK_PVP_MATCHING_RULE_DATA_FIELDS(F)                                                                  \
    F(Int, int32_t, StartScore, "StartScore")                                                                \
    F(List, uint32_t, PvpFieldList, "PvpFieldList")                                                          \
    F(UInt, uint32_t, PlayerAIRefUID, "PlayerAIRefUID")                                                      \
    F(List, uint32_t, WeaponIDList, "WeaponIDList")
// Two lists of the category are made of this record, PvpMatchingRuleDataList and
// PvpMatchingRuleDataListG2. They are separate fields, so a rule changed in one leaves the other
// as it was.
class ZKPvpMatchingRuleData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKPvpMatchingRuleData, ZKTagData, "PvpMatchingRuleData", ZK_PVP_MATCHING_RULE_DATA_FIELDS)
};

// Name and Country are stored as text; portrait, weapon and AI are ids. The AI field is called
// AIRefUID here but PlayerAIRefUID in the matching rule. Score, Win and Lose are independent
// numbers, none derived from another, so changing the wins of a row does not move its score.
#define ZK_PVP_BATTLE_BOT_DATA_FIELDS(F)                                                                     \
    F(String, std::string, Name, "Name")                                                                     \
    F(Int, int32_t, Score, "Score")                                                                          \
    F(Int, int32_t, Win, "Win")                                                                              \
    F(Int, int32_t, Lose, "Lose")                                                                            \
    F(String, std::string, Country, "Country")                                                               \
    F(UInt, uint32_t, PortraitID, "PortraitID")                                                              \
    F(UInt, uint32_t, WeaponID, "WeaponID")                                                                  \
    F(UInt, uint32_t, AIRefUID, "AIRefUID")
// Describes one opponent with a name and results of its own, where ZKMMRankBotData gives a count
// and a value range. The category keeps these rows in PvpBattleBotDataList, which the linking step
// does not read, so their scores have no effect on MinPvpRankBotValue or MaxPvpRankBotValue.
class ZKPvpBattleBotData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKPvpBattleBotData, ZKTagData, "PvpBattleBotData", ZK_PVP_BATTLE_BOT_DATA_FIELDS)
};

// Registered with the tag types though no table holds them yet.
#define ZK_MENU_OPEN_COND_DATA_FIELDS(F)                                                                     \
    F(Enum, ZKMenuOpenConditionType, MenuOpenConditionType, "MenuOpenConditionType")                         \
    F(UInt, uint32_t, ThemeLinkID, "ThemeLinkID")                                                            \
    F(UInt, uint32_t, FieldStageLinkID, "FieldStageLinkID")                                                  \
    F(Int, int32_t, FieldStageLevel, "FieldStageLevel")
// No field in this header has this type, so following the members of ZKContentsCommonCategory does
// not lead to it. ZKContentRootClasses names it directly instead; without that line it would drop
// out of the root list that registration walks.
class ZKMenuOpenCondData final : public ZKTagData
{
    // FieldStageLinkID is an unsigned id and FieldStageLevel a signed level, so the two are not
    // alternatives for the same number. The condition type has no neutral value: ClearStageIndex
    // is 0, so a zeroed record reads as a clear-stage condition and not as no condition.
    ZK_TAG_CLASS(ZKMenuOpenCondData, ZKTagData, "MenuOpenCondData", ZK_MENU_OPEN_COND_DATA_FIELDS)
};

// The two values are general unsigned slots whose meaning the record does not fix. Negative
// numbers do not fit them: -1 converted to uint32_t becomes 4294967295. None is 0 in
// ZKStartConditionType, so a zeroed type stands for no condition, unlike in ZKMenuOpenCondData.
#define ZK_START_CONDITION_DATA_FIELDS(F)                                                                    \
    F(Enum, ZKStartConditionType, StartConditionType, "StartConditionType")                                  \
    F(UInt, uint32_t, StartConditionValue1, "StartConditionValue1")                                          \
    F(UInt, uint32_t, StartConditionValue2, "StartConditionValue2")
// Registered in the same way as ZKMenuOpenCondData, through its own line in ZKContentRootClasses,
// because no member in this header leads to it.
class ZKStartConditionData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKStartConditionData, ZKTagData, "StartConditionData", ZK_START_CONDITION_DATA_FIELDS)
};

// Values not given by a table keep these defaults (the start reward counts are
// 1, everything else 0 or empty).
#define ZK_CONTENTS_COMMON_CATEGORY_FIELDS(F)                                                                \
    F(Int, int32_t, MinServerSaveClearStageCount, "MinServerSaveClearStageCount")                            \
    F(Int, int32_t, MaxServerSaveClearStageCount, "MaxServerSaveClearStageCount")                            \
    F(Int, int32_t, MinServerSaveInterTimeSec, "MinServerSaveInterTimeSec")                                  \
    F(Int, int32_t, MaxServerSaveInterTimeSec, "MaxServerSaveInterTimeSec")                                  \
    F(Int, int32_t, ForceServerSaveGoldGap, "ForceServerSaveGoldGap")                                        \
    F(Int, int32_t, HeartFillIntervalSec, "HeartFillIntervalSec")                                            \
    F(Int, int32_t, HeartMaxCount, "HeartMaxCount")                                                          \
    F(Int, int32_t, HeartMaxUpCount, "HeartMaxUpCount")                                                      \
    F(Int, int32_t, CollectMailLifeTimeSec, "CollectMailLifeTimeSec")                                        \
    F(Int, int32_t, MusicPlayRewardCount, "MusicPlayRewardCount")                                            \
    F(Int, int32_t, MusicPlayRewardMaxTimeSec, "MusicPlayRewardMaxTimeSec")                                  \
    F(Int, int32_t, MusicPlayRewardGetInterverTimeSec, "MusicPlayRewardGetInterverTimeSec")                  \
    F(Int, int32_t, PiggyBankStartClearLevel, "PiggyBankStartClearLevel")                                    \
    F(Int, int32_t, PiggyBankCanBuyGoldAmount, "PiggyBankCanBuyGoldAmount")                                  \
    F(Int, int32_t, PiggyBankMaxSaveGoldAmount, "PiggyBankMaxSaveGoldAmount")                                \
    F(Int, int32_t, PiggyBankRewardGoldMulFactor_Normal, "PiggyBankRewardGoldMulFactor_Normal")              \
    F(Int, int32_t, PiggyBankRewardGoldMulFactor_Super, "PiggyBankRewardGoldMulFactor_Super")                \
    F(Int, int32_t, PiggyBankRewardGoldMulFactor_Hard, "PiggyBankRewardGoldMulFactor_Hard")                  \
    F(Int, int32_t, PremiumTicketDurationDay, "PremiumTicketDurationDay")                                    \
    F(Int, int32_t, PremiumContinueTicketMailLifeTimeSec, "PremiumContinueTIcketMailLifeTimeSec")            \
    F(Int, int32_t, MaxBalloonRewardCount, "MaxBalloonRewardCount")                                          \
    F(Int, int32_t, MaxBalloonRewardCountGold, "MaxBalloonRewardCountGold")                                  \
    F(Int, int32_t, BalloonRewardNextRewardOpenTimeSec, "BalloonRewardNextRewardOpenTimeSec")                \
    F(Int, int32_t, SaleShopOpenLevelInterval, "SaleShopOpenLevelInterval")                                  \
    F(Int, int32_t, SaleShopMaintainTimeSec, "SaleShopMaintainTimeSec")                                      \
    F(Int, int32_t, InitInstaLikeCountMin, "InitInstaLikeCountMin")                                          \
    F(Int, int32_t, InitInstaLikeCountMax, "InitInstaLikeCountMax")                                          \
    F(Int, int32_t, InstaLikeCountFillIntervalSec, "InstaLikeCountFillIntervalSec")                          \
    F(Int, int32_t, InstaRewardGold, "InstaRewardGold")                                                      \
    F(Int, int32_t, InstaNormalStageClearInterval, "InstaNormalStageClearInterval")                          \
    F(Class, ZKInstaExplainTextData, Mini_Puzzle_InstaExplainText, "Mini_Puzzle_InstaExplainText")           \
    F(Class, ZKInstaExplainTextData, Mini_TPS_InstaExplainText, "Mini_TPS_InstaExplainText")                 \
    F(Class, ZKInstaExplainTextData, LevelClear_InstaExplainText, "LevelClear_InstaExplainText")             \
    F(Class, ZKInstaExplainTextData, LevelClear_InstaExplainText_Img1, "LevelClear_InstaExplainText_Img1")   \
    F(Class, ZKInstaExplainTextData, LevelClear_InstaExplainText_Img2, "LevelClear_InstaExplainText_Img2")   \
    F(Class, ZKInstaExplainTextData, PvpReward_InstaExplainText, "PvpReward_InstaExplainText")               \
    F(Class, ZKInstaExplainTextData, PvpReward_InstaExplainText_Img1, "PvpReward_InstaExplainText_Img1")     \
    F(Class, ZKInstaExplainTextData, PvpReward_InstaExplainText_Img2, "PvpReward_InstaExplainText_Img2")     \
    F(Int, int32_t, RevivalCost, "RevivalCost")                                                              \
    F(Int, int32_t, RemainTurnWarningTurn, "RemainTurnWarningTurn")                                          \
    F(Int, int32_t, UseBoostStartLevel, "UseBoostStartLevel")                                                \
    F(Int, int32_t, UseConsumeStartLevel, "UseConsumeStartLevel")                                            \
    F(Int, int32_t, BeginUserRewardStartLevel, "BeginUserRewardStartLevel")                                  \
    F(UInt, uint32_t, BeginUserRewardID, "BeginUserRewardID")                                                \
    F(UInt, uint32_t, CollectionErrorRewardID, "CollectionErrorRewardID")                                    \
    F(Int, int32_t, RevivalMoveTurn, "RevivalMoveTurn")                                                      \
    F(Int, int32_t, IngamePvpWinRewardGold, "IngamePvpWinRewardGold")                                        \
    F(Int, int32_t, IngameClearRewardGoldNormal, "IngameClearRewardGoldNormal")                              \
    F(Int, int32_t, IngameClearRewardGoldHard, "IngameClearRewardGoldHard")                                  \
    F(Int, int32_t, IngameClearRewardGoldSuper, "IngameClearRewardGoldSuper")                                \
    F(Int, int32_t, IngameClearRewardGoldDaily, "IngameClearRewardGoldDaily")                                \
    F(Int, int32_t, IngameClearRewardChocoNormal, "IngameClearRewardChocoNormal")                            \
    F(Int, int32_t, IngameClearRewardChocoHard, "IngameClearRewardChocoHard")                                \
    F(Int, int32_t, IngameClearRewardChocoSuper, "IngameClearRewardChocoSuper")                              \
    F(List, uint32_t, LadderRewardIDList, "LadderRewardIDList")                                              \
    F(Int, int32_t, LadderRewardStartStageLevel, "LadderRewardStartStageLevel")                              \
    F(Int, int32_t, LadderRewardAdsFillIntervalTimeSec, "LadderRewardAdsFillIntervalTimeSec")                \
    F(Int, int32_t, LadderMaxRewardAdsCount, "LadderMaxRewardAdsCount")                                      \
    F(Int, int32_t, PvpFreeWeaponMaxRewardAdsCount, "PvpFreeWeaponMaxRewardAdsCount")                        \
    F(Int, int32_t, SummereventMailRewardItemCount, "SummereventMailRewardItemCount")                        \
    F(Int, int32_t, SummereventOpenClearLevel, "SummereventOpenClearLevel")                                  \
    F(Int, int32_t, IngameClearRewardWatermeloneNormal, "IngameClearRewardWatermeloneNormal")                \
    F(Int, int32_t, IngameClearRewardWatermeloneHard, "IngameClearRewardWatermeloneHard")                    \
    F(Int, int32_t, IngameClearRewardWatermeloneSuper, "IngameClearRewardWatermeloneSuper")                  \
    F(Float, float, IngameClearRewardGoldAdsMulFactor, "IngameClearRewardGoldAdsMulFactor")                  \
    F(Int, int32_t, IngameClearRewardGoldPerNotChangeRemainMoveTurn,                                         \
      "IngameClearRewardGoldPerNotChangeRemainMoveTurn")                                                     \
    F(Int, int32_t, IngameClearRewardGoldPerSpecialBlockWing, "IngameClearRewardGoldPerSpecialBlockWing")    \
    F(Int, int32_t, IngameClearRewardGoldPerSpecialBlockStripe,                                              \
      "IngameClearRewardGoldPerSpecialBlockStripe")                                                          \
    F(Int, int32_t, IngameClearRewardGoldPerSpecialBlockDiamondBomb,                                         \
      "IngameClearRewardGoldPerSpecialBlockDiamondBomb")                                                     \
    F(Int, int32_t, IngameClearRewardGoldPerSpecialBlockCandyRainbow,                                        \
      "IngameClearRewardGoldPerSpecialBlockCandyRainbow")                                                    \
    F(Int, int32_t, IngameClearStartRewardCountNormal, "IngameClearStartRewardCount", 1)                     \
    F(Int, int32_t, IngameClearStartRewardCountHard, "IngameClearStartRewardCountHard", 1)                   \
    F(Int, int32_t, IngameClearStartRewardCountSuper, "IngameClearStartRewardCountSuper", 1)                 \
    F(Int, int32_t, SteminaImmediateBuyCost, "SteminaImmediateBuyCost")                                      \
    F(Int, int32_t, SteminaImmediateBuyReawrdCount, "SteminaImmediateBuyReawrdCount")                        \
    F(Int, int32_t, PuzzleContentsOpenStageClearLevel, "PuzzleContentsOpenStageClearLevel")                  \
    F(Int, int32_t, PuzzleContentsOpenClearLevelInterval, "PuzzleContentsOpenClearLevelInterval")            \
    F(Int, int32_t, PuzzleContentsUseTicketCount, "PuzzleContentsUseTicketCount")                            \
    F(Int, int32_t, PuzzleContentsLevelCountPerTheme, "PuzzleContentsLevelCountPerTheme")                    \
    F(Int, int32_t, PuzzleContentsResetIntervalDay, "PuzzleContentsResetIntervalDay")                        \
    F(Int, int32_t, PuzzleContentsClearLevelRewardGold, "PuzzleContentsClearLevelRewardGold")                \
    F(UInt, uint32_t, PuzzleContentsAlternativeRewardID, "PuzzleContentsAlternativeRewardID")                \
    F(Int, int32_t, TriPeaksOpenStageClearLevel, "TriPeaksOpenStageClearLevel")                              \
    F(Int, int32_t, TriPeaksUseTicketCount, "TriPeaksUseTicketCount")                                        \
    F(Int, int32_t, TriPeaksLevelCountPerTheme, "TriPeaksLevelCountPerTheme")                                \
    F(Int, int32_t, TriPeaksResetIntervalDay, "TriPeaksResetIntervalDay")                                    \
    F(Int, int32_t, TriPeaksClearLevelRewardGold, "TriPeaksClearLevelRewardGold")                            \
    F(List, ZKInitGiveItemData, InitGiveNormalItemDataList, "InitGiveItemDataList")                          \
    F(List, ZKInitGiveItemData, InitGiveMusicItemDataList, "InitGiveMusicItemDataList")                      \
    F(List, ZKInitGiveItemData, InitGiveWeaponItemDataList, "InitGiveWeaponItemDataList")                    \
    F(List, ZKInitGiveItemData, InitGivePortraitItemDataList, "InitGivePortraitItemDataList")                \
    F(List, ZKInitGiveItemData, InitGiveEmotionItemDataList, "InitGiveEmotionItemDataList")                  \
    F(Int, int32_t, WeaponGotchaTimeIntervalSec, "WeaponGotchaTimeIntervalSec")                              \
    F(List, ZKWeaponGotchaRewardData, WeaponGotchaRewardDataList, "WeaponGotchaRewardDataList")              \
    F(Int, int32_t, MMOpenClearLevel, "MMOpenClearLevel")                                                    \
    F(Int, int32_t, MMUseTicketCount, "MMUseTicketCount")                                                    \
    F(List, ZKMMRankRewardData, MMRankRewardDataList, "MMRankRewardDataList")                                \
    F(List, ZKMMRankBotData, MMRankBotDataList, "MMRankBotDataList")                                         \
    F(Int, int32_t, PvpOpenClearLevel, "PvpOpenClearLevel")                                                  \
    F(List, ZKPvpMatchingRuleData, PvpMatchingRuleDataList, "PvpMatchingRuleDataList")                       \
    F(List, ZKPvpMatchingRuleData, PvpMatchingRuleDataListG2, "PvpMatchingRuleDataListG2")                   \
    F(List, ZKPvpBattleBotData, PvpBattleBotDataList, "PvpBattleBotDataList")                                \
    F(List, ZKMMRankRewardData, PvpRankRewardDataList, "PvpRankRewardDataList")                              \
    F(List, ZKMMRankBotData, PvpRankBotDataList, "PvpRankBotDataList")                                       \
    F(Int, int32_t, MailLifeTimeSec, "MailLifeTimeSec")                                                      \
    F(Int, int32_t, DailyRewardStartStageLevel, "DailyRewardStartStageLevel")                                \
    F(Int, int32_t, DailyRewardStartGoToHomeLevel, "DailyRewardStartGoToHomeLevel")                          \
    F(Int, int32_t, AppEvaluateFirstShowClearStageLevel, "AppEvaluateFirstShowClearStageLevel")              \
    F(Int, int32_t, AppEvaluateAfterShowDelayHour, "AppEvaluateAfterShowDelayHour")                          \
    F(Int, int32_t, AuthLoginBalloonShowDelayHour, "AuthLoginBalloonShowDelayHour")                          \
    F(Int, int32_t, PushPlayerReconnectInduceTimeHour, "PushPlayerReconnectInduceTimeHour")                  \
    F(Int, int32_t, PushContentsDisapearAlarmRemainTimeMin, "PushContentsDisapearAlarmRemainTimeMin")        \
    F(Int, int32_t, RewardAdsStaminaRewardCount, "RewardAdsStaminaReawrdCount")                              \
    F(Int, int32_t, RewardAdsRevivalFillIntervalTimeSec, "RewardAdsRevivalFillIntervalTimeSec")              \
    F(Int, int32_t, MaxRewardAdsRevivalCount, "MaxRewardAdsRevivalCount")                                    \
    F(Int, int32_t, RewardAdsHeartFillIntervalTimeSec, "RewardAdsHeartFillIntervalTimeSec")                  \
    F(Int, int32_t, MaxRewardAdsHeartCount, "MaxRewardAdsHeartCount")                                        \
    F(List, int32_t, AdsBuyInduceShowClearLevelList, "AdsBuyInduceShowClearLevelList")                       \
    F(Int, int32_t, AdsBuyInduceLevelInterval, "AdsBuyInduceLevelInterval")
// Four members have a quoted name that is not their own: PremiumContinueTicketMailLifeTimeSec,
// IngameClearStartRewardCountNormal, InitGiveNormalItemDataList and RewardAdsStaminaRewardCount.
// The quoted text is what ties a field to the table data, so it must stay as spelled when a member
// is renamed. Just the three start reward counts pass a fifth argument, the default 1. A table
// that omits IngameClearStartRewardCountHard therefore gives 1, while one that omits RevivalCost
// gives 0, which a reader cannot tell from a stored 0.
class ZKContentsCommonCategory final : public ZKTagCategory
{
    // The category is itself the record, so its values are read straight from the instance and not
    // from rows. Class fields embed one record each; List fields hold plain numbers, as
    // LadderRewardIDList does, or records. Types held this way are reached through the fields, so
    // a new one needs no root entry but must be declared before this class. Times are plain
    // int32_t values with the unit at the end of the name: 1 in PremiumTicketDurationDay spans as
    // long as 86400 in a Sec field. Min at the start of a name marks a lower bound instead.
    ZK_TAG_CATEGORY(ZKContentsCommonCategory, ZKTagCategory, "ContentsCommonCategory",
                    ZK_CONTENTS_COMMON_CATEGORY_FIELDS)
};
