/*
 * Defines the request and response records that handlers fill and receivers read. Requests carry
 * only what the caller chooses, and some are empty because the answer depends on the account
 * alone. An absent optional list or a null pointer is not the same as an empty or zero value: for
 * quests and daily states it means that nothing changed. Receivers are given the response without
 * its request, so ids and flags they need are repeated there.
 */
#pragma once

#include "ZKRequestRecord.h"
#include "ZKRequestShared.h"

#include <string>

// Account, housekeeping, reward, mail, quest and tutorial records.

ZK_RECORD(ZKLoginRequest){};
// The full account state at sign-in. Its numbers are totals that replace what the modules hold,
// not amounts to add.
ZK_RECORD(ZKLoginResponse)
{
    enum class Error : int32_t
    {
        NetworkLoginFailed = 0,
    };
    // The default is zero, which is also the value of the named error, so this field alone does
    // not tell whether the login failed.
    Error ErrorCode = Error{};
    std::string UserID;
    int32_t UseMapType = 0;
    int32_t Gold = 0;
    int32_t Chocolate = 0;
    int32_t AdsSkipTicket = 0;
    int32_t Watermelone = 0;
    int32_t ContinueTicket = 0;
    int32_t AlbumDecoTotalUseStar = 0;
    int64_t HeartModifyTimeSec = 0;
    int64_t EndHeartFreeTimeSec = 0;
    int64_t EndMaxUpHeartTimeSec = 0;
    int32_t StarChestNormalAccumUseStar = 0;
    int32_t StarChestTicketAccumUseStar = 0;
    int32_t StarChestSeason = 0;
    int32_t StarChestNormalIndex = 0;
    int32_t StarChestTicketIndex = 0;
    std::string CreateVersion;
    int32_t CreateVersionNumber = 0;
    // An absent list empties the mailbox on the client, the same as an empty one.
    ZKOptionalList<ZKMailServerItem> MailList;
    ZKOptionalList<ZKAlbumDecoServerItem> AlbumDecoList;
    // Null keeps the calendar the client already holds; the same goes for the summer state below.
    std::shared_ptr<ZKDailyRewardState> DailyRewardState;
    std::shared_ptr<ZKDailyRewardState> SummerDailyRewardState;
    ZKOptionalList<ZKItemGrant> ItemList;
    // Applied even when QuestList is absent, so a value left at 0 overwrites the held end time.
    int64_t QuestEndTimeSec = 0;
    ZKOptionalList<ZKQuestServerItem> QuestList;
    ZKOptionalList<ZKTutorialServerItem> TutorialList;
    // When absent, the client keeps its held feed; when present but empty, the feed is cleared.
    ZKOptionalList<ZKSNSServerItem> SNSList;
};

ZK_RECORD(ZKCreateAccountRequest){};
ZK_RECORD(ZKCreateAccountResponse)
{
    std::string ID;
};

// Carries no fields because the handler decides from its own clocks and the stored due times what
// has to be renewed.
ZK_RECORD(ZKUpdateDailyContentsRequest){};
ZK_RECORD(ZKUpdateDailyContentsResponse)
{
    // The handler fills both states on each call, renewed or not, so the client can overwrite its
    // copies without comparing them.
    std::shared_ptr<ZKDailyRewardState> DailyRewardState;
    std::shared_ptr<ZKDailyRewardState> EventDailyRewardState;
    // Has a meaning only together with QuestUpdateList. When no quests were reset it stays 0, and
    // the receiver ignores it.
    int64_t QuestEndTimeSec = 0;
    // Only when the quests were reset.
    ZKOptionalList<ZKQuestServerItem> QuestUpdateList;
};

ZK_RECORD(ZKGetAchievementRewardRequest)
{
    uint32_t AchievementUID = 0;
};
ZK_RECORD(ZKGetAchievementRewardResponse)
{
    // The id, index and values do not change any module; the receiver passes them on to the
    // achievement event.
    uint32_t AchievementUID = 0;
    int32_t AccumUseValue = 0;
    int32_t DuringIndex = 0;
    int32_t DuringValue = 0;
    ZKRewardResultPtr Reward;
};

ZK_RECORD(ZKGetPremiumTicketRewardRequest){};
ZK_RECORD(ZKGetPremiumTicketRewardResponse)
{
    ZKRewardResultPtr Reward;
};

ZK_RECORD(ZKGetMailListRequest){};
ZK_RECORD(ZKGetMailListResponse)
{
    enum class Error : int32_t
    {
        DataError = 0,
        Offline = 1,
    };
    // Replaces the whole mailbox and is not a list of changes.
    ZKOptionalList<ZKMailServerItem> MailList;
    Error ErrorCode = Error{};
};

ZK_RECORD(ZKRemoveMailRequest)
{
    ZKOptionalList<int32_t> MailIDList;
};
ZK_RECORD(ZKRemoveMailResponse)
{
    enum class Error : int32_t
    {
        DatError = 0,
        Offline = 1,
    };
    Error ErrorCode = Error{};
    // The ids that were removed.
    ZKOptionalList<int32_t> MailIDList;
};

ZK_RECORD(ZKUpdateQuestRequest){};
ZK_RECORD(ZKUpdateQuestResponse)
{
    enum class Error : int32_t
    {
        DonotNeedUdpate = 0,
    };
    Error ErrorCode = Error{};
    // Follows the same rule as the daily renewal: the receiver stores it only when QuestUpdateList
    // is present.
    int64_t QuestEndTimeSec = 0;
    ZKOptionalList<ZKQuestServerItem> QuestUpdateList;
};

ZK_RECORD(ZKClearQuestRequest)
{
    int32_t QuestGroupID = 0;
};
ZK_RECORD(ZKClearQuestResponse)
{
    enum class Error : int32_t
    {
        NotExistQuest = 0,
        CanNotComplete = 1,
        AlreadyComplete = 2,
    };
    ZKRewardResultPtr GrantedReward;
    ZKRewardSummaryPtr RewardSummary;
    // The quest that was completed, kept apart from the update list because the clear event names
    // its group and id. The receiver accepts null here.
    std::shared_ptr<ZKQuestServerItem> ClearedQuest;
    ZKOptionalList<ZKQuestServerItem> QuestUpdateList;
    Error ErrorCode = Error{};
};

ZK_RECORD(ZKGetNormalDailyRewardRequest)
{
    bool IsDouble = false;
};
ZK_RECORD(ZKGetNormalDailyRewardResponse)
{
    enum class Error : int32_t
    {
        AlreadyRewardAccepted = 0,
        TimeIsOver = 1,
        NotYerReward = 2,
    };
    Error ErrorCode = Error{};
    int32_t TodayDailyRewardIdx = 0;
    uint32_t RewardID = 0;
    // The client applies this reward first and the calendar state after it.
    ZKRewardResultPtr DailyReward;
    std::shared_ptr<ZKDailyRewardState> DailyRewardState;
};

ZK_RECORD(ZKGetSummerEventDailyRewardRequest){};
ZK_RECORD(ZKGetSummerEventDailyRewardResponse)
{
    enum class Error : int32_t
    {
        AlreadyRewardAccepted = 0,
        TimeIsOver = 1,
        NotYerReward = 2,
    };
    Error ErrorCode = Error{};
    int32_t TodayDailyRewardIdx = 0;
    uint32_t RewardID = 0;
    ZKRewardResultPtr DailyReward;
    // Has the same type as the normal calendar's state but belongs to the summer event module.
    std::shared_ptr<ZKDailyRewardState> SummerDailyRewardState;
};

ZK_RECORD(ZKGetBeginUserRewardRequest)
{
    // The welcome-back gift after a long absence.
    bool IsLongTimeNoSee = false;
};
ZK_RECORD(ZKGetBeginUserRewardResponse)
{
    // Repeats the request's flag so that the receiver can log which of the two gifts was paid.
    bool IsLongTimeNoSee = false;
    uint32_t RewardID = 0;
    ZKRewardResultPtr GiftReward;
};

ZK_RECORD(ZKGetBugFixRewardRequest){};
ZK_RECORD(ZKGetBugFixRewardResponse)
{
    ZKRewardResultPtr GiftReward;
    // The table entry from which GiftReward was granted. It is used for the event, while the goods
    // come from GiftReward.
    uint32_t RewardDropID = 0;
};

ZK_RECORD(ZKStartTutorialRequest)
{
    uint32_t TutorialID = 0;
};
// Empty because being accepted is the whole answer; an id the rules do not know is refused.
ZK_RECORD(ZKStartTutorialResponse){};

ZK_RECORD(ZKClearTutorialRequest)
{
    uint32_t TutorialID = 0;
};
ZK_RECORD(ZKClearTutorialResponse)
{
    // The id the receiver marks as complete, copied from the request.
    uint32_t TutorialID = 0;
};

enum class ZKSaveKind : int32_t
{
    AppEvaluation = 0,
};

ZK_RECORD(ZKSaveLocalDataRequest)
{
    // The default is a real kind, so a request sent without setting it records the app evaluation.
    ZKSaveKind SaveKind = ZKSaveKind::AppEvaluation;
};
ZK_RECORD(ZKSaveLocalDataResponse)
{
    ZKSaveKind SaveKind = ZKSaveKind::AppEvaluation;
};

ZK_RECORD(ZKCheatKeyRequest)
{
    ZKCheatKind CheatKind = ZKCheatKind::OpenAllStage;
    // Its meaning depends on the kind: for GetReward it is the id of a reward drop, and for the
    // other kinds it goes to the rules unchanged.
    uint32_t Value1 = 0;
    uint32_t Value2 = 0;
};
ZK_RECORD(ZKCheatKeyResponse)
{
    ZKCheatKind CheatKind = ZKCheatKind::OpenAllStage;
    // Wider than the request's value and signed, because some kinds return a time in seconds and
    // others an amount. For GetReward it is 0 and the result is in CheatReward.
    int64_t Value1 = 0;
    // The outcome of granting RewardSummary. The two describe one payment, and the receiver
    // applies only this one.
    ZKRewardResultPtr CheatReward;
    ZKRewardSummaryPtr RewardSummary;
};

ZK_RECORD(ZKGetClearBonusRewardRequest)
{
    int32_t Gold = 0;
};
ZK_RECORD(ZKGetClearBonusRewardResponse)
{
    int32_t Gold = 0;
};

enum class ZKStarChestKind : int32_t
{
    NormalChest = 0,
    TicketChest = 1,
    TicketComplete = 2,
};

ZK_RECORD(ZKGetStarChestRewardRequest)
{
    ZKStarChestKind ChestType = ZKStarChestKind::NormalChest;
};
ZK_RECORD(ZKGetStarChestRewardResponse)
{
    enum class Error : int32_t
    {
        NotExistStageChest = 0,
        InvalidData = 1,
        NotYetReward = 2,
    };
    Error ErrorCode = Error{};
    // These five fields are the same set the login response carries, so a change to the chest
    // state has to be made in both records and in the season change response.
    int32_t StarChestNormalAccumUseStar = 0;
    int32_t StarChestTicketAccumUseStar = 0;
    int32_t StarChestSeason = 0;
    int32_t StarChestNormalIndex = 0;
    int32_t StarChestTicketIndex = 0;
    bool IsSeasonChanged = false;
    uint32_t RewardDropID = 0;
    ZKRewardResultPtr GrantedReward;
    ZKRewardSummaryPtr RewardSummary;
    ZKSNSServerItemPtr NewSNSPost;
};

ZK_RECORD(ZKChangeStarChestSeasonRequest){};
ZK_RECORD(ZKChangeStarChestSeasonResponse)
{
    int32_t StarChestNormalAccumUseStar = 0;
    int32_t StarChestTicketAccumUseStar = 0;
    int32_t StarChestSeason = 0;
    int32_t StarChestNormalIndex = 0;
    int32_t StarChestTicketIndex = 0;
};

ZK_RECORD(ZKGetAvatarCollectionRewardRequest)
{
    uint32_t CollectionID = 0;
};
ZK_RECORD(ZKGetAvatarCollectionRewardResponse)
{
    // Repeated from the request, since a receiver sees the response alone.
    uint32_t CollectionID = 0;
    ZKRewardResultPtr Reward;
};

ZK_RECORD(ZKRewardNormalItemByMailRequest)
{
    // The mail collected; its item and count must be the ones named here.
    int32_t MailID = 0;
    uint32_t ItemUID = 0;
    int32_t Count = 0;
};
ZK_RECORD(ZKRewardNormalItemByMailResponse)
{
    enum class Error : int32_t
    {
        NotExistMail = 0,
    };
    Error ErrorCode = Error{};
    // The mail taken out of the box with the grant.
    int32_t MailID = 0;
    ZKRewardResultPtr Reward;
};

ZK_RECORD(ZKGetMusicPlayRewardRequest)
{
    bool IsAds = false;
};
ZK_RECORD(ZKGetMusicPlayRewardResponse)
{
    // Tells a receiver which way of collecting was requested, as it has no access to the request.
    bool IsAds = false;
    int32_t Chocolate = 0;
    ZKOptionalList<ZKQuestServerItem> QuestUpdateList;
};

ZK_RECORD(ZKGetBalloonRewardRequest){};
ZK_RECORD(ZKGetBalloonRewardResponse)
{
    // Set only when a reward cycle ends: the state before it advances.
    int64_t RewardState = 0;
    bool HasReward = false;
    int32_t Chocolate = 0;
    int32_t Gold = 0;
    ZKOptionalList<ZKQuestServerItem> QuestUpdateList;
};

ZK_RECORD(ZKGetLadderGameRewardRequest)
{
    uint32_t RewardID = 0;
};
ZK_RECORD(ZKGetLadderGameRewardResponse)
{
    // The requested id again, next to the reward it led to.
    uint32_t RewardID = 0;
    ZKRewardResultPtr Reward;
};

ZK_RECORD(ZKGetFreeWeaponAdsRewardRequest)
{
    uint32_t WeaponID = 0;
};
ZK_RECORD(ZKGetFreeWeaponAdsRewardResponse)
{
    uint32_t WeaponID = 0;
    // The weapon count after the grant.
    int32_t Count = 0;
};

ZK_RECORD(ZKGetWeaponGotchaRewardRequest){};
ZK_RECORD(ZKGetWeaponGotchaRewardResponse)
{
    uint32_t ItemID = 0;
    ZKRewardResultPtr Reward;
};

ZK_RECORD(ZKGetSNSRewardRequest)
{
    int64_t SNSUID = 0;
};
ZK_RECORD(ZKGetSNSRewardResponse)
{
    enum class Error : int32_t
    {
        DataError = 0,
    };
    Error ErrorCode = Error{};
    // Names the post the gold belongs to, in the same 64-bit width as the request so that no id is
    // cut short.
    int64_t SNSUID = 0;
    int32_t Gold = 0;
};
