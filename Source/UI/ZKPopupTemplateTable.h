#pragma once

#include "ZKPopupType.h"

#include <map>
#include <string>

namespace engine
{
class Object;
}
class ZKPopupObject;

// The object template of every popup kind by resource path.
class ZKPopupTemplateTable final
{
public:
    static constexpr const char* Folder = "Prefab/UI/Popup/";

    ZKPopupTemplateTable();
    // Empty for a kind without an entry.
    const std::string& GetPath(ZKPopupType type) const;
    int Count() const { return static_cast<int>(m_paths.size()); }
    // A new popup from the kind's template, its object named as the template;
    // null for a kind without an entry, a missing template, or one without a popup.
    ZKPopupObject* Instantiate(ZKPopupType type, engine::Object* parent = nullptr) const;

private:
    std::map<ZKPopupType, std::string> m_paths;
};
