#pragma once

#include "ZKFieldMainUI_LeftBarObject.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

namespace engine::ui
{
class Grid;
}

// A strip of feature buttons on the home tab. Each frame every button
// refreshes, then the grid is laid out again for the first button whose
// visibility changed: at most once a frame, so changes made together are
// laid out on consecutive frames.
class ZKUIFieldMainUI_LeftBar final : public engine::Component
{
public:
    std::vector<engine::Handle<ZKFieldMainUI_LeftBarObject>> m_LeftBarObjectContainer;
    engine::Handle<engine::ui::Grid> m_Grid_Left;

    void Initialize();
    void ShowUI();
    void Release();
    // The per-frame step (the engine's update calls it).
    void Step();
    void OnEventGridReposition();
    ZKFieldMainUI_LeftBarObject* Find(ZKLeftBarButton kind) const;
    int GetRepositionCount() const { return m_repositions; }

protected:
    void Update() override { Step(); }

private:
    void CheckReposition();

    bool m_initialized = false;
    int m_repositions = 0;
};
