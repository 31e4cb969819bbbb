/*
 * Fills the two records a play runs on from one start info, then answers rate and reward questions
 * from what was stored. Init clears both records before it writes them, so counters and flags of
 * the previous play do not carry over. GetAssistRate and GetClearRewardGold change nothing and
 * rely on Init having run; before that they work on default values.
 */
#include "ZKIngamePlayState.h"

#include "ZKContentsCommonData.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameStartInfo.h"

// Assigning a fresh object returns each field to the initial value in its declaration, so a field
// added there is reset with no change here.
void ZKIngamePlayState::Reset()
{
    *this = ZKIngamePlayState{};
}

ZKIngamePlayKind ZKIngamePlayState::PlayKindOf(ZKIngameGameKind kind, bool isInfinite)
{
    switch (kind)
    {
    case ZKIngameGameKind::Normal:
        return isInfinite ? ZKIngamePlayKind::Normal_Infinite : ZKIngamePlayKind::Normal_Level;
    case ZKIngameGameKind::Puzzle:
        return ZKIngamePlayKind::Puzzle_Level;
    case ZKIngameGameKind::MergeMatch:
        return ZKIngamePlayKind::MergeMatch;
    case ZKIngameGameKind::PVP:
        return ZKIngamePlayKind::Pvp;
    }
    // A kind outside the cases above, such as a cast integer, plays as a normal level.
    return ZKIngamePlayKind::Normal_Level;
}

void ZKIngamePlayState::Init(const ZKIngameStartInfo& start, ZKStageType stageType, ZKIngameInfoData& info)
{
    const ZKIngameSettingInfo& s = start.Setting;
    // Has to come before the writes below, which it would otherwise wipe.
    Reset();
    GameKind = start.GameKind;
    PlayKind = PlayKindOf(start.GameKind, start.IsInfinite);
    StageType = stageType;
    IsInfinite = start.IsInfinite;
    IsBotMatch = start.IsBotMatch;
    IsDebugStart = start.IsDebugStart;
    CanSaveLastStage = !start.IsMergeMatchTutorial;
    StageVersion = start.StageVersion;
    StartMoveTurn = s.MoveTurnCount;
    RevivalTurnBonus = start.RevivalTurnBonus;
    StageRule = s.StageRule;
    StageRuleValue = s.StageRuleValue01;
    SubRandomSeeds = start.SubRandomSeeds;
    ReFulldownRate = s.PlayerReFulldownRate;
    ReFulldownRateFactor = s.PlayerReFulldownRateFactor;
    DropMatchingCheckRate = s.PlayerDropMatchingCheckRate;
    DropMatchingCheckRateFactor = s.PlayerDropMatchingCheckRateFactor;
    FinishTimeDropMatchingCheckRate = s.FinishTimeDropMatchingCheckRate;
    FinishTimeDropMatchingCheckRateFactor = s.FinishTimeDropMatchingCheckRateFactor;

    info.Reset();
    info.FirstActorId = start.FirstActorId;
    info.MyActorId = start.MyActorId;
    info.FieldUID = start.FieldUID;
    info.FieldLevel = start.FieldLevel;
    info.StageMode = s.StageMode;
    info.StageUID = s.StageUID;
    info.StageMapUID = s.StageUID;
    info.RemainMoveTurn = s.MoveTurnCount;
    info.RandomSeed = start.RandomSeed;
    // Starting values at combo 0: FullStepDown later overwrites the matching rate with one that
    // counts the combo.
    info.ExistPossibleMakeSpecialBlockInNewBlock = ReFulldownRate;
    info.ExistMatchingBlockInNewBlock = DropMatchingCheckRate;
    if (info.IsMoveTurnMode() || info.IsPuzzleMode())
        for (const ZKMissionEntry& m : s.MissionDataList)
        {
            ZKMissionTarget target;
            // The goal is both counts together: a Count of 20 with an AddCount of 5 makes a target
            // of 25.
            target.Init(m.Count + m.AddCount, m.Color, m.BlockType, m.CoverType, m.CementType, m.CellType,
                        m.IsAnimal, false);
            info.AddMissionTarget(target);
        }
}

float ZKIngamePlayState::GetAssistRate(AssistKind kind, int32_t combo, bool finishTime) const
{
    // The chance is linear in the combo and is not capped here: base 0.1 with step 0.05 gives 0.25
    // at combo 3, and a long combo can pass 1.
    const float c = static_cast<float>(combo);
    if (kind == AssistKind::MatchingBlock)
        return finishTime ? FinishTimeDropMatchingCheckRate + FinishTimeDropMatchingCheckRateFactor * c
                          : DropMatchingCheckRate + DropMatchingCheckRateFactor * c;
    return finishTime ? 0.0f : ReFulldownRate + ReFulldownRateFactor * c;
}

int32_t ZKIngamePlayState::GetClearRewardGold(const ZKContentsCommonCategory* common) const
{
    if (common == nullptr)
        return 0;
    switch (StageType)
    {
    case ZKStageType::Normal:
        return common->IngameClearRewardGoldNormal;
    case ZKStageType::Hard:
        return common->IngameClearRewardGoldHard;
    case ZKStageType::Super:
        return common->IngameClearRewardGoldSuper;
    }
    return 0;
}
