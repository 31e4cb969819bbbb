/*
 * Builds a path for each kind in the popup type list and makes popups from the templates at those
 * paths.
 */
#include "ZKPopupTemplateTable.h"

#include "ZKPopupObject.h"
#include "ZKUITemplate.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <string_view>

ZKPopupTemplateTable::ZKPopupTemplateTable()
{
// A kind Foo in folder "Bar/" gets Folder followed by "Bar/UIPopup_Foo"; the value is not used.
#define ZK_POPUP_TYPE_PATH_(name, value, folder)                                                             \
    m_paths.emplace(ZKPopupType::name, std::string(Folder) + folder + "UIPopup_" #name);
    ZK_POPUP_TYPES(ZK_POPUP_TYPE_PATH_)
#undef ZK_POPUP_TYPE_PATH_
}

const std::string& ZKPopupTemplateTable::GetPath(ZKPopupType type) const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const auto it = m_paths.find(type);
    return it == m_paths.end() ? none : it->second;
}

ZKPopupObject* ZKPopupTemplateTable::Instantiate(ZKPopupType type, engine::Object* parent) const
{
    const std::string& path = GetPath(type);
    if (path.empty())
        return nullptr;
    engine::Object* object = ZKUITemplate::Instantiate(path, parent);
    if (!object)
        return nullptr;
    // "A/UIPopup_Foo" becomes "UIPopup_Foo". ZKPopupObject uses this name as its input lock key.
    object->SetName(std::string(path.substr(path.rfind('/') + 1)));
    ZKPopupObject* popup = object->GetComponent<ZKPopupObject>();
    if (!popup)
    {
        engine::Log::Error("the template '" + path + "' holds no popup");
        // The useless object is removed at once, and the caller gets null.
        object->GetWorld().DestroyImmediate(object);
    }
    return popup;
}
