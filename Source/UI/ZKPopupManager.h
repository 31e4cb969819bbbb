#pragma once

#include "ZKPopupArgs.h"
#include "ZKPopupTemplateTable.h"
#include "ZKPopupType.h"

#include "engine/Handle.h"
#include "engine/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ZKIPopupBlur;
class ZKPopupObject;

// One popup object per kind, made on first use from the table's template; the
// stack of open popups; the blur under the first open popup.
class ZKPopupManager final
{
public:
    static ZKPopupManager* Instance() { return s_instance; }

    ZKPopupManager();
    ~ZKPopupManager();
    ZKPopupManager(const ZKPopupManager&) = delete;
    ZKPopupManager& operator=(const ZKPopupManager&) = delete;

    bool Initialize();
    bool SetPopupParent(engine::Object* parent);
    void Release();
    // The blur and whether the current scene takes one (not the intro); by
    // default the scene framework manager's current scene decides.
    void SetBlur(ZKIPopupBlur* blur) { m_blur = blur; }
    void SetBlurSceneQuery(std::function<bool()> sceneTakesBlur)
    {
        m_sceneTakesBlur = std::move(sceneTakesBlur);
    }

    bool OpenPopup(const std::shared_ptr<ZKPopupArgs>& args);
    ZKPopupObject* GetPopup(ZKPopupType type) const;
    template <class T> T* GetPopup(ZKPopupType type) const { return dynamic_cast<T*>(GetPopup(type)); }
    bool HasPopup(ZKPopupType type) const { return GetPopup(type) != nullptr; }
    bool IsPopupShown(ZKPopupType type) const;
    bool ClosePopup(ZKPopupType type);
    bool CloseAllPopups();
    bool UpdatePopup(ZKPopupType type, const std::shared_ptr<ZKPopupArgs>& args);
    ZKPopupType GetTopPopupType() const;
    int GetOpenPopupCount() const { return static_cast<int>(m_stack.size()); }
    const ZKPopupTemplateTable& GetTable() const { return m_table; }

private:
    ZKPopupObject* CreatePopup(ZKPopupType type);
    void PushPopup(ZKPopupObject& popup);
    void LayerOverOpenPopups(ZKPopupObject& popup) const;
    void OnPopupClosing(ZKPopupObject& popup, float duration);
    void BlurOnIfFirst();
    void BlurOffIfEmpty(float duration);
    bool SceneTakesBlur() const;

    static inline ZKPopupManager* s_instance = nullptr;

    std::vector<engine::Handle<ZKPopupObject>> m_stack;
    std::map<ZKPopupType, engine::Handle<ZKPopupObject>> m_popups;
    ZKPopupTemplateTable m_table;
    engine::Handle<engine::Object> m_parent;
    bool m_initialized = false;
    bool m_released = false;
    ZKIPopupBlur* m_blur = nullptr;
    std::function<bool()> m_sceneTakesBlur;
};
