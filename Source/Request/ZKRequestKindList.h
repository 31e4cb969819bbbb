#pragma once

// Every contents request of the game, once: value, kind member, record stem.
// The kind enumeration, the record traits, the handler and receiver tables and
// the tests that visit every kind all expand from this list. The records are
// ZK<Stem>Request and ZK<Stem>Response; the handler is named after the stem.
#define ZK_REQUEST_KINDS(X)                                                                                  \
    X(1, Login, Login)                                                                                       \
    X(2, CreateAccount, CreateAccount)                                                                       \
    X(3, UpdateDailyContents, UpdateDailyContents)                                                           \
    X(4, GetAchievementReward, GetAchievementReward)                                                         \
    X(5, GetPremiumTicketReward, GetPremiumTicketReward)                                                     \
    X(6, GetMailList, GetMailList)                                                                           \
    X(7, RemoveMail, RemoveMail)                                                                             \
    X(8, UpdateQuest, UpdateQuest)                                                                           \
    X(9, ClearQuest, ClearQuest)                                                                             \
    X(10, GetNormalDailyReward, GetNormalDailyReward)                                                        \
    X(11, GetSummerEventDailyReward, GetSummerEventDailyReward)                                              \
    X(12, GetBeginUserReward, GetBeginUserReward)                                                            \
    X(13, GetBugFixReward, GetBugFixReward)                                                                  \
    X(14, StartTutorial, StartTutorial)                                                                      \
    X(15, ClearTutorial, ClearTutorial)                                                                      \
    X(16, EnterNormalStage_Level, EnterNormalStageLevel)                                                     \
    X(17, ClearNormalStage_Level, ClearNormalStageLevel)                                                     \
    X(18, FailedNormalStage_Level, FailedNormalStageLevel)                                                   \
    X(19, RevivalNormalStage_Level, RevivalNormalStageLevel)                                                 \
    X(20, EnterNormalStage_Infinite, EnterNormalStageInfinite)                                               \
    X(21, ClearNormalStage_Infinite, ClearNormalStageInfinite)                                               \
    X(22, FailedNormalStage_Infinite, FailedNormalStageInfinite)                                             \
    X(23, RevivalNormalStage_Infinite, RevivalNormalStageInfinite)                                           \
    X(24, EnterPuzzleStage_Level, EnterPuzzleStageLevel)                                                     \
    X(25, ClearPuzzleStage_Level, ClearPuzzleStageLevel)                                                     \
    X(26, FailedPuzzleStage_Level, FailedPuzzleStageLevel)                                                   \
    X(27, EnterTriPeaksStage_Level, EnterTriPeaksStageLevel)                                                 \
    X(28, ClearTriPeaksStage_Level, ClearTriPeaksStageLevel)                                                 \
    X(29, FailedTriPeaksStage_Level, FailedTriPeaksStageLevel)                                               \
    X(30, EnterMergeMatch, EnterMergeMatch)                                                                  \
    X(31, ClearMergeMatch, ClearMergeMatch)                                                                  \
    X(32, FailedMergeMatch, FailedMergeMatch)                                                                \
    X(33, GetRankRewardMergeMatch, GetRankRewardMergeMatch)                                                  \
    X(34, EnterPvp, EnterPvp)                                                                                \
    X(35, ResultPvp, ResultPvp)                                                                              \
    X(36, GetRankRewardPvp, GetRankRewardPvp)                                                                \
    X(37, GetClearBonusReward, GetClearBonusReward)                                                          \
    X(38, GetStarChestReward, GetStarChestReward)                                                            \
    X(39, ChangeStarChestSeason, ChangeStarChestSeason)                                                      \
    X(40, EquipCharacterCostume, EquipCharacterCostume)                                                      \
    X(41, EquipCharacterGuitar, EquipCharacterGuitar)                                                        \
    X(42, EquipCharacterAccessory, EquipCharacterAccessory)                                                  \
    X(43, ChangeAlbum, ChangeAlbum)                                                                          \
    X(44, GetAvatarCollectionReward, GetAvatarCollectionReward)                                              \
    X(45, BuyAlbumDeco, BuyAlbumDeco)                                                                        \
    X(46, RewardNormalItemByMail, RewardNormalItemByMail)                                                    \
    X(47, GetCashShopItemList, GetCashShopItemList)                                                          \
    X(48, BuyHeart, BuyHeart)                                                                                \
    X(49, BuyCashItem, BuyCashItem)                                                                          \
    X(50, RestoreCashItem, RestoreCashItem)                                                                  \
    X(51, BuyShopItem, BuyShopItem)                                                                          \
    X(52, RewardAdsHeart, RewardAdsHeart)                                                                    \
    X(53, RewardAdsPuzzleTicket, RewardAdsPuzzleTicket)                                                      \
    X(54, RewardAdsTriPeaksTicket, RewardAdsTriPeaksTicket)                                                  \
    X(55, RewardAdsMergeMatchTicket, RewardAdsMergeMatchTicket)                                              \
    X(56, GetMusicPlayReward, GetMusicPlayReward)                                                            \
    X(57, GetBalloonReward, GetBalloonReward)                                                                \
    X(58, GetLadderGameReward, GetLadderGameReward)                                                          \
    X(59, GetFreeWeaponAdsReward, GetFreeWeaponAdsReward)                                                    \
    X(60, GetWeaponGotchaReward, GetWeaponGotchaReward)                                                      \
    X(61, UseConsumeItem, UseConsumeItem)                                                                    \
    X(62, GetSNSReward, GetSNSReward)                                                                        \
    X(63, ChangeSNSImage, ChangeSNSImage)                                                                    \
    X(64, SaveLocalData, SaveLocalData)                                                                      \
    X(65, CheatKey, CheatKey)
