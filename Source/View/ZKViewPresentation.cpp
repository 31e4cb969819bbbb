/*
 * Binds a play to board views that outlive it. The constructor builds the board view and the block
 * pool once. ShowPlay then points them at one play's model, input and ports, starts the block
 * manager and the bridge, and has the bridge's manager build the blocks. Detach undoes that
 * binding and runs before a new play, before a change of ports and on destruction. The attached
 * flag records whether there is a binding to undo.
 */
#include "ZKViewPresentation.h"

#include "ZKActor.h"
#include "ZKIngameContext.h"
#include "ZKRenderBlock.h"
#include "ZKSingleton.h"
#include "ZKUIRoot.h"

#include "engine/Log.h"
#include "engine/World.h"

// Drops every call, so the sound and effect pointers given to the services always have an object
// behind them.
struct ZKViewPresentation::Silent final : Ports
{
    void PlaySound(ZKIngameSoundKind) override {}
    void PlayBlockMakeSpecialBlock(engine::Vector2) override {}
    void PlayBlockDestroyed(ZKGridPoint, ZKBlockColor, float) override {}
    void PlayComboPlus(ZKGridPoint, int32_t) override {}
};

ZKViewPresentation::ZKViewPresentation(engine::World& world, engine::Object* parent,
                                       engine::Object* cacheParent)
    : m_world(world), m_silent(std::make_unique<Silent>())
{
    engine::Object* root = world.CreateObject("Ingame Board", parent);
    m_root = root;
    m_board = ZKUIBoard::Create(world, root);
    // The raw pointer cannot tell when the board object has been destroyed; this handle is checked
    // before the board is touched again.
    m_boardAlive = m_board;
    m_pool.Initialize(world, world.CreateObject("Block Cache", cacheParent ? cacheParent : root));
    m_pool.SetBoardParents(m_board->GetBlockParent(), m_board->GetHighBlockParent());
    m_pool.SetMapper(&m_mapper);
}

ZKViewPresentation::~ZKViewPresentation()
{
    // The manager was given the pool's address, so the play is let go before the pool is released
    // and the objects are destroyed.
    Detach();
    m_pool.Release();
    if (engine::Object* root = m_root.Get())
        m_world.Destroy(root);
}

std::unique_ptr<ZKIIngamePresentation> ZKViewPresentation::Create()
{
    ZKUIRoot* ui = ZKUIRoot::Instance();
    engine::World* world = engine::World::Current();
    if (ui == nullptr || world == nullptr || ui->IngameParent() == nullptr)
        return nullptr;
    return std::make_unique<ZKViewPresentation>(*world, ui->IngameParent(), ui->CacheParent());
}

void ZKViewPresentation::SetPorts(std::unique_ptr<Ports> ports)
{
    // The assignment below destroys the old ports, which the bridge and the block services still
    // point to, so the play is detached first. A null argument leaves GetPorts answering the
    // silent ones.
    Detach();
    m_ports = std::move(ports);
}

ZKViewPresentation::Ports& ZKViewPresentation::GetPorts() const
{
    return m_ports ? *m_ports : *m_silent;
}

void ZKViewPresentation::Detach()
{
    // Makes repeated calls harmless, for instance a released play followed by ShowPlay or the
    // destructor.
    if (!m_attached)
        return;
    // The bridge goes first because it reaches the blocks through m_blocks, which wraps the
    // manager.
    m_bridge.Release();
    m_manager.Release();
    if (m_boardAlive.Get())
        m_board->Clear();
    m_attached = false;
}

namespace
{
bool PlaysTopHalf(ZKIngameContext& context)
{
    const ZKActor* me = context.GetActors().FindActorBySide(ZKActorSide::Me);
    if (me == nullptr)
        return false;
    const ZKPlayArea area = me->GetOwnArea();
    // With a board of rows 0 to 17, an area of 0 to 8 passes. One of 9 to 17 fails the first test,
    // and a shared 0 to 17 fails the second.
    return area.MinY <= context.GetBoard().GetTop() && area.MaxY < context.GetBoard().GetBottom();
}
} // namespace

void ZKViewPresentation::OnPlaySetUp(ZKIngameContext& context)
{
    Play play;
    play.Board = &context.GetBoard();
    play.Info = &context.GetInfo();
    play.Input = &context.GetInputController();
    play.StageType = context.GetState().StageType;
    play.Pvp = context.GetStartInfo().GameKind == ZKIngameGameKind::PVP;
    // A PvP player whose own area is the top half sees the board turned, so
    // their own blocks are always the ones nearest them.
    play.Mirrored = play.Pvp && PlaysTopHalf(context);
    ShowPlay(play);
}

void ZKViewPresentation::ShowPlay(const Play& play)
{
    // Every play starts on views built from its own board.
    Detach();
    // Detach has already run here, so a missing board leaves no play attached.
    if (!m_boardAlive.Get())
    {
        engine::Log::Error("ZKViewPresentation: the board view has gone; the play is not shown");
        return;
    }
    // Without loaded property data the member defaults serve. They live as long as this object, so
    // the pointers handed out below stay valid for the whole play.
    const ZKGamePropertyData* game = ZKSingleton<ZKGamePropertyData>::Instance();
    if (game == nullptr)
        game = &m_defaultGame;
    const ZKBlockPropertyData* block = ZKSingleton<ZKBlockPropertyData>::Instance();
    if (block == nullptr)
        block = &m_defaultBlock;
    ZKBoardModel& model = *play.Board;
    ZKIngameInfoData& info = *play.Info;
    m_pool.SetInputController(play.Input);
    m_pool.SetSwapAngle(game->m_BlockPossibleSwapAngle);
    m_mapper.SetMirrorType(play.Mirrored ? ZKBoardMirrorType::TopBottom : ZKBoardMirrorType::None);
    m_board->Initialize(&m_mapper, &model, play.Pvp, game, &info);
    m_board->SetStageType(play.StageType);
    m_board->SetBoardInfo();
    // The play starts with the rows its line decreasers block.
    m_board->InitAreaLineBarHeight(model.GetBlockedRows());

    Ports& ports = GetPorts();
    ZKRenderBlockServices services;
    services.mapper = &m_mapper;
    services.sound = &ports;
    services.effects = &ports;
    services.ingameInfo = &info;
    services.gameProperties = game;
    services.blockProperties = block;
    services.idleRandom = &m_idle;
    m_states.Shared.Blocks = &m_blocks;
    m_states.Shared.BoardView = m_board;
    m_states.Shared.Sound = &ports;
    m_states.Shared.Properties = game;
    ZKRenderManager::Services s;
    s.Board = &model;
    s.Blocks = &m_blocks;
    s.BoardView = m_board;
    s.Effects = &ports;
    s.Sound = &ports;
    s.Info = &info;
    s.Properties = game;
    s.BlockProperties = block;
    if (!m_manager.Initialize(services, &m_pool, &m_states) || !m_bridge.Initialize(s))
    {
        engine::Log::Error("ZKViewPresentation: the board views could not be set up");
        // The flag is still false, so a later Detach would skip these releases. Both run whichever
        // step failed; the bridge is not initialized at all when the manager fails.
        m_bridge.Release();
        m_manager.Release();
        return;
    }
    m_attached = true;
    m_bridge.GetManager().BuildBoardRenderBlocks();
}

const ZKIBlockView* ZKViewPresentation::FindBlockView(uint32_t uid) const
{
    const ZKRenderBlock* block = m_manager.GetById(uid);
    return block ? block->GetView() : nullptr;
}
