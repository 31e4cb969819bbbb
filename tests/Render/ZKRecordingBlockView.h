/*
 * Calls on the view leave their mark in public fields: lists and the call log keep history, while
 * values such as position and alpha hold just the latest one. No time passes in here, so tweens,
 * bounces and swap moves never advance by themselves. What a render block reads back is either
 * such a mark or an answer a test filled in beforehand. The pool owns the views and lends raw
 * pointers through the interface; tests cast a render block's view back to the recording type to
 * reach the fields.
 */
#pragma once

// Recording stand-ins for what a render block drives and reads back: the
// block view and its pool, the board's coordinate mapper, the sounds and the
// effects. Positions are one local unit per cell (x right, y up), so a test
// reads a view position as cells.

#include "ZKIBlockView.h"
#include "ZKRenderBlockServices.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ZKRecordingBlockView final : public ZKIBlockView
{
public:
    struct Push
    {
        ZKUIBlockObjectType kind;
        ZKBlockComponentPush push;
        int32_t a, b, c, d;
    };
    struct Anim
    {
        ZKUIBlockObjectType kind; // None for "all"
        ZKBlockObjectAnimKind anim;
        bool restart;
    };

    // Read back by the states.
    std::map<ZKBlockObjectAnimKind, float> lengths;                                   // every component
    // Looked up apart from lengths, with no fallback between the two: a length set for every
    // component is not found when one component is asked for, and the other way round. A missing
    // entry answers 0, an animation without duration.
    std::map<std::pair<ZKUIBlockObjectType, ZKBlockObjectAnimKind>, float> lengthsOf; // one component
    bool freeVirtualTween = true;
    // Fixed, and independent of position, so a test can tell an effect played at the transfer root
    // from one played at the block's cell.
    engine::Vector2 transferRoot{3.0f, 4.0f};

    // What the render block did.
    std::vector<std::string> calls;
    std::vector<Push> pushes;
    std::vector<Anim> anims;
    std::set<ZKUIBlockObjectType> shown;
    uint32_t uid = 0;
    ZKBlockViewParent parent = ZKBlockViewParent::None;
    bool visible = true;
    bool active = true;
    bool rootObject = true;
    bool componentRoot = true;
    engine::Vector2 position;
    engine::Vector2 offset;
    int32_t addedDepth = 0; // the last AddSpriteDepth
    // Deltas add up: +5 then -2 leaves 3. addedDepth is replaced by each call instead, and
    // ResetSpriteDepth zeroes this sum but leaves addedDepth alone.
    int32_t modDepth = 0;   // the sum of ModSpriteDepth since the last reset
    float scale = 1.0f;
    float alpha = 1.0f;
    float componentScale = 1.0f;
    bool reserveSwapPlaying = false;
    float reserveSwapX = 0.0f, reserveSwapY = 0.0f, reserveSwapTime = 0.0f;
    float bounceHeight = 0.0f;
    engine::Vector2 virtualTo;
    int32_t bounceUpdates = 0;
    bool jam = false;
    bool candyBombTween = false;
    // -1 means no hit effect was played yet, which keeps step 0 distinguishable. ResetInfo does
    // not put it back.
    int32_t hitEffect = -1;
    int32_t hitIdleEffect = -1;

    // Off: nothing is kept (the allocation tests count the render block's own).
    bool recording = true;
    // Takes a plain C string so that no std::string is built, and nothing allocated, while
    // recording is off.
    void Log(const char* call)
    {
        if (recording)
            calls.emplace_back(call);
    }

    int Count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
    // True for a single component as well as for an animation sent to all of them; the component
    // is not checked. Look through anims when it matters which one played.
    bool Played(ZKBlockObjectAnimKind anim) const
    {
        for (const Anim& a : anims)
            if (a.anim == anim)
                return true;
        return false;
    }
    // Finds the oldest matching push, not the latest. The pointer goes into the vector, so it is
    // good only until the next push or clear.
    const Push* FindPush(ZKBlockComponentPush push) const
    {
        for (const Push& p : pushes)
            if (p.push == push)
                return &p;
        return nullptr;
    }

    // Logs two entries, ResetInfo and then SetInfo, so a count of ResetInfo includes each SetInfo.
    // The history lists stay: a test that looks at one step clears calls itself first.
    void SetInfo(uint32_t uid_) override
    {
        uid = uid_;
        shown.clear();
        ResetInfo();
        Log("SetInfo");
    }
    // Restores only the root flags, scales, alpha and the swap flag. Position, depth, shown
    // components, the jam mark and the bomb tween survive it.
    void ResetInfo() override
    {
        Log("ResetInfo");
        rootObject = componentRoot = true;
        scale = componentScale = alpha = 1.0f;
        reserveSwapPlaying = false;
    }
    void Clear() override { Log("Clear"); }
    void DestroyBlockObjectAll() override
    {
        shown.clear();
        Log("DestroyBlockObjectAll");
    }
    void SetParent(ZKBlockViewParent p) override { parent = p; }
    ZKBlockViewParent GetParent() const override { return parent; }
    void NotifyParentChanged() override { Log("NotifyParentChanged"); }

    void SetVisible(bool on) override { visible = on; }
    void SetActive(bool on) override { active = on; }
    bool IsActive() const override { return active; }
    void SetActiveRootObject(bool on) override { rootObject = on; }
    bool GetActiveRootObject() const override { return rootObject; }
    void SetActiveBlockObjectRootObject(bool on) override { componentRoot = on; }
    void SetColliderEnable(bool) override {}
    void SetGrayMode(bool) override {}
    void SetSpriteAlpha(float a) override { alpha = a; }
    void PlayAlphaShowDirect(float, const ZKCurve&) override { Log("PlayAlphaShowDirect"); }
    void ResetAlphaDirectInfo() override {}

    void ClearBlockObjectExcludeTypeInRange(ZKUIBlockObjectType kind, int32_t lowest,
                                            int32_t highest) override
    {
        for (auto it = shown.begin(); it != shown.end();)
        {
            const auto k = static_cast<int32_t>(*it);
            // erase returns the next valid iterator; stepping on from an erased one would be
            // undefined. Both bounds count: with lowest 10, highest 20 and kind 12, values 10 and
            // 20 go while 12 and 21 stay.
            it = (k >= lowest && k <= highest && *it != kind) ? shown.erase(it) : std::next(it);
        }
    }
    void ShowBlockObjectType(ZKUIBlockObjectType kind) override
    {
        // With recording off the set stays empty, so IsShowBlockObjectType answers false even for
        // a component just shown.
        if (recording)
            shown.insert(kind);
    }
    bool IsShowBlockObjectType(ZKUIBlockObjectType kind) const override { return shown.count(kind) != 0; }
    void PushComponentData(ZKUIBlockObjectType kind, ZKBlockComponentPush push, int32_t a, int32_t b,
                           int32_t c, int32_t d) override
    {
        if (recording)
            pushes.push_back({kind, push, a, b, c, d});
    }
    void SetBlockObjectScale(float s) override { componentScale = s; }
    void PlayBlockObjectScale(float, float s) override
    {
        // The target scale is reached at once, since the duration is dropped; a test sees the end
        // value right after the call.
        componentScale = s;
        Log("PlayBlockObjectScale");
    }
    void PlayBlockObjectHighlight(ZKUIBlockObjectType) override { Log("PlayBlockObjectHighlight"); }
    void PlayBlockObjectWarning(ZKUIBlockObjectType) override { Log("PlayBlockObjectWarning"); }
    void SetCandyBombTween(bool on) override { candyBombTween = on; }

    void PlayBlockObjectAnimation(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim, float,
                                  bool restart) override
    {
        if (recording)
            anims.push_back({kind, anim, restart});
    }
    void PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind anim, float, bool restart) override
    {
        // None stands in for the component, so an animation for all of them is one entry and not
        // one per shown component.
        if (recording)
            anims.push_back({ZKUIBlockObjectType::None, anim, restart});
    }
    float GetBlockObjectAnimationLength(ZKBlockObjectAnimKind anim) const override
    {
        const auto it = lengths.find(anim);
        return it == lengths.end() ? 0.0f : it->second;
    }
    float GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim) const override
    {
        const auto it = lengthsOf.find({kind, anim});
        return it == lengthsOf.end() ? 0.0f : it->second;
    }
    void StopAnimation() override { Log("StopAnimation"); }
    void ResetBlockObjectAnimInfo() override { Log("ResetBlockObjectAnimInfo"); }

    void CalcOffsetPosition(ZKBlockType, uint32_t) override {}
    engine::Vector2 GetOffsetPosition() const override { return offset; }
    void SetLocalPosition(engine::Vector2 p) override { position = p; }
    void AddSpriteDepth(int32_t depth) override
    {
        addedDepth = depth;
        Log("AddSpriteDepth");
    }
    void ModSpriteDepth(int32_t depth) override { modDepth += depth; }
    void ResetSpriteDepth() override
    {
        modDepth = 0;
        Log("ResetSpriteDepth");
    }
    engine::Vector2 GetTransferRootPosition() const override { return transferRoot; }
    // Answers the plain position, not virtualTo: PlayVirtualPos notes its target without moving
    // the view.
    engine::Vector2 GetVirtualPosition() const override { return position; }
    void SetLocalRotateZ(float) override {}
    void SetScale(float s) override { scale = s; }
    void PlayScaleTween(float, float to) override
    {
        if (recording)
            scaleTweens.push_back(to);
    }
    void StopScaleTween() override {}

    void StartBounce(float height, ZKBounceSide) override
    {
        bounceHeight = height;
        Log("StartBounce");
    }
    void UpdateBounce() override { ++bounceUpdates; }
    void EndBounce() override { Log("EndBounce"); }
    bool IsExistDeactivePossibleVirtualTweenContainer() const override { return freeVirtualTween; }
    void PlayVirtualPos(engine::Vector2, engine::Vector2 to, float, float) override
    {
        virtualTo = to;
        Log("PlayVirtualPos");
    }
    void PlayVirtualScale(engine::Vector3, engine::Vector3, float, float) override
    {
        Log("PlayVirtualScale");
    }
    void UpdateVirtualPos() override {}
    void UpdateVirtualScale() override {}

    // The swap counts as playing until ResetReserveSwapTransferRoot or ResetInfo clears the flag,
    // however many frames pass. Duration and offsets are kept after that and can still be checked.
    void PlayReserveSwapLocalPosition(float duration, float x, float y) override
    {
        reserveSwapPlaying = true;
        reserveSwapTime = duration;
        reserveSwapX = x;
        reserveSwapY = y;
    }
    bool IsReserveSwapPlaying() const override { return reserveSwapPlaying; }
    void ResetReserveSwapTransferRoot() override { reserveSwapPlaying = false; }

    void PlayHighlight() override { Log("PlayHighlight"); }
    void StopHighlight() override { Log("StopHighlight"); }
    void StopWarning() override { Log("StopWarning"); }
    void PlayShowEffect() override { Log("PlayShowEffect"); }
    void PlayHideEffect() override { Log("PlayHideEffect"); }
    void PlayHitEffect(int32_t step) override { hitEffect = step; }
    void PlayHitIdleEffect(int32_t step) override { hitIdleEffect = step; }
    void HideHitIdleObjectAll() override { Log("HideHitIdleObjectAll"); }
    void PlayQuakeAnimation() override {}
    void SetActiveJam(bool on) override { jam = on; }
    void SetActiveIdleParticle(bool) override {}
    void SetBGSpriteName(std::string_view) override {}

    // Moving gimmicks.
    std::vector<float> scaleTweens; // the scale each tween goes to
    engine::Vector2 mouse;
    int32_t mouseMoves = 0;
    void PlayJumpParticles(ZKUIBlockObjectType, bool extended) override
    {
        Log(extended ? "PlayJumpParticleExs" : "PlayJumpParticles");
    }
    void SetMouseLocalPosition(engine::Vector2 p) override
    {
        mouse = p;
        ++mouseMoves;
    }
};

// Hands out recording views and takes them back; counts both for the
// balance checks. Views live as long as the pool.
class ZKRecordingBlockViewPool final : public ZKIBlockViewPool
{
public:
    ZKIBlockView* CreateAndActive() override
    {
        ++taken;
        if (!m_free.empty())
        {
            // The view returned last goes out first, still holding the fields and lists of its
            // former use. Only the recording switch is brought up to date here, as the pool's
            // setting is the one that counts.
            ZKRecordingBlockView* view = m_free.back();
            m_free.pop_back();
            view->recording = m_recording;
            return view;
        }
        m_views.push_back(std::make_unique<ZKRecordingBlockView>());
        m_views.back()->recording = m_recording;
        return m_views.back().get();
    }
    // Reaches views that are lent out as well as free ones, and later views take the same setting.
    // Entries already recorded are not removed.
    void SetRecording(bool on)
    {
        m_recording = on;
        for (auto& view : m_views)
            view->recording = on;
    }
    // The view must come from a pool of this kind, because the cast is unchecked, and must be
    // returned once per loan: a second return would lend one view to two blocks.
    void EnqueueCache(ZKIBlockView* view) override
    {
        ++returned;
        m_free.push_back(static_cast<ZKRecordingBlockView*>(view));
    }
    int taken = 0;
    int returned = 0;

private:
    // Held through unique_ptr so that growing the vector leaves the views in place; m_free and the
    // render blocks keep raw pointers to them.
    std::vector<std::unique_ptr<ZKRecordingBlockView>> m_views;
    std::vector<ZKRecordingBlockView*> m_free;
    bool m_recording = true;
};

// Neither cellWidth nor mirrored affects CellToLocal: cell (2, 4) maps to (2, -4) whatever they
// hold. They are just reported to whoever asks.
class ZKFakeRenderBlockMapper final : public ZKIRenderBlockMapper
{
public:
    int32_t columns = 9;
    int32_t rows = 9;
    int32_t cellWidth = 78;
    bool mirrored = false;
    int32_t GetColumns() const override { return columns; }
    int32_t GetRows() const override { return rows; }
    int32_t GetCellWidth() const override { return cellWidth; }
    bool IsMirrored() const override { return mirrored; }
    // One unit per cell; the board's y grows downward, the view's upward.
    engine::Vector2 CellToLocal(float x, float y) const override { return {x, -y}; }
};

class ZKRecordingRenderBlockSound final : public ZKIRenderBlockSound
{
public:
    std::vector<ZKIngameSoundKind> played;
    void PlaySound(ZKIngameSoundKind kind) override { played.push_back(kind); }
};

class ZKRecordingRenderBlockEffects final : public ZKIRenderBlockEffects
{
public:
    // One entry per effect, in play order, so the size tells how many were played and an empty
    // list that none was.
    std::vector<engine::Vector2> makeSpecial;
    void PlayBlockMakeSpecialBlock(engine::Vector2 worldPosition) override
    {
        makeSpecial.push_back(worldPosition);
    }
};
