#pragma once

#include "ZKUIEventHandler.h"
#include "ZKUIEventType.h"

namespace engine
{
class Component;
class Object;
} // namespace engine

// Show, hide, re-parent or bind any UI object in one call; null does nothing.
class ZKUIHelper final
{
public:
    static bool IsActiveSelf(const engine::Component* component);
    // Writes the state only when it differs from the object's own flag.
    static void SetActive(engine::Object* object, bool active);
    static void SetActive(engine::Component* component, bool active);
    // Under the parent with scale one, no rotation and position zero.
    static void SetParent(engine::Object* object, engine::Object* parent);
    static void BindEvent(engine::Component* button, ZKUIEventType type, ZKUIEventHandler::Key key,
                          ZKUIEventHandler::Callback callback);
};
