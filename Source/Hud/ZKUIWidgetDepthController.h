#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>
#include <vector>

namespace engine::ui
{
class Widget;
}

// Lifts every widget below its object by a modifier and an addition while
// each keeps its own depth: a view is raised over its neighbours and put back
// without losing its inner order. Repeating a value touches no widget.
class ZKUIWidgetDepthController final : public engine::Component
{
public:
    std::string m_IgnoreName;

    // Takes every widget of the object and below, inactive ones too, with its
    // depth now as its own depth.
    void CalcWidgetList();
    void ModDepth(int depth);
    void SetAddDepth(int depth);
    void ResetDepth();
    int GetCurrModDepth() const { return m_modDepth; }
    // How often the widgets were rewritten (a repeated value rewrites none).
    int GetApplyCount() const { return m_applyCount; }

protected:
    void OnDestroy() override;

private:
    struct WidgetEntry
    {
        engine::Handle<engine::ui::Widget> widget;
        int ownDepth = 0;
    };
    void Apply();

    std::vector<WidgetEntry> m_entries;
    int m_modDepth = 0;
    int m_addDepth = 0;
    int m_applyCount = 0;
};
