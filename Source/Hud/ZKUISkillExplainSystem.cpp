/*
 * Shows a board in a small view by owning one root object and one presentation and forwarding
 * calls to that presentation. ShowBoard starts a play on it, UpdatePresentation advances it, and
 * Clear or the destructor releases the play.
 */
#include "ZKUISkillExplainSystem.h"

#include "ZKIngameInfoData.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace
{
engine::Object* MakeRoot(engine::World& world, engine::Object* parent)
{
    return world.CreateObject("SkillExplain", parent);
}
} // namespace

// m_root is declared before m_presentation, so it is already set when the presentation takes it
// for both object arguments; swapping the two members would read an unset handle.
ZKUISkillExplainSystem::ZKUISkillExplainSystem(engine::World& world, engine::Object* parent)
    : m_world(world), m_root(MakeRoot(world, parent)), m_presentation(world, m_root.Get(), m_root.Get())
{
}

ZKUISkillExplainSystem::~ZKUISkillExplainSystem()
{
    // Released first, while the root has not yet been handed over for destruction.
    m_presentation.OnPlayReleased();
    if (engine::Object* root = m_root.Get())
        m_world.Destroy(root);
}

void ZKUISkillExplainSystem::SetActive(bool active)
{
    if (engine::Object* root = m_root.Get())
        root->SetActive(active);
}

bool ZKUISkillExplainSystem::IsActive() const
{
    const engine::Object* root = m_root.Get();
    return root != nullptr && root->IsActiveInHierarchy();
}

void ZKUISkillExplainSystem::Clear()
{
    m_presentation.OnPlayReleased();
}

void ZKUISkillExplainSystem::UpdatePresentation(float delta)
{
    ZKIngameFrame frame;
    frame.Delta = delta;
    frame.UnscaledDelta = delta;
    m_presentation.Update(frame);
}

void ZKUISkillExplainSystem::ResetPresentation()
{
    m_presentation.Reset();
    // The records of the next build play.
    m_presentation.SetSkip(false);
}

void ZKUISkillExplainSystem::ShowBoard(ZKBoardModel& board, ZKIngameInfoData& info, ZKBlockGenerator&)
{
    ZKViewPresentation::Play play;
    play.Board = &board;
    play.Info = &info;
    play.Input = &m_input;
    play.Pvp = info.IsPvpMode();
    m_presentation.ShowPlay(play);
}
