#pragma once

#include "ZKBoardTypes.h"
#include "ZKRenderData.h"
#include "ZKSkillEnums.h"
#include "ZKSkillUseKind.h"

#include <cstdint>
#include <vector>

class ZKAICategory;
class ZKActor;
class ZKActorManager;
class ZKBlock;
class ZKBlockGenerator;
class ZKBlockHitProcessor;
class ZKBlockRecord;
class ZKBoardModel;
class ZKIRenderSink;
class ZKITurnSwapSink;
class ZKIngameInfoData;
class ZKMatchFinder;
class ZKRandom;
class ZKSkillInstance;
class ZKSkillPropertyData;
struct ZKSkillDirectData;

// A half-open rectangle of cells: columns [X0, X1), rows [Y0, Y1).
struct ZKSkillArea
{
    int X0 = 0;
    int X1 = 0;
    int Y0 = 0;
    int Y1 = 0;
    bool Contains(int x, int y) const { return X0 <= x && x < X1 && Y0 <= y && y < Y1; }
};

// What every executer is wired to; none of it is owned. The board and the
// block process are required.
struct ZKSkillExecuterRefs
{
    ZKBoardModel* Board = nullptr;
    ZKActorManager* Actors = nullptr;
    ZKBlockHitProcessor* Process = nullptr;
    ZKBlockGenerator* Generator = nullptr;
    ZKIngameInfoData* Info = nullptr;
    ZKRandom* Random = nullptr;
    ZKMatchFinder* Finder = nullptr;
    const ZKSkillPropertyData* SkillProperty = nullptr;
    const ZKAICategory* AITable = nullptr;
    // Where the skills' own records go; none shows nothing.
    ZKIRenderSink* Render = nullptr;
    // Presentations are skipped (headless): skill pieces take no time.
    bool SkipPresentation = true;
    // Seconds between the blocks of a three-block line.
    float Line3Interval = 0.2f;
    // Seconds between the specials that boosts make one after another.
    float BoosterMakeInterval = 0.2f;
    // The play's input controller, which takes the auto match's move as the
    // turn's swap; none in the skill demonstration, which has no input.
    ZKITurnSwapSink* TurnSwap = nullptr;
};

// One kind of skill on the board: whether it can be used now and on which
// blocks, and what it does. A use that finds no target answers false and
// changes nothing. Random choices draw from the play's ZKRandom only.
class ZKSkillExecuter
{
public:
    virtual ~ZKSkillExecuter() = default;

    bool Init(const ZKSkillExecuterRefs& refs);
    void Release();

    bool CanUseGuarded(const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB);
    bool UseGuarded(const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind);
    bool CanSelectFirstGuarded(const ZKSkillInstance* skill, uint32_t uid);
    bool CanSelectSecondGuarded(const ZKSkillInstance* skill, uint32_t first, uint32_t second);
    // Every block of the play window, lit (usable) or dimmed for a pick.
    void SplitTargets(const ZKSkillInstance* skill, std::vector<ZKBlock*>& usable,
                      std::vector<ZKBlock*>& unusable);

    int32_t GetCurrentActorId() const;
    ZKSkillArea GetSkillArea(const ZKSkillInstance& skill) const;
    bool IsTargetAllowed(const ZKSkillInstance* skill, const ZKBlock* block) const;
    static bool AllowsSpHeart(const ZKSkillInstance& skill);

    const std::vector<ZKBlock*>& GetCandidates() const { return m_candidates; }

protected:
    virtual bool CanUse(const ZKSkillInstance&, uint32_t, uint32_t) { return true; }
    virtual bool CanSelectSecond(const ZKSkillInstance&, uint32_t, uint32_t) { return true; }
    virtual bool OnInit() { return true; }
    virtual bool CanSelectFirst(const ZKSkillInstance&, uint32_t) { return true; }
    virtual bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB,
                         ZKSkillUseKind useKind) = 0;
    virtual void OnRelease() {}

    // Target collection; each clears the candidates first.
    void CollectCandidates(const ZKSkillInstance& skill, ZKBlockColor colorA, ZKBlockColor colorB,
                           ZKBlockColor excluded, bool skipWithAux);
    void CollectInRect(const ZKSkillInstance& skill, ZKSkillArea area);
    void CollectChangeTargets(ZKSkillArea area);
    ZKBlock* PickRandomCandidate();
    ZKBlock* PickRandomInRect(const ZKSkillInstance& skill, ZKSkillArea area);
    void ShuffleCandidates();
    bool HasCandidates() const { return !m_candidates.empty(); }
    // Whether a SelectRandom skill would find a block in its area.
    bool HasRandomTarget(const ZKSkillInstance& skill);

    // The wait before a skill's blocks go: the base delay of an active skill
    // and the skill's presentation time (none when presentations are skipped).
    float GetStartDelay(const ZKSkillInstance& skill, ZKSkillUseKind useKind) const;
    ZKBlock* FindBlock(uint32_t uid) const;
    // The skill's own records. Headless plays skip them, and then no
    // snapshot is taken at all: Snapshot answers none and MakeSkillRecord
    // answers none and releases what it was given.
    bool IsShowing() const;
    ZKBlockRecord* Snapshot(const ZKBlock* block) const;
    // A skill record of the kind with the skill, the current actor, the use
    // kind and the skill's direct data filled; it owns the snapshots. The
    // caller fills the rest and hands it to EnqueueSkillRecord.
    ZKRenderFields_Skill* MakeSkillRecord(ZKRenderKind kind, const ZKSkillInstance& skill,
                                          ZKSkillUseKind useKind, float delay, ZKBlockRecord* a,
                                          ZKBlockRecord* b = nullptr, ZKBlockRecord* c = nullptr);
    void EnqueueSkillRecord(ZKRenderFields_Skill* record);
    // A SelectRandom skill's own random pick in its area, else the picked block.
    ZKBlock* PickTarget(const ZKSkillInstance& skill, uint32_t uidA);
    // Hits one block once the skill's presentation and the stagger have
    // passed; false for a block already being handled or an empty place.
    // Its record starts after the stagger and carries secondFlag.
    bool DestroyOne(const ZKSkillInstance& skill, ZKBlock* block, ZKSkillUseKind useKind, float stagger,
                    bool secondFlag);
    // A picked block that is not used up (a heart-ring box or tambourine may
    // be) and that the skill may take.
    bool IsLivePick(const ZKSkillInstance& skill, const ZKBlock* block) const;
    const ZKActor* GetCurrentActor() const;
    bool IsPvp() const;
    bool IsNormalSide() const;

    ZKSkillExecuterRefs m_refs;
    std::vector<ZKBlock*> m_candidates;
};
