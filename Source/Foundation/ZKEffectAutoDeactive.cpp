/*
 * Measures the object's particle systems on the first update, then adds up frame time and
 * deactivates the object when that span is over.
 */
#include "ZKEffectAutoDeactive.h"

#include "ZKObjectSpawnUtil.h"
#include "ZKSceneObjectUtil.h"
#include "ZKTimeUtil.h"

#include <algorithm>

void ZKEffectAutoDeactive::Update()
{
    if (!m_initialised)
    {
        if (!m_systems)
        {
            std::vector<engine::ParticleSystem*> found;
            ZKSceneObjectUtil::CollectComponentsInChildren(&GetObject(), found);
            m_systems.emplace(found.begin(), found.end());
            m_lifetime = 0;
            // The longest sum counts: 2 + 1 and 1 + 4 seconds give 5.
            for (engine::ParticleSystem* ps : found)
                m_lifetime = std::max(m_lifetime, ps->duration + ps->startLifetime);
        }
        m_initialised = true;
        return;
    }
    m_elapsed += ZKTimeUtil::GetDeltaTime();
    // Without particle systems the lifetime is 0, so the second update already gets past this
    // test.
    if (m_lifetime > m_elapsed)
        return;
    ZKObjectSpawnUtil::SetActiveIfChanged(&GetObject(), false);
}
