#include "ZKIngameSkillExplain.h"

#include "ZKSkillCategory.h"
#include "ZKUISkillExplainSystem.h"

bool ZKIngameSkillExplain::Initialize(const Services& services)
{
    m_services = services;
    m_initialized = m_context.Init(m_view, services.Play);
    return m_initialized;
}

void ZKIngameSkillExplain::Setup(uint32_t skillUid, uint32_t itemUid)
{
    m_skillUid = skillUid;
    m_itemUid = itemUid;
    UpdateUIState();
    const ZKSkillCategory* skills = m_services.Play.Skills;
    const ZKSkillData* skill = skills != nullptr ? skills->GetDataByUID(skillUid) : nullptr;
    // Without a row nothing is built, and the board of an item shown
    // before must not play on for this one.
    m_context.Setup(skillUid, itemUid, skill != nullptr ? skill->ExplainStageMapUID : 0u);
    if (!m_context.IsBuilt())
        m_view.Clear();
    m_context.StartDemo();
}

void ZKIngameSkillExplain::UpdateUIState()
{
    m_view.SetActive(true);
}

void ZKIngameSkillExplain::Update(float delta)
{
    if (!m_initialized || !m_view.IsActive())
        return;
    // The rests run with the view; the play only under its own popup.
    if (m_services.TopmostPopup && RunsUnder(m_services.TopmostPopup()))
        m_context.Update(delta);
    m_context.UpdateRoutine(delta);
}

void ZKIngameSkillExplain::Clear()
{
    m_context.StopDemo();
    m_context.ClearRenderBlocks();
}

void ZKIngameSkillExplain::Release()
{
    if (!m_initialized)
        return;
    m_context.Release();
    m_view.Release();
    m_initialized = false;
}
