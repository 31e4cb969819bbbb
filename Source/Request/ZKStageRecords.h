/*
 * Carries the data of a play between the code that asks and the code that applies the outcome, as
 * request and response pairs with no logic of their own. A level play goes from an enter pair to a
 * clear or a failed pair, and main and endless stages may pass through a revival pair in between.
 * PvP closes with one result pair instead, and rank rewards are claimed through pairs outside any
 * play. Responses repeat many request fields, so their reader has the level and the play's figures
 * at hand. An unset number reads 0 and an unset flag reads false, so a field whose 0 or false has
 * a meaning must be filled on purpose.
 */
#pragma once

#include "ZKRequestRecord.h"
#include "ZKRequestShared.h"

#include <string>

// Normal, puzzle, TriPeaks, Merge Match and PvP stage records.

ZK_RECORD(ZKEnterNormalStageLevelRequest)
{
    int32_t Level = 0;
    // What the caller asks for; the response reports separately in UsedHeart. The endless entry
    // has neither field.
    bool UseHeart = false;
    // A new try right after a play of the same level.
    bool IsRetry = false;
    // Debug entry: skips the check that the level is open.
    bool IgnoreLevelLock = false;
    ZKOptionalList<uint32_t> BoostIDList;
    // One id held apart from BoostIDList, so code that walks the list does not meet it there.
    uint32_t FreeBoostID = 0;
};
ZK_RECORD(ZKEnterNormalStageLevelResponse)
{
    // The numbers are specific to this record: CannotJoinStage is 2 here but 1 in the puzzle,
    // TriPeaks and Merge Match entries. Compare codes through the enum of the same response, not
    // as bare integers.
    enum class Error : int32_t
    {
        NotEnoughHeart = 0,
        NotEnoughBoost = 1,
        CannotJoinStage = 2,
    };
    // Error{} is 0, the same value as NotEnoughHeart. A response that never sets this field
    // therefore reads as that refusal, so success has to be told by something other than
    // ErrorCode.
    Error ErrorCode = Error{};
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    int64_t HeartModifyTimeSec = 0;
    ZKOptionalList<uint32_t> BoostIDList;
    uint32_t FreeBoostID = 0;
    int32_t AddRevivalMoveCount = 0;
    int32_t TotalEnterStageCount = 0;
    bool UsedHeart = false;
    bool IsRetry = false;
};

ZK_RECORD(ZKClearNormalStageLevelRequest)
{
    bool IsCleanClear = false;
    int32_t Level = 0;
    ZKStageType StageType = ZKStageType::Normal;
    ZKStagePlayStats PlayStats;
    int32_t RemainMoveCount = 0;
    // The stage's move count at the start of the play.
    int32_t MoveLimit = 0;
    // Gold collected in the play.
    int32_t Gold = 0;
    float PlayTimeSec = 0.0f;
};
// Move counts, play time and stage type come back as in the request, while PlayStats does not, so
// whatever needs the play's statistics must take them from the request side.
ZK_RECORD(ZKClearNormalStageLevelResponse)
{
    bool IsCleanClear = false;
    int32_t Level = 0;
    int32_t RemainMoveCount = 0;
    int32_t MoveLimit = 0;
    float PlayTimeSec = 0.0f;
    int64_t HeartModifyTimeSec = 0;
    int32_t TotalClearStageCount = 0;
    int32_t Star = 0;
    int32_t Chocolate = 0;
    int32_t Gold = 0;
    int32_t Watermelone = 0;
    // The bonus amounts are kept apart from Star, Chocolate and Gold, so a reader can tell the two
    // parts of the payout from each other.
    int32_t BonusStar = 0;
    int32_t BonusChocolate = 0;
    int32_t BonusGold = 0;
    ZKOptionalList<ZKQuestServerItem> QuestUpdateList;
    ZKSNSServerItemPtr NewSNSPost;
    // The pair matches the two arguments of ZKStageReceivers' PiggyBankPaid: what this clear paid
    // in, then what the bank holds afterwards. A payment of 30 into a bank of 70 gives 30 and 100.
    int32_t PiggyGoldAdded = 0;
    int32_t PiggyGold = 0;
    // Needed beside StarChestIndex because that index is 0 when unset, so the number alone cannot
    // tell chest 0 from no chest.
    bool IsStarChestFilled = false;
    int32_t StarChestIndex = 0;
    ZKStageType StageType = ZKStageType::Normal;
    int64_t StageVersion = 0;
};

ZK_RECORD(ZKFailedNormalStageLevelRequest)
{
    bool IsGiveUp = false;
    // Sent with the request only; the response has no copy, so code that sees just the response
    // cannot tell whether a move was made.
    bool HasMoved = false;
    int32_t Level = 0;
    // Three fixed slots. A slot that was never set and a count that ran down to 0 look the same
    // here.
    int32_t RemainMissionCount01 = 0;
    int32_t RemainMissionCount02 = 0;
    int32_t RemainMissionCount03 = 0;
    int32_t MoveLimit = 0;
    float PlayTimeSec = 0.0f;
};
ZK_RECORD(ZKFailedNormalStageLevelResponse)
{
    bool IsGiveUp = false;
    int32_t Level = 0;
    int32_t RemainMissionCount01 = 0;
    int32_t RemainMissionCount02 = 0;
    int32_t RemainMissionCount03 = 0;
    int32_t MoveLimit = 0;
    float PlayTimeSec = 0.0f;
    int64_t StageVersion = 0;
    int64_t HeartModifyTimeSec = 0;
};

ZK_RECORD(ZKRevivalNormalStageLevelRequest)
{
    int32_t Level = 0;
    bool IsAds = false;
    int32_t MoveLimit = 0;
    ZKStageType StageType = ZKStageType::Normal;
};
ZK_RECORD(ZKRevivalNormalStageLevelResponse)
{
    enum class Error : int32_t
    {
        IsNotEnoughGold = 0,
    };
    // The only listed error has the value 0, which is also the default, so a granted revival reads
    // as IsNotEnoughGold too. Check that the request failed before reading this field. The payment
    // shows in the change fields: a cost of 90 gold gives GoldChange -90.
    Error ErrorCode = Error{};
    // Minus the revival cost when paid with gold.
    int32_t GoldChange = 0;
    ZKStageType StageType = ZKStageType::Normal;
    int32_t Level = 0;
    bool IsAds = false;
    int32_t MoveLimit = 0;
    int64_t StageVersion = 0;
    // -1 when paid with a continue ticket.
    int32_t ContinueTicketChange = 0;
};

// Has no Level, unlike the normal entry: the level is drawn while the request is handled and comes
// back in the response.
ZK_RECORD(ZKEnterNormalStageInfiniteRequest)
{
    bool IsRetry = false;
    // Only draws and keeps the next endless level, so that the enter popup
    // shows the stage its Play starts: nothing is paid or entered.
    bool DrawOnly = false;
    ZKOptionalList<uint32_t> BoostIDList;
    uint32_t FreeBoostID = 0;
};
ZK_RECORD(ZKEnterNormalStageInfiniteResponse)
{
    enum class Error : int32_t
    {
        NotEnoughHeart = 0,
        NotEnoughBoost = 1,
        CannotJoinStage = 2,
    };
    Error ErrorCode = Error{};
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    bool IsRetry = false;
    // Tells a mere draw from a real entry. Readers must check it before counting an entry or
    // taking boosters, since a draw also brings back a level.
    bool DrawOnly = false;
    int64_t HeartModifyTimeSec = 0;
    ZKOptionalList<uint32_t> BoostIDList;
    uint32_t FreeBoostID = 0;
    int32_t AddRevivalMoveCount = 0;
    int32_t TotalEnterStageCount = 0;
};

ZK_RECORD(ZKClearNormalStageInfiniteRequest)
{
    int32_t Level = 0;
    ZKStagePlayStats PlayStats;
    int32_t RemainMoveCount = 0;
    int32_t MoveLimit = 0;
    int32_t Gold = 0;
    ZKStageType StageType = ZKStageType::Normal;
};
// Unlike the normal clear's response, this one has no play time, stage version, clean-clear flag
// or feed post, so code shared by both must not rely on those.
ZK_RECORD(ZKClearNormalStageInfiniteResponse)
{
    int32_t Level = 0;
    int32_t RemainMoveCount = 0;
    int32_t MoveLimit = 0;
    int64_t HeartModifyTimeSec = 0;
    int32_t TotalClearStageCount = 0;
    int32_t Star = 0;
    int32_t Chocolate = 0;
    int32_t Gold = 0;
    int32_t Watermelone = 0;
    int32_t BonusStar = 0;
    int32_t BonusChocolate = 0;
    int32_t BonusGold = 0;
    int32_t PiggyGoldAdded = 0;
    int32_t PiggyGold = 0;
    ZKOptionalList<ZKQuestServerItem> QuestUpdateList;
    bool IsStarChestFilled = false;
    int32_t StarChestIndex = 0;
    ZKStageType StageType = ZKStageType::Normal;
};

ZK_RECORD(ZKFailedNormalStageInfiniteRequest)
{
    bool IsGiveUp = false;
    bool HasMoved = false;
    int32_t Level = 0;
    int32_t RemainMissionCount01 = 0;
    int32_t RemainMissionCount02 = 0;
    int32_t RemainMissionCount03 = 0;
    int32_t MoveLimit = 0;
};
// Carries neither play time nor stage version, which the normal failure's response has.
ZK_RECORD(ZKFailedNormalStageInfiniteResponse)
{
    bool IsGiveUp = false;
    int32_t Level = 0;
    int32_t RemainMissionCount01 = 0;
    int32_t RemainMissionCount02 = 0;
    int32_t RemainMissionCount03 = 0;
    int32_t MoveLimit = 0;
    int64_t HeartModifyTimeSec = 0;
};

ZK_RECORD(ZKRevivalNormalStageInfiniteRequest)
{
    int32_t Level = 0;
    bool IsAds = false;
    int32_t MoveLimit = 0;
    ZKStageType StageType = ZKStageType::Normal;
};
ZK_RECORD(ZKRevivalNormalStageInfiniteResponse)
{
    enum class Error : int32_t
    {
        IsNotEnoughGold = 0,
    };
    Error ErrorCode = Error{};
    int32_t GoldChange = 0;
    int32_t Level = 0;
    bool IsAds = false;
    int32_t MoveLimit = 0;
    ZKStageType StageType = ZKStageType::Normal;
    int32_t ContinueTicketChange = 0;
};

ZK_RECORD(ZKEnterPuzzleStageLevelRequest)
{
    int32_t Level = 0;
    bool IsRetry = false;
    bool IgnoreLevelLock = false;
};
ZK_RECORD(ZKEnterPuzzleStageLevelResponse)
{
    // There is no heart or booster error here; entry is paid in tickets, and a shortage is
    // reported as NotEnoughGoods.
    enum class Error : int32_t
    {
        NotEnoughGoods = 0,
        CannotJoinStage = 1,
    };
    Error ErrorCode = Error{};
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    // Tickets spent by this entry; 0 for a retry.
    int32_t TicketCount = 0;
    bool IsRetry = false;
};

ZK_RECORD(ZKClearPuzzleStageLevelRequest)
{
    int32_t Level = 0;
    float PlayTimeSec = 0.0f;
};
// RewardGold is a plain amount beside ClearReward, so a reader has to look at both to see what the
// clear gave.
ZK_RECORD(ZKClearPuzzleStageLevelResponse)
{
    int32_t Level = 0;
    float PlayTimeSec = 0.0f;
    int32_t RewardGold = 0;
    ZKRewardResultPtr ClearReward;
    ZKSNSServerItemPtr NewSNSPost;
};

ZK_RECORD(ZKFailedPuzzleStageLevelRequest)
{
    bool IsGiveUp = false;
    bool HasMoved = false;
    int32_t Level = 0;
    int32_t RemainBlockCount = 0;
    float PlayTimeSec = 0.0f;
};
ZK_RECORD(ZKFailedPuzzleStageLevelResponse)
{
    bool IsGiveUp = false;
    int32_t Level = 0;
    int32_t RemainBlockCount = 0;
    float PlayTimeSec = 0.0f;
};

ZK_RECORD(ZKEnterTriPeaksStageLevelRequest)
{
    int32_t Level = 0;
    bool IsRetry = false;
    bool IgnoreLevelLock = false;
};
ZK_RECORD(ZKEnterTriPeaksStageLevelResponse)
{
    enum class Error : int32_t
    {
        NotEnoughGoods = 0,
        CannotJoinStage = 1,
    };
    Error ErrorCode = Error{};
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    int32_t TicketCount = 0;
    bool IsRetry = false;
};

ZK_RECORD(ZKClearTriPeaksStageLevelRequest)
{
    // The caller reports the gold here, whereas the puzzle clear request has no gold field and its
    // amount appears only in the response.
    int32_t Gold = 0;
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    int32_t RemainSurplusCount = 0;
};
ZK_RECORD(ZKClearTriPeaksStageLevelResponse)
{
    int32_t Level = 0;
    int32_t RewardGold = 0;
    uint32_t StageMapUID = 0;
    int32_t RemainSurplusCount = 0;
    ZKRewardResultPtr ClearReward;
    ZKSNSServerItemPtr NewSNSPost;
};

ZK_RECORD(ZKFailedTriPeaksStageLevelRequest)
{
    bool IsGiveUp = false;
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    int32_t RemainSurplusCount = 0;
    int32_t RemainBoardCardCount = 0;
};
// Repeats the request field for field, so the failure can be reported from the response alone.
ZK_RECORD(ZKFailedTriPeaksStageLevelResponse)
{
    bool IsGiveUp = false;
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    int32_t RemainSurplusCount = 0;
    int32_t RemainBoardCardCount = 0;
};

ZK_RECORD(ZKEnterMergeMatchRequest)
{
    int32_t Level = 0;
    bool IsRetry = false;
    bool IgnoreLevelLock = false;
};
ZK_RECORD(ZKEnterMergeMatchResponse)
{
    enum class Error : int32_t
    {
        NotEnoughGoods = 0,
        CannotJoinStage = 1,
    };
    Error ErrorCode = Error{};
    int32_t Level = 0;
    // Names the season the play belongs to by its start time; MergeMatchSeasonIndex in
    // ZKStageReceivers turns such a start into the season number for events.
    int64_t SeasonStartTimeSec = 0;
    uint32_t StageMapUID = 0;
    int32_t TicketCount = 0;
    bool IsRetry = false;
};

ZK_RECORD(ZKClearMergeMatchRequest)
{
    int32_t Level = 0;
    float PlayTimeSec = 0.0f;
    int32_t Gold = 0;
    int64_t Score = 0;
    int32_t BestNumber = 0;
};
ZK_RECORD(ZKClearMergeMatchResponse)
{
    int32_t Level = 0;
    // This play's result and the best one are separate fields, for the score and for the number
    // alike. With a best score of 500, a play of 300 leaves Score at 300 and BestScore at 500.
    int64_t Score = 0;
    int64_t BestScore = 0;
    int32_t Number = 0;
    int32_t BestNumber = 0;
    int64_t SeasonStartTimeSec = 0;
    float PlayTimeSec = 0.0f;
    int32_t RewardGold = 0;
};

ZK_RECORD(ZKFailedMergeMatchRequest)
{
    bool IsGiveUp = false;
    bool HasMoved = false;
    int32_t Level = 0;
    float PlayTimeSec = 0.0f;
    // Separate from IsGiveUp, so a failure with both flags false is neither a surrender nor a
    // timeout.
    bool IsTimeOut = false;
};
ZK_RECORD(ZKFailedMergeMatchResponse)
{
    bool IsGiveUp = false;
    bool IsTimeOut = false;
    int32_t Level = 0;
    int64_t SeasonStartTimeSec = 0;
    float PlayTimeSec = 0.0f;
};

ZK_RECORD(ZKGetRankRewardMergeMatchRequest)
{
    bool IsPrevSeason = false;
};
ZK_RECORD(ZKGetRankRewardMergeMatchResponse)
{
    bool IsPrevSeason = false;
    int32_t Rank = 0;
    int64_t Score = 0;
    int32_t RankBestNumber = 0;
    int32_t RankUserCount = 0;
    uint32_t RewardID = 0;
    int64_t RankSeasonStartTimeSec = 0;
    // Unbiased UTC seconds.
    int64_t RewardTimeSec = 0;
    ZKRewardResultPtr Reward;
};

ZK_RECORD(ZKEnterPvpRequest)
{
    int64_t EnemyScore = 0;
    bool IsAI = false;
};
ZK_RECORD(ZKEnterPvpResponse)
{
    // Nothing refuses a PvP entry yet.
    enum class Error : int32_t
    {
    };
    // The enum has no names, but its fixed int32_t type makes Error{} a valid 0, so the record
    // keeps the same shape as the other entry responses.
    Error ErrorCode = Error{};
    bool IsAI = false;
    // The result response carries this id too, but the result request does not, so it has to be
    // kept from entry until the result. The same goes for EnemyScore and the weapon.
    std::string PlayGameID;
    uint32_t WeaponID = 0;
    int64_t LastUseUtcTimeSec = 0;
    int32_t WeaponCount = 0;
    int64_t SeasonStartTimeSec = 0;
    int64_t CurrentScore = 0;
    int32_t TotalWin = 0;
    int32_t TotalLose = 0;
    int32_t TotalPlay = 0;
    int64_t EnemyScore = 0;
};

ZK_RECORD(ZKResultPvpRequest)
{
    bool IsAI = false;
    uint32_t StageMapUID = 0;
    // The default is Win, so the sender must set this for any other outcome; a loss sent without
    // it would read as a win.
    ZKPvpResult Result = ZKPvpResult::Win;
};
ZK_RECORD(ZKResultPvpResponse)
{
    bool IsAI = false;
    uint32_t StageMapUID = 0;
    int64_t SeasonStartTimeSec = 0;
    std::string PlayGameID;
    ZKPvpResult Result = ZKPvpResult::Win;
    int32_t RewardGold = 0;
    uint32_t WeaponID = 0;
    int32_t WeaponCount = 0;
    int64_t CurrentScore = 0;
    // Signed, so a play can lower the score as well as raise it.
    int64_t ScoreChange = 0;
    int32_t TotalWin = 0;
    int32_t TotalLose = 0;
    int32_t TotalPlay = 0;
    int64_t EnemyScore = 0;
};

ZK_RECORD(ZKGetRankRewardPvpRequest)
{
    bool IsPrevSeason = false;
};
// Beyond the rank and reward that the Merge Match version also has, this one carries the player's
// id, name and region code and a feed post, but no best number.
ZK_RECORD(ZKGetRankRewardPvpResponse)
{
    bool IsPrevSeason = false;
    int32_t Rank = 0;
    int64_t Score = 0;
    std::string UserID;
    std::string UserName;
    std::string RegionCode;
    int32_t RankUserCount = 0;
    uint32_t RewardID = 0;
    int64_t RankSeasonStartTimeSec = 0;
    int64_t RewardTimeSec = 0;
    ZKRewardResultPtr Reward;
    ZKSNSServerItemPtr NewSNSPost;
};
