#include "ZKIngameSkillExplain.h"

#include "ZKIIngameEffectManager.h"
#include "ZKIIngameSound.h"
#include "ZKIngameSceneParts.h"
#include "ZKSkillCategory.h"
#include "ZKUISkillExplainSystem.h"

ZKIngameSkillExplain::~ZKIngameSkillExplain()
{
    Release();
}

bool ZKIngameSkillExplain::Initialize(const Services& services)
{
    m_services = services;
    if (!m_sound)
    {
        m_sound = ZKIngameSceneParts::CreateSound();
        m_sound->Initialize();
        m_effects = ZKIngameSceneParts::CreateEffectManager();
        m_effects->Initialize(m_sound.get(), nullptr);
        if (const auto& join = ZKIngameSceneParts::Get().JoinDemoPresentation)
            join(m_view.GetPresentation(), *m_effects, *m_sound);
    }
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
    // A reopened popup starts without the bursts still playing.
    if (m_effects)
        m_effects->HideAllActive();
}

void ZKIngameSkillExplain::Release()
{
    if (m_initialized)
    {
        m_context.Release();
        m_view.Release();
        m_initialized = false;
    }
    if (m_effects)
    {
        // The views' ports point at these: they go silent first.
        m_view.GetPresentation().SetPorts(nullptr);
        m_effects->Release();
        m_effects.reset();
    }
    if (m_sound)
    {
        m_sound->Release();
        m_sound.reset();
    }
}
