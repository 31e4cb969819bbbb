#pragma once

#include "ZKISkillExplainView.h"
#include "ZKPlayerInputController.h"
#include "ZKViewPresentation.h"

#include "engine/Handle.h"

namespace engine
{
class Object;
class World;
} // namespace engine

// The view of the skill demonstration inside its popup: the small board
// view and the render bridge over it. It is the demonstration's screen, and
// a screen without a HUD: the render kinds find no HUD port and show no
// counters, and the board's touches go to an input controller nothing reads.
class ZKUISkillExplainSystem final : public ZKISkillExplainView
{
public:
    ZKUISkillExplainSystem(engine::World& world, engine::Object* parent);
    ~ZKUISkillExplainSystem() override;
    ZKUISkillExplainSystem(const ZKUISkillExplainSystem&) = delete;
    ZKUISkillExplainSystem& operator=(const ZKUISkillExplainSystem&) = delete;

    void SetActive(bool active);
    bool IsActive() const;
    // Lets go of the board of the last build.
    void Clear();
    void Release() { Clear(); }

    ZKIRenderSink& GetRenderSink() override { return m_presentation.GetRenderSink(); }
    bool HasQueuedPresentation() const override { return m_presentation.HasQueuedPresentation(); }
    void UpdatePresentation(float delta) override;
    void ResetPresentation() override;
    void ClearRenderBlocks() override { m_presentation.GetBlockManager().Clear(); }
    void ShowBoard(ZKBoardModel& board, ZKIngameInfoData& info, ZKBlockGenerator& generator) override;

    engine::Object* GetRoot() const { return m_root.Get(); }
    ZKViewPresentation& GetPresentation() { return m_presentation; }
    const ZKViewPresentation& GetPresentation() const { return m_presentation; }

private:
    engine::World& m_world;
    engine::Handle<engine::Object> m_root;
    ZKPlayerInputController m_input;
    ZKViewPresentation m_presentation;
};
