#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UIInput.h"

#include <functional>
#include <vector>

namespace engine::ui
{

class Widget;

// A clickable widget: it tints its target by state and calls its click
// callbacks. The widget on its own object is the default target and hit box.
class Button final : public Component, public PointerHandler
{
public:
    enum class State
    {
        Normal,
        Hover,
        Pressed,
        Disabled,
    };

    // Played on every accepted click (the UI sound hooks in here).
    static void SetClickSound(std::function<void()> sound);

    void SetTarget(Widget* target);
    Widget* GetTarget() const;
    void SetStateColor(State s, Color c);
    Color GetStateColor(State s) const { return m_colors[static_cast<size_t>(s)]; }
    State GetState() const { return m_state; }

    // A disabled button shows its disabled colour and ignores clicks.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool on);

    using Callback = std::function<void()>;
    void AddOnClick(Callback cb) { m_onClick.push_back(std::move(cb)); }
    void ClearOnClick() { m_onClick.clear(); }

    void OnPress(bool pressed) override;
    void OnHover(bool over) override;
    void OnClick() override;

protected:
    void Awake() override;

private:
    void Apply(State s);

    Handle<Widget> m_target;
    Color m_colors[4] = {
        Color::White(), {0.88f, 0.88f, 0.88f, 1}, {0.72f, 0.72f, 0.72f, 1}, {0.5f, 0.5f, 0.5f, 1}};
    State m_state = State::Normal;
    bool m_interactable = true;
    bool m_hovered = false;
    std::vector<Callback> m_onClick;
};

} // namespace engine::ui
