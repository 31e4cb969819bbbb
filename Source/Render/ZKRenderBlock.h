#pragma once

#include "ZKIBlockView.h"
#include "ZKRenderBlockServices.h"
#include "ZKRenderBlockStateKind.h"
#include "ZKRenderBlockStateParam.h"
#include "ZKRenderBlockStateTable.h"

#include "ZKBoardTypes.h"

#include "engine/Math.h"

#include <cstdint>

class ZKRenderBlockState;
class ZKIRenderBlockStateFactory;

enum class ZKRenderBlockBounceState : int32_t
{
    None = 0,
    Direct = 1, // a landing bounce is running
};

// The presentation-side proxy of one block of the board: while bound to a
// block uid it drives one block view, keeps a copy of the data the view
// shows, knows its cell and runs one action state at a time out of its own
// state table. Processors and the render manager reach it through the
// render-block manager; the board logic never does.
class ZKRenderBlock final
{
public:
    // Drawing depth: lower rows draw over upper rows, a block in front over all.
    static constexpr int32_t RowDepthStep = 500;
    static constexpr int32_t FrontDepth = 100000;
    static constexpr float SweaterIdleStartDelay = 0.733f;

    static constexpr int32_t RowDepth(int32_t row) { return row * RowDepthStep + RowDepthStep; }

    ZKRenderBlock();
    ~ZKRenderBlock();
    ZKRenderBlock(const ZKRenderBlock&) = delete;
    ZKRenderBlock& operator=(const ZKRenderBlock&) = delete;

    // Life cycle (the render-block manager's).
    bool BuildStateTable(ZKIRenderBlockStateFactory* factory = nullptr);
    // Binds a block uid: takes a view from the pool (none is allowed).
    bool Initialize(uint32_t uid, ZKIBlockViewPool* viewPool, const ZKRenderBlockServices* services);
    // Drops the state without exiting it and restores the default data; keeps the binding.
    void Reset();
    // Returns the view to its pool and unbinds.
    void ReleaseView();
    // Empties the state table (end of the play).
    void Release();

    // Block data.
    void SetBlockInfo(ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay, ZKBlockCover cover,
                      uint32_t ownerUid, int32_t hp, int32_t overlayHp, int32_t coverHp, int32_t value1,
                      int32_t value2, int32_t value3, int32_t currentValue1, int32_t currentValue2,
                      int32_t currentValue3, int32_t powerUp);
    void SetOverlay(int32_t overlayHp, ZKBlockOverlay overlay);
    void SetCover(int32_t coverHp, ZKBlockCover cover);
    void ClearValue3();
    void MarkDestroyed() { m_destroyed = true; }
    void IncreaseHitCount() { ++m_hitCount; }
    void ResetHitCount() { m_hitCount = 0; }

    // Components of the view.
    void RefreshBlockObject();
    void RefreshOverlayObject();
    void RefreshCoverObject();
    void RefreshAllObjects();
    void PlayBlockObjectAnimation(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim, float speed,
                                  bool restart);
    void PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind anim, float speed, bool restart);
    float GetBlockObjectAnimationLength(ZKBlockObjectAnimKind anim) const;
    float GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim) const;
    void StopAnimation();
    void ResetBlockObjectAnim();
    void PlayBlockObjectHighlight(ZKUIBlockObjectType kind);
    void PlayBlockObjectWarning(ZKUIBlockObjectType kind);
    void SetCandyBombTween(bool on);

    // State.
    void ChangeState(ZKRenderBlockStateKind kind, const ZKRenderBlockStateParam* param, bool force);
    // The table's own record of that kind: the same object every time.
    template <class Param> Param* GetStateParam() const
    {
        return static_cast<Param*>(m_states.GetParam(Param::StateKind));
    }
    ZKRenderBlockStateParam* GetStateParam(ZKRenderBlockStateKind kind) const
    {
        return m_states.GetParam(kind);
    }
    ZKRenderBlockState* GetState(ZKRenderBlockStateKind kind) const { return m_states.GetState(kind); }
    void ChangeToIdle(bool playAtOnce, float delay);
    void ForceIdle(float delay, bool playAtOnce);
    void ResetToIdle() { ForceIdle(0.0f, false); }
    void StopPossibleSwap();
    bool IsBusy() const;
    void ResetIdleTimer() { m_idleTimer = 0.0f; }
    float GetIdleStartDelay() const;
    bool CanPlayIdleAnimation() const;
    bool IsDuck1x1() const { return m_type == ZKBlockType::G_Duck1x1; }
    ZKRenderBlockState* GetCurrentState() const { return m_currentState; }
    ZKRenderBlockStateKind GetCurrentStateKind() const;
    // Exits the running state (if any) and leaves the block with none.
    void ExitCurrentState();
    // Steps by the frame the caller hands in, never by the engine clock.
    void Update(float delta, float smoothDelta);

    // Position and depth.
    void SetGridPosition(int32_t x, int32_t y, bool addRowDepth);
    void SetLocalPosition(float x, float y, bool addRowDepth);
    void ResetPosition()
    {
        SetLocalPosition(static_cast<float>(m_gridX), static_cast<float>(m_gridY), false);
    }
    void RestoreRowDepth();
    void AddSpriteDepth(int32_t depth);
    void ModSpriteDepth(int32_t depth);
    void ResetSpriteDepth();
    void SetViewParent(ZKBlockViewParent parent);
    engine::Vector2 GetTransferRootPosition() const;
    engine::Vector2 GetVirtualPosition() const;
    void SetLocalRotateZ(float angle);
    void SetScale(float scale);
    void PlayScaleTween(float duration, float scale);
    void StopScaleTween();

    // Landing bounce and virtual tweens.
    bool StartBounce(float fallHeight, ZKBounceSide side);
    // Lets the next StartBounce replace a running bounce (a new fall began).
    void SetBounceRestart() { m_bounceRestart = true; }
    bool CanPlayVirtualTween() const;
    void PlayVirtualPos(engine::Vector2 origin, float power, float delay, float duration);
    void PlayVirtualScale(float power, float delay, float duration);

    // Reserve swap.
    void PlayReserveSwapPosition(float duration, float dx, float dy);
    bool IsReserveSwapPlaying() const;
    void ResetReserveSwapTransferRoot();

    // Visibility and look.
    void SetVisible(bool on);
    void SetActive(bool on);
    void SetActiveRootObject(bool on);
    void SetColliderEnable(bool on);
    void SetGrayMode(bool on);
    bool IsActive() const;
    void SetSpriteAlpha(float alpha);
    void ResetSpriteAlpha() { SetSpriteAlpha(1.0f); }
    void PlayFallAlphaShow();
    void PlayBalloonShowAlpha();
    void ResetAlphaDirect();
    void PlayHighlight();
    void StopHighlightAndWarning();
    void PlayShowEffect();
    void PlayHideEffect();
    void PlayHitEffect(int32_t hitStep);
    void PlayHitIdleEffect(int32_t hitStep);
    void HideHitIdleObjectAll();
    void PlayQuakeAnimation();
    void SetActiveJam(bool on);
    void SetActiveIdleParticle(bool on);
    void SetBGSpriteName(std::string_view name);

    // Fields, read directly by processors; a processor may change a data
    // field and then refresh the component.
    int32_t GetGridX() const { return m_gridX; }
    int32_t GetGridY() const { return m_gridY; }
    uint32_t GetUid() const { return m_uid; }
    ZKBlockColor GetColor() const { return m_color; }
    ZKBlockType GetType() const { return m_type; }
    ZKBlockOverlay GetOverlay() const { return m_overlay; }
    ZKBlockCover GetCover() const { return m_cover; }
    uint32_t GetOwnerUid() const { return m_ownerUid; }
    int32_t GetHp() const { return m_hp; }
    int32_t GetOverlayHp() const { return m_overlayHp; }
    int32_t GetCoverHp() const { return m_coverHp; }
    int32_t GetValue(int index) const { return m_values[Clamp3(index)]; }
    int32_t GetCurrentValue(int index) const { return m_currentValues[Clamp3(index)]; }
    void SetCurrentValue(int index, int32_t value) { m_currentValues[Clamp3(index)] = value; }
    void SetHp(int32_t hp) { m_hp = hp; }
    int32_t GetPowerUp() const { return m_powerUp; }
    int32_t GetHitCount() const { return m_hitCount; }
    ZKRenderBlockBounceState GetBounceState() const { return m_bounceState; }
    bool IsDestroyed() const { return m_destroyed; }
    bool IsVisible() const { return m_visible; }
    bool IsInDirect() const { return m_inDirect; }
    void SetInDirect(bool on) { m_inDirect = on; }
    float GetIdleTimer() const { return m_idleTimer; }
    ZKIBlockView* GetView() const { return m_view; }
    const ZKRenderBlockServices* GetServices() const { return m_services; }
    const ZKGamePropertyData& GameProperties() const;
    const ZKBlockPropertyData& BlockProperties() const;

private:
    // Values are indexed 1 to 3 as the block record names them.
    static int Clamp3(int index) { return index < 1 ? 0 : (index > 3 ? 2 : index - 1); }

    int32_t m_gridX = -1;
    int32_t m_gridY = -1;
    uint32_t m_uid = 0;
    ZKBlockColor m_color = ZKBlockColor::Empty;
    ZKBlockType m_type = ZKBlockType::Normal;
    ZKBlockOverlay m_overlay = ZKBlockOverlay::None;
    ZKBlockCover m_cover = ZKBlockCover::None;
    uint32_t m_ownerUid = 0;
    int32_t m_hp = 0;
    int32_t m_overlayHp = 0;
    int32_t m_coverHp = 0;
    int32_t m_values[3] = {0, 0, 0};
    int32_t m_currentValues[3] = {0, 0, 0};
    int32_t m_powerUp = 0;
    int32_t m_hitCount = 0;
    ZKRenderBlockBounceState m_bounceState = ZKRenderBlockBounceState::None;
    float m_bounceElapsed = 0.0f;
    bool m_bounceRestart = false;
    bool m_destroyed = false;
    bool m_visible = false;
    bool m_inDirect = false;
    float m_idleTimer = 0.0f;
    ZKIBlockView* m_view = nullptr;
    ZKIBlockViewPool* m_viewPool = nullptr;
    const ZKRenderBlockServices* m_services = nullptr;
    ZKRenderBlockState* m_currentState = nullptr;
    ZKRenderBlockStateTable m_states;
};
