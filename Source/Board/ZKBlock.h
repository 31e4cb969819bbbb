#pragma once

#include "ZKBlockMoveStep.h"
#include "ZKBlockTypeSet.h"
#include "ZKBoardChanges.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKRuleField.h"

#include <cstdint>
#include <vector>

// The match finder asks these per cell many times a step: they live here,
// inline, with the few sets they read.
namespace ZKBlockRules
{
// Carriers whose colour is their first setting value.
inline constexpr ZKBlockTypeSet CarriedColorTypes{
    ZKBlockType::G_RainbowBombMatch, ZKBlockType::G_Firecracker, ZKBlockType::G_LineDecreaserMatch,
    ZKBlockType::G_Balloon,          ZKBlockType::G_Jewel,       ZKBlockType::G_LockKey};

constexpr bool IsSealOverlayForHits(ZKBlockOverlay o)
{
    return o == ZKBlockOverlay::Jelly || o == ZKBlockOverlay::Freeze || o == ZKBlockOverlay::Bubble ||
           o == ZKBlockOverlay::ColorBox;
}
} // namespace ZKBlockRules

// The block's turn marker, which the fall's reset of the move states clears:
// a write of true lists the block for that reset, so no writer can leave a
// marker the reset would miss. It knows its place in its block as a rule
// field does; a copy is a plain value of no block.
class ZKTurnMarker final
{
public:
    constexpr ZKTurnMarker(bool value) : m_value(value) {}
    constexpr ZKTurnMarker(const ZKTurnMarker& other) : m_value(other.m_value) {}
    constexpr operator bool() const { return m_value; }
    ZKTurnMarker& operator=(bool value)
    {
        m_value = value;
        if (value)
            Listed();
        return *this;
    }
    ZKTurnMarker& operator=(const ZKTurnMarker& other) { return *this = other.m_value; }

private:
    friend class ZKBlock;
    void Bind(const void* block)
    {
        m_offset =
            static_cast<uint16_t>(reinterpret_cast<const char*>(this) - static_cast<const char*>(block));
    }
    inline void Listed();

    bool m_value;
    uint16_t m_offset = 0;
};

// The state of one block slot: what lies in a cell, its layers, hit points and
// gimmick values, the per-step marks of the block process and the generator,
// and the move steps the presentation replays. Owned by the board's block
// pool; everyone else keeps a pointer or the uid.
class ZKBlock final
{
public:
    // The colour argument is ignored: a new block is always an Empty Normal slot.
    explicit ZKBlock(ZKBlockColor color = ZKBlockColor::Empty);

    // Fields, in the order the rules name them. The ZKRuleField ones are
    // those the match scan reads: a change to one marks the block's cell.
    uint32_t Uid = 0;
    bool IsSwapped = false;
    ZKRuleField<ZKBlockColor> Color = ZKBlockColor::Empty;
    ZKRuleField<ZKBlockType> Type = ZKBlockType::Normal;
    ZKRuleField<ZKBlockOverlay> Overlay = ZKBlockOverlay::None;
    ZKRuleField<ZKBlockCover> Cover = ZKBlockCover::None;
    ZKBlockChangeReason ChangeReason = ZKBlockChangeReason::None;
    ZKGridPoint Position;
    ZKRuleField<bool> IsHeld = false;
    bool IsSkillPicked = false;
    bool IsTargetDone = false;
    ZKRuleField<bool> IsRemoving = false;
    bool IsTargeted = false;
    bool IsFrogMovable = false;
    bool IsHpHit = false;
    ZKRuleField<bool> IsSubHpHit = false;
    ZKRuleField<bool> IsThirdHpHit = false;
    uint32_t OwnerUid = 0;
    std::vector<uint32_t> LinkedUids;
    bool IsFalling = false;
    bool IsSliding = false;
    bool HasLeftCell = false;
    int FirstFillOrder = 0;
    int FillCount = 0;
    bool IsFillMarked = false;
    bool IsSlideMarked = false;
    int LeaveStep = -1;
    ZKRuleField<bool> IsMatched = false;
    std::vector<uint32_t> Hitters;
    bool IsHandled = false;
    ZKSupplyKind SupplyKind = ZKSupplyKind::Global;
    bool NeedsMatchCheck = false;
    bool IsNewArrival = false;
    std::vector<ZKBlockMoveStep> MoveSteps;
    ZKTurnMarker TurnMarker = false;
    ZKGridPoint PendingTarget = ZKGridPoint::None();
    int LastMoveStep = -1;
    int LastCheckStep = -1;
    int Hp = 0;
    int ShownHp = 0;
    int Progress = 0;
    ZKRuleField<int> CarriedValue = 0;
    int ValueB = 0;
    int ValueBInitial = 0;
    int ValueC = 0;
    int ValueCInitial = 0;
    int HitCount = 0;
    int AuxValue = 0;
    int SubHp = 0;
    int ShownSubHp = 0;
    int ThirdHp = 0;
    int ShownThirdHp = 0;

    // Set-up and change.
    void Setup(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover, int hp,
               int subHp, int thirdHp, int a, int b, int c);
    void SetValues(int a, int b, int c);
    void SetCarriedValue(int v) { Progress = CarriedValue = v; }
    void SetHp(int v);
    void SetSubHp(int v);
    void SetThirdHp(int v);
    void SetRawHp(int v) { Hp = v < 0 ? 0 : v; }
    void AddHp(int d);
    void AddSubHp(int d);
    void AddThirdHp(int d);
    void ClearHp() { Hp = ShownHp = 0; }
    void ClearSubHp() { SubHp = ShownSubHp = 0; }
    void ClearThirdHp() { ThirdHp = ShownThirdHp = 0; }
    void SetProgress(int v) { Progress = v < 0 ? 0 : v; }
    void ResetProgress() { Progress = CarriedValue; }
    void SetValueB(int v) { ValueB = v < 0 ? 0 : v; }
    void ClearValueC() { ValueC = ValueCInitial = 0; }
    bool AddCollectedColor(ZKColorFlag flag);
    bool CanAddCollectedColor(ZKColorFlag flag) const;
    bool HasAllColors() const { return HasAllColorsFor(static_cast<ZKColorCountKind>(CarriedValue), ValueB); }
    static bool HasAllColorsFor(ZKColorCountKind kind, int flags);
    void SetPosition(int x, int y) { Position = {x, y}; }
    void AddLinkedId(uint32_t uid) { LinkedUids.push_back(uid); }
    uint32_t GetLinkedId(int index) const;
    int GetLinkedIdCount() const { return static_cast<int>(LinkedUids.size()); }
    // The last linked uid, removed; 0 when there is none.
    uint32_t PopLinkedId();
    void AddHitter(uint32_t uid);
    bool HasHitter(uint32_t uid) const;
    void AddHitCount() { ++HitCount; }
    void ResetHitCount() { HitCount = 0; }
    void SetSwapMark() { IsSwapped = true; }
    void ClearSwapMark() { IsSwapped = false; }
    void ClearSkillPick() { IsSkillPicked = false; }
    void SetMatchCheck(bool flag) { NeedsMatchCheck = IsNewArrival = flag; }
    void SetFillMark()
    {
        IsFillMarked = true;
        NoteMoveState();
    }
    void MarkFillOrder(int n);
    void ClearFillOrder();
    void ClearSlideMarks() { IsSlideMarked = false; }
    void AddMoveStep(int stepTime, ZKGridPoint from, ZKGridPoint to, ZKBoardDirection fromDirection,
                     ZKBoardDirection toDirection, bool isSlide, int slideUntil, int waitCount, bool isPortal,
                     bool sideFlag, ZKPipeRole pipeRole);
    // A copy of the i-th step; a default step for an index out of range.
    ZKBlockMoveStep GetMoveStep(int index) const;
    int GetMoveStepCount() const { return static_cast<int>(MoveSteps.size()); }
    int GetLastMoveStepTime() const { return MoveSteps.empty() ? -1 : MoveSteps.back().Time; }
    int GetSortTime() const { return GetLastMoveStepTime() + (IsSwapped ? 1000 : 0); }
    void ClearMoveState();
    void ClearTurnFlags();
    // Whether ClearTurnFlags would change the block.
    bool HasTurnFlags() const
    {
        return IsMatched || IsTargeted || IsTargetDone || IsHeld || IsHpHit || IsSubHpHit || IsThirdHpHit ||
               !Hitters.empty();
    }
    // An Empty Normal slot again; keeps Uid, Position and the match-check marks.
    void Reset();

    // Queries on the block's own fields.
    inline ZKBlockColor GetMatchColor() const;
    bool IsMatchable() const;
    bool IsFreeBomb() const;
    bool IsMatchableOrFreeBomb() const { return IsMatchable() || IsFreeBomb(); }
    bool IsUncoveredBomb() const { return !HasOverlayOrCover() && IsBombType(Type); }
    bool IsColorlessBomb() const;
    bool IsColorlessBombNotRainbow() const { return IsColorlessBomb(); }
    bool IsMovable() const { return IsMovableState(Color, Type, Overlay, Cover); }
    bool IsEmptyOrMovable() const { return Color == ZKBlockColor::Empty || IsMovable(); }
    bool IsImmovable() const { return IsImmovableState(Type, Overlay, Cover); }
    bool IsSwappable() const;
    bool IsUsedUpState() const;
    bool IsUsedUp() const { return !HasOverlayOrCover() && IsUsedUpState(); }
    bool IsDamageable() const;
    bool IsSkillTarget(ZKBlockColor filter, bool excludeSealed, bool acceptMatchColor) const;
    inline bool IsRecolorable() const;
    bool IsUncoveredMatchColor() const
    {
        return !HasOverlayOrCover() && IsMatchOrMergeColor(GetMatchColor());
    }
    bool IsValueTarget() const;
    bool IsHittableGimmick(bool includeLight3x3) const;
    bool HasHittableOverlay() const;
    bool IsUnsealed() const;
    bool IsSingleCellBlock() const;
    bool IsTwoByTwo() const { return IsTwoByTwoType(Type); }
    bool IsMarkedMovable() const { return IsMatchable() && IsMovable() && TurnMarker; }
    bool IsMergeBlock() const { return IsMergeBlock(Type, CarriedValue); }
    inline bool IsColorBlock() const;
    bool IsGimmickOrBomb() const { return IsGimmickType(Type); }
    bool IsPlainEmpty() const { return IsPlainEmpty(Color, Type, Overlay, Cover); }
    bool IsSweaterReady(bool skipProgressOne) const;
    bool IsHpStage() const { return IsHpStageType(Type); }
    bool IsTicket1x2() const { return Type == ZKBlockType::G_Ticket1x2; }
    bool IsTicket2x1() const { return Type == ZKBlockType::G_Ticket2x1; }
    bool IsChocolate() const { return Type == ZKBlockType::G_Chocolate; }
    bool IsCollectGimmick() const;
    bool HasOverlay() const { return Overlay != ZKBlockOverlay::None; }
    bool HasCover() const { return Cover != ZKBlockCover::None; }
    bool HasCement() const { return Cover == ZKBlockCover::Cement; }
    bool HasOverlayOrCover() const { return HasOverlay() || HasCover(); }
    bool IsRedToBlackOrPotion() const { return IsRedToBlackOrPotionColor(Color); }
    bool IsHeartOrJoker() const { return IsHeartOrJokerColor(Color); }
    bool IsExcluded() const { return false; }
    bool AllowsHit() const { return true; }

    // Classifiers on arguments only.
    static bool IsFixedType(ZKBlockType type);
    static bool IsMovableState(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                               ZKBlockCover cover);
    static bool IsImmovableState(ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover);
    static bool IsSealingOverlay(ZKBlockOverlay overlay);
    static bool IsPathBlockedState(ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover);
    static bool IsPathFixedType(ZKBlockType type);
    static inline bool IsColorCarrierType(ZKBlockColor color, ZKBlockType type);
    static bool IsBombType(ZKBlockType type);
    static bool IsBombGimmickType(ZKBlockType type) { return IsBombType(type); }
    static bool IsBombTypeAlt(ZKBlockType type) { return IsBombType(type); }
    static bool IsColorBombType(ZKBlockType type) { return ZKToInt(type) >= 9 && ZKToInt(type) <= 12; }
    static bool IsTriggerType(ZKBlockType type, ZKBlockOverlay overlay);
    static bool IsHpStageType(ZKBlockType type);
    static bool IsTwoByTwoType(ZKBlockType type);
    static bool IsMultiCellType(ZKBlockType type);
    static bool IsLight3x3Type(ZKBlockType type) { return type == ZKBlockType::G_Light3x3; }
    static bool IsTicket2x1Type(ZKBlockType type) { return type == ZKBlockType::G_Ticket2x1; }
    static bool IsTicket1x2Type(ZKBlockType type) { return type == ZKBlockType::G_Ticket1x2; }
    static bool IsGimmickType(ZKBlockType type) { return ZKToInt(type) > 7; }
    static bool AcceptsType(ZKBlockType) { return true; }
    static bool IsMergeBlock(ZKBlockType type, int level);
    static bool IsPlainEmpty(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover)
    {
        return ZKIsPlainEmptyBlock(color, type, overlay, cover);
    }
    static bool HasOverlayKind(ZKBlockOverlay overlay) { return overlay != ZKBlockOverlay::None; }
    static bool HasCoverKind(ZKBlockCover cover) { return cover != ZKBlockCover::None; }
    static bool IsCementCover(ZKBlockCover cover) { return cover == ZKBlockCover::Cement; }

    // Colour groups (inclusive ranges of ZKBlockColor).
    static constexpr bool IsColored(ZKBlockColor c) { return InRange(c, 4, 35); }
    static constexpr bool IsMatchColor(ZKBlockColor c) { return InRange(c, 4, 14); }
    static constexpr bool IsNormalColor(ZKBlockColor c) { return InRange(c, 4, 13); }
    static constexpr bool IsPlainColor(ZKBlockColor c) { return InRange(c, 5, 10); }
    static constexpr bool IsBasicColor(ZKBlockColor c)
    {
        return IsPlainColor(c) || c == ZKBlockColor::HpPotion;
    }
    static constexpr bool IsBasicOrSpColor(ZKBlockColor c)
    {
        return IsBasicColor(c) || c == ZKBlockColor::SpHeart;
    }
    static constexpr bool IsRedToBlackOrPotionColor(ZKBlockColor c)
    {
        return InRange(c, 5, 11) || c == ZKBlockColor::HpPotion;
    }
    static constexpr bool IsHeartOrJokerColor(ZKBlockColor c)
    {
        return c == ZKBlockColor::HpHeart || c == ZKBlockColor::SpHeart || c == ZKBlockColor::Joker;
    }
    // MatchMerge0 is no merge colour: a level-0 merge block matches nothing.
    static constexpr bool IsMatchOrMergeColor(ZKBlockColor c)
    {
        return InRange(c, 4, 14) || InRange(c, 24, 35);
    }

    // The board whose changed cells this block marks; null for a block of no board.
    void BindChanges(ZKBoardChanges* changes)
    {
        // Listed on another board's list is listed on none of this one's.
        if (changes != m_changes)
            m_turnListed.Value = m_moveListed.Value = false;
        m_changes = changes;
        NoteType();
        if (HasTurnFlags())
            NoteTurnMark();
        if (HasMoveState())
            NoteMoveState();
    }
    void NoteRuleChange()
    {
        if (m_changes)
        {
            m_changes->Mark(Position.x, Position.y);
            if (!m_turnListed.Value && HasTurnFlags())
                NoteTurnMark();
        }
    }
    // Puts the block on its board's list of blocks that may carry turn marks,
    // which the board's clear of the marks visits instead of every block. Every
    // writer of a turn mark that is no rule field calls it.
    void NoteTurnMark()
    {
        if (m_changes && !m_turnListed.Value)
        {
            m_turnListed.Value = true;
            m_changes->ListTurnMarked(this);
        }
    }
    // Off the list of the board whose changes it marks.
    void UnlistTurnMarks(const ZKBoardChanges* changes)
    {
        if (m_changes == changes)
            m_turnListed.Value = false;
    }
    // Puts the block on its board's list of blocks that may carry a move
    // state, which the board's reset of the states visits instead of every
    // block. Every writer that leaves a state the reset clears calls it (the
    // block's own writers and the turn marker do).
    void NoteMoveState()
    {
        if (m_changes && !m_moveListed.Value)
        {
            m_moveListed.Value = true;
            m_changes->ListMoveStated(this);
        }
    }
    void UnlistMoveState(const ZKBoardChanges* changes)
    {
        if (m_changes == changes)
            m_moveListed.Value = false;
    }
    // Anything ClearMoveState would clear.
    bool HasMoveState() const
    {
        return !MoveSteps.empty() || LastMoveStep != -1 || LastCheckStep != -1 || IsFalling || IsSliding ||
               HasLeftCell || IsFillMarked || IsSlideMarked || TurnMarker || FirstFillOrder != 0 ||
               FillCount != 0 || LeaveStep != -1 || !PendingTarget.IsNone();
    }
    // Tells the board this block's type (it is bound to the board, or was just placed on it).
    void NoteType() const
    {
        if (m_changes)
            m_changes->NoteType(ZKToInt(Type));
    }

private:
    // A copy of a block is on no list.
    struct ListedMark
    {
        bool Value = false;
        ListedMark() = default;
        ListedMark(const ListedMark&) {}
        ListedMark& operator=(const ListedMark&) { return *this; }
    };

    ZKBoardChanges* m_changes = nullptr;
    ListedMark m_turnListed;
    ListedMark m_moveListed;
    // GetMatchColor of a type that may carry a colour.
    ZKBlockColor GetCarriedMatchColor() const;
    static constexpr bool InRange(ZKBlockColor c, int lo, int hi)
    {
        return ZKToInt(c) >= lo && ZKToInt(c) <= hi;
    }
};

inline bool ZKBlock::IsColorCarrierType(ZKBlockColor color, ZKBlockType type)
{
    if (IsColorBombType(type))
        return IsMatchColor(color);
    return ZKBlockRules::CarriedColorTypes.Contains(type) || type == ZKBlockType::G_MergeMatch;
}

// The colour bombs are the first types that may carry a colour of their own.
static_assert(ZKToInt(ZKBlockType::G_WingBomb) == 9 && ZKToInt(ZKBlockType::G_MergeMatch) > 9);
static_assert(
    []
    {
        for (int t = 0; t < 9; ++t)
            if (ZKBlockRules::CarriedColorTypes.Contains(static_cast<ZKBlockType>(t)))
                return false;
        return true;
    }());

inline ZKBlockColor ZKBlock::GetMatchColor() const
{
    // Plain blocks and the made specials, the blocks a search reads most,
    // match in their own colour.
    if (ZKToInt(Type) < ZKToInt(ZKBlockType::G_WingBomb))
        return Color;
    return GetCarriedMatchColor();
}

inline bool ZKBlock::IsRecolorable() const
{
    if (!IsColored(Color) || IsMatched || IsHeld || IsRemoving || Type == ZKBlockType::CandyBombExt)
        return false;
    if (ZKBlockRules::IsSealOverlayForHits(Overlay) || HasCement())
        return false;
    if (Type == ZKBlockType::G_MergeMatch && CarriedValue == 12)
        return false;
    return IsMatchOrMergeColor(GetMatchColor());
}

inline bool ZKBlock::IsColorBlock() const
{
    return Type == ZKBlockType::None || Type == ZKBlockType::Normal || IsColorCarrierType(Color, Type);
}

inline void ZKTurnMarker::Listed()
{
    if (m_offset != 0)
        reinterpret_cast<ZKBlock*>(reinterpret_cast<char*>(this) - m_offset)->NoteMoveState();
}

template <class T> inline void ZKRuleField<T>::Changed()
{
    if (m_offset == 0)
        return;
    ZKBlock* block = reinterpret_cast<ZKBlock*>(reinterpret_cast<char*>(this) - m_offset);
    block->NoteRuleChange();
    if constexpr (std::is_same_v<T, ZKBlockType>)
        block->NoteType();
}
