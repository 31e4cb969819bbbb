/*
 * Answers the render bridge's calls with plain in-memory state that a test can read back.
 * FakeRenderBlocks owns the FakeRenderBlock objects and finds them by uid or by cell; its Update
 * steps each block, and a block moves through time only while a fall runs in it. The other starts
 * finish at once: they set fields, or send a line of text through Tell to the listener that
 * FakeRenderBlocks holds. The board view, effect and sound fakes keep counts and small records. A
 * block has to be made with CreateRenderBlock before PlaceAt can put it on the grid.
 */
#pragma once

// Recording fakes of the ports the render bridge drives; the tests and the
// benchmark share them.

#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKFallMotion.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchedBlock.h"
#include "ZKRenderBlockStateParam.h"
#include "ZKRenderManager.h"
#include "ZKRenderPorts.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ZKRenderTest
{
// The fields are public, so a test sets an answer (Busy, ReserveSwap, Objects) or reads a result
// (Applied, Position) without going through the interface. The fall, hit, show and hide starts
// write State, as do ResetToIdle and Step; the starts that are merely told to the listener leave
// it as it was.
struct FakeRenderBlock final : ZKIRenderBlock
{
    uint32_t Uid = 0;
    ZKGridPoint Grid = ZKGridPoint::None();
    ZKFloatPoint Position;
    bool RowDepth = false;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
    ZKBlockCover Cover = ZKBlockCover::None;
    int32_t LinkGroup = 0;
    bool Active = true;
    bool RootActive = true;
    bool Visible = true;
    bool Busy = false; // a state other than the fall holds the block
    bool ReserveSwap = false;
    ZKRenderBlockStateId State = ZKRenderBlockStateId::None;
    int32_t HitCount = 0;
    int Bounces = 0;
    int LastBounceHeight = 0;
    // Goes up once per ApplyBlockRecord, so a refresh with equal values can be told from no
    // refresh at all.
    int Applied = 0;
    // Starts as a word, so a block whose background was never set differs from one given an empty
    // sprite name.
    std::string Background = "unset";
    ZKFallMotion Fall;
    float FallTime = 0.0f; // seconds the last fall ran, the freeze included

    uint32_t GetUid() const override { return Uid; }
    ZKGridPoint GetGridPoint() const override { return Grid; }
    ZKBlockColor GetColor() const override { return Color; }
    ZKBlockType GetBlockType() const override { return Type; }
    ZKBlockCover GetCover() const override { return Cover; }
    int32_t GetLinkGroup() const override { return LinkGroup; }
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
    int32_t OverlayHp = 0;
    int32_t CoverHp = 0;
    ZKBlockOverlay GetOverlay() const override { return Overlay; }
    int32_t GetOverlayHp() const override { return OverlayHp; }
    int32_t GetCoverHp() const override { return CoverHp; }
    // The record's names differ from the block's: SubHp becomes the overlay's hp, ThirdHp the
    // cover's, and Progress the unnumbered CurrentValue. Uid, Grid, LinkGroup, HitCount, State and
    // the numbered CurrentValues are not touched, so a falling block keeps falling through a
    // refresh.
    void ApplyBlockRecord(const ZKBlockRecord& r) override
    {
        Color = r.Color;
        Type = r.Type;
        Cover = r.Cover;
        Overlay = r.Overlay;
        OverlayHp = r.SubHp;
        CoverHp = r.ThirdHp;
        Hp = r.Hp;
        CurrentValue = r.Progress;
        ++Applied;
    }
    void SetActive(bool a) override { Active = a; }
    bool IsActive() const override { return Active; }
    void SetActiveRootObject(bool a) override { RootActive = a; }
    void SetVisible(bool v) override { Visible = v; }
    bool IsVisible() const override { return Visible; }
    // Changes Position and not Grid, so the two can differ until ResetPosition copies Grid back.
    void SetLocalPosition(ZKFloatPoint cell, bool rowDepth) override
    {
        Position = cell;
        RowDepth = rowDepth;
    }
    void StopAnimation() override {}
    void SetActiveIdleParticle(bool a) override { IdleParticle = a; }
    bool IdleParticle = true;
    void SetBackgroundSprite(std::string_view name) override { Background = std::string(name); }
    void SetHitCount(int32_t hits) override { HitCount = hits; }
    void PlayFallAlphaShow() override {}
    void ArmBounce() override {}
    bool StartBounce(int height, ZKBoardDirection) override
    {
        ++Bounces;
        LastBounceHeight = height;
        return true;
    }
    void ModSpriteDepth(int32_t) override {}
    void ResetSpriteDepth() override {}
    void RestoreRowDepth() override {}
    void PlayScaleTween(float, float) override {}
    void StopScaleTween() override {}
    bool IsDuck1x1() const override { return false; }
    // Busy through its own fall, or when a test sets Busy. GimmickHit and GimmickShow do not
    // count; nothing in Step would end them.
    bool IsBusy() const override { return Busy || State == ZKRenderBlockStateId::FullStepDown; }
    ZKRenderBlockStateId GetStateId() const override { return State; }
    bool IsReserveSwapPlaying() const override { return ReserveSwap; }
    // Starts or restarts the fall that Step then runs. False means that Enter declined: the block
    // is then in no state, even if an earlier fall was under way, and FallTime keeps the earlier
    // fall's seconds.
    bool StartFall(const ZKFallStart& start) override
    {
        // A fall still running is exited before the same Fall object is entered again, so Enter
        // and Exit stay paired.
        if (State == ZKRenderBlockStateId::FullStepDown)
            Fall.Exit();
        if (!Fall.Enter(*this, start))
        {
            State = ZKRenderBlockStateId::None;
            return false;
        }
        State = ZKRenderBlockStateId::FullStepDown;
        FallTime = 0.0f;
        return true;
    }
    // Sets the hit count to the given total; IncreaseHitCount is the call that adds one. The state
    // stays GimmickHit until another call changes it.
    bool StartGimmickHit(int32_t hits, bool) override
    {
        HitCount = hits;
        State = ZKRenderBlockStateId::GimmickHit;
        Tell("hit " + std::to_string(hits));
        return true;
    }
    bool StartGimmickShow(ZKBlockType, ZKBlockOverlay) override
    {
        State = ZKRenderBlockStateId::GimmickShow;
        return true;
    }
    // The made special takes what the match made when it forms: at once here.
    bool StartMakeSpecialBlock(const ZKMatchedBlock& made, float delay, float moveTime, bool becomesSpecial) override
    {
        // The line has this block's uid in front and the made block's uid inside: block 4
        // gathering to block 9 with no delay over 0.2 s gives "4 gathers to 9 after 0.000 for
        // 0.200".
        Tell(std::string(becomesSpecial ? "becomes special " : "gathers to ") + std::to_string(made.Uid) +
             " after " + Text(delay) + " for " + Text(moveTime));
        if (becomesSpecial)
        {
            Color = made.Color;
            Type = made.Type;
        }
        else
            Visible = false;
        return true;
    }
    // The kinds' calls on the block, told (with the block's uid) to a
    // listener when there is one.
    const std::function<void(const std::string&)>* Told = nullptr;
    // Hears the questions for a clip's length.
    const std::function<void(ZKUIBlockObjectType, ZKBlockObjectAnimKind)>* ClipAsked = nullptr;
    // Told points to a std::function that may itself be empty, so both are checked; without a
    // listener the call has no effect.
    void Tell(const std::string& what) const
    {
        if (Told && *Told)
            (*Told)(std::to_string(Uid) + " " + what);
    }
    static std::string Text(ZKGridPoint c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }
    // Fixed at three decimals, so tests can compare whole lines: 1/60 reads "0.017". snprintf cuts
    // a longer text at the buffer's end.
    static std::string Text(float f)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", f);
        return text;
    }
    static std::string Text(ZKFloatPoint p) { return "(" + Text(p.X) + "," + Text(p.Y) + ")"; }
    // Reports the move and changes neither Position nor Grid; a lookup by cell finds the block at
    // its old place until PlaceAt is called.
    bool StartSwapMove(ZKGridPoint from, ZKGridPoint to, float delay, float time, bool front) override
    {
        Tell("swap " + Text(from) + "->" + Text(to) + " after " + Text(delay) + " for " + Text(time) +
             (front ? " front" : ""));
        return true;
    }
    bool StartSwapFailed(ZKGridPoint from, ZKGridPoint to, float time, bool front) override
    {
        Tell("refused " + Text(from) + "->" + Text(to) + " for " + Text(time) + (front ? " front" : ""));
        return true;
    }
    bool StartShuffle(const ZKRenderShuffleMove& m) override
    {
        Tell("shuffle " + Text(m.From) + "->" + Text(m.Centre) + "->" + Text(m.To) + " " + Text(m.TimeToCentre) +
             " " + Text(m.TimeToDest) + " after " + Text(m.DestDelay) + " order " + std::to_string(m.Order));
        return true;
    }
    bool StartPossibleSwap() override
    {
        Tell("hint");
        return true;
    }
    void PlayReserveSwapPosition(float duration, ZKFloatPoint offset) override
    {
        Tell("nudge " + Text(offset) + " for " + Text(duration));
    }
    void ResetReserveSwapTransferRoot() override { Tell("reset transfer root"); }
    // As on screen: the block stands on its grid cell again.
    void ResetPosition() override
    {
        Position = {static_cast<float>(Grid.x), static_cast<float>(Grid.y)};
        Tell("reset position");
    }
    void PlayHighlight() override { Tell("highlight"); }
    void PlayQuake() override { Tell("quake"); }
    void SetActiveJam(bool on) override { Tell(on ? "jam on" : "jam off"); }
    bool StartBombExt(bool tween, bool jam) override
    {
        Tell(std::string("bomb swell") + (tween ? " tween" : "") + (jam ? " jam" : ""));
        return true;
    }

    // Moving gimmicks and containers.
    float MoveShortLength = 0.5f;
    // Stored from index 0 but asked for as 1 to 3. These are separate from the single CurrentValue
    // further down, so setting one does not change the other.
    int32_t Values[3] = {0, 0, 0};
    int32_t CurrentValues[3] = {0, 0, 0};
    // The lock box's items by lock index: where each shows, its picture.
    std::map<int32_t, std::pair<ZKFloatPoint, std::string>> LockItems;
    // Each step starts with a space, so an empty list gives empty text and the told line ends
    // after its prefix.
    static std::string Steps(const std::vector<ZKBlockMoveStep>& steps)
    {
        std::string text;
        for (const ZKBlockMoveStep& s : steps)
            text += " " + std::to_string(s.Time) + ":" + Text(s.From) + "->" + Text(s.To);
        return text;
    }
    bool StartMovingwalkMove(const std::vector<ZKBlockMoveStep>& steps, ZKMovingWalkFarType end,
                             ZKMovingWalkFarType start) override
    {
        Tell("walk far " + std::to_string(static_cast<int>(end)) + "/" + std::to_string(static_cast<int>(start)) +
             Steps(steps));
        return true;
    }
    bool StartBalloonMove(const std::vector<ZKBlockMoveStep>& steps, bool entering) override
    {
        // "hidden" is read from Visible at the moment of the start, so the line shows whether the
        // block was made visible before the move or not.
        Tell(std::string("balloon") + (Visible ? "" : " hidden") + (entering ? " entering" : "") + Steps(steps));
        return true;
    }
    // The hop is shown at its end: the vehicle on the cell it hops to.
    bool StartVehicleHop(const ZKRenderVehicleHop& h) override
    {
        // Position changes before the line is told, so a listener that reads the block sees it
        // arrived. Grid is left to PlaceAt.
        Position = {static_cast<float>(h.To.x), static_cast<float>(h.To.y)};
        Tell(std::string(h.IsCar ? "car" : "train") + " hop " + Text(h.From) + "->" + Text(h.To) + " speed " +
             Text(h.AnimSpeed) + " for " + Text(h.MoveTime) + (h.LongMoveAfter ? " last" : "") +
             (h.ExtendedParticles ? " ran over" : ""));
        return true;
    }
    float GetVehicleMoveShortLength() const override { return MoveShortLength; }
    void SetGoalMarkActive(bool on) override { Tell(on ? "goal mark on" : "goal mark off"); }
    // The same state for each block, so the hash in a dummy balloon's log line does not depend on
    // which block was asked.
    ZKRenderAnimationState GetWingBombAnimationState() const override { return {7, 0.5f}; }
    int32_t GetHitCount() const override { return HitCount; }
    void IncreaseHitCount() override { ++HitCount; }
    // GetValue(1) reads Values[0]; numbers outside 1 to 3 read as 0, and SetCurrentValue ignores
    // them.
    int32_t GetValue(int n) const override { return n >= 1 && n <= 3 ? Values[n - 1] : 0; }
    int32_t GetCurrentValue(int n) const override { return n >= 1 && n <= 3 ? CurrentValues[n - 1] : 0; }
    void SetCurrentValue(int n, int32_t v) override
    {
        if (n >= 1 && n <= 3)
            CurrentValues[n - 1] = v;
    }
    void RefreshBlockObject() override { Tell("refresh " + std::to_string(CurrentValues[0])); }
    // On a miss both outputs keep what the caller had in them. On a hit, sprite is a view into the
    // string in LockItems and lasts while that entry is neither changed nor erased.
    bool FindLockBoxItem(int32_t index, ZKFloatPoint& at, std::string_view& sprite) const override
    {
        auto it = LockItems.find(index);
        if (it == LockItems.end())
            return false;
        at = it->second.first;
        sprite = it->second.second;
        return true;
    }
    // Gimmicks, cell layers, clocks, ovens, flips and cannons: the view's
    // components (none unless a test gives it some), its counters and the
    // gimmick states, told to the listener.
    int32_t Hp = 0;
    int32_t CurrentValue = 0;
    bool InDirect = false;
    std::vector<ZKUIBlockObjectType> Objects;
    bool PlayingHp = false;
    float ObjectAnimationLength = 0.0f;
    // Gates the calls for a single component: if the kind is not in Objects they stay silent or
    // answer false or 0.
    bool HasObject(ZKUIBlockObjectType kind) const
    {
        for (ZKUIBlockObjectType k : Objects)
            if (k == kind)
                return true;
        return false;
    }
    int32_t GetHp() const override { return Hp; }
    void SetHp(int32_t hp) override { Hp = hp; }
    int32_t GetCurrentValue() const override { return CurrentValue; }
    void SetCurrentValue(int32_t v) override { CurrentValue = v; }
    void SetInDirect(bool on) override { InDirect = on; }
    bool IsInDirect() const override { return InDirect; }
    // The shock waves' swings and pulses, in order.
    struct VirtualTween
    {
        ZKGridPoint Origin = ZKGridPoint::None(); // none: a pulse
        float Power = 0.0f;
        float Delay = 0.0f;
        float Duration = 0.0f;
    };
    std::vector<VirtualTween> Swings;
    std::vector<VirtualTween> Pulses;
    bool CanSwing = true;
    // A plain answer for the caller to act on. PlayVirtualPos and PlayVirtualScale record what
    // they get even while it is false, so a caller that passes over the answer shows up in Swings
    // or Pulses.
    bool CanPlayVirtualTween() const override { return CanSwing; }
    void PlayVirtualPos(ZKGridPoint origin, float power, float delay, float duration) override
    {
        Swings.push_back({origin, power, delay, duration});
    }
    void PlayVirtualScale(float power, float delay, float duration) override
    {
        Pulses.push_back({ZKGridPoint::None(), power, delay, duration});
    }
    void ResetToIdle() override
    {
        State = ZKRenderBlockStateId::Idle;
        Tell("idle");
    }
    bool StartGimmickExecute(ZKBlockType type, ZKBlockOverlay, float) override
    {
        Tell("execute " + std::to_string(static_cast<int>(type)));
        return true;
    }
    bool StartGimmickChangeValue(ZKUIBlockObjectType kind) override
    {
        // Reads CurrentValue now, so the new value has to be set before the change is started.
        Tell("change value " + std::to_string(static_cast<int>(kind)) + " to " + std::to_string(CurrentValue));
        return true;
    }
    // Ends the gimmick state and leaves Visible alone; the told line is the sign that the hide was
    // asked for.
    bool StartGimmickHide(ZKBlockType, ZKBlockOverlay) override
    {
        State = ZKRenderBlockStateId::None;
        Tell("hide");
        return true;
    }
    bool StartMouseMove(ZKGridPoint from, ZKGridPoint to) override
    {
        Tell("mouse " + Text(from) + "->" + Text(to));
        return true;
    }
    void PlayBlockObjectWarning(ZKUIBlockObjectType kind) override
    {
        if (HasObject(kind))
            Tell("warning " + std::to_string(static_cast<int>(kind)));
    }
    // Tells the call if the block has the component that owns it, and answers whether it did.
    bool PlayBlockObject(ZKBlockObjectCall call, int32_t a, int32_t b) override
    {
        // Both tables are indexed by the value of ZKBlockObjectCall and must follow its order:
        // value 7 belongs to Sweater and is told as "sweater hp". A new call needs an entry in
        // each.
        static const ZKUIBlockObjectType owner[] = {
            ZKUIBlockObjectType::Ruler,          ZKUIBlockObjectType::Ruler,   ZKUIBlockObjectType::Ruler,
            ZKUIBlockObjectType::Sweater,        ZKUIBlockObjectType::Sweater, ZKUIBlockObjectType::Light3x3,
            ZKUIBlockObjectType::IceBrickBox2x2, ZKUIBlockObjectType::Sweater, ZKUIBlockObjectType::RabbitCandyBox,
            ZKUIBlockObjectType::BigCandy2x2};
        static const char* const names[] = {"ruler hit tween", "ruler moving",  "ruler hide hit tween",
                                            "sweater value",   "sweater mouse", "light",
                                            "ice bricks break", "sweater hp",   "rabbit box hp",
                                            "big candy target"};
        const auto i = static_cast<size_t>(call);
        if (!HasObject(owner[i]))
            return false;
        Tell(std::string(names[i]) + " " + std::to_string(a) + " " + std::to_string(b));
        return true;
    }
    bool IsBlockObjectPlayingHp(ZKUIBlockObjectType kind) const override { return HasObject(kind) && PlayingHp; }
    // One line per call however many components there are, and none for a block without
    // components.
    void PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind anim, float speed, bool restart) override
    {
        if (!Objects.empty())
            Tell("animation " + std::to_string(static_cast<int>(anim)) + " " + Text(speed) +
                 (restart ? " restart" : ""));
    }
    // Sprite i of a component stands i tenths of a cell right of the block.
    bool GetBlockObjectSpritePosition(ZKUIBlockObjectType kind, int32_t index, ZKFloatPoint& at) const override
    {
        if (!HasObject(kind))
            return false;
        // Measured from Grid, not Position: with the block on (2,1), sprite 3 is at (2.3, 1).
        at = {static_cast<float>(Grid.x) + 0.1f * static_cast<float>(index), static_cast<float>(Grid.y)};
        return true;
    }
    float GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim) const override
    {
        // Passed on before the component check, so the listener also hears questions to a block
        // that lacks the component and answers 0.
        if (ClipAsked && *ClipAsked)
            (*ClipAsked)(kind, anim);
        return HasObject(kind) ? ObjectAnimationLength : 0.0f;
    }

    // The actor and skill directs.
    void ForceIdle(float delay) override { Tell("idle after " + Text(delay)); }
    void ResetIdleTimer() override { Tell("idle timer reset"); }
    void SetLocalRotateZ(float degrees) override { RotateZ = degrees; }
    float RotateZ = 0.0f;
    bool StartBroomstick(const std::vector<ZKBlockMoveStep>& steps, bool isTarget) override
    {
        Tell("broomstick " + std::to_string(steps.size()) + " steps" + (isTarget ? " target" : ""));
        return true;
    }
    // Moves the fall by one frame; in other states the block stands still. Update answers true
    // when the fall is over, and the block then leaves FullStepDown. The finishing frame counts in
    // full: a fall that ends within its third frame of 0.1 s has a FallTime of 0.3.
    void Step(float dt)
    {
        if (State != ZKRenderBlockStateId::FullStepDown)
            return;
        FallTime += dt;
        if (Fall.Update(dt))
        {
            Fall.Exit();
            State = ZKRenderBlockStateId::None;
        }
    }
};

// A block is in Blocks and ById from its creation and enters Grid at its first PlaceAt. Both
// lookups hold raw pointers; unique_ptr keeps the addresses fixed while the vector grows.
struct FakeRenderBlocks final : ZKIRenderBlocks
{
    std::vector<std::unique_ptr<FakeRenderBlock>> Blocks;
    std::map<uint32_t, FakeRenderBlock*> ById;
    std::map<std::pair<int, int>, FakeRenderBlock*> Grid;
    // Counts creations turned down for uid 0 or for a uid already in use. ResetGrid does not set
    // it back.
    int Refused = 0;
    // Hears what the kinds ask of every render block made from now on.
    std::function<void(const std::string&)> Listener;
    std::function<void(ZKUIBlockObjectType, ZKBlockObjectAnimKind)> ClipListener;

    ZKIRenderBlock* CreateRenderBlock(uint32_t uid) override
    {
        if (uid == 0 || ById.count(uid))
        {
            ++Refused;
            return nullptr;
        }
        Blocks.push_back(std::make_unique<FakeRenderBlock>());
        Blocks.back()->Uid = uid;
        // The block keeps the address of the member, not a copy of the function, so a listener
        // assigned after the block was made is heard too. This object must therefore stay in place
        // while its blocks are in use.
        Blocks.back()->Told = &Listener;
        Blocks.back()->ClipAsked = &ClipListener;
        ById[uid] = Blocks.back().get();
        return Blocks.back().get();
    }
    ZKIRenderBlock* GetById(uint32_t uid) const override { return Find(uid); }
    FakeRenderBlock* Find(uint32_t uid) const
    {
        auto it = ById.find(uid);
        return it == ById.end() ? nullptr : it->second;
    }
    // Null both for a cell that was never used and for one that was emptied, since PlaceAt leaves
    // the slot behind with a null in it.
    ZKIRenderBlock* GetAt(int x, int y) const override
    {
        auto it = Grid.find({x, y});
        return it == Grid.end() ? nullptr : it->second;
    }
    // Replaces whatever the slot held and does not update the replaced block's own Grid. The cast
    // is unchecked, so the block has to be a FakeRenderBlock.
    void PlaceAt(ZKIRenderBlock& block, int x, int y) override
    {
        auto& b = static_cast<FakeRenderBlock&>(block);
        // Slots are emptied, not erased, so a warm grid allocates nothing.
        if (auto it = Grid.find({b.Grid.x, b.Grid.y}); it != Grid.end() && it->second == &b)
            it->second = nullptr;
        // The old slot was emptied only if it still held this block. If A has moved from (0,0) to
        // (0,1), where B stood, then B moving on to (0,2) finds A in its old slot and leaves it
        // there; emptying the slot regardless would lose A.
        b.Grid = {x, y};
        Grid[{x, y}] = &b;
    }
    void ResetGrid() override
    {
        // The lookups go before the blocks they point at. Block pointers taken earlier are invalid
        // afterwards, while the listeners stay set for the next blocks.
        Grid.clear();
        ById.clear();
        Blocks.clear();
    }
    // The block stays in the lookups and can still be found; an unknown uid is ignored.
    void ResetAndHide(uint32_t uid) override
    {
        if (FakeRenderBlock* b = Find(uid))
            b->Visible = false;
    }
    int GetCount() const override { return static_cast<int>(Blocks.size()); }
    // Counts in order of creation, not by cell; an index outside the list gives null.
    ZKIRenderBlock* GetByIndex(int i) const override
    {
        return i >= 0 && i < GetCount() ? Blocks[static_cast<size_t>(i)].get() : nullptr;
    }
    void Update(float dt) override
    {
        for (auto& b : Blocks)
            b->Step(dt);
    }
};

struct FakeBoardView final : ZKIBoardViewPort
{
    int Columns = 0;
    int Rows = 0;
    int Arrows = 0;
    int Portals = 0;
    // What each corner point shows, per layer: the sprite, or "hidden".
    std::map<std::tuple<int, int, int>, std::string> Covers;
    std::vector<std::string> Log;

    int GetCellColumns() const override { return Columns; }
    int GetCellRows() const override { return Rows; }
    void PlayFulldownArrowDirect() override { ++Arrows; }
    void PlayPortalEffect(ZKGridPoint, int) override { ++Portals; }
    void PlayGenSwitchDirect(ZKGridPoint, ZKBlockColor, ZKBlockType) override {}
    // Covers sit on the corners of cells, so both upper limits are included: a board of 3 by 2
    // cells has 4 by 3 points.
    bool HasCoverHolder(int x, int y) const override { return x >= 0 && y >= 0 && x <= Columns && y <= Rows; }
    void ShowCover(int x, int y, ZKCoverLayer layer, std::string_view sprite, bool) override
    {
        Covers[{x, y, static_cast<int>(layer)}] = std::string(sprite);
    }
    void HideCover(int x, int y, ZKCoverLayer layer) override
    {
        Covers[{x, y, static_cast<int>(layer)}] = "hidden";
    }
    // Tells three cases apart: "unset" for a point no call has reached, "hidden" after HideCover,
    // otherwise the sprite shown last.
    std::string At(int x, int y, ZKCoverLayer layer) const
    {
        auto it = Covers.find({x, y, static_cast<int>(layer)});
        return it == Covers.end() ? "unset" : it->second;
    }
};

// Keeps the cells of destroyed blocks in call order and counts combos and stops; colour, size and
// combo number are dropped.
struct FakeEffects final : ZKIRenderEffectPort
{
    std::vector<ZKGridPoint> Destroyed;
    int Combos = 0;
    void PlayBlockDestroyed(ZKGridPoint cell, ZKBlockColor, float) override { Destroyed.push_back(cell); }
    void PlayComboPlus(ZKGridPoint, int32_t) override { ++Combos; }
    int Stopped = 0;
    void StopAllEffects() override { ++Stopped; }
};

// Counts the drop and wrong-swap sounds; other kinds pass without a trace.
struct FakeSound final : ZKIRenderSoundPort
{
    int Drops = 0;
    int WrongSwaps = 0;
    void PlaySound(ZKIngameSoundKind kind) override
    {
        Drops += kind == ZKIngameSoundKind::Block_Drop01 ? 1 : 0;
        WrongSwaps += kind == ZKIngameSoundKind::Common_WrongSwap ? 1 : 0;
    }
};
} // namespace ZKRenderTest
