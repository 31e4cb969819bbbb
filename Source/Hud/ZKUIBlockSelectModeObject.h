#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui
{
class Panel;
} // namespace engine::ui

// A part of the HUD that the block-select mode may lift above its dim (an
// item button's face): it remembers where it belongs and goes back there,
// at its own depth, when the mode ends.
class ZKUIBlockSelectModeObject final : public engine::Component
{
public:
    // Optional: without a panel the part's widgets join the panel it stands under.
    engine::Handle<engine::ui::Panel> m_Panel;

    bool UseSelectModeFlag() const { return m_useSelectMode; }
    void SetUserSelectModeFlag(bool on) { m_useSelectMode = on; }
    // Moves under `parent`, keeping its place on screen.
    void SetParent(engine::Object& parent);
    // Back under its home parent, where it stood, at its home depth.
    void ReturnToParent();
    void SetPanelDepth(int depth);
    void MarkParentAsChanged();

    bool IsLifted() const;
    engine::Object* GetHomeParent() const { return m_homeParent.Get(); }
    int GetHomePanelDepth() const { return m_homePanelDepth; }

protected:
    void Awake() override { Remember(); }

private:
    void Remember();
    void RememberPanelDepth();

    bool m_useSelectMode = true;
    engine::Handle<engine::Object> m_homeParent;
    bool m_homeKnown = false;
    int m_homePanelDepth = -1;
    // Where it stood under its home parent before the last lift.
    engine::Vector3 m_homePosition;
    engine::Quaternion m_homeRotation;
    engine::Vector3 m_homeScale{1, 1, 1};
    bool m_lifted = false;
};
