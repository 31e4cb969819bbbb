#pragma once

#include "engine/Handle.h"

namespace engine::ui
{
class Panel;
}

// One panel of a lifted target: what it sorted and drew at before the lift.
class ZKTutorialPanelState final
{
public:
    explicit ZKTutorialPanelState(engine::ui::Panel* panel);

    void Capture();
    void Raise(int sortingOrder, int depthAdd);
    void Restore();
    engine::ui::Panel* GetPanel() const { return m_panel.Get(); }

private:
    engine::Handle<engine::ui::Panel> m_panel;
    // Our panels always sort by their order, so the flag is kept for the
    // record only.
    bool m_useSortingOrder = false;
    int m_sortingOrder = 0;
    int m_depth = 0;
};
