/*
 * Keeps one list of callbacks per event type and runs them as the widget's pointer events arrive.
 * A click or a change of press runs its list once, while the Pressed list runs on each Update for
 * as long as m_held is set.
 */
#include "ZKUIEventHandler.h"

#include <algorithm>

std::vector<ZKUIEventHandler::Entry>* ZKUIEventHandler::Chain(ZKUIEventType type)
{
    switch (type)
    {
    case ZKUIEventType::Click:
        return &m_click;
    case ZKUIEventType::Pressed:
        return &m_pressed;
    case ZKUIEventType::PointerDown:
        return &m_down;
    case ZKUIEventType::PointerUp:
        return &m_up;
    }
    // Reached by a value outside the enum; the callers treat null as no list.
    return nullptr;
}

void ZKUIEventHandler::Add(ZKUIEventType type, Key key, Callback callback)
{
    std::vector<Entry>* chain = Chain(type);
    if (!chain || !callback)
        return;
    // Adding a key again replaces its callback and moves it to the end. An empty callback returned
    // earlier, so it removes nothing.
    Remove(type, key);
    chain->push_back({key, std::move(callback)});
}

void ZKUIEventHandler::Remove(ZKUIEventType type, Key key)
{
    if (std::vector<Entry>* chain = Chain(type))
        std::erase_if(*chain, [key](const Entry& e) { return e.key == key; });
}

int ZKUIEventHandler::Count(ZKUIEventType type) const
{
    const std::vector<Entry>* chain = Chain(type);
    return chain ? static_cast<int>(chain->size()) : 0;
}

void ZKUIEventHandler::Call(const std::vector<Entry>& chain)
{
    // A copy: a callback may change the chain.
    const std::vector<Entry> calls = chain;
    for (const Entry& e : calls)
        e.callback();
}

void ZKUIEventHandler::OnClick()
{
    Call(m_click);
}

void ZKUIEventHandler::OnPress(bool pressed)
{
    // Set before the calls, so IsHeld already tells callbacks the new state.
    m_held = pressed;
    Call(pressed ? m_down : m_up);
}

void ZKUIEventHandler::Update()
{
    if (m_held)
        Call(m_pressed);
}
