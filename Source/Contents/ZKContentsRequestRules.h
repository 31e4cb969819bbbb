/*
 * Declares the adapters through which the request handlers reach the contents rules by abstract
 * interfaces. None of them declares a field, so separate instances of a class answer alike and
 * creating one is cheap. The const methods answer questions, while the others may change the
 * account or make a random pick. A handler therefore asks first and applies the change with a
 * second call.
 */
#pragma once

#include "ZKIRewardGrantRules.h"
#include "ZKIStageRules.h"
#include "ZKLoginRules.h"

// The request handlers' view of the contents rules: each answer is the
// contents rule of the same name over the context installed with
// ZKContentsRules::SetContext.

class ZKContentsLoginRules final : public ZKILoginRules
{
public:
    int64_t UnixNow() const override;
    int64_t UtcNowSeconds() const override;
    void RefreshOnLogin() override;
    void MigrateDataVersion() override;
    void RecomputeAchievementSteps() override;
    void RegrantAchievementAvatars() override;
    void RecomputeCollectionEffects() override;
    const ZKGameConstantsTable& Constants() const override;
    int32_t MaxNormalLevel() const override;
    // Score and change are separate steps: this gives the points, AddPvpScore books them.
    int64_t CalcEloModPoint(int64_t score, int64_t enemyScore, bool won) const override;
    int64_t AddPvpScore(int64_t change) override;
    void AddPvpPlayAchievement() override;
    // nullopt when no album has this UID.
    std::optional<int32_t> AlbumAvatarState(uint32_t albumUID) const override;
    // A part that the item table cannot supply is 0.
    Outfit DefaultOutfit() const override;
    std::vector<ZKQuestServerItem> QuestList() const override;
    int32_t LastStarChestMaxStarCount(int32_t season) const override;
    int32_t TicketSeasonRewardCount() const override;
    int32_t FindNextTicketSeasonRewardIndex() const override;
    bool CanChangeStarChestSeason() const override;
    int32_t StarChestSeason() const override;
    int32_t StarChestNormalIndex() const override;
    int32_t StarChestTicketIndex() const override;
    void UpdateMergeMatchRankLines() override;
    void UpdatePvpRankLines() override;
    std::string MakeNewUserID() const override;
    void InitNewAccount(const std::string& userID) override;
    void ResetLocalPrefs() override;
};

// The stage handlers' side: fields, hearts, boosters, clear rewards and progress. NormalField and
// PickInfiniteField give nullopt when there is no row, so check the result before starting a
// stage.
class ZKContentsStageRules final : public ZKIStageRules
{
public:
    std::optional<ZKStageField> NormalField(int32_t level) const override;
    std::optional<ZKStageField> PickInfiniteField() override;
    int32_t MaxNormalLevel() const override;
    bool IsHeartFreeTime() const override;
    int32_t HeartCount() const override;
    void AddHearts(int32_t n) override;
    bool UseBoosters(const std::vector<uint32_t>& boosterUIDs, uint32_t freeBoosterUID) override;
    // One effect has an add part and a multiply part; the flag chooses which one is returned.
    int32_t CollectionEffect(ZKStageEffect effect, bool multiply) const override;
    int32_t RevivalCost() const override;
    ZKStageClearTable ClearTable(ZKStageType type) const override;
    int32_t SNSClearInterval() const override;
    bool IsPiggyBankOpen() const override;
    int32_t AddPiggyGold(int32_t gold, ZKStageType type) override;
    bool IsSummerEventActive() const override;
    void AddGold(int32_t n, bool countGold) override;
    void AddChocolate(int32_t n) override;
    void UnlockChocoAvatarsAtLevel(int32_t level) override;
    void AddQuestProgressFromPlay(ZKOptionalList<ZKQuestServerItem>& changed,
                                  const ZKStagePlayStats& stats) override;
    void AddStageClearQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed) override;
    void AddAchievementProgressFromPlay(const ZKStagePlayStats& stats) override;
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) override;
};

// Puts rolled or fixed rewards into the account. AddMail also saves; the other grants leave that
// call to the code around them.
class ZKContentsRewardGrantRules final : public ZKIRewardGrantRules
{
public:
    void AddGold(int32_t count, bool countGold) override;
    void AddHearts(int32_t count) override;
    void SetStarChestTicketState(int32_t state) override;
    // The refresh flag is accepted for the interface and changes nothing here.
    void AddItem(uint32_t itemUID, int32_t count, bool refresh) override;
    void AddMail(uint32_t itemUID, int32_t count, int32_t mailType, int64_t lifeTimeSec) override;
    int64_t MailLifeTimeSec(bool premium) const override;
    ZKRewardSummaryPtr RollRewardDrop(uint32_t dropID) override;
    // The reference stays usable without an item table: it then names an empty category, in which
    // no item is found.
    const ZKItemCategory& Items() const override;
};
