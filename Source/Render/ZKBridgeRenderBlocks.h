#pragma once

#include "ZKFallMotion.h"
#include "ZKRenderBlockState.h"
#include "ZKRenderPorts.h"

#include <map>
#include <memory>
#include <vector>

class ZKGamePropertyData;
class ZKRenderBlock;
class ZKRenderBlockManager;

// The render blocks of a play as the bridge drives them: the render-block
// manager and its render blocks behind the bridge's ports. Each render block
// gets one port object the first time it is seen; render blocks are pooled
// for the play, so a warm play makes none.
class ZKBridgeRenderBlocks final : public ZKIRenderBlocks
{
public:
    explicit ZKBridgeRenderBlocks(ZKRenderBlockManager& manager);
    ~ZKBridgeRenderBlocks() override;

    ZKIRenderBlock* CreateRenderBlock(uint32_t uid) override;
    ZKIRenderBlock* GetById(uint32_t uid) const override;
    ZKIRenderBlock* GetAt(int x, int y) const override;
    void PlaceAt(ZKIRenderBlock& block, int x, int y) override;
    void ResetGrid() override;
    void ResetAndHide(uint32_t uid) override;
    int GetCount() const override;
    ZKIRenderBlock* GetByIndex(int index) const override;
    // The manager steps its blocks on the engine's scaled frame time.
    void Update(float delta) override;

    // The port of a render block, made on first sight.
    ZKIRenderBlock* Wrap(ZKRenderBlock* block) const;

private:
    class Port;
    ZKRenderBlockManager& m_manager;
    mutable std::map<const ZKRenderBlock*, std::unique_ptr<Port>> m_ports;
};

// The fall state of a render block: the state machine's clock drives a
// ZKFallMotion on the render block's port.
class ZKRenderBlockState_FullStepDown final : public ZKRenderBlockState
{
public:
    struct Shared
    {
        const ZKBridgeRenderBlocks* Blocks = nullptr;
        ZKIBoardViewPort* BoardView = nullptr;
        ZKIRenderSoundPort* Sound = nullptr;
        const ZKGamePropertyData* Properties = nullptr;
    };
    explicit ZKRenderBlockState_FullStepDown(const Shared* shared)
        : ZKRenderBlockState(ZKRenderBlockStateKind::FullStepDown), m_shared(shared)
    {
    }

protected:
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;
    void OnExit() override;

private:
    const Shared* m_shared;
    ZKFallMotion m_motion;
};

// Brings the bridge's states to the render-block manager.
class ZKBridgeStateFactory final : public ZKIRenderBlockStateFactory
{
public:
    ZKRenderBlockState_FullStepDown::Shared Shared;
    std::unique_ptr<ZKRenderBlockState> CreateState(ZKRenderBlockStateKind kind) override;
};
