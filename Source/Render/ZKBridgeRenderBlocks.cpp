#include "ZKBridgeRenderBlocks.h"

#include "States/ZKRenderBlockState_SkillBroomstick.h"

#include "ZKBlockRecord.h"
#include "ZKRenderBlock.h"
#include "ZKRenderBlockManager.h"
#include "ZKRenderBlockStateParam.h"

class ZKBridgeRenderBlocks::Port final : public ZKIRenderBlock
{
public:
    explicit Port(ZKRenderBlock& block) : m_block(block) {}

    uint32_t GetUid() const override { return m_block.GetUid(); }
    ZKGridPoint GetGridPoint() const override { return {m_block.GetGridX(), m_block.GetGridY()}; }
    ZKBlockColor GetColor() const override { return m_block.GetColor(); }
    ZKBlockType GetBlockType() const override { return m_block.GetType(); }
    ZKBlockCover GetCover() const override { return m_block.GetCover(); }
    // Mushrooms link by their group, which the render block keeps as its
    // first value.
    int32_t GetLinkGroup() const override { return m_block.GetValue(0); }
    // A render block's value N is the number the block started from, its
    // current value N where it stands now (the first pair is the carried
    // value and the progress towards it).
    void ApplyBlockRecord(const ZKBlockRecord& r) override
    {
        m_block.SetBlockInfo(r.Color, r.Type, r.Overlay, r.Cover, r.OwnerUid, r.Hp, r.SubHp, r.ThirdHp,
                             r.CarriedValue, r.ValueBInitial, r.ValueCInitial, r.Progress, r.ValueB, r.ValueC,
                             r.AuxValue);
    }
    void SetActive(bool on) override { m_block.SetActive(on); }
    bool IsActive() const override { return m_block.IsActive(); }
    void SetActiveRootObject(bool on) override { m_block.SetActiveRootObject(on); }
    void SetVisible(bool on) override { m_block.SetVisible(on); }
    bool IsVisible() const override { return m_block.IsVisible(); }
    void SetLocalPosition(ZKFloatPoint cell, bool rowDepth) override
    {
        m_block.SetLocalPosition(cell.X, cell.Y, rowDepth);
    }
    void StopAnimation() override { m_block.StopAnimation(); }
    void SetActiveIdleParticle(bool on) override { m_block.SetActiveIdleParticle(on); }
    void SetBackgroundSprite(std::string_view name) override { m_block.SetBGSpriteName(name); }
    void SetHitCount(int32_t hits) override
    {
        m_block.ResetHitCount();
        for (int32_t i = 0; i < hits; ++i)
            m_block.IncreaseHitCount();
    }
    void PlayFallAlphaShow() override { m_block.PlayFallAlphaShow(); }
    void ArmBounce() override { m_block.SetBounceRestart(); }
    bool StartBounce(int height, ZKBoardDirection side) override
    {
        return m_block.StartBounce(static_cast<float>(height), static_cast<ZKBounceSide>(ZKToInt(side)));
    }
    void ModSpriteDepth(int32_t depth) override { m_block.ModSpriteDepth(depth); }
    void ResetSpriteDepth() override { m_block.ResetSpriteDepth(); }
    void RestoreRowDepth() override { m_block.RestoreRowDepth(); }
    void PlayScaleTween(float duration, float scale) override { m_block.PlayScaleTween(duration, scale); }
    void StopScaleTween() override { m_block.StopScaleTween(); }
    bool IsDuck1x1() const override { return m_block.IsDuck1x1(); }
    bool IsBusy() const override { return m_block.IsBusy(); }
    ZKRenderBlockStateId GetStateId() const override
    {
        return static_cast<ZKRenderBlockStateId>(ZKToInt(m_block.GetCurrentStateKind()));
    }
    bool IsReserveSwapPlaying() const override { return m_block.IsReserveSwapPlaying(); }
    bool StartFall(const ZKFallStart& start) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_FullStepDown>();
        if (!p)
            return false;
        p->Set(start.Steps, start.FirstFlag, start.VisibleAtStart, start.Board, start.Animate,
               start.TimeScale, nullptr);
        // A fall still running ends on its cell first: the new path replaces
        // it rather than being ignored.
        if (m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::FullStepDown)
            m_block.ExitCurrentState();
        m_block.ChangeState(ZKRenderBlockStateKind::FullStepDown, p, false);
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::FullStepDown;
    }
    bool StartGimmickHit(int32_t hits, bool force) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_GimmickHit>();
        if (!p)
            return false;
        p->Set(hits);
        m_block.ChangeState(ZKRenderBlockStateKind::GimmickHit, p, force);
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::GimmickHit;
    }
    bool StartGimmickShow(ZKBlockType type, ZKBlockOverlay overlay) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_GimmickShow>();
        if (!p)
            return false;
        p->Set(type, overlay);
        m_block.ChangeState(ZKRenderBlockStateKind::GimmickShow, p, false);
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::GimmickShow;
    }

    bool StartBroomstick(const std::vector<ZKBlockMoveStep>& steps, bool isTarget) override
    {
        auto* p = m_block.GetStateParam<ZKRenderBlockStateParam_SkillBroomstick>();
        if (!p)
            return false;
        p->Set(isTarget, &steps);
        m_block.ChangeState(ZKRenderBlockStateKind::SkillBroomstick, p, false);
        return m_block.GetCurrentStateKind() == ZKRenderBlockStateKind::SkillBroomstick;
    }
    void ForceIdle(float delay) override { m_block.ForceIdle(delay, false); }
    void ResetIdleTimer() override { m_block.ResetIdleTimer(); }
    void SetLocalRotateZ(float degrees) override { m_block.SetLocalRotateZ(degrees); }
    void ResetPosition() override { m_block.ResetPosition(); }

    ZKRenderBlock& Block() { return m_block; }

private:
    ZKRenderBlock& m_block;
};

ZKBridgeRenderBlocks::ZKBridgeRenderBlocks(ZKRenderBlockManager& manager) : m_manager(manager) {}

ZKBridgeRenderBlocks::~ZKBridgeRenderBlocks() = default;

ZKIRenderBlock* ZKBridgeRenderBlocks::Wrap(ZKRenderBlock* block) const
{
    if (!block)
        return nullptr;
    auto it = m_ports.find(block);
    if (it == m_ports.end())
        it = m_ports.emplace(block, std::make_unique<Port>(*block)).first;
    return it->second.get();
}

ZKIRenderBlock* ZKBridgeRenderBlocks::CreateRenderBlock(uint32_t uid)
{
    return m_manager.CreateRenderBlock(uid) ? Wrap(m_manager.GetById(uid)) : nullptr;
}

ZKIRenderBlock* ZKBridgeRenderBlocks::GetById(uint32_t uid) const
{
    return Wrap(m_manager.GetById(uid));
}

ZKIRenderBlock* ZKBridgeRenderBlocks::GetAt(int x, int y) const
{
    return Wrap(m_manager.GetAt(x, y));
}

void ZKBridgeRenderBlocks::PlaceAt(ZKIRenderBlock& block, int x, int y)
{
    m_manager.PlaceAt(&static_cast<Port&>(block).Block(), x, y, false);
}

void ZKBridgeRenderBlocks::ResetGrid()
{
    m_manager.ResetGrid();
}

void ZKBridgeRenderBlocks::ResetAndHide(uint32_t uid)
{
    m_manager.ResetAndHide(uid);
}

int ZKBridgeRenderBlocks::GetCount() const
{
    return m_manager.GetCount();
}

ZKIRenderBlock* ZKBridgeRenderBlocks::GetByIndex(int index) const
{
    return Wrap(m_manager.GetByIndex(index));
}

void ZKBridgeRenderBlocks::Update(float delta)
{
    m_manager.Update(delta);
}

bool ZKRenderBlockState_FullStepDown::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* p = Accept<ZKRenderBlockStateParam_FullStepDown>(param);
    if (!p || !p->steps || !m_shared || !m_shared->Blocks)
        return false;
    ZKIRenderBlock* port = m_shared->Blocks->Wrap(&Owner());
    if (!port)
        return false;
    ZKFallStart start;
    start.Steps = p->steps;
    start.FirstFlag = p->firstFlag;
    start.VisibleAtStart = p->visibleAtStart;
    start.Board = p->board;
    start.Animate = p->animate;
    start.TimeScale = p->timeScale;
    start.BoardView = m_shared->BoardView;
    start.Sound = m_shared->Sound;
    start.Tuning = ZKFallTuning::From(m_shared->Properties);
    if (!m_motion.Enter(*port, start))
        return false;
    // The state machine keeps the clock; the motion reads it scaled.
    SetTimeScale(m_motion.GetTimeScale());
    return true;
}

void ZKRenderBlockState_FullStepDown::OnUpdate()
{
    if (m_motion.AdvanceTo(GetElapsed()))
        Finish();
}

void ZKRenderBlockState_FullStepDown::OnExit()
{
    m_motion.Exit();
}

std::unique_ptr<ZKRenderBlockState> ZKBridgeStateFactory::CreateState(ZKRenderBlockStateKind kind)
{
    if (kind == ZKRenderBlockStateKind::FullStepDown)
        return std::make_unique<ZKRenderBlockState_FullStepDown>(&Shared);
    if (kind == ZKRenderBlockStateKind::SkillBroomstick)
        return std::make_unique<ZKRenderBlockState_SkillBroomstick>();
    return nullptr;
}
