#pragma once

// The message ids of the UI message bus: value, id member. Tool and
// simulation ids come from the editor tools.
#define ZK_MESSAGE_KINDS(X)                                                                                  \
    X(0, None)                                                                                               \
    X(1, EndStage)                                                                                           \
    X(2, RebuildStage)                                                                                       \
    X(3, StartStageImmediate)                                                                                \
    X(4, StartStageImmediateTripeaks)                                                                        \
    X(5, StartUITutorial)                                                                                    \
    X(6, FindOtherPvpUser)                                                                                   \
    X(7, DeleteFriend)                                                                                       \
    X(8, RebuildFriend)                                                                                      \
    X(9, RebuildMail)                                                                                        \
    X(10, ChallengeQuestAllClear)                                                                            \
    X(11, StartStoryTelling)                                                                                 \
    X(12, EndStoryTelling)                                                                                   \
    X(13, CommonInvenItemSelect)                                                                             \
    X(14, CommonInvenItemClose)                                                                              \
    X(15, OneCoinEnterThema)                                                                                 \
    X(16, BossEventEnterStage)                                                                               \
    X(17, CompleteReplay)                                                                                    \
    X(18, UpdateCharacterInfoGuide)                                                                          \
    X(19, TutorialFocusBlock)                                                                                \
    X(20, TutorialSequence)                                                                                  \
    X(21, RebuildNimpStageAll)                                                                               \
    X(22, GoldShopBuySuccess)                                                                                \
    X(23, SelectFieldContents)                                                                               \
    X(24, ForceShowSNSUI)                                                                                    \
    X(25, UpdateUIAllByReward)                                                                               \
    X(26, SkipTutorial)                                                                                      \
    X(27, NeedShowQuestInfoUI)                                                                               \
    X(28, MoveGuideStartIngame)                                                                              \
    X(29, BuyAlbumDeco)                                                                                      \
    X(30, ChangeAlbum)                                                                                       \
    X(31, CaptureAlbum)                                                                                      \
    X(32, ChangeSNSImage)                                                                                    \
    X(33, BuyStarTicketByAvatarPreView)                                                                      \
    X(34, EnterPvp)                                                                                          \
    X(50000, Tool)                                                                                           \
    X(50001, InGameSimulateData)                                                                             \
    X(50002, TPSInGameSimulateData)                                                                          \
    X(50003, RaidSimulateData)                                                                               \
    X(50004, LoadingSimulateData)                                                                            \
    X(50005, CompleteTutorialSequence)                                                                       \
    X(50006, CancelSimulateData)
