#pragma once

// The frame script with recording ports for the block kinds: every view,
// effect and sound call goes to one log, stamped with the fixture's clock.

#include "ZKRenderFrameScript.h"
#include "Kinds/ZKRenderKindPort.h"
#include "ZKRenderBlockStateParam.h"
#include "ZKUIBoardKinds.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ZKRenderTest
{
struct KindLog
{
    const float* Clock = nullptr;
    std::vector<std::string> Lines;
    void Add(const std::string& what)
    {
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%.3f ", Clock ? *Clock : 0.0f);
        Lines.push_back(stamp + what);
    }
    static std::string Cell(ZKGridPoint c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }
    static std::string Cell(ZKFloatPoint c)
    {
        char text[32];
        std::snprintf(text, sizeof text, "(%.1f,%.1f)", c.X, c.Y);
        return text;
    }
};

struct KindEffects final : ZKIRenderEffectPort, ZKIRenderKindPort
{
    KindLog* Log = nullptr;
    bool Won = true;
    bool Mirrored = false;
    ZKFloatPoint Label{4.0f, -2.0f};
    void PlayBlockDestroyed(ZKGridPoint cell, ZKBlockColor color, float size) override
    {
        Log->Add("destroyed " + KindLog::Cell(cell) + " " + std::to_string(static_cast<int>(color)) + " " +
                 std::to_string(size).substr(0, 3));
    }
    void PlayComboPlus(ZKGridPoint cell, int32_t combo) override
    {
        Log->Add("combo " + KindLog::Cell(cell) + " " + std::to_string(combo));
    }
    void PlayBlockMatchEffect(ZKGridPoint cell) override { Log->Add("match " + KindLog::Cell(cell)); }
    void PlayFinishTimeMoveToTarget(ZKFloatPoint from, ZKGridPoint to, ZKBlockColor color) override
    {
        Log->Add("move-turn " + KindLog::Cell(from) + "->" + KindLog::Cell(to) + " " +
                 std::to_string(static_cast<int>(color)));
    }
    void DecMoveTurnCount() override { Log->Add("hud turn-1"); }
    ZKFloatPoint GetMoveTurnLabelPos() const override { return Label; }
    void AddGradePoint(ZKGradePointEvent event) override
    {
        Log->Add("hud grade " + std::to_string(static_cast<int>(event)));
    }
    bool IsStageWon() const override { return Won; }
    void PlayBlockSwapMove(ZKFloatPoint from, ZKFloatPoint to, float duration) override
    {
        Log->Add("swap effect " + FakeRenderBlock::Text(from) + "->" + FakeRenderBlock::Text(to) + " for " +
                 FakeRenderBlock::Text(duration));
    }
    void PlayShuffle(ZKFloatPoint centre) override { Log->Add("shuffle " + FakeRenderBlock::Text(centre)); }
    void PlayMakeSpecialBlockCell(ZKGridPoint cell) override { Log->Add("made " + KindLog::Cell(cell)); }
    void PlayOneMoreTime(ZKFloatPoint cell, ZKFloatPoint offset, float adjustX) override
    {
        Log->Add("one more " + FakeRenderBlock::Text(cell) + " " + FakeRenderBlock::Text(offset) + " " +
                 FakeRenderBlock::Text(adjustX));
    }
    void PlayCombineEffect(const ZKBlockRecord& first, const ZKBlockRecord& second) override
    {
        Log->Add("combine " + KindLog::Cell(first.Position) + " " + KindLog::Cell(second.Position));
    }
    bool IsBoardMirrored() const override { return Mirrored; }
    static std::string Color(ZKBlockColor c) { return std::to_string(static_cast<int>(c)); }
    void PlayBlockStripe(ZKBlockColor color, ZKGridPoint cell, bool rotated) override
    {
        Log->Add("stripe " + Color(color) + " " + KindLog::Cell(cell) + (rotated ? " rotated" : ""));
    }
    void PlayBlockDiagonal(ZKBlockColor color, ZKGridPoint cell) override
    {
        Log->Add("diagonal " + Color(color) + " " + KindLog::Cell(cell));
    }
    void PlayBlockBoom(ZKBlockColor color, ZKGridPoint cell, bool extended) override
    {
        Log->Add("boom " + Color(color) + " " + KindLog::Cell(cell) + (extended ? " extended" : ""));
    }
    void PlayBlockFishMove(const ZKRenderFishFlight& f) override
    {
        Log->Add("fish " + KindLog::Cell(f.From) + "->" + KindLog::Cell(f.To) + " " + Color(f.FishColor) + " " +
                 std::to_string(static_cast<int>(f.FishType)) + (f.WingDown ? " wing down" : " wing up") +
                 (f.Jam ? " jam" : "") + " for " + FakeRenderBlock::Text(f.MoveTime));
    }
    void PlayCandyLightningSphere(ZKGridPoint cell, float duration) override
    {
        Log->Add("sphere " + KindLog::Cell(cell) + " for " + FakeRenderBlock::Text(duration));
    }
    void PlayBlockCandyLightning(ZKGridPoint from, ZKGridPoint to) override
    {
        Log->Add("lightning " + KindLog::Cell(from) + "->" + KindLog::Cell(to));
    }
    void PlayCandyLightningHit(ZKGridPoint cell) override { Log->Add("lightning hit " + KindLog::Cell(cell)); }
    void PlayTambourineSphere(ZKGridPoint cell, float duration) override
    {
        Log->Add("tambourine sphere " + KindLog::Cell(cell) + " for " + FakeRenderBlock::Text(duration));
    }
    void PlayTambourineLightning(ZKGridPoint from, ZKGridPoint to) override
    {
        Log->Add("tambourine " + KindLog::Cell(from) + "->" + KindLog::Cell(to));
    }
    void PlayTambourineHit(ZKGridPoint cell) override { Log->Add("tambourine hit " + KindLog::Cell(cell)); }
    void PlayShockWave(ZKGridPoint cell, ZKVirtualShockShape shape, bool extended) override
    {
        Log->Add("shock " + std::to_string(static_cast<int>(shape)) + " " + KindLog::Cell(cell) +
                 (extended ? " extended" : ""));
    }
    void PlayDiagonalShockWave(ZKGridPoint cell) override { Log->Add("shock diagonal " + KindLog::Cell(cell)); }
    void PlayDiamondBombBoom(ZKBlockColor color, ZKGridPoint cell) override
    {
        Log->Add("diamond boom " + Color(color) + " " + KindLog::Cell(cell));
    }
    void PlayStripeBombMerge(ZKGridPoint cell, ZKRenderSprite first, ZKRenderSprite second) override
    {
        Log->Add("stripe bomb merge " + KindLog::Cell(cell) + " " + Color(first.Color) + "/" +
                 std::to_string(static_cast<int>(first.Type)) + " " + Color(second.Color) + "/" +
                 std::to_string(static_cast<int>(second.Type)));
    }
    void PlayBlockBoomBigCandy(ZKGridPoint cell) override { Log->Add("big boom " + KindLog::Cell(cell)); }
    void PlayWingBombBoom(ZKGridPoint cell) override { Log->Add("wing boom " + KindLog::Cell(cell)); }
    void PlayDiamondBombBoomSmall(ZKBlockColor color, ZKGridPoint cell) override
    {
        Log->Add("small diamond boom " + Color(color) + " " + KindLog::Cell(cell));
    }
    void PlayBlackBlockBoom(std::string_view sprite, ZKGridPoint cell, bool listed) override
    {
        Log->Add("black boom " + std::string(sprite) + " " + KindLog::Cell(cell) + (listed ? " listed" : ""));
    }
    void PlayBoardAnimation(ZKRenderBoardAnimation a) override
    {
        Log->Add(a == ZKRenderBoardAnimation::Scale ? "board scale" : "board quake");
    }

    // Moving gimmicks: walks, balloons, trains, cars, dryers and lock boxes.
    // Cells are a board of 10 world units a cell; the far sides, the cells
    // road objects lead on to and the floor lengths are the test's.
    std::map<std::pair<int, int>, std::pair<ZKMovingWalkFarType, ZKMovingWalkFarType>> FarTypes;
    std::map<std::pair<int, int>, ZKGridPoint> RoadNext;
    float FloorLength = 0.25f;
    float DryerFlight = 0.4f;
    static std::string Road(ZKRenderRoad r) { return r == ZKRenderRoad::Train ? "rail" : "road"; }
    ZKFloatPoint CellToWorld(ZKGridPoint c) const override
    {
        return {static_cast<float>(c.x) * 10.0f, static_cast<float>(c.y) * 10.0f};
    }
    ZKMovingWalkFarType GetMovingWalkFarType(ZKGridPoint cell, bool end) const override
    {
        auto it = FarTypes.find({cell.x, cell.y});
        if (it == FarTypes.end())
            return ZKMovingWalkFarType::None;
        return end ? it->second.first : it->second.second;
    }
    void PlayDummyBalloon(ZKBlockColor color, ZKBlockType type, ZKGridPoint to, ZKGridPoint from,
                          ZKRenderAnimationState wing) override
    {
        Log->Add("dummy balloon " + Color(color) + "/" + std::to_string(static_cast<int>(type)) + " " +
                 KindLog::Cell(to) + "<-" + KindLog::Cell(from) + " wing " + std::to_string(wing.Hash));
    }
    void SetRailOn(ZKRenderRoad road, ZKGridPoint cell, bool on) override
    {
        Log->Add(Road(road) + (on ? " on " : " off ") + KindLog::Cell(cell));
    }
    void RefreshRail(ZKRenderRoad road, ZKGridPoint cell) override
    {
        Log->Add(Road(road) + " refresh " + KindLog::Cell(cell));
    }
    ZKGridPoint GetRoadNextCell(ZKRenderRoad, ZKGridPoint cell) const override
    {
        auto it = RoadNext.find({cell.x, cell.y});
        return it == RoadNext.end() ? ZKGridPoint::None() : it->second;
    }
    void ShowRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadDirection side) override
    {
        Log->Add(Road(road) + " floor " + KindLog::Cell(cell) + " side " + std::to_string(static_cast<int>(side)));
    }
    float PlayRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadFloorAnimation a) override
    {
        Log->Add(Road(road) + " floor anim " + std::to_string(static_cast<int>(a)) + " " + KindLog::Cell(cell));
        return FloorLength;
    }
    void HideRoadObject(ZKRenderRoad road, ZKGridPoint cell) override
    {
        Log->Add(Road(road) + " hide " + KindLog::Cell(cell));
    }
    void PlayKeyMoveToCar(ZKGridPoint from, ZKGridPoint to, float duration) override
    {
        Log->Add("key " + KindLog::Cell(from) + "->" + KindLog::Cell(to) + " for " + FakeRenderBlock::Text(duration));
    }
    float PlayMoveToDryer(ZKBlockColor color, ZKGridPoint from, ZKGridPoint to) override
    {
        Log->Add("to dryer " + Color(color) + " " + KindLog::Cell(from) + "->" + KindLog::Cell(to));
        return DryerFlight;
    }
    void PlayLockKeyMoveToLockBox(ZKGridPoint from, ZKFloatPoint to, std::string_view sprite,
                                  float duration) override
    {
        Log->Add("lock key " + KindLog::Cell(from) + "->" + KindLog::Cell(to) + " " + std::string(sprite) + " for " +
                 FakeRenderBlock::Text(duration));
    }
    void PlayLockBoxHit(ZKFloatPoint at) override { Log->Add("lock box hit " + KindLog::Cell(at)); }
};

struct KindSound final : ZKIRenderSoundPort
{
    KindLog* Log = nullptr;
    void PlaySound(ZKIngameSoundKind kind) override
    {
        Log->Add("sound " + std::string(ZKIngameSoundTable::GetName(kind)));
    }
};

class KindScript : public FrameScript
{
protected:
    float Now = 0.0f;
    KindLog Log;
    KindEffects KindFx;
    KindSound KindSnd;

    // A board of red blocks with a render block each, the kind ports
    // recording.
    void StartKinds(int w, int h)
    {
        Log.Clock = &Now;
        KindFx.Log = &Log;
        KindSnd.Log = &Log;
        Blocks.Listener = [this](const std::string& what) { Log.Add("block " + what); };
        EffectPort = &KindFx;
        SoundPort = &KindSnd;
        StartOnRedBoard(w, h);
    }
    // One frame on the clock; the log stamps what it shows with the time
    // at the frame's start.
    void Tick(float dt = Dt)
    {
        Frame(dt);
        Now += dt;
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Tick();
    }
    template <class T> T* Queue(float delay = 0.0f)
    {
        auto* r = Manager.Create<T>();
        r->SetDelayTime(delay);
        return r;
    }
    void Enqueue(ZKRenderData* r) { ASSERT_EQ(Manager.EnqueueRenderData(r), r); }
    ZKBlockRecord* Snap(int x, int y, float delay = 0.0f)
    {
        return ZKBlockRecord::Create(*Board.GetBlock(x, y), delay);
    }
    uint32_t UidAt(int x, int y) { return Board.GetBlock(x, y)->Uid; }
    std::string U(int x, int y) { return std::to_string(UidAt(x, y)); }
    // A new case: an empty log, the clock at 0.
    void Restart()
    {
        Log.Lines.clear();
        Now = 0.0f;
    }
    int Running() { return static_cast<int>(Manager.GetProcessManager().GetActiveCount()); }
};
} // namespace ZKRenderTest
