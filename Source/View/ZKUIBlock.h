#pragma once

#include "ZKBlockViewMotion.h"
#include "ZKGridPoint.h"
#include "ZKIBlockView.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIInput.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class ZKBoardCoordinateMapper;
class ZKPlayerInputController;
class ZKUIBlock;
class ZKUIBlockObjectClips;
class ZKUIBlockPieces;
class ZKUIClipFlock;
class ZKUIFireFlyGroup;
class ZKUIWingGroup;

// "Prefab/UI/Ingame/Block/UIBlock_" and the kind's name, for the kinds that
// have a look of their own; empty for None and the range ends.
std::string ZKUIBlockTemplatePathOf(ZKUIBlockObjectType kind);

// The look of one block-view kind inside a block view: its main sprite and,
// for kinds that count, a label.
class ZKUIBlockObject final : public engine::Component
{
public:
    ZKUIBlockObjectType Kind = ZKUIBlockObjectType::None;
    // The block type the kind was last shown for.
    ZKBlockType Type = ZKBlockType::Normal;
    engine::ui::Sprite* Sprite = nullptr;
    engine::ui::Label* Value = nullptr;
    int BaseDepth = 0;
    // The flock a kind carries (the wing bomb's wings, the bees, lady bugs
    // and fireflies); children of the object, gone with it.
    ZKUIWingGroup* Wings = nullptr;
    ZKUIClipFlock* Creatures = nullptr;
    ZKUIFireFlyGroup* FireFlies = nullptr;
    // The pieces a multi-cell gimmick, the sweater, the ruler, the jewel's
    // ribbon and the mirror's top icon draw over the picture; a child of the
    // object, gone with it.
    ZKUIBlockPieces* Pieces = nullptr;
    // The state clips, hit flashes and damage looks over the picture.
    ZKUIBlockObjectClips* Clips = nullptr;
    // A rim over the picture whose colour pulses: gold while the block is
    // highlighted (a special about to go off), red while it warns.
    engine::ui::Sprite* HighlightSprite = nullptr;
    engine::ui::TweenColor* HighlightTween = nullptr;
    engine::ui::Sprite* WarningSprite = nullptr;
    engine::ui::TweenColor* WarningTween = nullptr;
    // The candy bomb's swell before it goes off.
    engine::ui::TweenScale* BombTween = nullptr;

    void SetActive(bool on);
    bool IsActive() const { return GetObject().IsActiveSelf(); }
    // Back to the kind's first look, with the block's type for kinds that
    // show their type's picture without a value of their own.
    void ResetInfo(ZKBlockType type);
    void Apply(ZKBlockComponentPush push, int32_t a, int32_t b, int32_t c, int32_t d);
    void SetGrey(bool on);
    void SetAddDepth(int depth);
    // Made once, right after the object: the flock of a kind that has one,
    // the pieces of a kind that has them.
    void CreateFlock();
    void CreatePieces(bool mirrored);
    void CreatePulses(float width, float height);
    void PlayHighlight();
    void StopHighlight();
    // A warning already pulsing goes on where it is.
    void PlayWarning();
    void StopWarning();
    // The candy bomb's swell: on restarts it, off puts the bomb back at its size.
    void SetActiveBombTween(bool on);

private:
    void SetName(std::string name);
};

// The touch target of a block view: presses, drags and taps go to the view.
class ZKUIBlockDragCollider final : public engine::Component, public engine::ui::PointerHandler
{
public:
    ZKUIBlock* Block = nullptr;
    engine::ui::Widget* Widget = nullptr;
    // Since the press: where it landed and how far the pointer has moved,
    // the stretch before the drag threshold included.
    engine::Vector2 PressWorld;
    engine::Vector2 Dragged;
    bool Pressed = false;

    void OnPress(bool pressed) override;
    void OnPressAt(engine::Vector3 worldPoint) override;
    void OnDragFromPress(engine::Vector2 sincePress) override;
    void OnDragOver(engine::Object& dragged) override;
    void OnClick() override;
};

// The on-screen view of one board block, driven by its render block. Hidden
// by moving its visible node far away, never deactivated, so a pooled view
// costs nothing to show again.
class ZKUIBlock final : public engine::Component, public ZKIBlockView
{
public:
    static constexpr float kPitch = 78.0f;
    static constexpr float kColliderCell = 68.0f;
    static constexpr engine::Vector3 kHiddenPosition{3000, 3000, 0};

    static ZKUIBlock* CreateInstance(engine::World& world, engine::Object* parent);

    void SetInputController(ZKPlayerInputController* controller) { m_input = controller; }
    ZKPlayerInputController* GetInputController() const { return m_input; }
    // The board's mapper: on a turned board a multi-cell block's offset from
    // its top-left cell turns too.
    void SetMapper(const ZKBoardCoordinateMapper* mapper) { m_mapper = mapper; }
    void SetParentObjects(engine::Object* normal, engine::Object* high);
    // The largest swap angle in degrees between the drag and the neighbour.
    void SetSwapAngle(float degrees) { m_swapAngle = degrees; }
    float GetSwapAngle() const { return m_swapAngle; }
    uint32_t GetBlockId() const { return m_blockId; }
    bool IsVisible() const { return m_visible; }
    ZKUIBlockObject* FindBlockObject(ZKUIBlockObjectType kind) const;
    int GetBlockObjectCount() const { return static_cast<int>(m_objects.size()); }
    ZKUIBlockDragCollider* GetCollider() const { return m_collider; }
    engine::Object* GetVisibleNode() const { return m_visibleNode; }
    engine::Object* GetTransferRoot() const { return m_transferRoot; }
    // The world position of the view's drawn block (transfer root).
    engine::Vector2 GetWorldPosition() const;

    // Touches from the collider.
    void OnPressBlock(engine::Vector2 pressWorld);
    void OnDragOverBlock(const ZKUIBlockDragCollider& pressed);
    void OnClickBlock();

    // ZKIBlockView
    void SetInfo(uint32_t uid) override;
    void ResetInfo() override;
    void Clear() override;
    void DestroyBlockObjectAll() override;
    void SetParent(ZKBlockViewParent parent) override;
    // Back in the pool: hidden under the pool's node, no touch target, and
    // re-parented onto the board by its next SetParent.
    void Park(engine::Object* poolParent);
    ZKBlockViewParent GetParent() const override { return m_parentKind; }
    void NotifyParentChanged() override {}
    void SetVisible(bool on) override;
    void SetActive(bool on) override;
    bool IsActive() const override { return GetObject().IsActiveSelf(); }
    void SetActiveRootObject(bool on) override;
    bool GetActiveRootObject() const override { return m_root->IsActiveSelf(); }
    void SetActiveBlockObjectRootObject(bool on) override;
    void SetColliderEnable(bool on) override;
    void SetGrayMode(bool on) override;
    void SetSpriteAlpha(float alpha) override;
    void PlayAlphaShowDirect(float duration, const ZKCurve& curve) override;
    void ResetAlphaDirectInfo() override;
    void ClearBlockObjectExcludeTypeInRange(ZKUIBlockObjectType kind, int32_t lowest,
                                            int32_t highest) override;
    void ShowBlockObjectType(ZKUIBlockObjectType kind) override;
    bool IsShowBlockObjectType(ZKUIBlockObjectType kind) const override;
    void PushComponentData(ZKUIBlockObjectType kind, ZKBlockComponentPush push, int32_t a, int32_t b,
                           int32_t c, int32_t d) override;
    void SetBlockObjectScale(float scale) override;
    void PlayBlockObjectScale(float duration, float scale) override;
    void PlayBlockObjectHighlight(ZKUIBlockObjectType kind) override;
    void PlayBlockObjectWarning(ZKUIBlockObjectType kind) override;
    void SetCandyBombTween(bool on) override;
    void PlayBlockObjectAnimation(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim, float speed,
                                  bool stopFirst) override;
    void PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind anim, float speed, bool stopFirst) override;
    float GetBlockObjectAnimationLength(ZKBlockObjectAnimKind anim) const override;
    float GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim) const override;
    void StopAnimation() override;
    void ResetBlockObjectAnimInfo() override { StopAnimation(); }
    void CalcOffsetPosition(ZKBlockType type, uint32_t ownerUid) override;
    engine::Vector2 GetOffsetPosition() const override { return m_offset; }
    void SetLocalPosition(engine::Vector2 position) override;
    void AddSpriteDepth(int32_t depth) override;
    void ModSpriteDepth(int32_t depth) override;
    void ResetSpriteDepth() override;
    engine::Vector2 GetTransferRootPosition() const override { return GetWorldPosition(); }
    engine::Vector2 GetVirtualPosition() const override { return GetWorldPosition(); }
    engine::Object* GetVirtualNode() const { return m_virtualNode; }
    engine::Object* GetBounceNode() const { return m_bounceNode; }
    engine::Object* GetBounceHeightNode() const { return m_bounceHeightNode; }
    engine::Object* GetQuakeNode() const { return m_quakeNode; }
    engine::Object* GetBounceGroup() const { return m_bounceGroup; }
    engine::Object* GetBlockObjectScaleNode() const { return m_forScale; }
    float GetAlpha() const { return m_alphaValue; }
    float GetBestVirtualPosDuration() const { return m_motion.GetBestVirtualPosDuration(); }
    void SetLocalRotateZ(float angle) override;
    void SetScale(float scale) override;
    void PlayScaleTween(float duration, float scale) override;
    void StopScaleTween() override;
    void StartBounce(float heightScale, ZKBounceSide side) override;
    void UpdateBounce() override;
    void EndBounce() override;
    bool IsExistDeactivePossibleVirtualTweenContainer() const override { return m_motion.HasFreeVirtualRun(); }
    void PlayVirtualPos(engine::Vector2 from, engine::Vector2 to, float delay, float duration) override;
    void PlayVirtualScale(engine::Vector3 from, engine::Vector3 to, float delay, float duration) override;
    void UpdateVirtualPos() override;
    void UpdateVirtualScale() override;
    // A nudge toward (x, y) and back to the cell over the duration.
    void PlayReserveSwapLocalPosition(float duration, float x, float y) override;
    bool IsReserveSwapPlaying() const override { return m_reserveSwapRun.running; }
    void ResetReserveSwapTransferRoot() override;
    void PlayHighlight() override;
    void StopHighlight() override;
    void StopWarning() override;
    void PlayShowEffect() override;
    void PlayHideEffect() override;
    void PlayHitEffect(int32_t hitCount) override;
    void PlayHitIdleEffect(int32_t hitCount) override;
    void HideHitIdleObjectAll() override;
    void PlayQuakeAnimation() override { m_motion.PlayQuake(); }
    void SetActiveJam(bool) override {}
    void SetActiveIdleParticle(bool on) override;
    void SetBGSpriteName(std::string_view) override {}
    void SetMouseLocalPosition(engine::Vector2 position) override;
    bool PlayBlockObject(ZKBlockObjectCall call, int32_t a, int32_t b) override;
    bool GetBlockObjectSpritePosition(ZKUIBlockObjectType kind, int32_t index, ZKFloatPoint& at) const override;
    bool FindLockBoxItem(int32_t index, ZKFloatPoint& at, std::string_view& sprite) const override;
    void SetGoalMarkActive(bool on) override;
    bool GetWingBombAnimationState(int32_t& hash, float& time) const override;
    // The pieces of a kind the view shows; none when it is not shown.
    ZKUIBlockPieces* FindShownPieces(ZKUIBlockObjectType kind) const;

protected:
    // The directs run on the world's (scaled) clock.
    void Update() override;

private:
    ZKUIBlockObject* CreateAndAddBlockObject(ZKUIBlockObjectType kind);
    // A piece's place in cells; false without a mapper.
    bool CellOfPiece(const engine::ui::Sprite* piece, ZKFloatPoint& at) const;
    void ResetMotion();
    void StepReserveSwap(float delta);
    template <class F> void ForEachActive(F&& f)
    {
        for (ZKUIBlockObject* o : m_objects)
            if (o->IsActive())
                f(*o);
    }

    engine::Object* m_root = nullptr;
    engine::Object* m_transferRoot = nullptr;
    engine::Object* m_reserveSwap = nullptr;
    engine::Object* m_blockObjectRoot = nullptr;
    engine::Object* m_visibleNode = nullptr;
    engine::Object* m_quakeNode = nullptr;
    engine::Object* m_virtualNode = nullptr;
    engine::Object* m_bounceHeightNode = nullptr;
    engine::Object* m_bounceNode = nullptr;
    engine::Object* m_bounceGroup = nullptr;
    engine::Object* m_forScale = nullptr;
    engine::Object* m_propParent = nullptr;
    ZKUIBlockDragCollider* m_collider = nullptr;
    engine::Handle<engine::Object> m_normalParent;
    engine::Handle<engine::Object> m_highParent;
    ZKBlockViewParent m_parentKind = ZKBlockViewParent::None;
    ZKPlayerInputController* m_input = nullptr;
    const ZKBoardCoordinateMapper* m_mapper = nullptr;
    std::vector<ZKUIBlockObject*> m_objects;
    uint32_t m_blockId = 0;
    bool m_visible = false;
    ZKBlockType m_type = ZKBlockType::Normal;
    engine::Vector2 m_offset;
    ZKGridPoint m_footprint{1, 1};
    int m_addDepth = 0;
    int m_modDepth = 0;
    float m_swapAngle = 50.0f;
    ZKBlockViewMotion m_motion;
    ZKCurve m_alphaCurve;
    ZKViewRun m_alpha;       // x: the whole block's alpha
    ZKViewRun m_scale;       // x: the bounce group's scale
    ZKViewRun m_objectScale; // x: the block objects' scale
    ZKViewRun m_reserveSwapRun; // the reserve-swap root's nudge
    float m_alphaValue = 1;
};

// The block views of a play: views come back hidden and stay active, so a
// warm pool makes nothing. Each view it gives out sends its touches to the
// play's input controller and hangs under the board's block layers.
class ZKBlockViewPool final : public ZKIBlockViewPool
{
public:
    // poolParent holds the idle views; normal and high are the board's block
    // layers. None of them may be none.
    void Initialize(engine::World& world, engine::Object* poolParent);
    void Release();
    bool IsInitialized() const { return m_world != nullptr; }
    void SetBoardParents(engine::Object* normal, engine::Object* high);
    void SetInputController(ZKPlayerInputController* controller) { m_input = controller; }
    void SetMapper(const ZKBoardCoordinateMapper* mapper) { m_mapper = mapper; }
    void SetSwapAngle(float degrees) { m_swapAngle = degrees; }
    int GetCount() const { return static_cast<int>(m_idle.size()); }
    int GetCreatedCount() const { return m_created; }

    ZKIBlockView* CreateAndActive() override;
    void EnqueueCache(ZKIBlockView* view) override;

private:
    engine::World* m_world = nullptr;
    engine::Handle<engine::Object> m_poolParent;
    engine::Handle<engine::Object> m_normal;
    engine::Handle<engine::Object> m_high;
    ZKPlayerInputController* m_input = nullptr;
    const ZKBoardCoordinateMapper* m_mapper = nullptr;
    float m_swapAngle = 50.0f;
    std::deque<engine::Handle<ZKUIBlock>> m_idle;
    int m_created = 0;
};
