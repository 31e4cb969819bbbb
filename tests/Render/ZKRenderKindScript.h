/*
 * Turns the view, effect and sound calls of the block kinds into lines of text with a time in
 * front, so a test can compare order, timing and arguments together. KindEffects and KindSound
 * write to one KindLog, and the blocks' Tell lines reach it through the listener StartKinds
 * installs, which keeps the order between the three. Where a kind needs an answer, such as a
 * flight's length or a cell's view, KindEffects gives a value the test can set beforehand. In
 * KindScript, StartKinds comes first, then Queue and Enqueue, then Tick, which runs a frame and
 * moves the clock the stamps are read from.
 */
#pragma once

// The frame script with recording ports for the block kinds: every view,
// effect and sound call goes to one log, stamped with the fixture's clock.

#include "Kinds/ZKRenderKindPort.h"
#include "ZKRenderBlockStateParam.h"
#include "ZKRenderFrameScript.h"
#include "ZKUIBoardKinds.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace ZKRenderTest
{
// A line is the time, a space and the text, such as "0.017 match (3,2)". KindScript::Shown cuts at
// the first space, so the stamp must not contain another one.
struct KindLog
{
    // Read again at each Add, so it follows the running clock. Null stamps 0.000.
    const float* Clock = nullptr;
    std::vector<std::string> Lines;
    void Add(const std::string& what)
    {
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "%.3f ", Clock ? *Clock : 0.0f);
        Lines.push_back(stamp + what);
    }
    // Grid cells are written as whole numbers, "(3,2)", and free positions with one decimal,
    // "(3.0,2.0)", so a line also shows which of the two the caller passed.
    static std::string Cell(ZKGridPoint c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }
    static std::string Cell(ZKFloatPoint c)
    {
        char text[32];
        std::snprintf(text, sizeof text, "(%.1f,%.1f)", c.X, c.Y);
        return text;
    }
};

// Implements both ports in one object. Log is used without a check, so it has to be set before the
// first recorded call; StartKinds does that. The public fields are answers a test may change
// between calls.
struct KindEffects final : ZKIRenderEffectPort, ZKIRenderKindPort
{
    KindLog* Log = nullptr;
    bool Won = true;
    bool Mirrored = false;
    ZKFloatPoint Label{4.0f, -2.0f};
    void PlayBlockDestroyed(ZKGridPoint cell, ZKBlockColor color, float size) override
    {
        // The size keeps the first three characters of its text, cut and not rounded: 0.1 is
        // "0.100000" and reads "0.1", and 0.15 reads "0.1" too.
        Log->Add("destroyed " + KindLog::Cell(cell) + " " + std::to_string(static_cast<int>(color)) + " " +
                 std::to_string(size).substr(0, 3));
    }
    // Off: a match colour's sparkle is logged as the plain burst it falls back to.
    bool Jewels = false;
    // With Jewels off the line equals that of PlayBlockDestroyed with size 0.1; a test of the
    // sparkle itself turns Jewels on.
    void PlayJewelDestroy(ZKGridPoint cell, ZKBlockColor color) override
    {
        if (!Jewels)
            return PlayBlockDestroyed(cell, color, 0.1f);
        Log->Add("jewel " + KindLog::Cell(cell) + " " + std::to_string(static_cast<int>(color)));
    }
    void PlayLightPlateDestroy(ZKFloatPoint at, int32_t plateColor) override
    {
        Log->Add("plate " + KindLog::Cell(at) + " " + std::to_string(plateColor));
    }
    void PlayBigCandyPiece(ZKGridPoint topLeft, int32_t variant, int32_t flag) override
    {
        Log->Add("candy piece " + KindLog::Cell(topLeft) + " " + std::to_string(variant) + " " +
                 std::to_string(flag));
    }
    void PlayComboPlus(ZKGridPoint cell, int32_t combo) override
    {
        Log->Add("combo " + KindLog::Cell(cell) + " " + std::to_string(combo));
    }
    void PlayBlockHit(ZKGridPoint cell, ZKBlockHitEffect effect, int32_t value) override
    {
        Log->Add("hit-effect " + KindLog::Cell(cell) + " " + std::to_string(static_cast<int>(effect)) + " " +
                 std::to_string(value));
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
        // Each sprite is written as colour/type in the order given, so swapping the two sprites
        // changes the line.
        Log->Add("stripe bomb merge " + KindLog::Cell(cell) + " " + Color(first.Color) + "/" +
                 std::to_string(static_cast<int>(first.Type)) + " " + Color(second.Color) + "/" +
                 std::to_string(static_cast<int>(second.Type)));
    }
    void PlayBlockBoomBigCandy(ZKGridPoint cell) override { Log->Add("big boom " + KindLog::Cell(cell)); }
    void PlayBigCandyDestroy(ZKGridPoint topLeft) override { Log->Add("big candy destroy " + KindLog::Cell(topLeft)); }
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
    // Ten units a cell keep world positions apart from cell positions in the log: cell (3,2)
    // becomes (30.0,20.0), so a missing conversion is visible.
    ZKFloatPoint CellToWorld(ZKGridPoint c) const override
    {
        return {static_cast<float>(c.x) * 10.0f, static_cast<float>(c.y) * 10.0f};
    }
    ZKMovingWalkFarType GetMovingWalkFarType(ZKGridPoint cell, bool end) const override
    {
        auto it = FarTypes.find({cell.x, cell.y});
        if (it == FarTypes.end())
            return ZKMovingWalkFarType::None;
        // The pair holds the far side at the end first and the one at the start second. A cell
        // without an entry answers None for both.
        return end ? it->second.first : it->second.second;
    }
    void PlayDummyBalloon(ZKBlockColor color, ZKBlockType type, ZKGridPoint to, ZKGridPoint from,
                          ZKRenderAnimationState wing) override
    {
        // The target stands first with the arrow pointing to it from the source, in the order of
        // the parameters.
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
    // The road kind is ignored, so trains and cars read the same RoadNext table. A cell without an
    // entry answers None, meaning no next cell.
    ZKGridPoint GetRoadNextCell(ZKRenderRoad, ZKGridPoint cell) const override
    {
        auto it = RoadNext.find({cell.x, cell.y});
        return it == RoadNext.end() ? ZKGridPoint::None() : it->second;
    }
    void ShowRoadFloor(ZKRenderRoad road, ZKGridPoint cell, ZKRoadDirection side) override
    {
        Log->Add(Road(road) + " floor " + KindLog::Cell(cell) + " side " + std::to_string(static_cast<int>(side)));
    }
    // Returns FloorLength whichever animation is played, so the waits that hang on it follow from
    // one number.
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
    // The flight's length is the answer and not an argument, so the line has no "for" part; a test
    // changes it through DryerFlight.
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
    // Gimmicks, cell layers, clocks, ovens, flips and cannons. Effects are
    // logged with what they are played with; a flight answers the time set
    // for its effect, and a completion call waits in Pending until a test
    // runs it (at once while EffectsOff). Cell views exist where a test puts
    // one.
    std::map<ZKGimmickEffect, float> FlightTimes;
    std::vector<ZKRenderCompletion> Pending;
    std::vector<std::vector<std::string>> NamesKept; // each effect's own copy
    bool EffectsOff = false;
    std::map<std::pair<int, int>, ZKRenderCellView> CellViews;
    bool BoardView = true;
    int32_t HiddenLines = 0;
    std::vector<std::string> GrassNames;
    static std::string Seconds(float f) { return FakeRenderBlock::Text(f); }
    // Writes only the parts that are set: a target equal to the source, a zero time, the colour
    // None and zero values are left out. An effect at (1,2) lasting 0.5 s with value 3 ends in
    // "(1.0,2.0) for 0.500 value 3". A value of 0 therefore reads the same as none given.
    std::string Describe(const ZKGimmickEffectCall& c) const
    {
        std::string what = std::string("fx ") + ZKGimmickEffectName(c.Effect) + " " + KindLog::Cell(c.From);
        if (c.To.X != c.From.X || c.To.Y != c.From.Y)
            what += "->" + KindLog::Cell(c.To);
        if (c.Duration != 0.0f)
            what += " for " + Seconds(c.Duration);
        if (c.Color != ZKBlockColor::None)
            what += " colour " + Color(c.Color);
        if (c.Value != 0)
            what += " value " + std::to_string(c.Value);
        if (c.Second != 0)
            what += " second " + std::to_string(c.Second);
        what += c.Flag ? " flag" : "";
        what += c.SecondFlag ? " flag2" : "";
        if (c.Names)
            what += " names " + std::to_string(c.Names->size());
        return what;
    }
    // Returns the time set for this effect, or 0 if the test set none. EffectsOff gives 0 as well,
    // though the line is still logged.
    float PlayGimmickEffect(const ZKGimmickEffectCall& c) override
    {
        Log->Add(Describe(c));
        auto it = FlightTimes.find(c.Effect);
        return it == FlightTimes.end() || EffectsOff ? 0.0f : it->second;
    }
    void PlayGimmickEffect(const ZKGimmickEffectCall& c, ZKRenderCompletion done) override
    {
        Log->Add(Describe(c) + " then");
        // The call carries a pointer to the names, so the list is copied here for a test to read
        // after the call has ended.
        if (c.Names)
            NamesKept.push_back(*c.Names);
        // With effects off the completion runs inside this call, so what it logs comes right after
        // the effect's own line. Otherwise it stays in Pending, and the passing of frames does not
        // run it.
        if (EffectsOff)
            done.Run();
        else
            Pending.push_back(done);
    }
    void RunPending()
    {
        std::vector<ZKRenderCompletion> due;
        // Pending is emptied before the first completion runs. A completion may start another
        // effect that adds to Pending, and growing the vector being walked would break the loop;
        // whatever is added now waits for the next RunPending.
        due.swap(Pending);
        for (const ZKRenderCompletion& d : due)
            d.Run();
    }
    // The stored view itself, for changes in place, or null where the test put none. GetCellView
    // hands out a copy, so a caller has to ask again to see later changes.
    ZKRenderCellView* View(ZKGridPoint c)
    {
        auto it = CellViews.find({c.x, c.y});
        return it == CellViews.end() ? nullptr : &it->second;
    }
    bool GetCellView(ZKGridPoint c, ZKRenderCellView& view) const override
    {
        auto it = CellViews.find({c.x, c.y});
        if (it == CellViews.end())
            return false;
        view = it->second;
        return true;
    }
    // Logged whether or not a view exists. With a view, the stored hp goes down as well, so the
    // next GetCellView shows the new number.
    void DecCellHp(ZKGridPoint c) override
    {
        Log->Add("cell " + KindLog::Cell(c) + " hp-1");
        if (ZKRenderCellView* v = View(c))
            --v->Hp;
    }
    void SetCellInfo(ZKGridPoint c, ZKCellFloor floor, int32_t value) override
    {
        Log->Add("cell " + KindLog::Cell(c) + " floor " + std::to_string(static_cast<int>(floor)) + " value " +
                 std::to_string(value));
        if (ZKRenderCellView* v = View(c))
        {
            v->Floor = floor;
            // The value is kept in Hp, the same number that DecCellHp lowers.
            v->Hp = value;
        }
    }
    void HideCellTypeObject(ZKGridPoint c, ZKCellTypeObject object) override
    {
        // Indexed by ZKCellTypeObject, so the order must follow that enum.
        static const char* const names[] = {"ice", "carpet", "wall"};
        Log->Add("cell " + KindLog::Cell(c) + " hide " + names[static_cast<int>(object)]);
    }
    void SetCellJam(ZKGridPoint c) override
    {
        Log->Add("cell " + KindLog::Cell(c) + " jam");
        if (ZKRenderCellView* v = View(c))
            v->Jam = true;
    }
    void SetCellWalls(ZKGridPoint c, ZKCellWall walls) override
    {
        Log->Add("cell " + KindLog::Cell(c) + " walls " + std::to_string(static_cast<int>(walls)));
        if (ZKRenderCellView* v = View(c))
            v->Walls = walls;
    }
    ZKFloatPoint GetWallSpritePosition(ZKGridPoint c, ZKCellWall removed) const override
    {
        // Places the wall by its kind: for cell (2,3), TopBottom gives (2, 3.5) and another wall
        // (2.5, 3).
        const float side = removed == ZKCellWall::TopBottom ? 0.0f : 0.5f;
        return {static_cast<float>(c.x) + side, static_cast<float>(c.y) + 0.5f - side};
    }
    bool HasBoardView() const override { return BoardView; }
    void RefreshBoard(const ZKBoardRefreshCall& c) override
    {
        // A range is written when X0 and X1 differ, otherwise the cell if there is one, otherwise
        // neither. Y0 and Y1 are printed with the columns alone, so a call with X0 equal to X1
        // does not show its rows.
        std::string what = std::string("board ") + ZKBoardRefreshName(c.What);
        if (c.X0 != c.X1)
            what += " x" + std::to_string(c.X0) + ".." + std::to_string(c.X1) + " y" + std::to_string(c.Y0) + ".." +
                    std::to_string(c.Y1);
        else if (c.Cell != ZKGridPoint::None())
            what += " " + KindLog::Cell(c.Cell);
        if (c.Value != 0)
            what += " value " + std::to_string(c.Value);
        // If either number is set both are printed, so a delay of 0.2 s without a duration reads
        // "for 0.000 after 0.200".
        if (c.Duration != 0.0f || c.Delay != 0.0f)
            what += " for " + Seconds(c.Duration) + " after " + Seconds(c.Delay);
        what += c.Flag ? " flag" : "";
        Log->Add(what);
    }
    // Appends one name per cell, row by row, with x1 and y1 excluded. The size of names before the
    // push picks the name, so GrassNames repeats in turn: with two of them and an empty list,
    // three cells get the first, the second and the first again. Without GrassNames the cells get
    // empty names.
    void GetCellGrassSpriteNames(int x0, int x1, int y0, int y1, std::vector<std::string>& names) const override
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                names.push_back(GrassNames.empty() ? "" : GrassNames[names.size() % GrassNames.size()]);
    }
    int32_t GetHiddenLineCount() const override { return HiddenLines; }
    // Each place has a negative row of its own, -1 to -6, and the index is the column, so a
    // position in the log tells both. The table follows the order of ZKHudPlace.
    ZKFloatPoint GetHudPosition(ZKHudPlace place, int32_t index) const override
    {
        static const float row[] = {-1.0f, -2.0f, -3.0f, -4.0f, -5.0f, -6.0f};
        return {static_cast<float>(index), row[static_cast<int>(place)]};
    }
    // A MissionCount adds to the same map as IncMissionIconCount, so a test finds one total
    // whichever call reported the landing. Other changes are logged without a total.
    void ChangeHud(ZKHudChange change, int32_t target, int32_t amount) override
    {
        // The game's HUD raises the icon's count as a flight's landing does.
        if (change == ZKHudChange::MissionCount)
            MissionCounts[target] += amount;
        Log->Add(std::string("hud ") + ZKHudChangeName(change) + " " + std::to_string(target) + " " +
                 std::to_string(amount));
    }
    // ---- flights to the HUD and the directs ----
    static std::string Num(float f)
    {
        // %g drops trailing zeros, so 1.0 reads "1" and 0.5 reads "0.5", unlike the fixed three
        // decimals of Seconds.
        char text[16];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
        return text;
    }
    // Answers of the calls that return a length: PlayFlight, PlayAddScoreDirect, the two start
    // banners and the multi-round scroll. A test sets them to choose how long a kind is told to
    // wait.
    float FlightSeconds = 0.5f;
    float PopUpSeconds = 0.25f;
    float BannerSeconds = 1.0f;
    float ScrollSeconds = 0.5f;
    bool HasSupplyImages = true;
    bool GiveUp = false;
    bool HasActor = true;
    ZKRenderActor Actor{1, false, 0, 4};
    // Pieces a box view draws, by piece index; none: the view has no pieces.
    std::vector<ZKFloatPoint> Pieces;
    // What the HUD shows after the landings.
    std::map<int32_t, int32_t> MissionCounts;
    // Sums of what was added and taken, from 0 for a player not seen yet. Hp is thus a net change
    // and goes below 0 when DecHP takes more than IncHP gave.
    std::map<int32_t, int32_t> Hp;
    std::map<int32_t, int32_t> Gauge;
    int64_t Gold = 0;
    int64_t GradePoints = 0;
    // At is written as a free position, the other kinds as a cell. An anchor also prints its type:
    // type 5 on cell (2,3) reads "anchor (2,3) of 5". The words follow the order of
    // ZKRenderBoardPointKind.
    static std::string Point(const ZKRenderBoardPoint& p)
    {
        static const char* kinds[] = {"centre", "anchor", "corner", "at"};
        std::string text = std::string(kinds[static_cast<int>(p.Kind)]) + " ";
        if (p.Kind == ZKRenderBoardPointKind::At)
            return text + KindLog::Cell(p.At);
        text += KindLog::Cell(p.Cell);
        if (p.Kind == ZKRenderBoardPointKind::Anchor)
            text += " of " + std::to_string(static_cast<int>(p.Type));
        return text;
    }
    // WithoutFlights searches for "start anchor", so a change of wording here has to be made there
    // too. A second start reads "start2" and is not matched by that search.
    void PlayMissionMoveStart(const ZKRenderBoardPoint& at, ZKFloatPoint offset, float scale, bool second) override
    {
        char x[16];
        std::snprintf(x, sizeof x, " x%g", static_cast<double>(scale));
        Log->Add(std::string(second ? "start2 " : "start ") + Point(at) + " " + KindLog::Cell(offset) + x);
    }
    // The line gives the look, the source, the end with owner/index, then
    // colour/type/overlay/cover/floor and the two values; an animal is added when there is one.
    // WithoutFlights searches for " -> mission", so the arrow and that end name belong to its
    // filter.
    float PlayFlight(const ZKRenderFlight& f) override
    {
        static const char* ends[] = {"mission", "carpet", "gauge", "hit", "gold"};
        Log->Add("flight " + std::to_string(static_cast<int>(f.Look)) + " " +
                 (f.FromMoveTurnIcon ? std::string("move-turn icon") : Point(f.From)) + " -> " +
                 ends[static_cast<int>(f.End)] + " " + std::to_string(f.Owner) + "/" + std::to_string(f.Index) +
                 " draws " + Color(f.Color) + "/" + std::to_string(static_cast<int>(f.Type)) + "/" +
                 std::to_string(static_cast<int>(f.Overlay)) + "/" + std::to_string(static_cast<int>(f.Cover)) +
                 "/" + std::to_string(static_cast<int>(f.Floor)) + " " + std::to_string(f.ValueA) + "," +
                 std::to_string(f.ValueB) + (f.Animal != ZKAnimalSize::None
                                                 ? " animal " + std::to_string(static_cast<int>(f.Animal))
                                                 : std::string()));
        return FlightSeconds;
    }
    // The total rises here and not in PlayFlight, so it shows landings that were reported rather
    // than flights that took off.
    void IncMissionIconCount(int32_t index) override
    {
        ++MissionCounts[index];
        Log->Add("hud mission " + std::to_string(index) + "+1");
    }
    void IncMissionIconMaxCount(int32_t index) override { Log->Add("hud mission max " + std::to_string(index) + "+1"); }
    void IncCurtainMissionIconCount(int32_t carpet, int32_t index) override
    {
        Log->Add("hud carpet " + std::to_string(carpet) + "/" + std::to_string(index) + "+1");
    }
    void AddSkillCollectCount(int32_t player, int32_t amount) override
    {
        Gauge[player] += amount;
        Log->Add("hud gauge " + std::to_string(player) + "+" + std::to_string(amount));
    }
    void IncHP(int32_t player, int32_t amount) override
    {
        Hp[player] += amount;
        Log->Add("hud hp " + std::to_string(player) + "+" + std::to_string(amount));
    }
    void DecHP(int32_t player, int32_t amount) override
    {
        Hp[player] -= amount;
        Log->Add("hud hp " + std::to_string(player) + "-" + std::to_string(amount));
    }
    void AddRewardGold(int32_t gold) override
    {
        Gold += gold;
        Log->Add("hud gold+" + std::to_string(gold));
    }
    // Sums the points. AddGradePoint, by contrast, logs the number of an event and adds nothing to
    // this total.
    void AddGradePoints(int64_t points) override
    {
        GradePoints += points;
        Log->Add("hud points+" + std::to_string(points));
    }
    float PlayAddScoreDirect(int32_t points) override
    {
        Log->Add("score pop-up " + std::to_string(points));
        return PopUpSeconds;
    }
    void PlayQuestAddValue(uint32_t quest, ZKGridPoint cell, int32_t value, bool completes) override
    {
        Log->Add("quest " + std::to_string(quest) + " " + KindLog::Cell(cell) + " +" + std::to_string(value) +
                 (completes ? " complete" : ""));
    }
    void ShowTalkBalloon(uint32_t text) override { Log->Add("talk " + std::to_string(text)); }
    void HideCellAnimal(ZKGridPoint cell) override { Log->Add("hide animal " + KindLog::Cell(cell)); }
    // The uid is ignored, so each block has the same Pieces. An index outside the list answers
    // false and leaves the position as the caller had it.
    bool GetBlockPiecePosition(uint32_t, int32_t piece, ZKFloatPoint& at) const override
    {
        if (piece < 0 || static_cast<size_t>(piece) >= Pieces.size())
            return false;
        at = Pieces[static_cast<size_t>(piece)];
        return true;
    }
    void PlayCurtainClear(int32_t carpet, float seconds) override
    {
        Log->Add("carpet clear " + std::to_string(carpet) + " for " + Num(seconds));
    }
    void HideCurtain(int32_t carpet) override { Log->Add("hide carpet " + std::to_string(carpet)); }

    // With HasActor off the answer is false and the caller's actor stays as it was.
    bool GetCurrentActor(ZKRenderActor& actor) const override
    {
        if (HasActor)
            actor = Actor;
        return HasActor;
    }
    bool IsWinByGiveup() const override { return GiveUp; }
    void PlayChangeTurnAnim(int32_t actor) override { Log->Add("turn anim " + std::to_string(actor)); }
    void ShowAndHideSupplyImageAll(int32_t first, int32_t end, float seconds, bool hideAll) override
    {
        Log->Add("supply " + std::to_string(first) + ".." + std::to_string(end) + " for " +
                 Num(seconds) + (hideAll ? " hide all" : ""));
    }
    void PlayImpossibleSwapWarning(ZKGridPoint cell, bool wall) override
    {
        Log->Add(std::string(wall ? "wall warning " : "swap warning ") + KindLog::Cell(cell));
    }
    void PlayImpossibleSelectWarning(ZKGridPoint cell) override { Log->Add("select warning " + KindLog::Cell(cell)); }
    void PlayNotMatchForceGameEnd() override { Log->Add("no match end"); }
    void PlayGameEnd(ZKRenderGameEnd end) override
    {
        // Picked by the value of ZKRenderGameEnd, so the order must follow that enum.
        static const char* ends[] = {"win", "merge match end", "pvp win", "pvp win give-up", "pvp lose"};
        Log->Add(std::string("game end ") + ends[static_cast<int>(end)]);
    }
    float PlayPvpStartDirect(bool lock) override
    {
        Log->Add(std::string("pvp banner") + (lock ? " locked" : ""));
        return BannerSeconds;
    }
    float PlayStageStartDirect(const std::vector<uint32_t>& missions, bool lock) override
    {
        Log->Add("stage banner " + std::to_string(missions.size()) + (lock ? " locked" : ""));
        return BannerSeconds;
    }
    void SetActiveStartGameLocker(bool on) override { Log->Add(std::string("locker ") + (on ? "on" : "off")); }
    void SetActiveUserIconAll(bool on) override { Log->Add(std::string("user icons ") + (on ? "on" : "off")); }
    void SetActiveMissionIconAll(bool on) override { Log->Add(std::string("mission icons ") + (on ? "on" : "off")); }
    void PlayMakeSpecialBlockExplain(int32_t pattern, ZKFloatPoint centre, bool horizontal) override
    {
        Log->Add("explain " + std::to_string(pattern) + " " + KindLog::Cell(centre) +
                 (horizontal ? " horizontal" : " vertical"));
    }
    bool IsExistSupplyImage() const override { return HasSupplyImages; }
    void HideSupplyImageAll(float seconds) override { Log->Add("hide supply for " + Num(seconds)); }
    void ShowSupplyImageAll(float seconds) override { Log->Add("show supply for " + Num(seconds)); }
    void SetActiveMultiLineBGTop(bool on) override { Log->Add(std::string("bg top ") + (on ? "on" : "off")); }
    void SetActiveMultiLineBGBottom(bool on) override { Log->Add(std::string("bg bottom ") + (on ? "on" : "off")); }
    void UpdateCellActive(int32_t top, int32_t bottom) override
    {
        Log->Add("cells " + std::to_string(top) + ".." + std::to_string(bottom));
    }
    void SettingForMultiRoundMoveToStart(float rows) override { Log->Add("board down " + Num(rows)); }
    // The curve's value at 0.5 stands for the curve in the line, so two curves that meet there
    // read alike. The length returned is ScrollSeconds and not the seconds passed in; with
    // different numbers a test can tell which of them a caller waits for.
    float PlayMultiRoundBoardDirect(const ZKCurve& curve, float seconds) override
    {
        Log->Add("scroll " + Num(seconds) + " curve " + Num(curve.Evaluate(0.5f)));
        return ScrollSeconds;
    }
    // Counted and not logged, so a call repeated frame after frame does not fill the log.
    void MovingCellGradientColor() override { ++GradientFrames; }
    int GradientFrames = 0;
    void UpdateCellGradientColor(int32_t l, int32_t r, int32_t t, int32_t b) override
    {
        Log->Add("gradient " + std::to_string(l) + "," + std::to_string(r) + "," + std::to_string(t) + "," +
                 std::to_string(b));
    }

    std::map<int32_t, bool> EnemyActors;
    // TweenFactor and BoardAngle are answers a test sets to put the board at a moment of its turn;
    // CellAngle keeps the last angle passed to SetCellRotateZ.
    float TweenFactor = 0.0f;
    float BoardAngle = 0.0f;
    float CellAngle = 0.0f;
    // Shared by the skill plays, so their lines differ in the leading words alone for equal
    // arguments.
    static std::string Play(const char* what, const ZKRenderSkillPlay& p)
    {
        return std::string(what) + " " + KindLog::Cell(p.From) + "->" + KindLog::Cell(p.To) + " for " +
               Num(p.Duration) + " rotate " + std::to_string(static_cast<int>(p.Rotate)) + " colour " +
               Color(p.Color) + (p.Flip ? " flipped" : "");
    }
    // Skill 23 at a target of value 2 gives (2,-13), and (2,-20) on the enemy side. The rows of
    // the own side run from -10 to -19, so they meet neither the enemy row nor the rows of
    // GetHudPosition.
    ZKFloatPoint GetDirectPosition(bool enemy, uint32_t skill, ZKDirectTarget target) const override
    {
        // Panels and icons sit above the board, by target and side.
        return {static_cast<float>(target), enemy ? -20.0f : -10.0f - static_cast<float>(skill % 10)};
    }
    // Straight-line distance in the units of the points given: (0,0) to (3,4) is 5.
    float GetDirectDistance(ZKFloatPoint a, ZKFloatPoint b) const override
    {
        return std::hypot(a.X - b.X, a.Y - b.Y);
    }
    // An actor missing from EnemyActors counts as no enemy, so a test lists just the enemies.
    bool IsEnemyActor(int32_t actor) const override
    {
        const auto it = EnemyActors.find(actor);
        return it != EnemyActors.end() && it->second;
    }
    void PlaySkillNormal(const ZKRenderSkillPlay& p) override { Log->Add(Play("skill normal", p)); }
    void PlaySkillMoveTarget(const ZKRenderSkillPlay& p) override { Log->Add(Play("skill move", p)); }
    void PlaySkillMoveTargetCurve(const ZKRenderSkillPlay& p) override { Log->Add(Play("skill curve", p)); }
    void PlaySkillThunder(const ZKRenderSkillPlay& p, bool second) override
    {
        Log->Add(Play(second ? "skill thunder2" : "skill thunder1", p));
    }
    void PlaySkillPaletteMoveTarget(const ZKRenderSkillPlay& p) override { Log->Add(Play("skill palette", p)); }
    // Named effects get words close to those of the block effects with "skill" in front; the rest
    // are logged by number and position. The value is written for BlockDestroy and, as a time, for
    // CandyLightningSphere; the other lines leave it out.
    void PlaySkillEffect(ZKSkillDirectEffect effect, ZKBlockColor color, ZKFloatPoint at, float value) override
    {
        using E = ZKSkillDirectEffect;
        const std::string c = Color(color), p = KindLog::Cell(at), v = Num(value);
        switch (effect)
        {
        case E::BlockDestroy:
            Log->Add("skill destroyed " + p + " " + c + " " + v);
            return;
        case E::Boom:
        case E::BoomExtend:
            Log->Add("skill boom " + c + " " + p + (effect == E::BoomExtend ? " extended" : ""));
            return;
        case E::StripeX:
        case E::StripeY:
            Log->Add("skill stripe " + c + " " + p + (effect == E::StripeY ? " rotated" : ""));
            return;
        case E::CandyLightningHit:
            Log->Add("skill lightning hit " + p);
            return;
        case E::CandyLightningSphere:
            Log->Add("skill sphere " + p + " for " + v);
            return;
        default:
            Log->Add("skill effect " + std::to_string(static_cast<int>(effect)) + " " + p);
            return;
        }
    }
    void PlaySmoke(ZKFloatPoint at) override { Log->Add("smoke " + KindLog::Cell(at)); }
    void PlaySkillBlockChangeComplete(ZKFloatPoint at) override { Log->Add("change complete " + KindLog::Cell(at)); }
    void PlaySkillSound(int32_t id, float delay) override
    {
        Log->Add("skill sound " + std::to_string(id) + " after " + Num(delay));
    }
    void PlayReadyForActiveSkill(ZKFloatPoint from, ZKFloatPoint to) override
    {
        Log->Add("skill ready " + KindLog::Cell(from) + "->" + KindLog::Cell(to));
    }
    void PlayBlockFishUpgradeBooster() override { Log->Add("fish upgrade"); }
    void PlaySkillFinger(ZKFloatPoint from, ZKFloatPoint to, bool enemy, float seconds) override
    {
        Log->Add("finger " + KindLog::Cell(from) + "->" + KindLog::Cell(to) + (enemy ? " enemy" : "") + " for " +
                 Num(seconds));
    }
    void PlaySkillAutoSwapUpward(ZKFloatPoint at, bool enemy) override
    {
        Log->Add("swap upward " + KindLog::Cell(at) + (enemy ? " enemy" : ""));
    }
    // The path is not logged; the line identifies the follower by its uid and the seconds.
    void PlaySkillBroomStickFollower(uint32_t uid, const std::vector<ZKBlockMoveStep>&, float,
                                     float seconds) override
    {
        Log->Add("broom follower " + std::to_string(uid) + " for " + Num(seconds));
    }
    void PlaySkillRotateBoard() override { Log->Add("rotate effect"); }
    void PlayRotationBoardDirect() override { Log->Add("spin"); }
    float GetBoardRotationTweenFactor() const override { return TweenFactor; }
    float GetBoardRotationRotateZ() const override { return BoardAngle; }
    void ResetRotationBoardTransform() override { Log->Add("spin reset"); }
    void SetCellRotateZ(float degrees) override { CellAngle = degrees; }
};

// Sounds are logged by name in the common log, so a test sees where a sound falls among the
// effects and block calls. Log has to be set before the first sound.
struct KindSound final : ZKIRenderSoundPort
{
    KindLog* Log = nullptr;
    void PlaySound(ZKIngameSoundKind kind) override
    {
        Log->Add("sound " + std::string(ZKIngameSoundTable::GetName(kind)));
    }
};

// The moments a presentation can be cut off at, for the kinds that land
// their HUD changes when it is.
struct CutMoment
{
    const char* name;
    // Frames to run before the cut, 1/60 s each with the default Dt.
    int ticksBeforeCut;
    // Start delay in seconds, as Queue takes it.
    float delay;
};
// With frames of 1/60 s, one frame is far short of the 5 s delay, three frames are 0.05 s and fall
// within the default flight of 0.5 s, and 90 frames are 1.5 s, past that flight and the 1 s
// banner. Longer default lengths in KindEffects could make a row untrue to its name.
inline constexpr CutMoment CutMoments[] = {
    {"still waiting for their delay", 1, 5.0f},
    {"started, before their first step", 1, 0.0f},
    {"in the air or before their later step", 3, 0.0f},
    {"landed already", 90, 0.0f},
};

// A test calls StartKinds, queues records, ticks, and then compares Log.Lines or, where times do
// not matter, Shown().
class KindScript : public FrameScript
{
protected:
    // Moved by Tick. A bare Frame or RunUntilIdle leaves it alone, so lines logged during those
    // share one stamp.
    float Now = 0.0f;
    KindLog Log;
    KindEffects KindFx;
    KindSound KindSnd;

    // A board of red blocks with a render block each, the kind ports
    // recording.
    void StartKinds(int w, int h, int visibleRows = 0)
    {
        // The log and the ports are set before StartOnRedBoard, because StartManager hands
        // EffectPort and SoundPort to the manager inside that call. Set afterwards, they would
        // leave the manager with the plain fakes.
        Log.Clock = &Now;
        KindFx.Log = &Log;
        KindSnd.Log = &Log;
        // The block's own text starts with its uid, so block 5 telling "hint" at the start reads
        // "0.000 block 5 hint".
        Blocks.Listener = [this](const std::string& what) { Log.Add("block " + what); };
        EffectPort = &KindFx;
        SoundPort = &KindSnd;
        StartOnRedBoard(w, h, visibleRows);
    }
    // One frame on the clock; the log stamps what it shows with the time
    // at the frame's start.
    void Tick(float dt = Dt)
    {
        // The frame runs before the clock moves, so with the default step the first tick logs at
        // 0.000, the second at 0.017 and the third at 0.033.
        Frame(dt);
        Now += dt;
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Tick();
    }
    // Makes a record of kind T with its delay set but does not queue it; the test fills in the
    // rest and passes it to Enqueue.
    template <class T> T* Queue(float delay = 0.0f)
    {
        auto* r = Manager.Create<T>();
        r->SetDelayTime(delay);
        return r;
    }
    // Expects the manager to give the same record back. A failing ASSERT_EQ returns from this
    // method alone, so the calling test goes on.
    void Enqueue(ZKRenderData* r) { ASSERT_EQ(Manager.EnqueueRenderData(r), r); }
    // The block pointer is used without a check, so the cell has to hold a block. UidAt asks the
    // same of its cell.
    ZKBlockRecord* Snap(int x, int y, float delay = 0.0f)
    {
        return ZKBlockRecord::Create(*Board.GetBlock(x, y), delay);
    }
    // Asks the board as it is now; a test that means the block standing here before a board change
    // has to take the uid beforehand.
    uint32_t UidAt(int x, int y) { return Board.GetBlock(x, y)->Uid; }
    std::string U(int x, int y) { return std::to_string(UidAt(x, y)); }
    // A new case: an empty log, the clock at 0.
    void Restart()
    {
        // Nothing but the log and the clock goes back. The totals, Pending and cell views in
        // KindFx carry over, and so does work still running in the manager.
        Log.Lines.clear();
        Now = 0.0f;
    }
    // Active processes only; the process manager counts pending ones separately.
    int Running() { return static_cast<int>(Manager.GetProcessManager().GetActiveCount()); }

    // Gimmicks, cell layers, clocks, ovens, flips and cannons: the log
    // without its times, and the frames until nothing runs (at most five
    // seconds).
    std::vector<std::string> Shown() const
    {
        // The stamp ends at the first space, so "0.017 combo (1,2) 3" becomes "combo (1,2) 3".
        std::vector<std::string> shown;
        for (const std::string& line : Log.Lines)
            shown.push_back(line.substr(line.find(' ') + 1));
        return shown;
    }
    int FramesUntilDone()
    {
        // The result is 0 if nothing is active at the call. The limit of 300 frames is the five
        // seconds at 1/60 s, so a result of 300 can mean that something was still running.
        int n = 0;
        while (Running() > 0 && n < 300)
        {
            Tick();
            ++n;
        }
        return n;
    }
    // The log without the flights to the HUD the mission kinds play (stamped
    // or not), for tests of the kinds that hand them their records.
    std::vector<std::string> WithoutFlights(bool stamped = true) const
    {
        // Drops flights that end at a mission and first starts at an anchor. Flights to a gauge, a
        // carpet or the gold stay in, and so do starts at a centre or a corner.
        std::vector<std::string> out;
        // The conditional yields a temporary list in both cases, a copy of the log or the result
        // of Shown(), and the range-for keeps it alive until the loop ends.
        for (const std::string& line : stamped ? Log.Lines : Shown())
            if (line.find(" -> mission") == std::string::npos && line.find("start anchor") == std::string::npos)
                out.push_back(line);
        return out;
    }
    // Lets the flights in the air land, so a test ends with nothing busy.
    void SettleFlights()
    {
        // The limit is 120 frames, 2 s at 1/60 s, against a default flight of 0.5 s; it ends the
        // loop even if something stays busy.
        for (int i = 0; i < 120 && Info.IsAnyDirectBusy(); ++i)
            Tick();
    }
};
} // namespace ZKRenderTest
