#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <vector>

namespace engine
{
class Object;
}

namespace engine::ui
{

class ScrollView;

// On a scroll view's content: after a drag the view glides (the panel spring)
// until the child nearest its middle sits in the middle.
class CenterOnChild final : public Component
{
public:
    static constexpr float FastStrength = 99999.0f;

    float GetSpringStrength() const { return m_strength; }
    void SetSpringStrength(float s) { m_strength = s; }
    // Centring jumps there in one frame instead of gliding.
    bool GetFastMode() const { return m_fastMode; }
    void SetFastMode(bool on) { m_fastMode = on; }
    // A drag longer than this that leaves the same child nearest turns the
    // page: the next or previous active child is centred. 0: off.
    float GetNextPageThreshold() const { return m_nextPageThreshold; }
    void SetNextPageThreshold(float t) { m_nextPageThreshold = t; }

    // Told the child centred (or recorded as centred).
    void AddOnCenter(std::function<void(Object*)> fn) { m_onCenter.push_back(std::move(fn)); }
    // Once a centring glide arrives.
    void SetOnFinished(std::function<void()> fn) { m_onFinished = std::move(fn); }

    Object* GetCenteredObject() const { return m_centered.Get(); }
    // Centres the active child nearest the middle; none when there is no such child.
    void Recenter();
    // Centres this child (it need not be the nearest).
    void CenterOn(Object& child);
    // Records the child as centred and tells the listeners, moving nothing.
    void SetCenterObject(Object* child);

protected:
    void Start() override;

private:
    ScrollView* View() const;
    Object* Nearest() const;
    void RecenterAfterDrag();

    float m_strength = 8;
    bool m_fastMode = false;
    float m_nextPageThreshold = 0;
    bool m_hooked = false;
    std::vector<std::function<void(Object*)>> m_onCenter;
    std::function<void()> m_onFinished;
    Handle<Object> m_centered;
};

} // namespace engine::ui
