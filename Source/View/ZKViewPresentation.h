#pragma once

#include "ZKBlockPropertyData.h"
#include "ZKBoardCoordinateMapper.h"
#include "ZKBridgeRenderBlocks.h"
#include "ZKGamePropertyData.h"
#include "ZKIIngamePresentation.h"
#include "ZKRenderBlockIdleRandom.h"
#include "ZKRenderBlockManager.h"
#include "ZKRenderPresentation.h"
#include "ZKUIBlock.h"
#include "ZKUIBoard.h"

#include "engine/Handle.h"

#include <memory>

class ZKBoardModel;
class ZKIngameInfoData;
class ZKPlayerInputController;

namespace engine
{
class Object;
class World;
} // namespace engine

// A play shown on the board views: the render bridge drives the block views
// and the board view, and the block views send their touches to the play's
// input controller. The views hang under the parent it is made with and are
// built again for every play set up on the context (a restart reuses them).
// Sound and effects are silent until the game hands in its ports.
class ZKViewPresentation final : public ZKIIngamePresentation
{
public:
    // What the play reaches beyond the board views: the effects and sounds
    // of the blocks and the bridge. The render kinds find their own port
    // (ZKIRenderKindPort: their effects and the HUD) on the same object.
    class Ports : public ZKIRenderBlockSound,
                  public ZKIRenderBlockEffects,
                  public ZKIRenderEffectPort,
                  public ZKIRenderSoundPort
    {
    };

    ZKViewPresentation(engine::World& world, engine::Object* parent, engine::Object* cacheParent);
    ~ZKViewPresentation() override;
    ZKViewPresentation(const ZKViewPresentation&) = delete;
    ZKViewPresentation& operator=(const ZKViewPresentation&) = delete;

    // The game's factory: under the UI root's in-game parent; none without a
    // UI root (the scene then plays headless).
    static std::unique_ptr<ZKIIngamePresentation> Create();

    ZKIRenderSink& GetRenderSink() override { return m_bridge.GetRenderSink(); }
    bool HasQueuedPresentation() const override { return m_bridge.HasQueuedPresentation(); }
    void Update(const ZKIngameFrame& frame) override { m_bridge.Update(frame); }
    void SetSkip(bool skip) override { m_bridge.SetSkip(skip); }
    void ClearWork() override { m_bridge.ClearWork(); }
    void SetSkipRender(bool skip) override { m_bridge.SetSkipRender(skip); }
    void Reset() override { m_bridge.Reset(); }
    void OnPlaySetUp(ZKIngameContext& context) override;
    // A play's board on the views, for a play that has no in-game context
    // (the skill demonstration); its touches go to input.
    struct Play
    {
        ZKBoardModel* Board = nullptr;
        ZKIngameInfoData* Info = nullptr;
        ZKPlayerInputController* Input = nullptr;
        ZKStageType StageType = ZKStageType::Normal;
        bool Pvp = false;
        bool Mirrored = false;
    };
    void ShowPlay(const Play& play);
    void OnPlayReleased() override { Detach(); }

    // The ports of the plays set up from now on; none: silent ones. A play
    // already shown lets go of its views first: they hold the old ports.
    void SetPorts(std::unique_ptr<Ports> ports);
    Ports& GetPorts() const;

    bool IsAttached() const { return m_attached; }
    ZKUIBoard* GetBoardView() const { return m_board; }
    const ZKBoardCoordinateMapper& GetMapper() const { return m_mapper; }
    ZKRenderBlockManager& GetBlockManager() { return m_manager; }
    ZKRenderManager& GetRenderManager() { return m_bridge.GetManager(); }
    // The view of the block with the uid; none when it has none.
    const ZKIBlockView* FindBlockView(uint32_t uid) const;
    const ZKRenderBlockManager& GetBlockManager() const { return m_manager; }
    const ZKBlockViewPool& GetBlockViewPool() const { return m_pool; }
    // Whether the bridge left no work, pooled record or busy counter behind.
    bool IsBalanced() const { return m_bridge.GetManager().IsIdleAndBalanced(); }

private:
    struct Silent;
    void Detach();

    engine::World& m_world;
    engine::Handle<engine::Object> m_root;
    std::unique_ptr<Silent> m_silent;
    std::unique_ptr<Ports> m_ports;
    ZKGamePropertyData m_defaultGame;
    ZKBlockPropertyData m_defaultBlock;
    ZKRenderBlockIdleRandom m_idle;
    ZKBoardCoordinateMapper m_mapper;
    ZKUIBoard* m_board = nullptr;
    engine::Handle<ZKUIBoard> m_boardAlive;
    ZKBlockViewPool m_pool;
    ZKRenderBlockManager m_manager;
    ZKBridgeStateFactory m_states;
    ZKBridgeRenderBlocks m_blocks{m_manager};
    ZKRenderPresentation m_bridge;
    bool m_attached = false;
};
