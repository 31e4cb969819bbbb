/*
 * Keeps a list of liftable parts without duplicates and moves them between their home and the
 * overlay as the mode switches.
 */
#include "ZKUIBlockSelectModeGroup.h"

#include "ZKUIBlockSelectModeObject.h"

#include "engine/Object.h"
#include "engine/ui/Widget.h"

void ZKUIBlockSelectModeGroup::Add(ZKUIBlockSelectModeObject& object)
{
    for (const auto& handle : m_SelectBlockModeObjectList)
        if (handle.Get() == &object)
            return;
    m_SelectBlockModeObjectList.emplace_back(&object);
}

void ZKUIBlockSelectModeGroup::SetActive(bool on)
{
    // Switched on before the parts are lifted, and off only after they have gone home.
    if (on && !GetObject().IsActiveSelf())
        GetObject().SetActive(true);
    engine::Object* parent = m_ParentTransform.Get();
    const engine::ui::Panel* overlay = parent ? parent->GetComponent<engine::ui::Panel>() : nullptr;
    for (const auto& handle : m_SelectBlockModeObjectList)
    {
        ZKUIBlockSelectModeObject* object = handle.Get();
        if (!object)
            continue;
        // A part whose flag is off is sent home even while the mode is on, as is every part
        // without an overlay parent.
        if (on && object->UseSelectModeFlag() && parent)
        {
            object->SetParent(*parent);
            // An overlay at depth 20 puts the part at 21.
            if (overlay)
                object->SetPanelDepth(overlay->GetDepth() + 1);
        }
        else
            object->ReturnToParent();
        object->MarkParentAsChanged();
    }
    if (!on && GetObject().IsActiveSelf())
        GetObject().SetActive(false);
}
