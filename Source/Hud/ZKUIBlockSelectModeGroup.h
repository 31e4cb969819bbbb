#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

class ZKUIBlockSelectModeObject;

// The layer over the block-select dim: switched on, it lifts every part
// whose flag is set (the chosen item's button) above the dim; switched off,
// it sends them all home.
class ZKUIBlockSelectModeGroup final : public engine::Component
{
public:
    // Lifted parts go under it, one above its panel's depth.
    engine::Handle<engine::Object> m_ParentTransform;
    std::vector<engine::Handle<ZKUIBlockSelectModeObject>> m_SelectBlockModeObjectList;

    ZKUIBlockSelectModeGroup() { m_SelectBlockModeObjectList.reserve(4); }

    void Add(ZKUIBlockSelectModeObject& object);
    void SetActive(bool on);
};
