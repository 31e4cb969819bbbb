#pragma once

#include "ZKPopupType.h"
#include "ZKSkillExplainContext.h"

#include <cstdint>
#include <functional>
#include <memory>

class ZKIIngameEffectManager;
class ZKIIngameSound;

class ZKSkillCategory;
class ZKUISkillExplainSystem;

// What a popup that shows a skill holds: it starts the demonstration of
// the item it shows on the view and ticks it every frame while that popup
// is the topmost one.
class ZKIngameSkillExplain final
{
public:
    struct Services
    {
        ZKSkillExplainContext::Services Play;
        // The topmost open popup; MaxCount with none open. None: the
        // demonstration never runs.
        std::function<ZKPopupType()> TopmostPopup;
    };

    explicit ZKIngameSkillExplain(ZKUISkillExplainSystem& view) : m_view(view) {}
    ~ZKIngameSkillExplain();
    ZKIngameSkillExplain(const ZKIngameSkillExplain&) = delete;
    ZKIngameSkillExplain& operator=(const ZKIngameSkillExplain&) = delete;

    bool Initialize(const Services& services);
    // A skill the skill table does not hold shows the view with no board.
    void Setup(uint32_t skillUid, uint32_t itemUid);
    void UpdateUIState();
    // Once per frame.
    void Update(float delta);
    // The popup closed: its board and waits go, so a reopened one starts clean.
    void Clear();
    void Release();

    // Only the popups that show a skill run it.
    static bool RunsUnder(ZKPopupType topmost)
    {
        return topmost == ZKPopupType::ConsumeItemExplain || topmost == ZKPopupType::WeaponInfo;
    }

    ZKSkillExplainContext& GetContext() { return m_context; }
    ZKIIngameEffectManager* GetEffects() const { return m_effects.get(); }
    ZKIIngameSound* GetSound() const { return m_sound.get(); }
    uint32_t GetSkillUid() const { return m_skillUid; }
    uint32_t GetItemUid() const { return m_itemUid; }

private:
    ZKUISkillExplainSystem& m_view;
    Services m_services;
    // The demonstration's own: its sounds and bursts never mix with a play's.
    std::unique_ptr<ZKIIngameSound> m_sound;
    std::unique_ptr<ZKIIngameEffectManager> m_effects;
    ZKSkillExplainContext m_context;
    uint32_t m_skillUid = 0;
    uint32_t m_itemUid = 0;
    bool m_initialized = false;
};
