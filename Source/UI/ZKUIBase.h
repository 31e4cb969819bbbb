#pragma once

#include "ZKUIEventHandler.h"
#include "ZKUIEventType.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

#include <initializer_list>
#include <map>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine::ui
{
class Button;
class Label;
class Sprite;
class TextureWidget;
} // namespace engine::ui

// The base of the game's own screens and popups: a one-time set-up, named
// child widgets handed out by the index of a name list, and event binding.
// A name list is the member names of an enumeration numbered 0, 1, 2, ... in
// order, each spelt exactly like its child object.
class ZKUIBase : public engine::Component
{
public:
    using Names = std::initializer_list<std::string_view>;

    // Runs the set-up once; false when it already ran or failed now. A failed
    // set-up is logged and not marked done, so the next call tries again.
    bool InitOnce();
    bool IsInitialized() const { return m_initialized; }

    // Binds components of type T on this object and below, inactive ones too;
    // the first in tree order with a slot's name fills it. False (and logged)
    // when T is bound already.
    template <class T> bool Bind(Names names)
    {
        std::vector<engine::Component*> found;
        {
            std::vector<T*> typed;
            GetObject().GetComponentsInChildren<T>(typed, true);
            found.assign(typed.begin(), typed.end());
        }
        return BindFound(typeid(T), names, found);
    }
    // The bound widget of slot `index`, or null (unbound type, slot out of
    // range or empty, or the object gone).
    template <class T> T* Get(int index) const { return dynamic_cast<T*>(Find(typeid(T), index)); }
    template <class E> static int Slot(E value) { return static_cast<int>(value); }

    bool BindButton(Names names);
    bool BindLabel(Names names);
    bool BindSprite(Names names);
    bool BindTexture(Names names);
    // Transforms: the child objects themselves.
    bool BindTransform(Names names);
    engine::ui::Button* GetButton(int index) const;
    engine::ui::Label* GetLabel(int index) const;
    engine::ui::Sprite* GetSprite(int index) const;
    engine::ui::TextureWidget* GetTexture(int index) const;
    engine::Object* GetTransform(int index) const;

    // Adds `callback` under `key` to the object's event handler (added when
    // missing); the same key added again replaces the first.
    static void BindEvent(engine::Object* object, ZKUIEventType type, ZKUIEventHandler::Key key,
                          ZKUIEventHandler::Callback callback);

protected:
    // The derived class's set-up; false when it failed.
    virtual bool OnInit() = 0;
    void Awake() override { InitOnce(); }

private:
    bool BindFound(std::type_index type, Names names, const std::vector<engine::Component*>& found);
    engine::Component* Find(std::type_index type, int index) const;

    bool m_initialized = false;
    std::map<std::type_index, std::vector<engine::Handle<engine::Component>>> m_bound;
    std::vector<engine::Handle<engine::Object>> m_transforms;
    bool m_transformsBound = false;
};
