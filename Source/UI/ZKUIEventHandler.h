#pragma once

#include "ZKUIEventType.h"

#include "engine/Component.h"
#include "engine/Object.h" // UIInput.h keeps object handles
#include "engine/ui/UIInput.h"

#include <cstdint>
#include <functional>
#include <vector>

// Click, hold, press and release callbacks of any widget object. Callbacks are
// compared by the key they are added under, so one callback is never chained twice.
class ZKUIEventHandler final : public engine::Component, public engine::ui::PointerHandler
{
public:
    using Callback = std::function<void()>;
    // Names one callback: the object (or tag) whose action it is.
    using Key = const void*;

    void Add(ZKUIEventType type, Key key, Callback callback);
    void Remove(ZKUIEventType type, Key key);
    int Count(ZKUIEventType type) const;
    bool IsHeld() const { return m_held; }

    void OnClick() override;
    void OnPress(bool pressed) override;

protected:
    void Update() override;

private:
    struct Entry
    {
        Key key;
        Callback callback;
    };
    std::vector<Entry>* Chain(ZKUIEventType type);
    const std::vector<Entry>* Chain(ZKUIEventType type) const
    {
        return const_cast<ZKUIEventHandler*>(this)->Chain(type);
    }
    static void Call(const std::vector<Entry>& chain);

    std::vector<Entry> m_click;
    std::vector<Entry> m_pressed;
    std::vector<Entry> m_down;
    std::vector<Entry> m_up;
    bool m_held = false;
};
